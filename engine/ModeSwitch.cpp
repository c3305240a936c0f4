#include "ModeSwitch.h"

#include <algorithm>

void ModeSwitch::setOffset(int offset)
{
    offset = std::clamp(offset, 0, 3);
    if (offset == offset_)
        return;
    offset_ = offset;
    if (onChange_)
        onChange_();
}
