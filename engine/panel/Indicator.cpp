/*
 * Keeps the visibility flag and stores a new state before changed() goes out.
 */
#include "engine/panel/Indicator.h"

namespace tactavo {

Indicator::Indicator(bool visible, QObject* parent) : QObject(parent), visible_(visible)
{
}

void Indicator::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    emit changed();
}

} // namespace tactavo
