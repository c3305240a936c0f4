#include "engine/sounds/BeatSounds.h"

#include "engine/Ranges.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "samples are mixed in place as little-endian int16");

namespace tactavo {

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

BeatSounds::BeatSounds(const Settings& settings, const SoundBank& bank) : settings_(settings), bank_(bank)
{
}

void BeatSounds::refill()
{
    const int first = 3 * (settings_.soundSet - 1);
    beatWave_.fillFrom(bank_.item(first));
    accentWave_.fillFrom(bank_.item(first + 1));
    tupletWave_.fillFrom(bank_.item(first + 2));
}

void BeatSounds::prepareBeatSounds(int count)
{
    refill();
    if (count <= 1)
        return;
    buildClickPattern(count);
    mixInto(beatWave_, clickPattern_);
    mixInto(accentWave_, clickPattern_);
}

// As many copies of the start of the tuplet sound as the largest tuplet has clicks, one
// every `spacing` bytes, each cut off where the next begins. The pattern is at least
// beatBytes long, silent after the last copy.
void BeatSounds::buildClickPattern(int count)
{
    constexpr auto copies = static_cast<std::size_t>(tupletRange.high);
    const auto beatBytes = static_cast<std::size_t>(std::max(settings_.beatBytes, 0));
    std::size_t spacing = beatBytes / static_cast<std::size_t>(count);
    spacing -= spacing % 2; // a whole number of samples

    clickPattern_.assign(std::max(beatBytes, copies * spacing), 0);
    tupletWave_.setPosition(tupletWave_.dataOffset());
    tupletWave_.read(clickPattern_.data(), spacing);
    for (std::size_t k = 1; k < copies; ++k)
        std::memcpy(clickPattern_.data() + k * spacing, clickPattern_.data(), spacing);
}

std::span<const char> BeatSounds::accentBlock() const
{
    return blockOf(accentWave_);
}

std::span<const char> BeatSounds::plainBlock() const
{
    return blockOf(beatWave_);
}

std::span<const char> BeatSounds::blockOf(const WaveStream& wave) const
{
    const std::size_t offset = wave.dataOffset();
    const auto beatBytes = static_cast<std::size_t>(std::max(settings_.beatBytes, 0));
    return wave.bytes().subspan(offset, std::min(beatBytes, wave.size() - offset));
}

} // namespace tactavo
