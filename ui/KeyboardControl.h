#pragma once

#include <QChar>
#include <Qt>

namespace tactavo {

class MainWindow;
class Metronome;

// The keys of the panel. The tempo keys, the arrows and Enter press and release the
// panel's buttons through the same actions as the pointer, so a key behaves exactly
// like the mouse on that button; F1..F7 set the meter, the digits the tuplet, Space
// starts and stops.
class KeyboardControl {
public:
    KeyboardControl(MainWindow& window, Metronome& metronome);

    // Answers whether the key was taken (Alt+F4 is taken and does nothing).
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key);
    void characterTyped(QChar character);

private:
    bool inAutoMode() const;

    MainWindow& window_;
    Metronome& metronome_;
};

} // namespace tactavo
