#pragma once

#include "Timer.h"

#include <QObject>
#include <QPoint>

class Metronome;
class PictureButton;

// The vol -/vol + rocker: while it is held, every 20 ms the level moves one of 41 steps,
// the LCD bar follows and the device volume is set, in every mode.
class VolumeControl : public QObject {
    Q_OBJECT
public:
    VolumeControl(PictureButton& rocker, Metronome& metronome, QObject* parent);

    void suiImageButton6MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void suiImageButton6MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void Timer4Timer();

    Timer Timer4{20};

private:
    PictureButton& rocker_;
    Metronome& metronome_;
};
