#pragma once

#include "engine/Timer.h"
#include "engine/input/PanelControl.h"

#include <QObject>
#include <QString>
#include <Qt>
#include <optional>

class QWidget;

namespace tactavo {

class NumericEntry;
class PanelInput;

// The keys of the panel, seen before the window's own handling of them. The tempo
// keys, the arrows and Enter press and release the panel's buttons through the panel's
// input, so a key behaves exactly like the mouse on that button; F1..F7 set the meter,
// the digits the tuplet, Space starts and stops; the Menu key and Shift+F10 ask for the
// panel's menu. While a number is being typed the keys serve the number box only.
//
// A held key repeats its press only: the window system may report each repeat as a
// release followed at once by a press, whatever it flags, so a release waits briefly
// and a press of the same key within that wait makes it a repeat.
class KeyboardControl : public QObject {
    Q_OBJECT
public:
    // The keys of window, which serve entry's box instead while it is open.
    KeyboardControl(QWidget& window, const NumericEntry& entry, PanelInput& input);

    // Answers whether the key was taken (Alt+F4 is taken and does nothing). The text
    // is what the press types.
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void keyReleased(int key);
    // The key, now down, does nothing more until it is really let go: a key that
    // closed another window is that window's alone.
    void ignoreUntilReleased(int key);

    // The name of the keyboard's key for a panel key, as assistive technology shows it.
    static QString nameOf(PanelKey key);

    // How long a release waits for the press that would make it a repeat.
    static constexpr uint32_t repeatPairWait = 30;
    const Timer& releaseWait() const { return releaseWait_; }

signals:
    void menuWanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool actOnPress(int key);
    void actOnRelease(int key);
    void characterTyped(QChar character);
    void finishPendingRelease();

    QWidget& window_;
    const NumericEntry& entry_;
    PanelInput& input_;
    std::optional<int> pendingRelease_;
    std::optional<int> ignoredKey_;
    Timer releaseWait_{repeatPairWait};
};

} // namespace tactavo
