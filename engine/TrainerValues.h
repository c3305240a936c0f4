#pragma once

#include "engine/Ranges.h"

#include <cstdint>

namespace tactavo {

// The four values of a trainer exercise, as the player sets them on the Auto counters.
enum class TrainerValue { StartTempo, PeakTempo, FinalTempo, Minutes };

// An exercise: from the start tempo to the peak tempo over the first half of its
// minutes, then to the final tempo over the second half.
struct TrainerValues {
    int32_t startTempo = 60;
    int32_t peakTempo = 120;
    int32_t finalTempo = 100;
    int32_t minutes = 5;

    int32_t& operator[](TrainerValue value);
    int32_t operator[](TrainerValue value) const;
    friend bool operator==(const TrainerValues&, const TrainerValues&) = default;
};

// The tempos keep to the tempo range, the minutes to their own.
constexpr const ValueRange& rangeOf(TrainerValue value)
{
    return value == TrainerValue::Minutes ? trainerMinutesRange : tempoRange;
}

} // namespace tactavo
