#include "audio/PcmLayout.h"

#include <bit>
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

// sample * level / 65535, truncated towards zero as integer division is, without a
// division: for every magnitude |sample| * level can reach (at most 32768 * 65535),
// (x + (x >> 16) + 1) >> 16 equals x / 65535, and the loops below vectorise.
int32_t scale(int32_t sample, uint32_t level)
{
    const uint32_t x = uint32_t(sample < 0 ? -sample : sample) * level;
    const int32_t magnitude = int32_t((x + (x >> 16) + 1) >> 16);
    return sample < 0 ? -magnitude : magnitude;
}

template <size_t Channels> void scale16(const uint8_t* in, uint8_t* out, size_t frames, const uint32_t (&levels)[2])
{
    static_assert(std::endian::native == std::endian::little, "samples are read in place as little-endian");
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t channel = 0; channel < Channels; ++channel) {
            const size_t at = 2 * (frame * Channels + channel);
            int16_t sample;
            std::memcpy(&sample, in + at, 2);
            const auto scaled = int16_t(scale(sample, levels[channel]));
            std::memcpy(out + at, &scaled, 2);
        }
    }
}

} // namespace

// Called for every sample the program plays, on the sound thread: the per-channel level
// is fixed per loop and the sample width decided once per call.
void PcmLayout::applyVolume(const uint8_t* in, uint8_t* out, size_t frames, OutputVolume volume) const
{
    const uint32_t levels[2] = {volume.left, channels == 2 ? volume.right : volume.left};
    if (levels[0] == OutputVolume::Full && levels[1] == OutputVolume::Full) {
        std::memcpy(out, in, frames * frameBytes());
        return;
    }
    if (bytesPerSample == 1) {
        const size_t samples = frames * channels;
        for (size_t i = 0; i < samples; ++i)
            out[i] = uint8_t(scale(int32_t(in[i]) - 128, levels[i & (channels - 1)]) + 128);
        return;
    }
    if (channels == 2)
        scale16<2>(in, out, frames, levels);
    else
        scale16<1>(in, out, frames, levels);
}

} // namespace tactavo
