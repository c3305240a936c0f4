#pragma once

#include "engine/Settings.h"
#include "engine/Timer.h"
#include "engine/TrainerValues.h"

#include <cstdint>
#include <functional>

namespace tactavo {

// How an exercise moves: each of its two ramps steps the tempo by `direction` (+1, -1
// or 0) every `interval` milliseconds.
struct TrainerRamps {
    int32_t interval1 = 0;
    int32_t interval2 = 0;
    int32_t direction1 = 0;
    int32_t direction2 = 0;
};

// Half the exercise per ramp, spread over its 1-BPM steps, rounded half to even. A flat
// first ramp lasts its half all the same; a flat second ramp takes no step.
TrainerRamps computeTrainerRamps(const TrainerValues& values);

// The tempo trainer: from the start tempo by 1-BPM steps to the peak tempo, then to the
// final tempo, stepped by its timer; the beat goes on at the final tempo.
class TempoTrainer {
public:
    // Reads the tempo from settings; every step sets it through setTempo.
    TempoTrainer(const Settings& settings, std::function<void(int64_t)> setTempo);

    // Takes the values of a new exercise; its first ramp comes next, once startRamps()
    // sets the timer going.
    void load(const TrainerValues& values);
    void startRamps();
    void stop();

    const TrainerValues& values() const { return values_; }
    const TrainerRamps& ramps() const { return ramps_; }
    bool onFirstRamp() const { return onFirstRamp_; }
    const Timer& rampTimer() const { return rampTimer_; }

private:
    void onRampTick();
    void startSecondRamp();

    const Settings& settings_;
    std::function<void(int64_t)> setTempo_;
    TrainerValues values_;
    TrainerRamps ramps_;
    bool onFirstRamp_ = false;
    Timer rampTimer_{0};
};

} // namespace tactavo
