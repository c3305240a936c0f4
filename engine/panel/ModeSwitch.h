#pragma once

#include <functional>

namespace tactavo {

// The four-position mode holder: 0 Stop, 1 Start, 2 Auto, 3 A440. A position is
// clamped to the switch's range; only a different position is stored and handed, once and
// synchronously, to the change handler.
class ModeSwitch {
public:
    int position() const { return position_; }
    void setPosition(int position);
    void setChangeHandler(std::function<void()> handler) { onChange_ = std::move(handler); }

private:
    int position_ = 0;
    std::function<void()> onChange_;
};

} // namespace tactavo
