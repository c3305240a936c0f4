/*
 * Filters the window's key events before the window handles them and turns them into calls on the
 * panel's input. A press acts at once; a release is parked in pendingRelease_ until releaseWait_
 * ticks or another key event settles it. Both respect ignoredKey_, and neither reaches the panel's
 * input while the number entry is open.
 */
#include "ui/KeyboardControl.h"

#include "engine/input/PanelInput.h"
#include "ui/NumericEntry.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>
#include <utility>

namespace tactavo {

namespace {

// The keyboard's keys for the panel's; the first for each is the one named to
// assistive technology.
constexpr struct {
    int key;
    PanelKey meaning;
} panelKeys[] = {
    {Qt::Key_Left, PanelKey::Half},       {Qt::Key_Right, PanelKey::Double},
    {Qt::Key_Up, PanelKey::TempoUp1},     {Qt::Key_Down, PanelKey::TempoDown1},
    {Qt::Key_PageUp, PanelKey::TempoUp5}, {Qt::Key_PageDown, PanelKey::TempoDown5},
    {Qt::Key_Return, PanelKey::Tap},      {Qt::Key_Enter, PanelKey::Tap},
    {Qt::Key_Space, PanelKey::StartStop},
};

std::optional<PanelKey> panelKeyOf(int key)
{
    for (const auto& k : panelKeys)
        if (k.key == key)
            return k.meaning;
    return std::nullopt;
}

} // namespace

QString KeyboardControl::nameOf(PanelKey key)
{
    // The table's order decides: Tap is found at Key_Return before Key_Enter. A panel key without
    // an entry gives an empty string.
    for (const auto& k : panelKeys)
        if (k.meaning == key)
            return QKeySequence(k.key).toString(QKeySequence::PortableText);
    return {};
}

KeyboardControl::KeyboardControl(QWidget& window, const NumericEntry& entry, PanelInput& input)
    : QObject(&window), window_(window), entry_(entry), input_(input)
{
    releaseWait_.setTickHandler([this] { finishPendingRelease(); });
    window.installEventFilter(this);
}

// Every key reaches the panel's own handlers first; a press they do not take goes on to
// the window, a release never does.
bool KeyboardControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return keyPressed(key->key(), key->modifiers(), key->text());
    }
    if (event->type() == QEvent::KeyRelease) {
        keyReleased(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    return false;
}

bool KeyboardControl::keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // A held Up arrives as release, press, release, press: each press cancels the release parked
    // just before it, so the panel sees presses only. A press of a different key instead lets the
    // parked release through first.
    if (pendingRelease_ == key) {
        pendingRelease_.reset();
        releaseWait_.setEnabled(false);
    } else {
        finishPendingRelease();
    }
    if (key == Qt::Key_F4 && (modifiers & Qt::AltModifier))
        return true;
    // Tested after the pairing above, so the repeats of an ignored key cancel their own releases
    // and cannot end the ignoring early.
    if (ignoredKey_ == key)
        return true;
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && (modifiers & Qt::ShiftModifier))) {
        emit menuWanted();
        return true;
    }
    // The typed text does not affect the answer: a digit sets the tuplet, yet its press still goes
    // on to the window.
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
    // Emptied before acting, so a release is delivered once; with none parked this only stops the
    // timer.
    if (const std::optional<int> key = std::exchange(pendingRelease_, std::nullopt))
        actOnRelease(*key);
}

bool KeyboardControl::actOnPress(int key)
{
    if (entry_.open())
        return false;
    const std::optional<PanelKey> meaning = panelKeyOf(key);
    return meaning && input_.pressKey(*meaning);
}

void KeyboardControl::actOnRelease(int key)
{
    // Reached only once the release has outlasted the wait or another key has followed, so the key
    // is really up; this release is swallowed and the next press counts again.
    if (ignoredKey_ == key) {
        ignoredKey_.reset();
        return;
    }
    if (entry_.open())
        return;
    // The meter keys act on release, so holding one sets the meter once: F1 gives 1, F7 gives 7.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F7) {
        input_.setMeterByKey(key - Qt::Key_F1 + 1);
        return;
    }
    if (const std::optional<PanelKey> meaning = panelKeyOf(key))
        input_.releaseKey(*meaning);
}

// A digit sets the tuplet, 0 standing for 10.
void KeyboardControl::characterTyped(QChar character)
{
    if (entry_.open() || !character.isDigit() || character.digitValue() < 0)
        return;
    const int digit = character.digitValue();
    input_.setTupletByKey(digit == 0 ? 10 : digit);
}

} // namespace tactavo
