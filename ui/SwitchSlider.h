#pragma once

#include "engine/Mode.h"

#include <QObject>
#include <QPoint>
#include <optional>

namespace tactavo {

class PanelInput;
class SkinWidget;

// The mode slide switch under the pointer: a press with any mouse button on its
// picture grabs the knob, and while the button is held the mode follows the pointer
// quarter by quarter, also beyond the picture's sides.
class SwitchSlider : public QObject {
    Q_OBJECT
public:
    SwitchSlider(SkinWidget& picture, PanelInput& input);

    // The mode a pointer at height y over the 54-pixel switch picture selects, by
    // quarters from A440 at the top to Stop at the bottom; none on or beyond an edge.
    static std::optional<Mode> positionAt(int y);

private:
    void grab(QPoint pos);
    void slideTo(QPoint pos);
    void letGo();

    PanelInput& input_;
    bool held_ = false;
};

} // namespace tactavo
