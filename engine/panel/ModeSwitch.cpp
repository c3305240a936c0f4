/*
 * Clamps a requested position, then stores it before the handler runs, so the handler reads the
 * new one.
 */
#include "engine/panel/ModeSwitch.h"

#include <algorithm>

namespace tactavo {

void ModeSwitch::setPosition(int position)
{
    position = std::clamp(position, 0, 3);
    if (position == position_)
        return;
    position_ = position;
    if (onChange_)
        onChange_();
}

} // namespace tactavo
