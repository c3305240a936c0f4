#include "engine/Metronome.h"

#include "engine/Ranges.h"

namespace tactavo {

namespace {

// Start mode queues five steps ahead; the trainer three, so that its tempo steps are
// heard sooner.
constexpr int startPrimingSteps = 5;
constexpr int trainerPrimingSteps = 3;

const ValueRange& rangeOf(TrainerValue value)
{
    return value == TrainerValue::Minutes ? trainerMinutesRange : tempoRange;
}

} // namespace

Metronome::Metronome(OutputDevice& device)
    : device_(device)
    , tonePlayer_(device)
    , scheduler_(device, settings_, sounds_, panel_, beatDigit_)
    , trainer_(settings_, [this](int64_t tempo) { setTempo(tempo); })
{
    panel_.tempoCounter.setChangeHandler([this] { onTempoCounterChanged(); });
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
    panel_.soundSetName.setVisible(true);
    showTrainerCounters(false);
    trainer_.stop();
    scheduler_.stop();
    tonePlayer_.stop();
    panel_.switchPicture.setFrame(modeSwitch_.position());

    switch (mode()) {
    case Mode::Stop:
        break;
    case Mode::Start:
        scheduler_.start(startPrimingSteps, BeatScheduler::Preparation::Once);
        break;
    case Mode::Auto:
        panel_.soundSetName.setVisible(false);
        showTrainerCounters(true);
        break;
    case Mode::A440:
        panel_.pendulum.setFrame(FrontPanel::pendulumA440Frame);
        panel_.pendulum.setVisible(true);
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
    panel_.tempoCounter.setValue(static_cast<uint32_t>(tempoRange.clamp(tempo)));
}

// The counter is the tempo's master copy: the settings follow what it shows.
void Metronome::onTempoCounterChanged()
{
    settings_.tempo = static_cast<int32_t>(panel_.tempoCounter.value());
    settings_.beatBytes = beatBytesForTempo(settings_.tempo);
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
    panel_.meterPicture.setFrame(settings_.meter - 1);
}

void Metronome::cycleMeter()
{
    setMeter(meterRange.next(settings_.meter));
}

void Metronome::setTuplet(int tuplet)
{
    settings_.tuplet = tupletRange.clamp(tuplet);
    panel_.tupletPicture.setFrame(settings_.tuplet - 1);
}

void Metronome::cycleTuplet()
{
    setTuplet(tupletRange.next(settings_.tuplet));
}

void Metronome::setSoundSet(int soundSet)
{
    settings_.soundSet = soundSetRange.clamp(soundSet);
    panel_.soundSetName.setFrame(settings_.soundSet - 1);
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
    const uint32_t perChannel = static_cast<uint16_t>(settings_.volumeLevel * 1625);
    device_.SetVolume(scheduler_.outputDeviceId(), perChannel | (perChannel << 16));
    panel_.volumeBar.setWidth(settings_.volumeLevel);
}

void Metronome::setTrainerValue(TrainerValue value, int64_t setting)
{
    panel_.trainerCounter(value).setValue(static_cast<uint32_t>(rangeOf(value).clamp(setting)));
}

void Metronome::stepTrainerValue(TrainerValue value, int direction)
{
    setTrainerValue(value, int64_t{panel_.trainerCounter(value).value()} + direction);
}

void Metronome::startTrainer()
{
    silenceBeat();
    trainer_.load(trainerValuesShown());
    setTempo(trainer_.values().startTempo);
    scheduler_.start(trainerPrimingSteps, BeatScheduler::Preparation::EveryBlock);
    trainer_.startRamps();
}

void Metronome::showTrainerCounters(bool shown)
{
    for (const TrainerValue value :
         {TrainerValue::StartTempo, TrainerValue::PeakTempo, TrainerValue::FinalTempo, TrainerValue::Minutes})
        panel_.trainerCounter(value).setVisible(shown);
}

TrainerValues Metronome::trainerValuesShown() const
{
    const auto shown = [this](TrainerValue value) {
        return static_cast<int32_t>(panel_.trainerCounter(value).value());
    };
    return {shown(TrainerValue::StartTempo), shown(TrainerValue::PeakTempo), shown(TrainerValue::FinalTempo),
            shown(TrainerValue::Minutes)};
}

} // namespace tactavo
