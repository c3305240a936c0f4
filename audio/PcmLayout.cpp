#include "audio/PcmLayout.h"

#include <cstring>

namespace tactavo {

bool PcmLayout::fromFormat(const WaveFormat& format, PcmLayout& layout)
{
    const uint16_t bits = format.bitsPerSample();
    const uint16_t channels = format.channels();
    if (format.formatTag() != WaveFormat::PcmTag || (bits != 8 && bits != 16))
        return false;
    if (channels < 1 || channels > 2 || format.sampleRate() == 0)
        return false;
    if (format.blockAlign() != channels * bits / 8)
        return false;
    layout = {channels, uint16_t(bits / 8), format.sampleRate()};
    return true;
}

namespace {

int32_t scale(int32_t sample, uint32_t level)
{
    return int32_t(int64_t(sample) * level / 65535);
}

} // namespace

// Called for every sample the program plays: the per-channel level is looked up, not
// divided out of the sample index, and the sample width is decided once per call.
void PcmLayout::applyVolume(const uint8_t* in, uint8_t* out, size_t frames, OutputVolume volume) const
{
    const uint32_t levels[2] = {volume.left, channels == 2 ? volume.right : volume.left};
    if (levels[0] == OutputVolume::Full && levels[1] == OutputVolume::Full) {
        std::memcpy(out, in, frames * frameBytes());
        return;
    }
    const size_t samples = frames * channels;
    if (bytesPerSample == 1) {
        for (size_t i = 0; i < samples; ++i)
            out[i] = uint8_t(scale(int32_t(in[i]) - 128, levels[i & (channels - 1)]) + 128);
        return;
    }
    for (size_t i = 0; i < samples; ++i) {
        const int16_t sample = int16_t(uint16_t(in[2 * i]) | uint16_t(in[2 * i + 1]) << 8);
        const uint16_t scaled = uint16_t(int16_t(scale(sample, levels[i & (channels - 1)])));
        out[2 * i] = uint8_t(scaled & 0xFF);
        out[2 * i + 1] = uint8_t(scaled >> 8);
    }
}

} // namespace tactavo
