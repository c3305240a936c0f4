#include "engine/Metronome.h"

#include "engine/Ranges.h"

namespace tactavo {

namespace {

// Start mode queues five steps ahead; the trainer three, so that its tempo steps are
// heard sooner.
constexpr int startPrimingSteps = 5;
constexpr int trainerPrimingSteps = 3;

// One panel level on the device's scale. The top level gives 65000, not the device's
// full 65535: the panel never leaves the samples unscaled, which only a device whose
// volume nothing has set does.
constexpr uint16_t deviceVolumePerLevel = 1625;
static_assert(volumeRange.high * deviceVolumePerLevel <= OutputVolume::full, "every level fits the device's scale");

} // namespace

Metronome::Metronome(OutputDevice& device)
    : device_(device),
      tonePlayer_(device),
      scheduler_(device, settings_, sounds_, pictures_),
      trainer_(settings_, [this](int64_t tempo) { setTempo(tempo); })
{
    modeSwitch_.setChangeHandler([this] { applyMode(); });
}

void Metronome::switchOn()
{
    scheduler_.openOutput();
    setVolume(settings_.volumeLevel);
    tonePlayer_.setSound(referenceTone_.image());
    sounds_.refill();
}

void Metronome::setMode(Mode mode)
{
    modeSwitch_.setPosition(static_cast<int>(mode));
}

void Metronome::applyMode()
{
    trainer_.stop();
    scheduler_.stop();
    tonePlayer_.stop();
    pictures_.showMode(mode());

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
    const int32_t kept = tempoRange.clamp(tempo);
    if (kept == settings_.tempo)
        return;
    settings_.tempo = kept;
    settings_.beatBytes = beatBytesForTempo(kept);
    showSettings();
}

void Metronome::showSettings()
{
    pictures_.showSettings(settings_);
}

void Metronome::stepTempo(int step)
{
    setTempo(int64_t{settings_.tempo} + step);
}

void Metronome::halveTempo()
{
    setTempo(settings_.tempo / 2);
}

void Metronome::doubleTempo()
{
    setTempo(int64_t{settings_.tempo} * 2);
}

void Metronome::tap()
{
    setMode(Mode::Stop);
    if (const auto tempo = tapTempo_.tap())
        setTempo(*tempo);
}

void Metronome::setMeter(int meter)
{
    settings_.meter = meterRange.clamp(meter);
    showSettings();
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
    setTempo(trainer_.values().startTempo);
    scheduler_.start(trainerPrimingSteps, BeatScheduler::Preparation::EveryBlock);
    trainer_.startRamps();
}

} // namespace tactavo
