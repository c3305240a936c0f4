/*
 * Keeps the counter's number and stores a new one before emitting changed(), so a slot reads the
 * new value.
 */
#include "engine/panel/Counter.h"

namespace tactavo {

Counter::Counter(uint32_t value, int digits, bool visible, QObject* parent)
    : Indicator(visible, parent), value_(value), digits_(digits)
{
}

void Counter::setValue(uint32_t value)
{
    if (value_ == value)
        return;
    value_ = value;
    emit changed();
}

} // namespace tactavo
