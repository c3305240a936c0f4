/*
 * Plays noise through the output, records what the sink lets out, and aligns the recording with
 * the noise to see which samples were heard, and when. The fixture has already started the
 * recorder, chosen the device and begun collecting reports when a test body runs. A test then
 * opens the output, writes its blocks, pumps events until the reports are in, and only then stops
 * the recorder. Where the last samples matter, letTheEndOut follows the blocks at once, and the
 * reports it adds are counted in the wait.
 */
#include "DeviceOutputFixture.h"

#include <numeric>

namespace tactavo {

TEST_P(DeviceOutput, WrittenSamplesComeOutCompleteInOrderAndWithoutGaps)
{
    // 66150 frames: a block of 1.5 s (40 BPM), longer than the sound server's device
    // writes ahead of the listener at once.
    const std::vector<size_t> sizes{4410, 17, 22050, 66150, 1, 8820, 13230, 2205, 441};
    // One signal covers all the blocks, 117324 samples here, so a lost, repeated or swapped block
    // breaks the single segment expected below.
    const auto signal = noise(std::accumulate(sizes.begin(), sizes.end(), size_t(0)), 1);
    out.open();
    writeBlocks(signal, sizes);
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(waitForReports(sizes.size() + end.size()));
    expectHeardWhole(align(recorder.stop(), signal), signal);
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(reported[i], int32_t(sizes[i] * 2));
}

TEST_P(DeviceOutput, OddLengthBlocksPlayTheirWholeSamplesAndKeepLaterBlocksAligned)
{
    const std::vector<size_t> sizes{2205, 1, 4410, 3, 2205};
    const auto signal = noise(std::accumulate(sizes.begin(), sizes.end(), size_t(0)), 2);
    out.open();
    writeBlock(signal, 0, 0, true); // a single byte: nothing to play, but reported
    // Each block is now 2n + 1 bytes: 2205 samples make 4411. If the extra 0x7F were carried into
    // the next block, every later sample would be put together from the wrong pair of bytes and
    // stop matching the signal.
    writeBlocks(signal, sizes, true);
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(waitForReports(sizes.size() + 1 + end.size()));
    expectHeardWhole(align(recorder.stop(), signal), signal);
    EXPECT_EQ(reported[0], 1);
}

TEST_P(DeviceOutput, CloseSilencesTheQueueWithinAFewPeriods)
{
    const size_t half = Rate / 2;
    const auto signal = noise(8 * half, 3);
    // The close runs inside the first report, with seven of the eight half-second blocks still
    // queued.
    onPlayed = [&] { out.close(); };
    out.open();
    writeBlocks(signal, std::vector<size_t>(8, half));
    ASSERT_TRUE(waitForReports(1));
    // Gives anything the close failed to drop time to be recorded or reported.
    pumpFor(500);
    const Alignment heard = align(recorder.stop(), signal);
    ASSERT_EQ(heard.segments.size(), 1u) << describe(heard);
    const size_t end = heard.segments[0].referenceAt + heard.segments[0].length;
    // With half at 22050, the sound must end between 21609 (less FlushCut) and 28665 (plus Slack).
    EXPECT_GE(end + FlushCut, half) << "the block was reported before it was heard";
    EXPECT_LE(end, half + Slack);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_P(DeviceOutput, VolumeScalesTheSamplesLinearly)
{
    // 0x4000 of 65535 is about a quarter: a sample of 10000 is expected as 2500, the fraction cut
    // off. TearDown puts the default volume back for the next test.
    ASSERT_EQ(outputDevice().setVolume(defaultDevice, OutputVolume{0x4000, 0x4000}), AudioResult::Ok);
    const auto signal = noise(Rate / 2, 4);
    out.open();
    writeBlock(signal, 0, signal.size());
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(waitForReports(1 + end.size()));
    const auto expected = scaled(signal, 0x4000);
    expectHeardWhole(align(recorder.stop(), expected), expected);
}

TEST_P(DeviceOutput, VolumeChangeIsHeardWithinAFewPeriodsWithSecondsQueued)
{
    const size_t half = Rate / 2;
    const auto signal = noise(6 * half, 5);
    // Only the first report mutes. The other five blocks are already queued, so the change must
    // reach samples written before it.
    onPlayed = [&] {
        if (reported.size() == 1)
            outputDevice().setVolume(defaultDevice, OutputVolume{0, 0});
    };
    out.open();
    writeBlocks(signal, std::vector<size_t>(6, half));
    // Muted blocks still play and are reported, so all six reports are due. Silence doesn't match
    // the noise, so the matched segment ends where the mute was heard.
    ASSERT_TRUE(waitForReports(6));
    const Alignment heard = align(recorder.stop(), signal);
    ASSERT_EQ(heard.segments.size(), 1u) << describe(heard);
    const size_t end = heard.segments[0].referenceAt + heard.segments[0].length;
    EXPECT_GE(end, half);
    EXPECT_LE(end, half + Slack);
}

TEST_P(DeviceOutput, PauseStopsWhereTheListenerIsAndRestartGoesOnFromThere)
{
    const size_t half = Rate / 2;
    const auto signal = noise(4 * half, 6);
    onPlayed = [&] {
        if (reported.size() == 1)
            out.setPaused(true);
    };
    out.open();
    writeBlocks(signal, std::vector<size_t>(4, half));
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(waitForReports(1));
    pumpFor(400);
    // No second report may come while paused, though three more blocks are queued.
    EXPECT_EQ(reported.size(), 1u);
    out.setPaused(false);
    ASSERT_TRUE(waitForReports(4 + end.size()));
    const Alignment heard = align(recorder.stop(), signal);
    ASSERT_EQ(heard.segments.size(), 2u) << describe(heard);
    const Segment& before = heard.segments[0];
    const Segment& after = heard.segments[1];
    EXPECT_LE(before.referenceAt, StartLoss);
    EXPECT_GE(after.recordedAt - (before.recordedAt + before.length), Rate * 300 / 1000) << "no pause was heard";
    // Samples heard twice (negative) or never (positive) around the pause.
    const auto jump = int64_t(after.referenceAt) - int64_t(before.referenceAt + before.length);
    // Going on may lose the start of a stream and the flush a little more, 882 + 441 = 1323
    // samples at most. If the first part ends at 22000 and the second begins at 22500, the jump is
    // 500 samples never heard.
    EXPECT_LE(jump, int64_t(StartLoss + FlushCut));
    EXPECT_GE(jump, -int64_t(FlushCut));
    EXPECT_EQ(after.referenceAt + after.length, signal.size());
    EXPECT_EQ(heard.unmatched, 0u) << describe(heard);
}

TEST_P(DeviceOutput, EachReopenPlaysItsBlocksFromTheStart)
{
    const size_t piece = Rate / 10;
    const auto signal = noise(5 * piece, 7);
    for (size_t i = 0; i < 5; ++i) {
        out.open();
        writeBlock(signal, i * piece, piece);
        const auto end = letTheEndOut(out);
        // The reports add up over the rounds, so the target is counted from those already
        // collected. This relies on none of this round's reports arriving before the wait pumps
        // events.
        ASSERT_TRUE(waitForReports(reported.size() + 1 + end.size()));
        out.close();
    }
    const Alignment heard = align(recorder.stop(), signal);
    EXPECT_EQ(heard.unmatched, 0u);
    ASSERT_EQ(heard.segments.size(), 5u) << describe(heard);
    for (size_t i = 0; i < 5; ++i) {
        // Each reopen may lose only its own edges. For i = 2 the piece is samples 8820 to 13230,
        // so it must start by 9702 and end no earlier than 12789.
        const Segment& s = heard.segments[i];
        EXPECT_GE(s.referenceAt, i * piece);
        EXPECT_LE(s.referenceAt, i * piece + StartLoss);
        EXPECT_GE(s.referenceAt + s.length + FlushCut, (i + 1) * piece);
        EXPECT_LE(s.referenceAt + s.length, (i + 1) * piece);
    }
}

// A close in the middle of a block with seconds queued, then an open that plays a new
// block at once, as every restart of the beat does: nothing queued before the close is
// heard after it, the new block is heard from its start, whole, and reported once.
TEST_P(DeviceOutput, AnOpenRightAfterACloseHearsNothingQueuedBeforeIt)
{
    const auto before = noise(4 * Rate, 8);
    const auto after = noise(Rate / 2, 9);
    out.open();
    writeBlock(before, 0, Rate / 4);
    writeBlock(before, Rate / 4, before.size() - Rate / 4);
    ASSERT_TRUE(waitForReports(1));
    // The first block of a quarter second has been reported, so 200 ms later the close falls
    // inside the second, which lasts 3.75 s.
    pumpFor(200);
    out.close();
    // Dropping the earlier reports lets the last check demand the exact list: a late report of an
    // old block would show as an extra entry.
    reported.clear();
    out.open();
    writeBlock(after, 0, after.size());
    const auto end = letTheEndOut(out);
    ASSERT_TRUE(waitForReports(1 + end.size()));
    pumpFor(300);
    const std::vector<int16_t> recorded = recorder.stop();
    // The same recording is aligned twice, once with each signal, which puts both on one time
    // scale. Some of the old noise must be found, or the loop below would check nothing.
    const Alignment old = align(recorded, before);
    ASSERT_FALSE(old.segments.empty());
    const Alignment heard = align(recorded, after);
    ASSERT_EQ(heard.segments.size(), 1u) << describe(heard);
    for (const Segment& s : old.segments)
        EXPECT_LT(s.recordedAt, heard.segments[0].recordedAt) << "heard after the close: " << describe(old);
    EXPECT_LE(heard.segments[0].referenceAt, StartLoss);
    EXPECT_EQ(heard.segments[0].referenceAt + heard.segments[0].length, after.size());
    EXPECT_EQ(reported, followedBy({int32_t(after.size() * 2)}, end));
}

TEST_P(DeviceOutput, UnplayableFormatIsReportedWithTheOpenContext)
{
    // Three bytes a frame agree with 24 bits in one channel, so the sample size is what the device
    // refuses. The error is expected from open, as setFormat stands outside the try.
    WaveFormat format = metronomeFormat();
    format.setBitsPerSample(24);
    format.setBlockAlign(3);
    out.setFormat(format);
    try {
        out.open();
        FAIL() << "opened a 24-bit stream";
    } catch (const AudioOutputError& e) {
        EXPECT_STREQ(
            e.what(),
            "Error opening audio device for output.\r\nThe selected audio format is not supported on this machine.");
    }
    EXPECT_FALSE(out.active());
}

// With an empty prefix the tests are named by suite, test and device alone, ending in "/Server" or
// "/Alsa".
INSTANTIATE_TEST_SUITE_P(, DeviceOutput, ::testing::Values(Device::Server, Device::Alsa),
                         [](const auto& info) { return info.param == Device::Server ? "Server" : "Alsa"; });

} // namespace tactavo
