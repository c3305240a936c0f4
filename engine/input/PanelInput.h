#pragma once

#include "engine/Mode.h"
#include "engine/Timer.h"
#include "engine/TrainerValues.h"
#include "engine/input/PanelControl.h"

#include <QObject>
#include <cstdint>
#include <optional>

namespace tactavo {

class Metronome;

// What the panel's controls and keys mean in each mode. The pointer, the keyboard, the
// number entry and assistive technology all act through it, so a control does the same
// whichever way it is worked.
//
// Outside Auto mode a control that changes how the beat sounds silences it on its
// press and restarts the mode on its release (half / double keeps the beat running
// while held). In Auto mode the large buttons edit the trainer's values and Sound
// starts the exercise; Meter, Tuplet and half / double do nothing. What needs a window
// (the manual, About, the big display, switching off) is asked of the windows by a
// signal.
class PanelInput : public QObject {
    Q_OBJECT
public:
    explicit PanelInput(Metronome& metronome, QObject* parent = nullptr);

    // direction is +1 on the half of a control that raises (the upper half of a large
    // button, the right side of a rocker) and -1 on the other; controls of one piece
    // ignore it.
    void press(PanelControl control, int direction = 1);
    void click(PanelControl control);
    void release(PanelControl control);
    // A press, its click and its release, as a quick click of the left button gives them.
    void activate(PanelControl control, int direction = 1);

    // A key stands for a press and a release of a button half, and Space starts and
    // stops; answers whether the press acts, so a key that does not is left to the window.
    bool pressKey(PanelKey key);
    void releaseKey(PanelKey key);
    // The key that works control's half now as the pointer does (direction as for
    // press), so that pressing it does what a quick click there does; none where no key
    // does, as for the large buttons in Auto mode.
    std::optional<PanelKey> keyFor(PanelControl control, int direction) const;
    // The meter and tuplet keys set their value outright, outside Auto mode.
    void setMeterByKey(int meter);
    void setTupletByKey(int tuplet);

    // Whether a counter takes a typed number now: the tempo's not in Auto mode.
    bool takesNumber(PanelControl counter) const;
    // A number typed into a counter, kept to the counter's range, as a change of setting
    // that restarts the mode.
    void enterNumber(PanelControl counter, int64_t value);

    // The mode slide switch moved to mode's position.
    void slideSwitchTo(Mode mode);

    // For a user who cannot hold the volume rocker: one level down or up, as one tick of
    // a held rocker steps it, or a level chosen outright; either kept to the range.
    void stepVolume(int direction);
    void setVolume(int64_t level);
    // half / double worked once, the way that takes the tempo towards the one wanted, as
    // a slider of the tempo asks; not at all when the tempo is there.
    void halveOrDoubleTowards(int64_t tempo);

    // A held tempo button steps again after 500 ms, then every 70 ms; a held trainer
    // button after 200 ms, then every 70 ms; a held volume rocker every 20 ms.
    const Timer& tempoRepeatTimer() const { return tempoRepeatTimer_; }
    const Timer& trainerHoldTimer() const { return trainerHoldTimer_; }
    const Timer& volumeRepeatTimer() const { return volumeRepeatTimer_; }

signals:
    void numberEntryWanted(PanelControl counter);
    void manualWanted();
    // Shown modally: the signal returns when About is put away.
    void aboutWanted();
    void beatDisplayToggleWanted();
    // The metronome is stopped; the windows go away and the program ends.
    void switchOffWanted();

private:
    bool inAutoMode() const;
    bool changesTheBeat(PanelControl control) const;
    void pressTempoButton(int step, TrainerValue inAuto, int direction);
    void repeatTempoStep();
    void holdTrainerValue(TrainerValue value, int direction);
    void repeatTrainerStep();
    void releaseLargeButton();
    void repeatVolumeStep();

    Metronome& metronome_;
    bool buttonHeld_ = false;
    int heldTempoStep_ = 0;
    Timer tempoRepeatTimer_{0};
    TrainerValue heldTrainerValue_ = TrainerValue::StartTempo;
    int heldTrainerDirection_ = 0;
    Timer trainerHoldTimer_{0};
    int volumeStep_ = 0;
    Timer volumeRepeatTimer_{20};
};

} // namespace tactavo
