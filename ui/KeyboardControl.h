#pragma once

#include <QChar>
#include <Qt>

class ButtonHandlers;
class MainWindow;
class Metronome;
class NumericEntry;
class QKeyEvent;

// The keys of the panel. Most press and release a panel button through its own
// handlers at a fixed point, so a key behaves exactly like the mouse on that button;
// F1..F7 set the meter, the digits the tuplet, Space starts and stops.
class KeyboardControl {
public:
    KeyboardControl(MainWindow& window, Metronome& metronome);

    // Answers whether the key was taken (Alt+F4 is taken and does nothing).
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(int key);
    void FormKeyPress(QChar character);

private:
    bool autoMode() const;
    void setMeter(int meter);
    void setTuplet(int tuplet);

    MainWindow& window_;
    Metronome& metronome_;
};
