#pragma once

#include "engine/Timer.h"

#include <QObject>
#include <QPoint>

namespace tactavo {

class Metronome;
class PictureButton;

// The vol -/vol + rocker: while it is held, every 20 ms the level moves one of 41 steps,
// the LCD bar follows and the device volume is set, in every mode. The right mouse
// button neither starts nor ends a hold.
class VolumeControl : public QObject {
    Q_OBJECT
public:
    VolumeControl(PictureButton& rocker, Metronome& metronome, QObject* parent);

    const Timer& repeatTimer() const { return repeatTimer_; }

private:
    void onRockerPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void onRockerReleased(Qt::MouseButton button);
    void stepVolume();

    PictureButton& rocker_;
    Metronome& metronome_;
    int step_ = 0;
    Timer repeatTimer_{20};
};

} // namespace tactavo
