#pragma once

#include "engine/Timer.h"

#include <QObject>

namespace tactavo {

class NumberField;
class PictureButton;

// The up/down knob beside a field: a press on its upper half raises the field's number
// by one and on its lower half lowers it, at once; held, it steps again after 500 ms and
// then every 70 ms until the release, as the panel's tempo buttons do. The press gives the
// field the keyboard, so the keys go on from there. The right button does nothing.
class FieldStepper : public QObject {
    Q_OBJECT
public:
    FieldStepper(PictureButton& knob, NumberField& field);

    const Timer& repeatTimer() const { return repeat_; }

private:
    void repeat();

    NumberField& field_;
    int direction_ = 0;
    Timer repeat_{0};
};

} // namespace tactavo
