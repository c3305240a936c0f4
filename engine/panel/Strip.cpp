/*
 * Keeps the shown frame within the strip: with 3 frames, setFrame(3) changes nothing and emits
 * nothing.
 */
#include "engine/panel/Strip.h"

namespace tactavo {

Strip::Strip(int frameCount, bool visible, QObject* parent) : Indicator(visible, parent), frameCount_(frameCount)
{
}

void Strip::setFrame(int frame)
{
    if (frame == frame_ || frame < 0 || frame >= frameCount_)
        return;
    frame_ = frame;
    emit changed();
}

} // namespace tactavo
