#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace tactavo {

// The whole numbers a setting may take, both ends included.
struct ValueRange {
    int32_t low;
    int32_t high;

    constexpr int32_t clamp(int64_t value) const { return static_cast<int32_t>(std::clamp<int64_t>(value, low, high)); }
    // How many values there are.
    constexpr int32_t count() const { return high - low + 1; }
    // The value after `value` when the setting is stepped round: the highest wraps to the lowest.
    constexpr int32_t next(int32_t value) const { return value >= high ? low : value + 1; }
};

inline constexpr ValueRange tempoRange{40, 320};        // beats per minute, trainer tempos too
inline constexpr ValueRange trainerMinutesRange{1, 60}; // length of a trainer exercise
inline constexpr ValueRange meterRange{1, 7};           // beats per measure
inline constexpr ValueRange tupletRange{1, 10};         // clicks per beat
inline constexpr ValueRange soundSetRange{1, 5};
// The sound sets' names, from set 1: what the LCD prints, what assistive technology says
// and what the command line takes.
inline constexpr const char* soundSetNames[] = {"metro1", "metro2", "wood", "bongo", "drum"};
static_assert(std::size(soundSetNames) == soundSetRange.count());
inline constexpr ValueRange volumeRange{0, 40};
inline constexpr ValueRange modeRange{0, 3}; // the slide switch's positions, Stop at the bottom

} // namespace tactavo
