#include "ui/VolumeControl.h"

#include "engine/Metronome.h"
#include "ui/PictureButton.h"

namespace tactavo {

VolumeControl::VolumeControl(PictureButton& rocker, Metronome& metronome, QObject* parent)
    : QObject(parent), rocker_(rocker), metronome_(metronome)
{
    repeatTimer_.setTickHandler([this] { stepVolume(); });
    connect(&rocker_, &SkinWidget::pressed, this, &VolumeControl::onRockerPressed);
    connect(&rocker_, &SkinWidget::released, this, &VolumeControl::onRockerReleased);
}

// The first step comes with the first tick, so a press shorter than a tick changes nothing.
void VolumeControl::onRockerPressed(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (button == Qt::RightButton)
        return;
    repeatTimer_.setEnabled(true);
    step_ = rocker_.rockerSideAt(pos) == RockerSide::Right ? 1 : -1;
}

void VolumeControl::onRockerReleased(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        repeatTimer_.setEnabled(false);
}

// At either end the level is set again all the same, on the bar and on the device.
void VolumeControl::stepVolume()
{
    metronome_.setVolume(int64_t{metronome_.settings().volumeLevel} + step_);
}

} // namespace tactavo
