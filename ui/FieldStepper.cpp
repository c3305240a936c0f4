/*
 * Turns a held button on the knob into repeated steps of the field: the press steps once and
 * starts the timer, each tick steps again the same way, and the release stops it.
 */
#include "ui/FieldStepper.h"

#include "ui/NumberField.h"
#include "ui/PictureButton.h"

namespace tactavo {

namespace {
constexpr uint32_t firstRepeat = 500;
constexpr uint32_t nextRepeats = 70;
} // namespace

FieldStepper::FieldStepper(PictureButton& knob, NumberField& field) : QObject(&knob), field_(field)
{
    repeat_.setTickHandler([this] { repeat(); });
    connect(&knob, &SkinWidget::pressed, this,
            [this, &knob](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos) {
                if (button == Qt::RightButton)
                    return;
                field_.setFocus(Qt::MouseFocusReason);
                // Fixed for the whole hold: moving to the other half does not turn the steps
                // round.
                direction_ = knob.directionAt(pos);
                field_.step(direction_);
                // The last hold may have left the short interval here.
                repeat_.setInterval(firstRepeat);
                repeat_.setEnabled(true);
            });
    connect(&knob, &SkinWidget::released, this, [this](Qt::MouseButton button) {
        if (button != Qt::RightButton)
            repeat_.setEnabled(false);
    });
}

void FieldStepper::repeat()
{
    repeat_.setInterval(nextRepeats);
    field_.step(direction_);
}

} // namespace tactavo
