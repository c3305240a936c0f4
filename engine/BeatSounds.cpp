#include "BeatSounds.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "samples are mixed in place as little-endian int16");

namespace {

// Each output sample is the average of the click and the sound, summed in 32 bits and
// halved toward zero, so nothing can overflow: -32768 and -32768 stay -32768.
void mixInto(WaveStream& wave, std::span<const char> pattern)
{
    char* data = wave.dataPointer();
    const std::size_t samples = std::min(pattern.size(), wave.size() - wave.dataOffset()) / 2;
    for (std::size_t i = 0; i < samples; ++i) {
        int16_t p, b;
        std::memcpy(&p, pattern.data() + 2 * i, 2);
        std::memcpy(&b, data + 2 * i, 2);
        const auto mixed = static_cast<int16_t>((int32_t{p} + int32_t{b}) / 2);
        std::memcpy(data + 2 * i, &mixed, 2);
    }
}

} // namespace

BeatSounds::BeatSounds(const EngineState& state, const SoundBank& bank)
    : state_(state)
    , bank_(bank)
{
}

void BeatSounds::refill()
{
    const int first = 3 * (state_.SoundSet - 1);
    BeatWave.fillFrom(bank_.item(first));
    AccentWave.fillFrom(bank_.item(first + 1));
    TupletWave.fillFrom(bank_.item(first + 2));
}

void BeatSounds::makewfirst(int count)
{
    refill();
    if (count <= 1)
        return;
    buildClickPattern(count);
    mixInto(BeatWave, ClickPattern);
    mixInto(AccentWave, ClickPattern);
}

// Ten copies of the start of the tuplet sound, one every TupletSpacing bytes, each cut off
// where the next begins; ten is the largest tuplet. The pattern is at least BeatBytes
// long, silent after the last copy.
void BeatSounds::buildClickPattern(int count)
{
    constexpr std::size_t Copies = 10;
    const auto beatBytes = static_cast<std::size_t>(std::max(state_.BeatBytes, 0));
    std::size_t TupletSpacing = beatBytes / static_cast<std::size_t>(count);
    TupletSpacing -= TupletSpacing % 2; // a whole number of samples

    ClickPattern.assign(std::max(beatBytes, Copies * TupletSpacing), 0);
    TupletWave.setPosition(TupletWave.dataOffset());
    TupletWave.read(ClickPattern.data(), TupletSpacing);
    for (std::size_t k = 1; k < Copies; ++k)
        std::memcpy(ClickPattern.data() + k * TupletSpacing, ClickPattern.data(), TupletSpacing);
}

std::span<const char> BeatSounds::accentBlock() const
{
    return blockOf(AccentWave);
}

std::span<const char> BeatSounds::plainBlock() const
{
    return blockOf(BeatWave);
}

std::span<const char> BeatSounds::blockOf(const WaveStream& wave) const
{
    const std::size_t offset = wave.dataOffset();
    const auto beatBytes = static_cast<std::size_t>(std::max(state_.BeatBytes, 0));
    return wave.bytes().subspan(offset, std::min(beatBytes, wave.size() - offset));
}
