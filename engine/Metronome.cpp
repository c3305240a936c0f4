/*
 * Carries out the front panel's actions by storing settings and starting or stopping sound. The
 * setters clamp a value, store it and refresh the models that show it; those that alter the beat
 * rely on the caller to silence it first and restart the mode afterwards. A new mode passes
 * through the mode switch to applyMode, which stops everything and starts what that mode plays.
 * Playback reports back through onBeatHeard, which ends the session, releases the trainer's ramps
 * or follows its tempo.
 */
#include "engine/Metronome.h"

#include "engine/Ranges.h"

#include <algorithm>

namespace tactavo {

namespace {

// Start mode queues five steps ahead; the trainer three, so that its tempo steps are
// heard sooner. While a practice option is on, the queue is kept in time instead.
constexpr int startPrimingSteps = 5;
constexpr int trainerPrimingSteps = 3;

// One panel level on the device's scale. The top level gives 65000, not the device's
// full 65535: the panel never leaves the samples unscaled, which only a device whose
// volume nothing has set does.
constexpr uint16_t deviceVolumePerLevel = 1625;
// The bound also keeps setVolume's cast to 16 bits from wrapping; level 10, for example, gives
// 16250.
static_assert(volumeRange.high * deviceVolumePerLevel <= OutputVolume::full, "every level fits the device's scale");

} // namespace

// Members are built in the order the header declares them, so the settings, sounds and pictures
// exist before the scheduler receives them. The callbacks capture this, so the object must stay at
// its address.
Metronome::Metronome(OutputDevice& device)
    : device_(device),
      tonePlayer_(device),
      scheduler_(device, settings_, sounds_, pictures_),
      trainer_(settings_, [this](int64_t tempo) { setTempo(tempo); })
{
    modeSwitch_.setChangeHandler([this] { applyMode(); });
    scheduler_.onBeatHeard = [this](const PlannedBeat& finished, const PlannedBeat& heard) {
        onBeatHeard(finished, heard);
    };
}

void Metronome::switchOn()
{
    // The output opens before setVolume, which sends the level to the scheduler's device id.
    scheduler_.openOutput();
    setVolume(settings_.volumeLevel);
    tonePlayer_.setSound(referenceTone_.image());
    sounds_.refill();
}

void Metronome::setMode(Mode mode)
{
    // Asking for the current mode does nothing; restartMode is what rebuilds it.
    modeSwitch_.setPosition(static_cast<int>(mode));
}

void Metronome::applyMode()
{
    // Clearing the flag with the trainer stopped keeps an abandoned count-in from starting ramps
    // in a later run.
    trainer_.stop();
    rampsAfterCountIn_ = false;
    scheduler_.stop();
    tonePlayer_.stop();
    pictures_.showMode(mode());
    // Going from Stop to Start begins a session, while a restart within Start keeps the minutes
    // already counted.
    if (mode() != sessionMode_) {
        sessionMode_ = mode();
        scheduler_.beginSession(settings_.practice.stopAfterMinutes);
    }

    // Auto starts nothing here: its beat comes from startTrainer, so a restart in Auto ends a
    // running exercise.
    switch (mode()) {
    case Mode::Stop:
    case Mode::Auto:
        break;
    case Mode::Start:
        scheduler_.start(startPrimingSteps, BeatScheduler::Preparation::Once);
        break;
    case Mode::A440:
        tonePlayer_.play();
        break;
    }
    showRun();
}

void Metronome::silenceBeat()
{
    scheduler_.silence();
}

// The output opens before the mode is rebuilt, whether or not the change silenced it;
// rebuilding closes it again and reopens it where the mode plays.
void Metronome::restartMode()
{
    scheduler_.reopenOutput();
    applyMode();
}

void Metronome::changeSetting(const std::function<void()>& change)
{
    silenceBeat();
    change();
    restartMode();
}

void Metronome::setTempo(int64_t tempo)
{
    // The 64-bit argument lets large entries clamp instead of overflowing: 200 doubled is 400,
    // kept as 320.
    const int32_t kept = tempoRange.clamp(tempo);
    if (kept == settings_.tempo)
        return;
    // Tempo and block length must change together: 100 gives 52920 bytes, and 320 gives 16537.5,
    // rounded to the even 16538.
    settings_.tempo = kept;
    settings_.beatBytes = beatBytesForTempo(kept);
    showSettings();
}

void Metronome::showSettings()
{
    pictures_.showSettings(settings_);
}

void Metronome::showPractice()
{
    practice_.showSettingsChanged();
}

void Metronome::stepTempo(int step)
{
    setTempo(int64_t{settings_.tempo} + step);
}

void Metronome::halveTempo()
{
    // Whole division drops the half, so 101 becomes 50; 60 gives 30, which clamps to 40, and
    // doubling then gives 80.
    setTempo(settings_.tempo / 2);
}

void Metronome::doubleTempo()
{
    setTempo(int64_t{settings_.tempo} * 2);
}

void Metronome::tap()
{
    setMode(Mode::Stop);
    // No tempo comes from the first tap of a sequence or from one that breaks it, and the old
    // tempo then stays.
    if (const auto tempo = tapTempo_.tap())
        setTempo(*tempo);
}

void Metronome::setMeter(int meter)
{
    settings_.meter = meterRange.clamp(meter);
    settings_.practice.levels.keepBeats(settings_.meter);
    showSettings();
    showPractice();
}

void Metronome::cycleMeter()
{
    setMeter(meterRange.next(settings_.meter));
}

void Metronome::setTuplet(int tuplet)
{
    settings_.tuplet = tupletRange.clamp(tuplet);
    showSettings();
}

void Metronome::cycleTuplet()
{
    setTuplet(tupletRange.next(settings_.tuplet));
}

void Metronome::setSoundSet(int soundSet)
{
    settings_.soundSet = soundSetRange.clamp(soundSet);
    showSettings();
}

void Metronome::cycleSoundSet()
{
    setSoundSet(soundSetRange.next(settings_.soundSet));
}

// The same level on both channels of the device; a device that refuses it leaves the
// level shown all the same.
void Metronome::setVolume(int64_t level)
{
    settings_.volumeLevel = volumeRange.clamp(level);
    const auto perChannel = static_cast<uint16_t>(settings_.volumeLevel * deviceVolumePerLevel);
    device_.setVolume(scheduler_.outputDeviceId(), OutputVolume{perChannel, perChannel});
    showSettings();
}

void Metronome::setTrainerValue(TrainerValue value, int64_t setting)
{
    settings_.trainer[value] = rangeOf(value).clamp(setting);
    showSettings();
}

void Metronome::stepTrainerValue(TrainerValue value, int direction)
{
    setTrainerValue(value, int64_t{settings_.trainer[value]} + direction);
}

void Metronome::startTrainer()
{
    silenceBeat();
    trainer_.load(settings_.trainer);
    // The start tempo is set before the scheduler starts, so the first block is planned with its
    // tempo and length.
    setTempo(trainer_.values().startTempo);
    const bool byBars = settings_.practice.trainerSteps.has_value();
    scheduler_.start(trainerPrimingSteps, BeatScheduler::Preparation::EveryBlock,
                     byBars ? std::optional(trainer_.values()) : std::nullopt);
    // Without bar steps, a count-in of 2 bars holds the ramps until onBeatHeard meets the first
    // beat after it; with 0 bars they start at once.
    rampsAfterCountIn_ = !byBars && settings_.practice.countInBars > 0;
    if (byBars || rampsAfterCountIn_)
        trainer_.stop();
    else
        trainer_.startRamps();
    showRun();
}

// The last beat of a session ends it.
void Metronome::onBeatHeard(const PlannedBeat& finished, const PlannedBeat& heard)
{
    // The count-in never ends a session. setMode has already stopped the scheduler and refreshed
    // the display, so the rest is skipped.
    if (!finished.countIn() && scheduler_.session().over()) {
        setMode(Mode::Stop);
        return;
    }
    // The flag is cleared so that later beats don't start the ramps again.
    if (rampsAfterCountIn_ && !heard.countIn()) {
        rampsAfterCountIn_ = false;
        trainer_.startRamps();
    }
    // Beats are queued ahead, so the tempo shown follows the one heard. Timed ramps set the tempo
    // themselves, and an older queued beat must not pull it back.
    if (scheduler_.plan().stepsByBars())
        setTempo(heard.tempo);
    showRun();
}

void Metronome::showRun()
{
    // Before a beat has been heard the pointer is null, and the count-in shows 0.
    const PlannedBeat* heard = scheduler_.playing() ? scheduler_.heard() : nullptr;
    practice_.showCountIn(heard ? heard->countInLeft : 0);
    const bool beatMode = mode() == Mode::Start || mode() == Mode::Auto;
    practice_.showSessionLeft(beatMode ? scheduler_.session().secondsLeft() : std::nullopt);
}

BeatLevel Metronome::beatLevel(int beat) const
{
    return settings_.practice.levels.level(beat, settings_.meter);
}

void Metronome::setBeatLevel(int beat, BeatLevel level)
{
    if (beat < 0 || beat >= settings_.meter || beatLevel(beat) == level)
        return;
    settings_.practice.levels.set(beat, level);
    showPractice();
}

void Metronome::cycleBeatLevel(int beat)
{
    // In a meter of 4, beat 4 reads silent and steps to accent, but setBeatLevel then drops it as
    // out of range.
    setBeatLevel(beat, nextLevel(beatLevel(beat)));
}

void Metronome::setBeatLevels(std::span<const BeatLevel> levels)
{
    if (levels.empty())
        return;
    // Nine levels give a meter of 7 and the last two are ignored. The meter never exceeds the
    // pattern's length, which keeps the loop's index inside the span.
    setMeter(static_cast<int>(std::min<std::size_t>(levels.size(), meterRange.high)));
    for (int beat = 0; beat < settings_.meter; ++beat)
        settings_.practice.levels.set(beat, levels[static_cast<std::size_t>(beat)]);
    showPractice();
}

void Metronome::setSilentBars(SilentBarCycle cycle)
{
    settings_.practice.silentBars = {playBarsRange.clamp(cycle.play), silentBarsRange.clamp(cycle.silent)};
    showPractice();
}

void Metronome::setRandomMutePercent(int32_t percent)
{
    settings_.practice.randomMutePercent = randomMuteRange.clamp(percent);
    showPractice();
}

void Metronome::setCountInBars(int32_t bars)
{
    settings_.practice.countInBars = countInRange.clamp(bars);
    showPractice();
}

void Metronome::setStopAfterMinutes(int32_t minutes)
{
    // Off is stored as 0 without clamping, so -5 also becomes 0.
    settings_.practice.stopAfterMinutes = minutes <= 0 ? 0 : stopAfterRange.clamp(minutes);
    scheduler_.beginSession(settings_.practice.stopAfterMinutes);
    showPractice();
    showRun();
}

void Metronome::setTrainerSteps(std::optional<BarSteps> steps)
{
    if (steps)
        steps = BarSteps{barStepTempoRange.clamp(steps->tempo), barStepBarsRange.clamp(steps->bars)};
    settings_.practice.trainerSteps = steps;
    showPractice();
}

} // namespace tactavo
