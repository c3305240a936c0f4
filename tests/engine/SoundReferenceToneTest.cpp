/*
 * Checks the half-second 440 Hz reference tone, first its RIFF header, then its samples against a
 * computed sine. The clip must hold whole periods so that it can loop without a jump.
 */
#include "SoundTestImages.h"
#include "engine/sounds/ReferenceTone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace soundtest;

namespace tactavo {
namespace {

TEST(ReferenceTone, ImageHasAnEighteenByteFormatChunkAndDataAt46)
{
    const ReferenceTone tone;
    const std::span<const char> image = tone.image();
    ASSERT_EQ(image.size(), 46u + 44100u);
    const std::string expectedHeader = riff({{"fmt ", pcmFormat(2)}, {"data", "", 44100}}, 38 + 44100);
    EXPECT_EQ(std::string(image.data(), 46), expectedHeader);
    EXPECT_EQ(tone.samples().data(), image.data() + 46);
    EXPECT_EQ(tone.samples().size(), 44100u);
}

TEST(ReferenceTone, IsExactly220PeriodsOfA440HzSine)
{
    const ReferenceTone tone;
    const char* data = tone.samples().data();
    const std::size_t count = tone.samples().size() / 2;
    int peak = 0;
    int rising = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const double ideal = 8230.0 * std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(n) / 44100.0);
        // Rounding to a whole sample can lose at most half a unit; the small extra allows for
        // floating-point error.
        ASSERT_NEAR(sampleAt(data, n), ideal, 0.5 + 1e-6) << "sample " << n;
        peak = std::max(peak, int{sampleAt(data, n)});
        // Counting the loop's wrap too: the last sample leads back into the first.
        const int16_t next = sampleAt(data, (n + 1) % count);
        // The tone starts at 0, so the first period's rise is seen only across the wrap; without
        // it the count would be 219.
        rising += sampleAt(data, n) < 0 && next >= 0;
    }
    EXPECT_EQ(sampleAt(data, 0), 0);
    EXPECT_EQ(peak, 8230);
    EXPECT_EQ(rising, 220);
}

} // namespace
} // namespace tactavo
