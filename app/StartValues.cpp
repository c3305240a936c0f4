/*
 * Hands the start settings that were given to the metronome, one setter after another, and makes
 * no call for those left unset.
 */
#include "app/StartValues.h"

#include "engine/Metronome.h"

namespace tactavo {

void StartValues::applyTo(Metronome& metronome) const
{
    if (tempo)
        metronome.setTempo(*tempo);
    if (meter)
        metronome.setMeter(*meter);
    if (tuplet)
        metronome.setTuplet(*tuplet);
    if (soundSet)
        metronome.setSoundSet(*soundSet);
    // Tests whether a value was given, not what it is, so a volume of 0 is still set.
    if (volume)
        metronome.setVolume(*volume);
    // One level a beat, so the meter they are counted against is set before them.
    if (beatLevels)
        metronome.setBeatLevels(*beatLevels);
    if (silentBars)
        metronome.setSilentBars(*silentBars);
    if (randomMutePercent)
        metronome.setRandomMutePercent(*randomMutePercent);
    if (countInBars)
        metronome.setCountInBars(*countInBars);
    if (stopAfterMinutes)
        metronome.setStopAfterMinutes(*stopAfterMinutes);
    if (trainerSteps)
        metronome.setTrainerSteps(*trainerSteps);
    // The trainer's values go over one by one; a further TrainerValue is skipped unless it is
    // listed here.
    if (trainer)
        for (const TrainerValue value :
             {TrainerValue::StartTempo, TrainerValue::PeakTempo, TrainerValue::FinalTempo, TrainerValue::Minutes})
            metronome.setTrainerValue(value, (*trainer)[value]);
    if (mode)
        metronome.setMode(*mode);
}

} // namespace tactavo
