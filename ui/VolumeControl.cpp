#include "VolumeControl.h"

#include "Metronome.h"
#include "PictureButton.h"

VolumeControl::VolumeControl(PictureButton& rocker, Metronome& metronome, QObject* parent)
    : QObject(parent), rocker_(rocker), metronome_(metronome)
{
    Timer4.setTickHandler([this] { Timer4Timer(); });
    connect(&rocker_, &SkinWidget::mouseDown, this, &VolumeControl::suiImageButton6MouseDown);
    connect(&rocker_, &SkinWidget::mouseUp, this, &VolumeControl::suiImageButton6MouseUp);
}

// The first step comes with the first tick, so a press shorter than a tick changes nothing.
void VolumeControl::suiImageButton6MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos)
{
    if (button == Qt::RightButton)
        return;
    Timer4.setEnabled(true);
    metronome_.state.VolumeStep = pos.x() > rocker_.width() / 2 ? 1 : -1;
}

void VolumeControl::suiImageButton6MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint)
{
    if (button != Qt::RightButton)
        Timer4.setEnabled(false);
}

void VolumeControl::Timer4Timer()
{
    EngineState& state = metronome_.state;
    state.VolumeLevel += state.VolumeStep;
    if (state.VolumeLevel < 0)
        state.VolumeLevel = 0;
    if (state.VolumeLevel > 40)
        state.VolumeLevel = 40;
    metronome_.applyVolume();
}
