#include "ui/KeyboardControl.h"

#include "ui/MainWindow.h"
#include "ui/NumericEntry.h"
#include "ui/PanelButtons.h"

#include <utility>

namespace tactavo {

namespace {
using TempoButton = PanelButtons::TempoButton;
} // namespace

KeyboardControl::KeyboardControl(MainWindow& window, Metronome& metronome)
    : window_(window), metronome_(metronome)
{
    releaseWait_.setTickHandler([this] { finishPendingRelease(); });
}

bool KeyboardControl::inAutoMode() const
{
    return metronome_.mode() == Mode::Auto;
}

bool KeyboardControl::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (pendingRelease_ == key) {
        pendingRelease_.reset();
        releaseWait_.setEnabled(false);
    } else {
        finishPendingRelease();
    }
    if (key == Qt::Key_F4 && (modifiers & Qt::AltModifier))
        return true;
    if (ignoredKey_ == key)
        return true;
    const bool taken = actOnPress(key);
    for (const QChar character : text)
        characterTyped(character);
    return taken;
}

// Whatever was pending goes first, so the panel sees the keys in their order.
void KeyboardControl::keyReleased(int key)
{
    finishPendingRelease();
    pendingRelease_ = key;
    releaseWait_.setEnabled(true);
}

void KeyboardControl::ignoreUntilReleased(int key)
{
    ignoredKey_ = key;
}

void KeyboardControl::finishPendingRelease()
{
    releaseWait_.setEnabled(false);
    if (const std::optional<int> key = std::exchange(pendingRelease_, std::nullopt))
        actOnRelease(*key);
}

// The half/double rocker minds the mode itself; the other keys do nothing in Auto mode.
bool KeyboardControl::actOnPress(int key)
{
    if (window_.entry().open())
        return false;
    PanelButtons& buttons = window_.buttons();
    switch (key) {
    case Qt::Key_Left:
        buttons.pressHalfDoubleRocker(RockerSide::Left);
        return true;
    case Qt::Key_Right:
        buttons.pressHalfDoubleRocker(RockerSide::Right);
        return true;
    }
    if (inAutoMode())
        return false;
    switch (key) {
    case Qt::Key_Up:
        buttons.pressTempoButton(TempoButton::Step1, 1);
        return true;
    case Qt::Key_Down:
        buttons.pressTempoButton(TempoButton::Step1, -1);
        return true;
    case Qt::Key_PageUp:
        buttons.pressTempoButton(TempoButton::Step5, 1);
        return true;
    case Qt::Key_PageDown:
        buttons.pressTempoButton(TempoButton::Step5, -1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        buttons.pressTapButton(1);   // outside Auto mode a tap, whichever half
        return true;
    }
    return false;
}

void KeyboardControl::actOnRelease(int key)
{
    if (ignoredKey_ == key) {
        ignoredKey_.reset();
        return;
    }
    if (window_.entry().open())
        return;
    PanelButtons& buttons = window_.buttons();
    switch (key) {
    case Qt::Key_Space:
        metronome_.setMode(metronome_.mode() == Mode::Start ? Mode::Stop : Mode::Start);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        buttons.releaseHalfDoubleRocker();
        return;
    }
    if (inAutoMode())
        return;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F7) {
        const int meter = key - Qt::Key_F1 + 1;
        metronome_.changeSetting([this, meter] { metronome_.setMeter(meter); });
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        buttons.releaseLargeButton();
        return;
    }
}

// A digit sets the tuplet, 0 standing for 10.
void KeyboardControl::characterTyped(QChar character)
{
    if (window_.entry().open() || inAutoMode() || !character.isDigit() || character.digitValue() < 0)
        return;
    const int digit = character.digitValue();
    metronome_.changeSetting([this, digit] { metronome_.setTuplet(digit == 0 ? 10 : digit); });
}

} // namespace tactavo
