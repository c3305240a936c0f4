#pragma once

#include <cstdint>
#include <vector>

// A recording as parec writes it (16-bit mono raw PCM), read whole; false with a message
// on stderr when the file cannot be read.
bool readRawRecording(const char* path, std::vector<int16_t>& samples);
