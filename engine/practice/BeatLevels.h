#pragma once

#include "engine/Ranges.h"
#include "engine/practice/PracticeValues.h"

#include <array>

namespace tactavo {

// The level of each beat of the bar, for every meter. Until the player chooses the first
// beat's level it follows the meter as the plain metronome does: the accent when the bar
// has two beats or more, the beat alone when it has one. Every other beat starts at
// "beat", and goes back to it when a shorter meter drops it, so that a beat a longer meter
// brings back starts afresh.
class BeatLevels {
public:
    // Beat 0 is the first of the bar; a beat outside the meter is silent.
    BeatLevel level(int beat, int meter) const;
    // A beat outside 0..6 is left alone.
    void set(int beat, BeatLevel level);
    // The beats from `meter` on go back to "beat".
    void keepBeats(int meter);
    // Whether every beat of the meter sounds as it does with no levels set.
    bool plain(int meter) const;

    friend bool operator==(const BeatLevels&, const BeatLevels&) = default;

private:
    std::array<BeatLevel, meterRange.high> levels_{BeatLevel::Beat, BeatLevel::Beat, BeatLevel::Beat, BeatLevel::Beat,
                                                   BeatLevel::Beat, BeatLevel::Beat, BeatLevel::Beat};
    bool firstChosen_ = false;
};

// The level after `level` when a beat's cell is stepped: accent, beat, soft, silent, accent.
constexpr BeatLevel nextLevel(BeatLevel level)
{
    switch (level) {
    case BeatLevel::Accent:
        return BeatLevel::Beat;
    case BeatLevel::Beat:
        return BeatLevel::Soft;
    case BeatLevel::Soft:
        return BeatLevel::Silent;
    case BeatLevel::Silent:
        break;
    }
    return BeatLevel::Accent;
}

} // namespace tactavo
