#pragma once

#include "engine/input/PanelControl.h"

#include <QObject>

namespace tactavo {

class PanelInput;
class PictureButton;
struct PanelWidgets;

// The pointer on the panel's press buttons: each press, click and release goes to the
// panel's input as its control, with the half of the button it fell on. The right
// mouse button neither presses nor releases any of them.
class PanelButtons : public QObject {
    Q_OBJECT
public:
    PanelButtons(const PanelWidgets& widgets, PanelInput& input, QObject* parent);

private:
    // How a button tells where it was pressed: not at all, by its upper and lower
    // halves, or by its left and right sides.
    enum class Halves { None, UpperLower, LeftRight };

    void connectButton(PictureButton* button, PanelControl control, Halves halves);

    PanelInput& input_;
};

} // namespace tactavo
