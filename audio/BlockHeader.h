#pragma once

#include <cstdint>

namespace tactavo {

// Set in BlockHeader::flags between a device's markPrepared and markUnprepared.
inline constexpr uint32_t headerPrepared = 0x2;

// One block handed to an output device. It lives in the output's pool and keeps its
// address while the device holds it; the device reads the data from the GUI thread's
// write until it reports the block finished or is reset.
struct BlockHeader {
    uint8_t* data = nullptr;
    uint32_t size = 0;
    uint32_t flags = 0;
    // The open of the output that wrote the block: a report carrying an older tag
    // belongs to blocks that a close has already discarded.
    uint64_t openTag = 0;
};

} // namespace tactavo
