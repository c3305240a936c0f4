#pragma once

#include "engine/Timer.h"
#include "engine/TrainerValues.h"
#include "ui/PictureButton.h"

#include <QObject>
#include <QPoint>

namespace tactavo {

class MainWindow;
class Metronome;

// What the panel's press buttons do. Outside Auto mode a button that changes how the
// beat sounds silences it on press and restarts the mode on release; in Auto mode the
// large buttons edit the trainer's values and Sound starts the exercise. The right
// mouse button does nothing on any of them. The keyboard presses and releases the same
// buttons through the actions below, which know nothing of the pointer.
class PanelButtons : public QObject {
    Q_OBJECT
public:
    enum class TempoButton { Step1, Step5, Step10 };

    PanelButtons(MainWindow& window, Metronome& metronome);

    // Outside Auto mode: steps the tempo at once, again after 500 ms and then every
    // 70 ms until the release. In Auto mode: edits the button's trainer value by ones.
    void pressTempoButton(TempoButton button, int direction);
    // TAP: a tap of the tempo, or in Auto mode an edit of the exercise's minutes.
    void pressTapButton(int direction);
    // The release of any large button: the mode restarts with the new values.
    void releaseLargeButton();
    // half / double; the beat runs on while the rocker is held.
    void pressHalfDoubleRocker(RockerSide side);
    void releaseHalfDoubleRocker();

    const Timer& tempoRepeatTimer() const { return tempoRepeatTimer_; }
    const Timer& trainerHoldTimer() const { return trainerHoldTimer_; }

private:
    void connectButtons();
    bool inAutoMode() const;
    void connectTempoButton(PictureButton* button, TempoButton which);
    void repeatTempoStep();
    void holdTrainerValue(TrainerValue value, int direction);
    void repeatTrainerStep();
    void pressSettingButton();
    void releaseSettingButton();
    void clickSoundButton();
    void clickMeterButton();
    void clickTupletButton();
    void showHelp();
    void toggleBeatDisplay();
    void switchOff();

    MainWindow& window_;
    Metronome& metronome_;
    bool buttonHeld_ = false;
    int heldTempoStep_ = 0;
    Timer tempoRepeatTimer_{0};
    TrainerValue heldTrainerValue_ = TrainerValue::StartTempo;
    int heldTrainerDirection_ = 0;
    Timer trainerHoldTimer_{0};
};

} // namespace tactavo
