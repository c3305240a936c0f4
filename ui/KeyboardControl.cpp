#include "KeyboardControl.h"

#include "ButtonHandlers.h"
#include "MainWindow.h"
#include "NumericEntry.h"
#include "PictureButton.h"

namespace {
constexpr Qt::MouseButton left = Qt::LeftButton;
constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
} // namespace

KeyboardControl::KeyboardControl(MainWindow& window, Metronome& metronome)
    : window_(window), metronome_(metronome)
{
}

bool KeyboardControl::autoMode() const
{
    return metronome_.panel.VrSwitch1.Offset() == 2;
}

bool KeyboardControl::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F4 && (modifiers & Qt::AltModifier))
        return true;
    if (window_.entry().open())
        return false;
    ButtonHandlers& b = window_.buttons();
    const int rockerWidth = window_.suiImageButton5->width();
    const int largeHeight = window_.suiImageButton1->height();
    switch (key) {
    case Qt::Key_Left:
        b.suiImageButton5MouseDown(left, none, {2, 1});
        return true;
    case Qt::Key_Right:
        b.suiImageButton5MouseDown(left, none, {rockerWidth - 2, 1});
        return true;
    }
    if (autoMode())
        return false;
    switch (key) {
    case Qt::Key_Up:
        b.suiImageButton1MouseDown(left, none, {2, 1});
        return true;
    case Qt::Key_Down:
        b.suiImageButton1MouseDown(left, none, {2, largeHeight - 2});
        return true;
    case Qt::Key_PageUp:
        b.suiImageButton2MouseDown(left, none, {2, 1});
        return true;
    case Qt::Key_PageDown:
        b.suiImageButton2MouseDown(left, none, {2, largeHeight - 2});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        b.suiImageButton4MouseDown(left, none, {2, 2});
        return true;
    }
    return false;
}

void KeyboardControl::FormKeyUp(int key)
{
    if (window_.entry().open())
        return;
    ButtonHandlers& b = window_.buttons();
    ModeSwitch& mode = metronome_.panel.VrSwitch1;
    switch (key) {
    case Qt::Key_Space:
        mode.setOffset(mode.Offset() == 1 ? 0 : 1);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        b.suiImageButton5MouseUp(left, none, {2, 1});
        return;
    }
    if (autoMode())
        return;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F7) {
        setMeter(key - Qt::Key_F1 + 1);
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        b.suiImageButton3MouseUp(left, none, {2, 1});
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        b.suiImageButton4MouseUp(left, none, {2, 2});
        return;
    }
}

void KeyboardControl::FormKeyPress(QChar character)
{
    if (window_.entry().open() || autoMode() || !character.isDigit() || character.digitValue() < 0)
        return;
    const int digit = character.digitValue();
    setTuplet(digit == 0 ? 10 : digit);
}

void KeyboardControl::setMeter(int meter)
{
    metronome_.kaAudioOut1.Close();
    metronome_.state.Meter = meter;
    metronome_.panel.VrBitmapImage3.setFrame(meter - 1);
    metronome_.kaAudioOut1.Open();
    metronome_.VrSwitch1Change();
}

void KeyboardControl::setTuplet(int tuplet)
{
    metronome_.kaAudioOut1.Close();
    metronome_.state.Tuplet = tuplet;
    metronome_.panel.VrBitmapImage4.setFrame(tuplet - 1);
    metronome_.kaAudioOut1.Open();
    metronome_.VrSwitch1Change();
}
