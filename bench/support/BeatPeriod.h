#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tactavo {

// How a recording of a steady click track keeps its beat. With one beat a measure every
// block the scheduler queues is the same, so what is heard repeats exactly, sample for
// sample, with the block's length: a beat that comes late, early or not at all, or a
// dropout inside one, makes that beat differ from the one before.
struct BeatPeriodCheck {
    size_t beats = 0;            // whole beats heard, from the first sound on
    std::vector<size_t> offTime; // where the beats start that differ from the one before or are silent
};

// Checks the recording from its first to its last non-zero sample against the period
// (samples a beat). The first beat may be missing its start and the last its end, so
// only whole beats from the first sound on are compared. No sound at all gives 0 beats.
BeatPeriodCheck checkBeatPeriod(const std::vector<int16_t>& samples, size_t period);

} // namespace tactavo
