#include "engine/input/PanelInput.h"

#include "engine/Metronome.h"

#include <optional>

namespace tactavo {

namespace {

// The trainer value a counter shows; none for the tempo's.
std::optional<TrainerValue> trainerValueOf(PanelControl counter)
{
    switch (counter) {
    case PanelControl::TrainerStartCounter:
        return TrainerValue::StartTempo;
    case PanelControl::TrainerPeakCounter:
        return TrainerValue::PeakTempo;
    case PanelControl::TrainerFinalCounter:
        return TrainerValue::FinalTempo;
    case PanelControl::TrainerMinutesCounter:
        return TrainerValue::Minutes;
    default:
        return std::nullopt;
    }
}

// The button half each key works, as the pointer on it would.
struct KeyedHalf {
    PanelKey key;
    PanelControl control;
    int direction;
};

constexpr KeyedHalf keyedHalves[] = {
    {PanelKey::Half, PanelControl::HalfDouble, -1},
    {PanelKey::Double, PanelControl::HalfDouble, 1},
    {PanelKey::TempoUp1, PanelControl::TempoStep1, 1},
    {PanelKey::TempoDown1, PanelControl::TempoStep1, -1},
    {PanelKey::TempoUp5, PanelControl::TempoStep5, 1},
    {PanelKey::TempoDown5, PanelControl::TempoStep5, -1},
    {PanelKey::Tap, PanelControl::Tap, 1}, // outside Auto mode a tap, whichever half
};

// The half a key works in the mode: half / double minds the mode itself, the other
// button keys do nothing in Auto mode, and Space works no button.
const KeyedHalf* halfWorkedBy(PanelKey key, bool autoMode)
{
    for (const KeyedHalf& half : keyedHalves)
        if (half.key == key)
            return autoMode && half.control != PanelControl::HalfDouble ? nullptr : &half;
    return nullptr;
}

} // namespace

PanelInput::PanelInput(Metronome& metronome, QObject* parent) : QObject(parent), metronome_(metronome)
{
    tempoRepeatTimer_.setTickHandler([this] { repeatTempoStep(); });
    trainerHoldTimer_.setTickHandler([this] { repeatTrainerStep(); });
    volumeRepeatTimer_.setTickHandler([this] { repeatVolumeStep(); });
}

bool PanelInput::inAutoMode() const
{
    return metronome_.mode() == Mode::Auto;
}

// Outside Auto mode these change how the beat sounds, and the mode restarts on their
// release; in Auto mode Meter, Tuplet and half / double do nothing, and Sound starts the
// exercise on its click and leaves the beat alone.
bool PanelInput::changesTheBeat(PanelControl control) const
{
    switch (control) {
    case PanelControl::HalfDouble:
    case PanelControl::Sound:
    case PanelControl::Meter:
    case PanelControl::Tuplet:
        return !inAutoMode();
    default:
        return false;
    }
}

// In Auto mode each tempo button edits one of the trainer's tempos, whatever its step.
void PanelInput::press(PanelControl control, int direction)
{
    switch (control) {
    case PanelControl::TempoStep1:
        pressTempoButton(1, TrainerValue::StartTempo, direction);
        return;
    case PanelControl::TempoStep5:
        pressTempoButton(5, TrainerValue::PeakTempo, direction);
        return;
    case PanelControl::TempoStep10:
        pressTempoButton(10, TrainerValue::FinalTempo, direction);
        return;
    case PanelControl::Tap:
        if (inAutoMode())
            holdTrainerValue(TrainerValue::Minutes, direction);
        else
            metronome_.tap();
        return;
    case PanelControl::HalfDouble:
        if (!changesTheBeat(control))
            return;
        if (direction > 0)
            metronome_.doubleTempo();
        else
            metronome_.halveTempo();
        return;
    // The first volume step comes with the first tick, so a press shorter than a tick
    // changes nothing.
    case PanelControl::Volume:
        volumeStep_ = direction > 0 ? 1 : -1;
        volumeRepeatTimer_.setEnabled(true);
        return;
    case PanelControl::Sound:
    case PanelControl::Meter:
    case PanelControl::Tuplet:
        if (changesTheBeat(control))
            metronome_.silenceBeat();
        return;
    case PanelControl::Help:
    case PanelControl::Visual:
    case PanelControl::Off:
        return;
    case PanelControl::TempoCounter:
    case PanelControl::TrainerStartCounter:
    case PanelControl::TrainerPeakCounter:
    case PanelControl::TrainerFinalCounter:
    case PanelControl::TrainerMinutesCounter:
        if (takesNumber(control))
            emit numberEntryWanted(control);
        return;
    }
}

// Sound, Meter and Tuplet change their setting on the click, between the press that
// silenced the beat and the release that restarts it.
void PanelInput::click(PanelControl control)
{
    switch (control) {
    case PanelControl::Sound:
        if (inAutoMode())
            metronome_.startTrainer();
        else
            metronome_.cycleSoundSet();
        return;
    case PanelControl::Meter:
        if (changesTheBeat(control))
            metronome_.cycleMeter();
        return;
    case PanelControl::Tuplet:
        if (changesTheBeat(control))
            metronome_.cycleTuplet();
        return;
    // Help: the manual, or in Auto mode the back of the device until it is dismissed.
    case PanelControl::Help:
        if (inAutoMode())
            emit aboutWanted();
        else
            emit manualWanted();
        return;
    case PanelControl::Visual:
        emit beatDisplayToggleWanted();
        return;
    case PanelControl::Off:
        metronome_.setMode(Mode::Stop);
        emit switchOffWanted();
        return;
    default:
        return;
    }
}

void PanelInput::release(PanelControl control)
{
    switch (control) {
    case PanelControl::TempoStep1:
    case PanelControl::TempoStep5:
    case PanelControl::TempoStep10:
    case PanelControl::Tap:
        releaseLargeButton();
        return;
    case PanelControl::Volume:
        volumeRepeatTimer_.setEnabled(false);
        return;
    default:
        if (changesTheBeat(control))
            metronome_.restartMode();
        return;
    }
}

void PanelInput::activate(PanelControl control, int direction)
{
    press(control, direction);
    click(control);
    release(control);
}

// Outside Auto mode: steps the tempo at once, again after 500 ms and then every 70 ms
// until the release.
void PanelInput::pressTempoButton(int step, TrainerValue inAuto, int direction)
{
    if (inAutoMode()) {
        holdTrainerValue(inAuto, direction);
        return;
    }
    buttonHeld_ = true;
    metronome_.silenceBeat();
    heldTempoStep_ = direction * step;
    metronome_.stepTempo(heldTempoStep_);
    tempoRepeatTimer_.setInterval(500);
    tempoRepeatTimer_.setEnabled(true);
}

void PanelInput::repeatTempoStep()
{
    if (tempoRepeatTimer_.interval() > 70)
        tempoRepeatTimer_.setInterval(70);
    metronome_.stepTempo(heldTempoStep_);
}

// Steps a trainer value at once, again after 200 ms and then every 70 ms until the
// release; the window paints and the beat and the trainer go on between the steps.
void PanelInput::holdTrainerValue(TrainerValue value, int direction)
{
    buttonHeld_ = true;
    heldTrainerValue_ = value;
    heldTrainerDirection_ = direction;
    metronome_.stepTrainerValue(value, direction);
    trainerHoldTimer_.setInterval(200);
    trainerHoldTimer_.setEnabled(true);
}

// A release within a pause ends the hold before the next step, so a short click gives
// exactly one.
void PanelInput::repeatTrainerStep()
{
    if (!buttonHeld_)
        return;
    trainerHoldTimer_.setInterval(70);
    metronome_.stepTrainerValue(heldTrainerValue_, heldTrainerDirection_);
}

// The release of any large button, in every mode: the mode restarts with the new values.
void PanelInput::releaseLargeButton()
{
    buttonHeld_ = false;
    trainerHoldTimer_.setEnabled(false);
    tempoRepeatTimer_.setEnabled(false);
    metronome_.restartMode();
}

// At either end the level is set again all the same, on the bar and on the device.
void PanelInput::repeatVolumeStep()
{
    stepVolume(volumeStep_);
}

bool PanelInput::pressKey(PanelKey key)
{
    const KeyedHalf* half = halfWorkedBy(key, inAutoMode());
    if (!half)
        return false;
    press(half->control, half->direction);
    return true;
}

void PanelInput::releaseKey(PanelKey key)
{
    if (key == PanelKey::StartStop) {
        metronome_.setMode(metronome_.mode() == Mode::Start ? Mode::Stop : Mode::Start);
        return;
    }
    if (const KeyedHalf* half = halfWorkedBy(key, inAutoMode()))
        release(half->control);
}

std::optional<PanelKey> PanelInput::keyFor(PanelControl control, int direction) const
{
    for (const KeyedHalf& half : keyedHalves)
        if (half.control == control && half.direction == (direction > 0 ? 1 : -1)
            && halfWorkedBy(half.key, inAutoMode()) == &half)
            return half.key;
    return std::nullopt;
}

void PanelInput::stepVolume(int direction)
{
    metronome_.setVolume(int64_t{metronome_.settings().volumeLevel} + (direction > 0 ? 1 : -1));
}

void PanelInput::setVolume(int64_t level)
{
    metronome_.setVolume(level);
}

void PanelInput::halveOrDoubleTowards(int64_t tempo)
{
    const int32_t now = metronome_.settings().tempo;
    if (tempo != now)
        activate(PanelControl::HalfDouble, tempo > now ? 1 : -1);
}

void PanelInput::setMeterByKey(int meter)
{
    if (!inAutoMode())
        metronome_.changeSetting([this, meter] { metronome_.setMeter(meter); });
}

void PanelInput::setTupletByKey(int tuplet)
{
    if (!inAutoMode())
        metronome_.changeSetting([this, tuplet] { metronome_.setTuplet(tuplet); });
}

bool PanelInput::takesNumber(PanelControl counter) const
{
    if (counter == PanelControl::TempoCounter)
        return !inAutoMode();
    return trainerValueOf(counter).has_value();
}

// A negative number, like any out of range, sets the nearest value the setting allows.
void PanelInput::enterNumber(PanelControl counter, int64_t value)
{
    metronome_.changeSetting([this, counter, value] {
        if (const std::optional<TrainerValue> trainer = trainerValueOf(counter))
            metronome_.setTrainerValue(*trainer, value);
        else if (counter == PanelControl::TempoCounter)
            metronome_.setTempo(value);
    });
}

void PanelInput::slideSwitchTo(Mode mode)
{
    metronome_.setMode(mode);
}

} // namespace tactavo
