/*
 * Stores the new position before calling the handler, which can then read the new mode.
 */
#include "engine/ModeSwitch.h"

#include "engine/Ranges.h"

namespace tactavo {

void ModeSwitch::setPosition(int position)
{
    position = modeRange.clamp(position);
    if (position == position_)
        return;
    position_ = position;
    if (onChange_)
        onChange_();
}

} // namespace tactavo
