/*
 * Checks how PcmLayout scales samples by a volume and which wave formats it accepts. Expected
 * samples are worked out by hand or by plain integer division, and 16-bit input goes through one
 * helper that calls applyVolume() on separate input and output buffers.
 */
#include "audio/PcmLayout.h"

#include <gtest/gtest.h>

namespace tactavo {

namespace {

// The samples are interleaved and passed on as a count of frames, so their number must be a
// multiple of channels; a remainder would stay 0 in the output.
std::vector<int16_t> scaled16(std::vector<int16_t> in, uint16_t channels, OutputVolume volume)
{
    const PcmLayout layout{channels, 2, 44100};
    std::vector<int16_t> out(in.size());
    layout.applyVolume(reinterpret_cast<const uint8_t*>(in.data()), reinterpret_cast<uint8_t*>(out.data()),
                       in.size() / channels, volume);
    return out;
}

} // namespace

TEST(PcmLayout, VolumeScalesLinearlyPerChannel)
{
    const std::vector<int16_t> mono{32767, -32768, 1000, -1000, 0};
    EXPECT_EQ(scaled16(mono, 1, OutputVolume{}), mono);
    EXPECT_EQ(scaled16(mono, 1, OutputVolume{0, 0}), std::vector<int16_t>(5, 0));
    // Level 0x8000 of 65535 is just over a half, and results are cut towards zero: 32767 gives
    // 16383.75 and so 16383, -32768 gives -16384.25 and so -16384.
    EXPECT_EQ(scaled16(mono, 1, OutputVolume{0x8000, 0}), (std::vector<int16_t>{16383, -16384, 500, -500, 0}));
    // Mono follows the left value.
    EXPECT_EQ(scaled16(mono, 1, OutputVolume{0, 0xFFFF}), std::vector<int16_t>(5, 0));
    const std::vector<int16_t> stereo{20000, 20000, -20000, -20000};
    EXPECT_EQ(scaled16(stereo, 2, OutputVolume{0xFFFF, 0}), (std::vector<int16_t>{20000, 0, -20000, 0}));
    EXPECT_EQ(scaled16(stereo, 2, OutputVolume{0x4000, 0xFFFF}), (std::vector<int16_t>{5000, 20000, -5000, -20000}));
}

// Every 16-bit sample at levels spread over the range, against the plain arithmetic:
// the scaling divides without a division, which must not be off by one anywhere.
TEST(PcmLayout, EverySampleScalesAsIntegerDivisionWould)
{
    std::vector<int16_t> every(65536);
    for (size_t i = 0; i < every.size(); ++i)
        every[i] = int16_t(int32_t(i) - 32768);
    // The ends of the range show rounding errors best. At level 2 only -32768 reaches a whole
    // step, -65536 / 65535 = -1, while 32767 gives 65534 / 65535 and stays 0.
    for (const uint16_t level : {1, 2, 255, 0x4000, 0x8000, 40000, 65533, 65534}) {
        std::vector<int16_t> expected(every.size());
        for (size_t i = 0; i < every.size(); ++i)
            expected[i] = int16_t(int64_t(every[i]) * level / 65535);
        EXPECT_EQ(scaled16(every, 1, OutputVolume{level, 0}), expected) << level;
        // Left at the level, right untouched: a pair's channels keep their own levels.
        std::vector<int16_t> leftOnly = scaled16(every, 2, OutputVolume{level, OutputVolume::full});
        for (size_t i = 0; i < every.size(); ++i)
            ASSERT_EQ(leftOnly[i], i % 2 == 0 ? expected[i] : every[i]) << level << " at " << i;
    }
}

// 8-bit samples are unsigned with silence at 128, so the distance from 128 is scaled. At about
// half, 255 is 127 above, which becomes 63 and gives 191; 0 is 128 below, which becomes 64 and
// gives 64.
TEST(PcmLayout, EightBitSamplesScaleAroundTheirMidpoint)
{
    const PcmLayout layout{1, 1, 8000};
    const uint8_t in[] = {0, 128, 255, 64};
    uint8_t out[4];
    layout.applyVolume(in, out, 4, OutputVolume{0x8000, 0});
    EXPECT_EQ(out[0], 64);
    EXPECT_EQ(out[1], 128);
    EXPECT_EQ(out[2], 191);
    EXPECT_EQ(out[3], 96);
}

TEST(PcmLayout, OnlyPlainPcmOfOneOrTwoChannelsIsPlayable)
{
    struct Case {
        uint16_t tag, channels, bits, align;
        bool playable;
    };
    // The block align must equal channels times bytes per sample, so mono 16-bit with an align of
    // 4 is refused. The other refusals each break one rule: the tag, the sample width or the
    // channel count, zero channels included.
    const Case cases[] = {
        {1, 1, 16, 2, true},  {1, 2, 16, 4, true},  {1, 1, 8, 1, true},   {2, 1, 16, 2, false},
        {1, 1, 24, 3, false}, {1, 3, 16, 6, false}, {1, 0, 16, 0, false}, {1, 1, 16, 4, false},
    };
    for (const auto& c : cases) {
        WaveFormat format;
        format.setFormatTag(c.tag);
        format.setChannels(c.channels);
        format.setBitsPerSample(c.bits);
        format.setBlockAlign(c.align);
        PcmLayout layout;
        EXPECT_EQ(PcmLayout::fromFormat(format, layout), c.playable)
            << c.tag << "/" << c.channels << "/" << c.bits << "/" << c.align;
    }
}

} // namespace tactavo
