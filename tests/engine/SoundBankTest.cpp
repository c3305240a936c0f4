#include "engine/sounds/SoundBank.h"
#include "SoundTestImages.h"
#include "engine/sounds/RiffImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace soundtest;

namespace tactavo {
namespace {

constexpr double SamplesPerMs = 44.1;

struct ItemSpec {
    const char* name;
    std::size_t dataBytes;
    double hitMs;
    int peakLow;
    int peakHigh;
};

const ItemSpec Items[SoundBank::ItemCount] = {
    {"zoom", 132418, 110, 32650, 32768},    {"clave", 132762, 26, 32650, 32768},
    {"Maracas", 133104, 41, 32650, 32768},  {"Metro Click 1", 132626, 106, 32650, 32768},
    {"lowclave", 132904, 36, 32650, 32768}, {"Maracas", 133104, 41, 32650, 32768},
    {"Wood2", 132944, 132, 32650, 32768},   {"Wood1", 133566, 86, 32650, 32768},
    {"Maracas", 133104, 41, 32650, 32768},  {"Bongo2", 134856, 104, 32650, 32768},
    {"Bongo1", 134316, 160, 32650, 32768},  {"Maracas", 133104, 41, 32650, 32768},
    {"Snare", 134154, 194, 32650, 32768},   {"Kick", 133042, 195, 32650, 32768},
    {"hat", 132606, 90, 20400, 20900},
};

// What a listener (or an oscilloscope) would note about one hit.
struct Measured {
    int peak = 0;
    std::size_t peakAt = 0;
    std::size_t onset = 0;    // first sample at 10 % of the peak
    std::size_t lastLoud = 0; // last sample at 1 % of the peak
    std::size_t lastNonZero = 0;
    double crossingsPerSecond = 0; // zero crossings during the hit: how bright it is
};

Measured measure(const char* data, std::size_t samples)
{
    Measured m;
    for (std::size_t i = 0; i < samples; ++i)
        if (std::abs(int{sampleAt(data, i)}) > m.peak) {
            m.peak = std::abs(int{sampleAt(data, i)});
            m.peakAt = i;
        }
    bool onsetFound = false;
    int crossings = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        const int v = std::abs(int{sampleAt(data, i)});
        if (!onsetFound && v * 10 >= m.peak) {
            m.onset = i;
            onsetFound = true;
        }
        if (v * 100 >= m.peak)
            m.lastLoud = i;
        if (v != 0)
            m.lastNonZero = i;
    }
    for (std::size_t i = 1; i <= m.lastLoud; ++i)
        crossings += (sampleAt(data, i - 1) < 0) != (sampleAt(data, i) < 0);
    m.crossingsPerSecond = crossings * 44100.0 / static_cast<double>(m.lastLoud);
    return m;
}

class SoundBankItems : public ::testing::Test {
protected:
    static const SoundBank& bank()
    {
        static const SoundBank builtIn;
        return builtIn;
    }
    static Measured measureItem(int k)
    {
        const std::span<const char> image = bank().item(k);
        return measure(image.data() + 44, (image.size() - 44) / 2);
    }
};

TEST_F(SoundBankItems, EveryItemIsAPcmMonoImageOfItsLength)
{
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        SCOPED_TRACE(Items[k].name);
        EXPECT_STREQ(SoundBank::name(k), Items[k].name);
        const std::span<const char> image = bank().item(k);
        const std::string expectedHeader = riff(
            {{"fmt ", pcmFormat()}, {"data", "", static_cast<uint32_t>(Items[k].dataBytes)}},
            static_cast<int64_t>(36 + Items[k].dataBytes));
        ASSERT_EQ(image.size(), 44 + Items[k].dataBytes);
        EXPECT_EQ(std::string(image.data(), 44), expectedHeader);
        const RiffImage riffImage(image);
        EXPECT_EQ(riffImage.dataOffset(), 44u);
        EXPECT_EQ(riffImage.dataBytes(), Items[k].dataBytes);
        EXPECT_GT(riffImage.dataBytes(), 132300u);
    }
}

TEST_F(SoundBankItems, EveryItemIsAHitAtTheStartThatDecaysIntoSilence)
{
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        SCOPED_TRACE(Items[k].name);
        const Measured m = measureItem(k);
        EXPECT_GE(m.peak, Items[k].peakLow);
        EXPECT_LE(m.peak, Items[k].peakHigh);
        EXPECT_LT(m.onset, 44u) << "the hit starts within 1 ms";
        const double decayMs = static_cast<double>(m.lastLoud) / SamplesPerMs;
        EXPECT_NEAR(decayMs, Items[k].hitMs, std::max(3.0, 0.1 * Items[k].hitMs));
        EXPECT_LT(static_cast<double>(m.lastNonZero - m.lastLoud) / SamplesPerMs, 5.0)
            << "exact silence follows the decay";
    }
}

TEST_F(SoundBankItems, EveryHitIsLoudestWhereItsBeatIs)
{
    // A beat or accent whose loudest moment comes late smears where the beat is. A tuplet
    // sound may swell, as shaken seeds do, but must peak before the next click cuts it off:
    // at 320 BPM with ten clicks a beat they are 826 samples apart.
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        SCOPED_TRACE(Items[k].name);
        const Measured m = measureItem(k);
        const double attackMs = static_cast<double>(m.peakAt - m.onset) / SamplesPerMs;
        EXPECT_LT(attackMs, k % 3 == 2 ? 826 / SamplesPerMs : 5.0);
    }
}

TEST_F(SoundBankItems, TheFourMaracasAreOneSound)
{
    const std::span<const char> first = bank().item(2);
    for (int k : {5, 8, 11}) {
        const std::span<const char> other = bank().item(k);
        ASSERT_EQ(other.size(), first.size());
        EXPECT_EQ(std::memcmp(other.data(), first.data(), first.size()), 0) << "item " << k;
    }
}

TEST_F(SoundBankItems, EachSetsAccentIsToldApartFromItsBeat)
{
    // Different enough in brightness or in length for the ear to tell them apart at once.
    for (int set = 0; set < 5; ++set) {
        const Measured beat = measureItem(3 * set);
        const Measured accent = measureItem(3 * set + 1);
        const double brightness = std::max(beat.crossingsPerSecond, accent.crossingsPerSecond)
            / std::min(beat.crossingsPerSecond, accent.crossingsPerSecond);
        const double length = static_cast<double>(std::max(beat.lastLoud, accent.lastLoud))
            / static_cast<double>(std::min(beat.lastLoud, accent.lastLoud));
        EXPECT_GT(std::max(brightness, length), 1.3) << "set " << set + 1;
    }
}

TEST(SoundBank, IndexesOutsideTheBankAreRefused)
{
    EXPECT_THROW(SoundBank::name(-1), std::out_of_range);
    EXPECT_THROW(SoundBank::name(SoundBank::ItemCount), std::out_of_range);
}

} // namespace
} // namespace tactavo
