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

// The longest block, that of the slowest tempo, and a sample more for an odd length.
constexpr auto longestBlock = static_cast<std::size_t>(beatBytesForTempo(tempoRange.low)) + 2;

// 81/256 of the beat, 10.0 dB below it: soft enough to tell apart, loud enough to follow.
void scaleSoft(const char* from, char* to, std::size_t samples)
{
    for (std::size_t i = 0; i < samples; ++i) {
        int16_t sample;
        std::memcpy(&sample, from + 2 * i, 2);
        const auto soft = static_cast<int16_t>(int32_t{sample} * 81 / 256);
        std::memcpy(to + 2 * i, &soft, 2);
    }
}

std::size_t blockBytes(int32_t beatBytes)
{
    return static_cast<std::size_t>(std::max(beatBytes, 0));
}

} // namespace

BeatSounds::BeatSounds(const Settings& settings, const SoundBank& bank)
    : settings_(settings), bank_(bank), soft_(longestBlock), silence_(longestBlock)
{
}

void BeatSounds::refill()
{
    const int first = 3 * (settings_.soundSet - 1);
    beatWave_.fillFrom(bank_.item(first));
    accentWave_.fillFrom(bank_.item(first + 1));
    tupletWave_.fillFrom(bank_.item(first + 2));
    softBytes_ = 0;
}

void BeatSounds::prepareBeatSounds(int count)
{
    prepareBeatSounds(count, settings_.beatBytes);
}

void BeatSounds::prepareBeatSounds(int count, int32_t beatBytes)
{
    refill();
    if (count <= 1)
        return;
    buildClickPattern(count, beatBytes);
    mixInto(beatWave_, clickPattern_);
    mixInto(accentWave_, clickPattern_);
}

// As many copies of the start of the tuplet sound as the largest tuplet has clicks, one
// every `spacing` bytes, each cut off where the next begins. The pattern is at least
// beatBytes long, silent after the last copy.
void BeatSounds::buildClickPattern(int count, int32_t blockLength)
{
    constexpr auto copies = static_cast<std::size_t>(tupletRange.high);
    const std::size_t beatBytes = blockBytes(blockLength);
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
    return blockOf(accentWave_, settings_.beatBytes);
}

std::span<const char> BeatSounds::plainBlock() const
{
    return blockOf(beatWave_, settings_.beatBytes);
}

std::span<const char> BeatSounds::block(BeatLevel level, int32_t beatBytes)
{
    switch (level) {
    case BeatLevel::Accent:
        return blockOf(accentWave_, beatBytes);
    case BeatLevel::Beat:
        return blockOf(beatWave_, beatBytes);
    case BeatLevel::Soft:
        return softBlock(beatBytes);
    case BeatLevel::Silent:
        break;
    }
    return silence_.first(blockBytes(beatBytes));
}

std::span<const char> BeatSounds::blockOf(const WaveStream& wave, int32_t beatBytes) const
{
    const std::size_t offset = wave.dataOffset();
    return wave.bytes().subspan(offset, std::min(blockBytes(beatBytes), wave.size() - offset));
}

// Only what has not been made since the preparation is scaled: whole samples, the last
// one taken whole under an odd length.
std::span<const char> BeatSounds::softBlock(int32_t beatBytes)
{
    const std::span<const char> beat = blockOf(beatWave_, beatBytes);
    const std::size_t available = beatWave_.size() - beatWave_.dataOffset();
    const std::size_t wanted = std::min({beat.size() + beat.size() % 2, available, soft_.size()}) / 2 * 2;
    if (wanted > softBytes_) {
        scaleSoft(beatWave_.dataPointer() + softBytes_, soft_.data() + softBytes_, (wanted - softBytes_) / 2);
        softBytes_ = wanted;
    }
    return soft_.first(std::min(beat.size(), softBytes_));
}

} // namespace tactavo
