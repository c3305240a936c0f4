#pragma once

#include <cstdint>

namespace tactavo {

// The program's own output level on a device, per channel: 0 silent to 65535 full,
// linear. Mono plays the left level.
struct OutputVolume {
    static constexpr uint16_t full = 65535;

    uint16_t left = full;
    uint16_t right = full;

    bool operator==(const OutputVolume&) const = default;
};

} // namespace tactavo
