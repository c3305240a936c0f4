#pragma once

#include "engine/practice/PracticeValues.h"

#include <QWidget>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace tactavo {

class ChoiceField;
class Metronome;
class NumberField;
class PictureButton;
class PictureView;
class SessionClockView;

// The Practice window's face: the case picture with every control laid over it at its
// place (layout/PracticeLayout.h), each showing one of the metronome's practice settings
// and setting it, the levels of the meter's beats, silent bars, random mute, count-in,
// the trainer's steps and the session's length, with the session's time left. The
// controls follow the metronome however its settings change, the meter the panel sets
// included. The keyboard goes from one control to the next with Tab, in reading order.
class PracticePanel : public QWidget {
    Q_OBJECT
public:
    // The metronome must outlive the panel.
    PracticePanel(Metronome& metronome, QWidget* parent);

    PictureView* casePicture = nullptr;
    SessionClockView* sessionClock = nullptr;
    std::array<ChoiceField*, 7> beatCells{};
    NumberField* playBars = nullptr;
    NumberField* silentBars = nullptr;
    NumberField* randomMute = nullptr;
    NumberField* countIn = nullptr;
    ChoiceField* trainerWay = nullptr;
    PictureButton* trainerWayKnob = nullptr;
    NumberField* stepTempo = nullptr;
    NumberField* stepBars = nullptr;
    NumberField* stopAfter = nullptr;
    // The up/down knob beside each field.
    PictureButton* stepperOf(const NumberField* field) const;

private:
    void buildBeatCells();
    void buildSilentBars();
    void buildTrainer();
    void buildSession();
    NumberField* field(const char* name, const char* description, const QRect& place, int digits, ValueRange range,
                       std::function<int()> current, std::function<void(int)> set);
    void follow();
    void setSteps(BarSteps steps);

    Metronome& metronome_;
    // The trainer's steps: the metronome's while it steps by bars, else the ones it would
    // take up, kept here so that going back to bars brings them back.
    BarSteps chosenSteps_;
    std::vector<std::pair<const NumberField*, PictureButton*>> steppers_;
};

} // namespace tactavo
