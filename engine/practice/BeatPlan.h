#pragma once

#include "engine/Settings.h"
#include "engine/TrainerValues.h"
#include "engine/practice/BarStepRamp.h"
#include "engine/practice/PlannedBeat.h"

#include <cstdint>
#include <optional>
#include <random>

namespace tactavo {

// Decides what each block of the click track is, as it is queued: the count-in's bars,
// every beat of them with the accent sound; then the ordinary bars, each beat at its
// level, or silent through a silent bar of the cycle or one muted at random (never the
// first after the start); and the tempo, that of the settings or, when the trainer steps
// by bars, that of its bar. The settings are read at every block, so that a change is
// heard from the next block queued, and the cycle and the steps from the next bar line.
class BeatPlan {
public:
    // Bars are muted at random by a generator seeded from the system, or from seed().
    BeatPlan();
    void seed(uint32_t seed) { draws_.seed(seed); }

    // A run begins at the first beat of a bar. With trainer values its tempo steps by bars
    // from their start tempo.
    void start(const Settings& settings, const std::optional<TrainerValues>& stepsFrom);
    // The block at `beat` of the bar (0 the first), and moves on past it.
    PlannedBeat next(const Settings& settings, int beat);

    bool stepsByBars() const { return ramp_.has_value(); }
    const std::optional<BarStepRamp>& ramp() const { return ramp_; }

private:
    void beginBar(const Settings& settings);
    bool mutedAtRandom(int32_t percent);

    int32_t countInLeft_ = 0;
    int64_t barsBegun_ = 0;
    SilentBarCycle cycle_;
    int32_t cycleBar_ = 0;
    bool barSilent_ = false;
    std::optional<BarStepRamp> ramp_;
    BarSteps steps_;
    std::minstd_rand draws_;
};

} // namespace tactavo
