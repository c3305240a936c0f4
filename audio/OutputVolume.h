#pragma once

#include <cstdint>

namespace tactavo {

// The program's own output level on a device, per channel: 0 silent to 65535 full,
// linear. Mono plays the left level.
struct OutputVolume {
    static constexpr uint16_t Full = 65535;

    uint16_t left = Full;
    uint16_t right = Full;

    bool operator==(const OutputVolume&) const = default;
};

} // namespace tactavo
