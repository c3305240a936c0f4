#pragma once

#include <functional>

namespace tactavo {

// The mode, held as the slide switch's position: 0 Stop, 1 Start, 2 Auto, 3 A440. A
// position is clamped to the switch's range; only a different position is stored and
// handed, once and synchronously, to the change handler. The switch's picture shows it.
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
