#pragma once

#include "engine/practice/BeatLevels.h"
#include "engine/practice/PracticeValues.h"

#include <cstdint>
#include <optional>

namespace tactavo {

// What a practice session adds to the plain metronome. Every default leaves the beat as
// it is without them: the levels follow the meter, every bar is heard, there is no
// count-in and no end, and the trainer ramps over its minutes.
struct PracticeSettings {
    BeatLevels levels;
    SilentBarCycle silentBars;
    int32_t randomMutePercent = 0;
    int32_t countInBars = 0;
    int32_t stopAfterMinutes = 0;         // 0: the session never ends by itself
    std::optional<BarSteps> trainerSteps; // none: the trainer ramps over its minutes

    // Whether any of them is away from its default at this meter: a level other than the
    // meter's own, silent or randomly muted bars, a count-in, a session length or bar steps.
    bool inUse(int meter) const;

    friend bool operator==(const PracticeSettings&, const PracticeSettings&) = default;
};

} // namespace tactavo
