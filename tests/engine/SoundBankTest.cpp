#include "engine/sounds/SoundBank.h"
#include "SoundTestImages.h"
#include "engine/sounds/RiffImage.h"
#include "resources/sounds/Loudness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace soundtest;

namespace tactavo {
namespace {

constexpr double SamplesPerMs = 44.1;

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
    // The peak has to be known first, because the thresholds of the second pass are fractions of
    // it. Of several equal peaks the first one counts.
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
    // Zero counts as positive, so a step from -3 to 0 is a crossing and one from 0 to 5 is not.
    // Stopping at lastLoud keeps the silent tail from lowering the rate.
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
    static std::vector<double> samplesOf(int k)
    {
        const std::span<const char> image = bank().item(k);
        std::vector<double> samples((image.size() - 44) / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = sampleAt(image.data() + 44, i) / 32768.0;
        return samples;
    }
};

TEST_F(SoundBankItems, EveryItemIsAPcmMonoImageOfItsLength)
{
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        SCOPED_TRACE(SoundBank::name(k));
        const std::size_t dataBytes = bankItems[k].sound->dataBytes;
        const std::span<const char> image = bank().item(k);
        const std::string expectedHeader = riff({{"fmt ", pcmFormat()}, {"data", "", static_cast<uint32_t>(dataBytes)}},
                                                static_cast<int64_t>(36 + dataBytes));
        ASSERT_EQ(image.size(), 44 + dataBytes);
        EXPECT_EQ(std::string(image.data(), 44), expectedHeader);
        const RiffImage riffImage(image);
        EXPECT_EQ(riffImage.dataOffset(), 44u);
        EXPECT_EQ(riffImage.dataBytes(), dataBytes);
        EXPECT_GT(riffImage.dataBytes(), 132300u);
    }
}

TEST_F(SoundBankItems, EveryItemIsAHitAtTheStartThatDecaysIntoSilence)
{
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        SCOPED_TRACE(SoundBank::name(k));
        const BankSound& sound = *bankItems[k].sound;
        const Measured m = measureItem(k);
        EXPECT_NEAR(m.peak, sound.peak, 50);
        EXPECT_LE(m.peak, 32768);
        EXPECT_LT(m.onset, 44u) << "the hit starts within 1 ms";
        const double decayMs = static_cast<double>(m.lastLoud) / SamplesPerMs;
        const double hitMs = 1000 * sound.hitSeconds;
        EXPECT_NEAR(decayMs, hitMs, std::max(3.0, 0.1 * hitMs));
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
        SCOPED_TRACE(SoundBank::name(k));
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
        // memcmp reads first.size() bytes from both images, so a size mismatch has to end the test
        // before it.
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
        // Larger over smaller gives at least 1 whichever sound leads. One ratio is enough: zoom
        // and clave differ about sevenfold in length, while Snare and Kick last equally long and
        // must differ in brightness.
        const double brightness = std::max(beat.crossingsPerSecond, accent.crossingsPerSecond)
            / std::min(beat.crossingsPerSecond, accent.crossingsPerSecond);
        const double length = static_cast<double>(std::max(beat.lastLoud, accent.lastLoud))
            / static_cast<double>(std::min(beat.lastLoud, accent.lastLoud));
        EXPECT_GT(std::max(brightness, length), 1.3) << "set " << set + 1;
    }
}

TEST_F(SoundBankItems, NoBeatOrAccentIsTooQuietToHearOverAnInstrument)
{
    // Played at full volume over a guitar amp or a drum kit, a beat or accent that is more
    // than 3 dB quieter than the bank's median beat is lost: loudness as the ear weighs it
    // (K-weighted) over the hit and the silence after it.
    std::vector<double> beats;
    for (int set = 0; set < SoundBank::ItemCount / 3; ++set)
        beats.push_back(momentaryLoudness(samplesOf(3 * set), 44100));
    std::sort(beats.begin(), beats.end());
    const double median = beats.size() % 2 == 1 ? beats[beats.size() / 2]
                                                : (beats[beats.size() / 2 - 1] + beats[beats.size() / 2]) / 2;
    for (int k = 0; k < SoundBank::ItemCount; ++k) {
        if (k % 3 == 2)
            continue; // tuplet clicks are meant to sound under the beats
        EXPECT_GE(momentaryLoudness(samplesOf(k), 44100), median - 3.0) << SoundBank::name(k);
    }
}

TEST(SoundBank, IndexesOutsideTheBankAreRefused)
{
    EXPECT_THROW(SoundBank::name(-1), std::out_of_range);
    EXPECT_THROW(SoundBank::name(SoundBank::ItemCount), std::out_of_range);
}

} // namespace
} // namespace tactavo
