#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a listener hears in a recording of the click track: every sound starts after
// exact digital silence, so each click is found to the sample.
struct Click {
    size_t onset;  // first non-zero sample
    size_t length; // samples until the silence that follows
};

// Clicks that start after at least minGap zero samples.
std::vector<Click> findClicks(const std::vector<int16_t>& samples, size_t minGap = 200);

// Frequency of a steady tone over [from, to), from its rising zero crossings.
double toneFrequency(const std::vector<int16_t>& samples, size_t from, size_t to);

// The largest step between neighbouring samples over [from, to): a click in a tone
// shows as a step far above what the tone's own slope allows.
int largestStep(const std::vector<int16_t>& samples, size_t from, size_t to);
