#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tactavo {

// Writes a PCM mono 44100 Hz 16-bit image with dataBytes of sample data (the samples given,
// then zeros) and a format chunk of 16 bytes, or 18 with an empty extension field.
void writeWave(const std::string& path, const std::vector<int16_t>& samples, uint32_t dataBytes, uint32_t formatBytes);

} // namespace tactavo
