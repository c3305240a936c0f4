#include "OutputFixture.h"
#include "audio/AudioIoError.h"
#include "audio/AudioMessages.h"

#include <memory>

namespace tactavo {

using Output = OutputFixture;

TEST_F(Output, ConstructionDefaults)
{
    AudioOutput fresh;
    EXPECT_FALSE(fresh.Active());
    EXPECT_TRUE(fresh.AutoOpen());
    EXPECT_EQ(fresh.BufferCount(), 0);
    EXPECT_EQ(fresh.MaximumBuffers(), 0u);
    EXPECT_FALSE(fresh.Paused());
    EXPECT_EQ(fresh.DeviceId(), -1);
    EXPECT_TRUE(fresh.Format().IsEqual(WaveFormat()));
}

TEST_F(Output, BlocksPlayBackToBackAndAreReportedOnceInWritingOrder)
{
    out.Open();
    const auto a = block(200, 1), b = block(300, 2), c = block(100, 3);
    write(a);
    EXPECT_EQ(queuedAtDevice(), 1u); // no pre-buffer: queued at once
    write(b);
    write(c);
    play(50);
    EXPECT_TRUE(played.empty()); // half of a
    play(200);
    ASSERT_EQ(played.size(), 2u);
    play(1000);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], a);
    EXPECT_EQ(played[1], b);
    EXPECT_EQ(played[2], c);
    std::vector<uint8_t> all(a);
    all.insert(all.end(), b.begin(), b.end());
    all.insert(all.end(), c.begin(), c.end());
    EXPECT_EQ(stream().played, all);
}

TEST_F(Output, ReportsTheOutputsOwnCopyOfTheBlock)
{
    out.Open();
    auto source = block(64, 5);
    const auto original = source;
    write(source);
    source.assign(source.size(), 0);
    play(100);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], original);
    EXPECT_NE(addresses[0], source.data());
}

// A steady stream needs no new memory: each write reuses the buffers the last
// report gave back.
TEST_F(Output, SteadyStreamReusesThePoolBuffers)
{
    out.Open();
    const auto beat = block(5292, 9);
    write(beat);
    play(5292);
    for (int i = 0; i < 3; ++i) {
        write(beat);
        play(5292);
    }
    ASSERT_EQ(addresses.size(), 4u);
    for (const uint8_t* address : addresses)
        EXPECT_EQ(address, addresses[0]);
}

TEST_F(Output, PrebufferHoldsTheFirstBlocksAfterEachOpen)
{
    out.SetBufferCount(2);
    out.Open();
    const auto a = block(20, 1), b = block(20, 2), c = block(20, 3);
    write(a);
    write(b);
    EXPECT_EQ(queuedAtDevice(), 0u);
    play(100);
    EXPECT_TRUE(played.empty());
    write(c);
    EXPECT_EQ(queuedAtDevice(), 3u);
    play(100);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], a);
    EXPECT_EQ(played[2], c);

    // Held blocks are discarded silently; the count starts again after the next open.
    out.Close();
    out.Open();
    write(a);
    write(b);
    out.Close();
    deliver();
    EXPECT_EQ(played.size(), 3u);
    out.Open();
    write(a);
    write(b);
    EXPECT_EQ(queuedAtDevice(), 0u);
}

TEST_F(Output, ZeroSizeWriteDoesNothingButInactiveWriteRaises)
{
    const auto a = block(10, 1);
    try {
        out.Write(a.data(), 0);
        FAIL() << "write while inactive was accepted";
    } catch (const AudioIoError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::NotActive);
    }
    EXPECT_THROW(write(a), AudioIoError);
    out.Open();
    out.Write(a.data(), 0);
    EXPECT_EQ(queuedAtDevice(), 0u);
}

TEST_F(Output, MaximumBuffersDropsWritesBeyondTheCapUntilABlockHasPlayed)
{
    out.SetMaximumBuffers(3);
    out.Open();
    for (uint8_t i = 0; i < 4; ++i)
        write(block(20, i));
    EXPECT_EQ(queuedAtDevice(), 3u);
    play(10);
    ASSERT_EQ(played.size(), 1u);
    write(block(20, 7));
    EXPECT_EQ(queuedAtDevice(), 3u);
    EXPECT_EQ(stream().queue.back().header->data[0], block(20, 7)[0]);
}

TEST_F(Output, WritesWhilePrebufferingAreNeverDropped)
{
    out.SetMaximumBuffers(2);
    out.SetBufferCount(4);
    out.Open();
    for (uint8_t i = 0; i < 5; ++i)
        write(block(20, i));
    EXPECT_EQ(queuedAtDevice(), 5u);
}

TEST_F(Output, MaximumBuffersCanOnlyChangeWhileInactive)
{
    out.Open();
    try {
        out.SetMaximumBuffers(5);
        FAIL() << "changed while active";
    } catch (const AudioIoError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::IsActive);
    }
    EXPECT_EQ(out.MaximumBuffers(), 0u);
    out.Close();
    out.SetMaximumBuffers(5);
    EXPECT_EQ(out.MaximumBuffers(), 5u);
}

TEST_F(Output, OpenAndCloseRaiseTheirEventsOnlyOnAChange)
{
    std::vector<std::string> events;
    out.BeforeOpen = [&](QObject* s) { events.push_back(s == &out ? "BeforeOpen" : "?"); };
    out.AfterOpen = [&](QObject*) { events.push_back("AfterOpen"); };
    out.BeforeClose = [&](QObject*) { events.push_back("BeforeClose"); };
    out.AfterClose = [&](QObject*) { events.push_back("AfterClose"); };
    out.Close();
    out.SetActive(true);
    out.SetActive(true);
    out.Open();
    out.SetActive(false);
    out.Close();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeOpen", "AfterOpen", "BeforeClose", "AfterClose"}));
    EXPECT_TRUE(device.Streams().size() == 1 && !stream().open);
}

TEST_F(Output, LoadedOpensOnlyWithAutoOpen)
{
    out.SetAutoOpen(false);
    out.Loaded();
    EXPECT_FALSE(out.Active());
    out.SetAutoOpen(true);
    out.Loaded();
    EXPECT_TRUE(out.Active());
}

TEST_F(Output, PauseHoldsTheQueueAndWritesGoOnQueueing)
{
    out.SetPaused(true);
    EXPECT_FALSE(out.Paused());
    out.Open();
    write(block(20, 1));
    out.SetPaused(true);
    EXPECT_TRUE(out.Paused());
    write(block(20, 2));
    play(100);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(queuedAtDevice(), 2u);
    out.SetPaused(false);
    play(100);
    EXPECT_EQ(played.size(), 2u);

    out.SetPaused(true);
    out.Close();
    EXPECT_FALSE(out.Paused());
    out.Open();
    out.SetPaused(true);
    out.Close();
    out.Open();
    EXPECT_FALSE(out.Paused());
}

// The reset of a close makes the device report every discarded block; those reports
// arrive later, also after a new open, and must never count as played.
TEST_F(Output, BlocksDiscardedByCloseNeverComeBackAsPlayed)
{
    out.SetMaximumBuffers(1);
    out.Open();
    write(block(40, 1));
    out.Close();
    out.Open();
    write(block(40, 1));
    out.Close();
    deliver(); // late reports while closed
    out.Open();
    const auto c = block(40, 3);
    write(c);
    deliver(); // nothing more to deliver, but make sure
    EXPECT_TRUE(played.empty());
    write(block(40, 4));
    EXPECT_EQ(queuedAtDevice(), 1u) << "a late report counted down the new open's queue";
    play(100);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], c);
}

TEST_F(Output, LateReportsAfterReopenAreIgnoredEvenWhenTheAddressIsReused)
{
    out.Open();
    const auto a = block(40, 1);
    write(a);
    write(a);
    out.Close();
    out.Open();
    const auto b = block(40, 2);
    write(b);
    write(b);
    deliver();
    EXPECT_TRUE(played.empty());
    play(1000);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(Output, HandlerMayRefillCloseOrReopen)
{
    const auto a = block(20, 1), b = block(20, 2);
    int calls = 0;
    out.OnAudioPlayed = [&](QObject*, const uint8_t* data, int32_t size) {
        played.emplace_back(data, data + size);
        if (++calls == 1) {
            // Reopening inside the handler: the block just written may take over the
            // memory of the one being reported, and must not be released with it.
            out.Close();
            out.Open();
            write(b);
        }
    };
    out.Open();
    write(a);
    write(a);
    play(10);
    ASSERT_EQ(played.size(), 1u);
    ASSERT_EQ(queuedAtDevice(), 1u);
    play(100);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[1], b);
}

TEST_F(Output, FormatChangesTakeEffectAtTheNextOpen)
{
    out.Open();
    WaveFormat stereo = metronomeFormat();
    stereo.SetChannels(2);
    stereo.SetBlockAlign(4);
    out.SetFormat(stereo);
    EXPECT_EQ(stream().format.Channels(), 1);
    out.Close();
    out.Open();
    EXPECT_EQ(stream().format.Channels(), 2);
    EXPECT_EQ(out.DeviceId(), -1);
    EXPECT_EQ(stream().deviceId, DefaultDevice);
    EXPECT_EQ(stream().flags, ReportToQueue);
}

TEST_F(Output, CompressedFormatGoesToDeviceZeroThroughTheMapper)
{
    WaveFormat compressed = metronomeFormat();
    compressed.SetFormatTag(2);
    out.SetFormat(compressed);
    try {
        out.Open();
        FAIL() << "the device played a compressed format";
    } catch (const AudioIoError& e) {
        EXPECT_STREQ(
            e.what(),
            "Error opening audio device for output.\r\nThe selected audio format is not supported on this machine.");
    }
    EXPECT_EQ(device.LastOpenDevice(), 0);
    EXPECT_EQ(device.LastOpenFlags(), ReportToQueue | MappedFormat);
    out.SetFormat(metronomeFormat());
    out.Open();
    EXPECT_EQ(device.LastOpenDevice(), DefaultDevice);
    EXPECT_EQ(device.LastOpenFlags(), ReportToQueue);
}

TEST_F(Output, DestroyingAnActiveOutputClosesItWithItsEvents)
{
    auto doomed = std::make_unique<AudioOutput>();
    std::vector<std::string> events;
    doomed->BeforeClose = [&](QObject*) { events.push_back("BeforeClose"); };
    doomed->AfterClose = [&](QObject*) { events.push_back("AfterClose"); };
    doomed->SetFormat(metronomeFormat());
    doomed->Open();
    const auto a = block(40, 1);
    doomed->Write(a.data(), int32_t(a.size()));
    device.Advance(10);
    doomed.reset();
    EXPECT_EQ(events, (std::vector<std::string>{"BeforeClose", "AfterClose"}));
    EXPECT_FALSE(stream().open);
    deliver(); // the reports of the reset went with the output
}

TEST_F(Output, OwnerFreesTheOutput)
{
    auto owner = std::make_unique<QObject>();
    auto* owned = new AudioOutput(owner.get());
    owned->SetFormat(metronomeFormat());
    owned->Open();
    owner.reset();
    EXPECT_FALSE(stream().open);
}

} // namespace tactavo
