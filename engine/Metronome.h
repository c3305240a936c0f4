#pragma once

#include "engine/BeatScheduler.h"
#include "engine/Mode.h"
#include "engine/ModeSwitch.h"
#include "engine/Settings.h"
#include "engine/TapTempo.h"
#include "engine/TempoTrainer.h"
#include "engine/TrainerValues.h"
#include "engine/panel/BeatDigit.h"
#include "engine/panel/FrontPanel.h"
#include "engine/panel/PanelPictures.h"
#include "engine/practice/PracticeState.h"
#include "engine/sounds/BeatSounds.h"
#include "engine/sounds/ReferenceTone.h"
#include "engine/sounds/SoundBank.h"
#include "engine/sounds/TonePlayer.h"

#include <functional>
#include <optional>
#include <span>

namespace tactavo {

// The metronome as a player uses it: the actions of the front panel, each keeping its
// setting in range, over the settings, the sounds, the click track, the trainer, tap
// tempo and the reference tone. The settings hold the values; the panel's models
// show them, set from them by PanelPictures after every change. Every start begins
// from the same defaults.
//
// A change of how the beat sounds silences it when it begins (silenceBeat) and rebuilds
// the mode from the new settings when it ends (restartMode); changeSetting does both
// around one change.
//
// Practice: a count-in before the beat of Start and of the trainer, then the session,
// which ends in Stop once its minutes of beats have been heard. The trainer steps by
// bars when it has bar steps, its tempo shown as each bar is heard.
class Metronome {
public:
    // Plays on device, which must outlive the metronome.
    explicit Metronome(OutputDevice& device);
    Metronome(const Metronome&) = delete;
    Metronome& operator=(const Metronome&) = delete;

    // The owner has finished building: the beat output opens itself, then the start-up
    // volume goes to the device and the reference tone and the first sound set are loaded.
    void switchOn();

    Mode mode() const { return static_cast<Mode>(modeSwitch_.position()); }
    // A different mode silences everything and starts the new one.
    void setMode(Mode mode);
    // Silences everything and rebuilds the current mode from the settings.
    void applyMode();

    void silenceBeat();
    void restartMode();
    void changeSetting(const std::function<void()>& change);

    // Tempo changes keep to the tempo range; the block length follows. The tempo it
    // already has changes nothing, not even the block length.
    void setTempo(int64_t tempo);
    void stepTempo(int step);
    void halveTempo();
    void doubleTempo();
    // Stops the beat and sets the tempo the taps so far give.
    void tap();

    void setMeter(int meter);
    void cycleMeter();
    void setTuplet(int tuplet);
    void cycleTuplet();
    void setSoundSet(int soundSet);
    void cycleSoundSet();
    void setVolume(int64_t level);

    // The values of the next exercise, shown on the Auto counters, each kept to its range.
    void setTrainerValue(TrainerValue value, int64_t setting);
    void stepTrainerValue(TrainerValue value, int direction);
    // Starts the exercise from its start tempo, or starts it again.
    void startTrainer();

    // The level of each beat of the current meter, beat 0 the first. A beat outside the
    // meter reads silent and is not set. A change while the beat plays is heard from the
    // next beat queued.
    BeatLevel beatLevel(int beat) const;
    void setBeatLevel(int beat, BeatLevel level);
    // Accent, beat, soft, silent, accent.
    void cycleBeatLevel(int beat);
    // One level a beat: the meter becomes the pattern's length (kept to its range), as
    // setMeter sets it, and each beat its level.
    void setBeatLevels(std::span<const BeatLevel> levels);

    // The practice settings, each kept to its range (PracticeValues.h). Silent bars and
    // the trainer's steps change from the next bar line queued; the count-in from the next
    // start; a session length restarts the session's count from the beat now heard.
    void setSilentBars(SilentBarCycle cycle);
    void setRandomMutePercent(int32_t percent);
    void setCountInBars(int32_t bars);
    // 0 (or less) turns the session's end off.
    void setStopAfterMinutes(int32_t minutes);
    // None: the trainer ramps over its minutes, as it always has.
    void setTrainerSteps(std::optional<BarSteps> steps);

    // Bars are muted at random from this seed on; without it, from one the system gives.
    void seedRandomMute(uint32_t seed) { scheduler_.seedRandomMute(seed); }

    // The clock taps are timed by.
    void setTapClock(TapClock clock) { tapTempo_.setClock(std::move(clock)); }

    const Settings& settings() const { return settings_; }
    const FrontPanel& panel() const { return panel_; }
    const BeatDigit& beatDigit() const { return beatDigit_; }
    const BeatSounds& sounds() const { return sounds_; }
    const BeatScheduler& scheduler() const { return scheduler_; }
    const TempoTrainer& trainer() const { return trainer_; }
    const TapTempo& tapTempo() const { return tapTempo_; }
    const PracticeState& practice() const { return practice_; }
    bool beatPlaying() const { return scheduler_.playing(); }
    bool tonePlaying() const { return tonePlayer_.playing(); }

private:
    void showSettings();
    void showPractice();
    void onBeatHeard(const PlannedBeat& finished, const PlannedBeat& heard);
    void showRun();

    OutputDevice& device_;
    Settings settings_;
    FrontPanel panel_;
    ModeSwitch modeSwitch_;
    BeatDigit beatDigit_;
    PanelPictures pictures_{panel_, beatDigit_};
    PracticeState practice_{settings_.practice};
    SoundBank bank_;
    BeatSounds sounds_{settings_, bank_};
    ReferenceTone referenceTone_;
    TonePlayer tonePlayer_;
    BeatScheduler scheduler_;
    TempoTrainer trainer_;
    TapTempo tapTempo_;
    // A session lasts while its mode does, through the restarts of a change of setting.
    Mode sessionMode_ = Mode::Stop;
    // The trainer's minutes start once its count-in has been heard.
    bool rampsAfterCountIn_ = false;
};

} // namespace tactavo
