#pragma once

#include "MetronomeFormat.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Runs the event loop for ms milliseconds.
void pumpFor(int ms);
// Runs the event loop until done() holds or timeoutMs has passed; answers done().
bool pumpUntil(const std::function<bool()>& done, int timeoutMs);

// Loud noise in which every three consecutive samples are (practically) unique and no
// sample is near zero, so a recording can be placed in it sample by sample.
std::vector<int16_t> noise(size_t count, uint32_t seed);

// A stretch of the recording that equals a stretch of the reference exactly.
struct Segment {
    size_t recordedAt;
    size_t referenceAt;
    size_t length;
};

struct Alignment {
    std::vector<Segment> segments;   // in recording order
    size_t unmatched = 0;            // non-silent recorded samples found nowhere in the reference
    std::vector<size_t> unmatchedAt; // where the first stretches of them begin
    size_t firstSound = 0;           // index of the first non-silent recorded sample
    size_t lastSound = 0;            // index after the last one
};

// Places every non-silent stretch of recorded in reference.
Alignment align(const std::vector<int16_t>& recorded, const std::vector<int16_t>& reference);
// One line per segment, for failure messages.
std::string describe(const Alignment& alignment);
