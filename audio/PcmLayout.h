#pragma once

#include "audio/OutputVolume.h"
#include "audio/WaveFormat.h"

#include <cstddef>
#include <cstdint>

namespace tactavo {

// The shape of the PCM a device plays: 8-bit unsigned or 16-bit signed little-endian
// samples, one or two interleaved channels.
struct PcmLayout {
    uint16_t channels = 1;
    uint16_t bytesPerSample = 2;
    uint32_t rate = 44100;

    uint32_t frameBytes() const { return uint32_t(channels) * bytesPerSample; }
    bool operator==(const PcmLayout&) const = default;

    // False for anything the devices cannot play (not PCM, other sample widths or
    // channel counts, a block align that does not match).
    static bool fromFormat(const WaveFormat& format, PcmLayout& layout);

    // Copies frames from in to out scaled by the device volume, 65535 unchanged; mono
    // takes the left level.
    void applyVolume(const uint8_t* in, uint8_t* out, size_t frames, OutputVolume volume) const;
};

} // namespace tactavo
