#pragma once

#include "engine/TrainerValues.h"
#include "engine/practice/PracticeValues.h"

#include <cstdint>

namespace tactavo {

// The trainer's exercise stepped by bars rather than by minutes: the tempo takes a step
// every so many bars, as the minutes' ramps take one every interval. From the start
// tempo towards the peak, then towards the final tempo, by steps of up to `tempo` BPM;
// a flat first ramp lasts one step all the same, a flat second ramp takes none, and the
// tempo then holds at the final tempo.
class BarStepRamp {
public:
    explicit BarStepRamp(const TrainerValues& values);

    // The tempo of the bar now begun.
    int32_t tempo() const { return tempo_; }
    bool finished() const { return finished_; }
    // A new bar begins: `steps.bars` bars after the last step (or the start) the next step
    // is taken, by the steps of this moment.
    void barLine(BarSteps steps);

private:
    void step(int32_t by);
    bool moveTowards(int32_t target, int32_t by);

    TrainerValues values_;
    int32_t tempo_;
    int32_t barsSinceStep_ = 0;
    bool onFirstRamp_ = true;
    bool finished_ = false;
};

} // namespace tactavo
