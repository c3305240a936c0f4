#include "engine/practice/BarStepRamp.h"

#include <algorithm>

namespace tactavo {

BarStepRamp::BarStepRamp(const TrainerValues& values) : values_(values), tempo_(values.startTempo)
{
}

void BarStepRamp::barLine(BarSteps steps)
{
    if (finished_ || ++barsSinceStep_ < steps.bars)
        return;
    barsSinceStep_ = 0;
    step(steps.tempo);
}

void BarStepRamp::step(int32_t by)
{
    if (onFirstRamp_) {
        if (moveTowards(values_.peakTempo, by)) {
            onFirstRamp_ = false;
            finished_ = values_.finalTempo == values_.peakTempo;
        }
        return;
    }
    finished_ = moveTowards(values_.finalTempo, by);
}

// Whether the ramp has reached its target, at once when already there or with this
// step, which goes no further than the target.
bool BarStepRamp::moveTowards(int32_t target, int32_t by)
{
    tempo_ = tempo_ < target ? std::min(tempo_ + by, target) : std::max(tempo_ - by, target);
    return tempo_ == target;
}

} // namespace tactavo
