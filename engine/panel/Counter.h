#pragma once

#include "engine/panel/Indicator.h"

#include <cstdint>

namespace tactavo {

// An LCD counter: a fixed number of decimal digits showing an unsigned value.
// Setting the value it shows does nothing; a different value is shown and repainted.
class Counter : public Indicator {
    Q_OBJECT
public:
    Counter(uint32_t value, int digits, bool visible = true, QObject* parent = nullptr);

    uint32_t value() const { return value_; }
    void setValue(uint32_t value);
    int digits() const { return digits_; }

private:
    uint32_t value_;
    int digits_;
};

} // namespace tactavo
