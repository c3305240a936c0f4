#pragma once

#include "engine/practice/PracticeValues.h"

#include <cstdint>

namespace tactavo {

// What one queued block is, kept with it until the device reports it played, so that
// what is heard can be shown when it is heard rather than when it was queued.
struct PlannedBeat {
    BeatLevel sound = BeatLevel::Beat; // the block it was written with
    int32_t tempo = 0;                 // of its bar
    int32_t bytes = 0;                 // its length
    int32_t countInLeft = 0;           // beats of the count-in left, this one included; 0 past it
    int32_t beat = 0;                  // of the bar, 0 the first

    bool countIn() const { return countInLeft > 0; }
};

} // namespace tactavo
