#pragma once

#include "Timer.h"

#include <QObject>
#include <QPoint>

class Counter;
class MainWindow;
class Metronome;

// What the panel's press buttons do. Outside Auto mode a button that changes how the
// beat sounds silences it on press and re-applies the mode on release; in Auto mode the
// large buttons edit the trainer's values and Sound starts the exercise. The keyboard
// presses and releases the same buttons through these handlers.
class ButtonHandlers : public QObject {
    Q_OBJECT
public:
    ButtonHandlers(MainWindow& window, Metronome& metronome);

    using Button = Qt::MouseButton;
    using Mods = Qt::KeyboardModifiers;

    void suiImageButton1MouseDown(Button button, Mods modifiers, QPoint pos);
    void suiImageButton2MouseDown(Button button, Mods modifiers, QPoint pos);
    void suiImageButton3MouseDown(Button button, Mods modifiers, QPoint pos);
    void suiImageButton3MouseUp(Button button, Mods modifiers, QPoint pos);
    void suiImageButton4MouseDown(Button button, Mods modifiers, QPoint pos);
    void suiImageButton4MouseUp(Button button, Mods modifiers, QPoint pos);
    void suiImageButton5MouseDown(Button button, Mods modifiers, QPoint pos);
    void suiImageButton5MouseUp(Button button, Mods modifiers, QPoint pos);
    void suiImageButton7MouseDown(Button button, Mods modifiers, QPoint pos);
    void suiImageButton7Click();
    void suiImageButton7MouseUp(Button button, Mods modifiers, QPoint pos);
    void suiImageButton8Click();
    void suiImageButton9Click();
    void suiImageButton8MouseUp(Button button, Mods modifiers, QPoint pos);
    void suiImageButton10Click();
    void suiImageButton11Click();
    void suiImageButton12Click();
    void Timer1Timer();

    bool ButtonHeld = false;
    Timer Timer1{0};

private:
    void connectButtons();
    bool autoMode() const;
    void tempoButtonDown(Button button, QPoint pos, int32_t step, Counter& trainerValue);
    void holdTrainerValue(Counter& counter, uint32_t low, uint32_t high, int direction);
    void setTempo(int64_t tempo);
    void reapplyMode();

    MainWindow& window_;
    Metronome& metronome_;
};
