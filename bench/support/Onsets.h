#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where clicks begin in a recording: a sample louder than `quiet` after at least 200
// samples (4.5 ms) no louder than it. With quiet 0 only exact silence separates clicks.
std::vector<size_t> onsets(const std::vector<int16_t>& samples, size_t from, size_t to, int quiet = 0);
