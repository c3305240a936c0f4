#pragma once

#include <cstdint>

inline constexpr uint32_t WHDR_PREPARED = 0x2;

// One block handed to a wave-out device. It lives in the output's pool and keeps its
// address while the device holds it; the device reads the data from the GUI thread's
// write until it reports the block finished or is reset.
struct WaveHeader {
    uint8_t* lpData = nullptr;
    uint32_t dwBufferLength = 0;
    uint32_t dwFlags = 0;
    // The open of the output that wrote the block: a report carrying an older tag
    // belongs to blocks that a close has already discarded.
    uint64_t openTag = 0;
};
