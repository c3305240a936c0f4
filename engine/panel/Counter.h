#pragma once

#include "engine/panel/Indicator.h"

#include <cstdint>
#include <functional>

namespace tactavo {

// An LCD counter: a fixed number of decimal digits showing an unsigned value.
// Setting the value it holds does nothing; a different value is stored, repainted
// and then passed once, synchronously, to the change handler, which may clamp it by
// setting the counter again (that nested call completes before the outer one goes on).
class Counter : public Indicator {
    Q_OBJECT
public:
    Counter(uint32_t value, int digits, bool visible = true, QObject* parent = nullptr);

    uint32_t value() const { return value_; }
    void setValue(uint32_t value);
    int digits() const { return digits_; }

    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    uint32_t value_;
    int digits_;
    std::function<void()> onChange_;
};

} // namespace tactavo
