#pragma once

#include "engine/Rounding.h"
#include "engine/TrainerValues.h"
#include "engine/practice/PracticeSettings.h"

#include <cstdint>

namespace tactavo {

// Bytes of one beat block at the given tempo: 120 / tempo seconds of 16-bit mono at
// 44100 samples per second, rounded half to even. May be odd.
constexpr int32_t beatBytesForTempo(int32_t tempo)
{
    return static_cast<int32_t>(divRoundHalfEven(int64_t{120} * 44100, tempo));
}

// How the beat sounds and how loud, and the exercise the trainer runs next, with the
// values every start begins from. These are the values themselves: the panel's
// counters and pictures only show them. The metronome keeps each within its range
// (Ranges.h) and the block length in step with the tempo.
struct Settings {
    int32_t tempo = 100;
    int32_t beatBytes = beatBytesForTempo(100);
    int32_t meter = 1;
    int32_t tuplet = 1;
    int32_t soundSet = 1;
    int32_t volumeLevel = 10;
    TrainerValues trainer;
    PracticeSettings practice;
};

} // namespace tactavo
