#pragma once

#include "engine/Ranges.h"

#include <cstdint>

namespace tactavo {

// How one beat of the bar sounds: its accent, the plain beat, the beat quieter, or nothing.
enum class BeatLevel : uint8_t { Accent, Beat, Soft, Silent };

inline constexpr ValueRange playBarsRange{1, 16};     // bars played before the silent ones
inline constexpr ValueRange silentBarsRange{0, 16};   // bars silent after them; 0 leaves every bar heard
inline constexpr ValueRange randomMuteRange{0, 50};   // percent of bars left silent at random
inline constexpr ValueRange countInRange{0, 2};       // bars counted in before the beat
inline constexpr ValueRange stopAfterRange{1, 180};   // minutes of a practice session
inline constexpr ValueRange barStepTempoRange{1, 20}; // BPM the trainer steps by
inline constexpr ValueRange barStepBarsRange{1, 32};  // bars between its steps

// Play `play` bars, then leave `silent` bars silent, over and over.
struct SilentBarCycle {
    int32_t play = 4;
    int32_t silent = 0;

    constexpr bool on() const { return silent > 0; }
    friend constexpr bool operator==(const SilentBarCycle&, const SilentBarCycle&) = default;
};

// The trainer's other way from its start tempo towards its peak: `tempo` BPM every `bars` bars.
struct BarSteps {
    int32_t tempo = 5;
    int32_t bars = 4;

    friend constexpr bool operator==(const BarSteps&, const BarSteps&) = default;
};

} // namespace tactavo
