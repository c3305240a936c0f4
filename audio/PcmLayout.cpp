#include "PcmLayout.h"

#include <cstring>

bool PcmLayout::FromFormat(const TkaWaveFormat& format, PcmLayout& layout)
{
    const uint16_t bits = format.BitsPerSample();
    const uint16_t channels = format.Channels();
    if (format.FormatTag() != TkaWaveFormat::PcmTag || (bits != 8 && bits != 16))
        return false;
    if (channels < 1 || channels > 2 || format.SamplesPerSec() == 0)
        return false;
    if (format.BlockAlign() != channels * bits / 8)
        return false;
    layout = { channels, uint16_t(bits / 8), format.SamplesPerSec() };
    return true;
}

namespace {

int32_t scale(int32_t sample, uint32_t level)
{
    return int32_t(int64_t(sample) * level / 65535);
}

} // namespace

void PcmLayout::ApplyVolume(const uint8_t* in, uint8_t* out, size_t frames, uint32_t volume) const
{
    const uint32_t left = volume & 0xFFFF;
    const uint32_t right = channels == 2 ? volume >> 16 : left;
    if (left == 0xFFFF && right == 0xFFFF) {
        std::memcpy(out, in, frames * frameBytes());
        return;
    }
    const size_t samples = frames * channels;
    for (size_t i = 0; i < samples; ++i) {
        const uint32_t level = (i % channels) == 0 ? left : right;
        if (bytesPerSample == 1) {
            out[i] = uint8_t(scale(int32_t(in[i]) - 128, level) + 128);
        } else {
            const int16_t sample = int16_t(uint16_t(in[2 * i]) | uint16_t(in[2 * i + 1]) << 8);
            const uint16_t scaled = uint16_t(int16_t(scale(sample, level)));
            out[2 * i] = uint8_t(scaled & 0xFF);
            out[2 * i + 1] = uint8_t(scaled >> 8);
        }
    }
}
