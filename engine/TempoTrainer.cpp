/*
 * Runs an exercise as two ramps sharing one timer. load() computes their intervals and directions,
 * startRamps() arms the timer, and a stepping tick sets the tempo through the callback, then reads
 * it back from the settings to see whether the ramp has reached its end.
 */
#include "engine/TempoTrainer.h"

#include "engine/Rounding.h"

#include <cstdlib>

namespace tactavo {

TrainerRamps computeTrainerRamps(const TrainerValues& values)
{
    // Half the exercise in milliseconds: 5 minutes give 150000, so 60 to 120 steps every 2500 ms
    // and 120 to 100 every 7500 ms.
    const int64_t half = int64_t{values.minutes} * 30000;
    const int32_t rise1 = values.peakTempo - values.startTempo;
    const int32_t rise2 = values.finalTempo - values.peakTempo;
    TrainerRamps ramps;
    ramps.interval1 = static_cast<int32_t>(rise1 == 0 ? half : divRoundHalfEven(half, std::abs(rise1)));
    ramps.interval2 = static_cast<int32_t>(rise2 == 0 ? 0 : divRoundHalfEven(half, std::abs(rise2)));
    ramps.direction1 = (rise1 > 0) - (rise1 < 0);
    ramps.direction2 = (rise2 > 0) - (rise2 < 0);
    return ramps;
}

TempoTrainer::TempoTrainer(const Settings& settings, std::function<void(int64_t)> setTempo)
    : settings_(settings), setTempo_(std::move(setTempo))
{
    rampTimer_.setTickHandler([this] { onRampTick(); });
}

void TempoTrainer::load(const TrainerValues& values)
{
    onFirstRamp_ = true;
    values_ = values;
    ramps_ = computeTrainerRamps(values);
}

void TempoTrainer::startRamps()
{
    rampTimer_.setInterval(static_cast<uint32_t>(ramps_.interval1));
    rampTimer_.setEnabled(true);
}

void TempoTrainer::stop()
{
    rampTimer_.setEnabled(false);
}

// A flat first ramp ends with its first tick, half the exercise after the start.
void TempoTrainer::onRampTick()
{
    if (onFirstRamp_) {
        if (ramps_.direction1 == 0) {
            startSecondRamp();
            return;
        }
        setTempo_(settings_.tempo + ramps_.direction1);
        // Equality is enough because steps are 1 BPM and head towards the peak.
        if (settings_.tempo == values_.peakTempo)
            startSecondRamp();
        return;
    }
    if (ramps_.direction2 == 0) {
        stop();
        return;
    }
    setTempo_(settings_.tempo + ramps_.direction2);
    if (settings_.tempo == values_.finalTempo)
        stop();
}

void TempoTrainer::startSecondRamp()
{
    rampTimer_.setInterval(static_cast<uint32_t>(ramps_.interval2));
    onFirstRamp_ = false;
    if (ramps_.direction2 == 0)
        stop();
}

} // namespace tactavo
