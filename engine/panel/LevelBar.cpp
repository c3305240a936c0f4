/*
 * Stores the bar's width as given, with no range check, and signals real changes.
 */
#include "engine/panel/LevelBar.h"

namespace tactavo {

LevelBar::LevelBar(int width, QObject* parent) : Indicator(true, parent), width_(width)
{
}

void LevelBar::setWidth(int width)
{
    if (width_ == width)
        return;
    width_ = width;
    emit changed();
}

} // namespace tactavo
