/*
 * Passes pointer presses, clicks and releases on the panel's buttons to PanelInput. The
 * constructor pairs each button with its control and the way it is split, and connectButton wires
 * the signals. A press carries a direction, while a click and a release carry just the control.
 */
#include "ui/PanelButtons.h"

#include "engine/input/PanelInput.h"
#include "ui/PanelWidgets.h"
#include "ui/PictureButton.h"

namespace tactavo {

PanelButtons::PanelButtons(const PanelWidgets& widgets, PanelInput& input, QObject* parent)
    : QObject(parent), input_(input)
{
    const PanelWidgets& w = widgets;
    connectButton(w.tempoStep1Button, PanelControl::TempoStep1, Halves::UpperLower);
    connectButton(w.tempoStep5Button, PanelControl::TempoStep5, Halves::UpperLower);
    connectButton(w.tempoStep10Button, PanelControl::TempoStep10, Halves::UpperLower);
    connectButton(w.tapButton, PanelControl::Tap, Halves::UpperLower);
    connectButton(w.halfDoubleRocker, PanelControl::HalfDouble, Halves::LeftRight);
    connectButton(w.volumeRocker, PanelControl::Volume, Halves::LeftRight);
    connectButton(w.soundButton, PanelControl::Sound, Halves::None);
    connectButton(w.meterButton, PanelControl::Meter, Halves::None);
    connectButton(w.tupletButton, PanelControl::Tuplet, Halves::None);
    connectButton(w.helpButton, PanelControl::Help, Halves::None);
    connectButton(w.visualButton, PanelControl::Visual, Halves::None);
    connectButton(w.offButton, PanelControl::Off, Halves::None);
}

void PanelButtons::connectButton(PictureButton* button, PanelControl control, Halves halves)
{
    connect(button, &SkinWidget::pressed, this,
            [this, button, control, halves](Qt::MouseButton pressed, Qt::KeyboardModifiers, QPoint pos) {
                if (pressed == Qt::RightButton)
                    return;
                // 1 stands for a button without halves. On a rocker the right side gives 1 and the
                // left side -1, so a press on the left of halfDoubleRocker sends HalfDouble with
                // -1.
                int direction = 1;
                if (halves == Halves::UpperLower)
                    direction = button->directionAt(pos);
                else if (halves == Halves::LeftRight)
                    direction = button->rockerSideAt(pos) == RockerSide::Right ? 1 : -1;
                input_.press(control, direction);
            });
    connect(button, &SkinWidget::clicked, this, [this, control] { input_.click(control); });
    // Filtered the same way as the press, so the input gets no release for a right-button press it
    // was not told of.
    connect(button, &SkinWidget::released, this, [this, control](Qt::MouseButton released) {
        if (released != Qt::RightButton)
            input_.release(control);
    });
}

} // namespace tactavo
