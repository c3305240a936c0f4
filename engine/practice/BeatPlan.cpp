/*
 * Plans the click track one block at a time. start() resets the counters and the ramp; next() then
 * uses up the count-in and, past it, lets beginBar() settle the bar's silence and tempo at beat 0,
 * before the block is filled in.
 */
#include "engine/practice/BeatPlan.h"

namespace tactavo {

BeatPlan::BeatPlan() : draws_(std::random_device{}())
{
}

void BeatPlan::start(const Settings& settings, const std::optional<TrainerValues>& stepsFrom)
{
    // Fixed here in beats: 2 bars of meter 4 give 8, whatever the meter becomes later.
    countInLeft_ = settings.practice.countInBars * settings.meter;
    barsBegun_ = 0;
    cycle_ = settings.practice.silentBars;
    cycleBar_ = 0;
    barSilent_ = false;
    ramp_.reset();
    if (stepsFrom)
        ramp_.emplace(*stepsFrom);
    steps_ = settings.practice.trainerSteps.value_or(BarSteps{});
}

PlannedBeat BeatPlan::next(const Settings& settings, int beat)
{
    PlannedBeat planned;
    planned.beat = beat;
    if (countInLeft_ > 0) {
        planned.sound = BeatLevel::Accent;
        planned.countInLeft = countInLeft_--;
    } else {
        if (beat == 0)
            beginBar(settings);
        planned.sound = barSilent_ ? BeatLevel::Silent : settings.practice.levels.level(beat, settings.meter);
    }
    planned.tempo = ramp_ ? ramp_->tempo() : settings.tempo;
    planned.bytes = ramp_ ? beatBytesForTempo(planned.tempo) : settings.beatBytes;
    return planned;
}

// A changed cycle starts afresh with the bar it changes at, which is heard.
void BeatPlan::beginBar(const Settings& settings)
{
    const PracticeSettings& practice = settings.practice;
    if (practice.trainerSteps)
        steps_ = *practice.trainerSteps;
    // The first bar plays at the start tempo, so only later bar lines count towards a step.
    if (ramp_ && barsBegun_ > 0)
        ramp_->barLine(steps_);

    if (practice.silentBars != cycle_) {
        cycle_ = practice.silentBars;
        cycleBar_ = 0;
    }
    // With 4 played and 2 silent, positions 0 to 3 sound and 4 and 5 do not.
    const bool cycleSilent = cycle_.on() && cycleBar_ >= cycle_.play;
    barSilent_ = barsBegun_ > 0 && (cycleSilent || mutedAtRandom(practice.randomMutePercent));
    cycleBar_ = (cycleBar_ + 1) % (cycle_.play + cycle_.silent);
    ++barsBegun_;
}

bool BeatPlan::mutedAtRandom(int32_t percent)
{
    // The remainder is 0 to 99, so 25 percent mutes on 0 to 24.
    return percent > 0 && static_cast<int32_t>(draws_() % 100) < percent;
}

} // namespace tactavo
