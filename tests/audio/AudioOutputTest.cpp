/*
 * Checks the normal behaviour of an audio output against a virtual device: opening and closing,
 * queueing, pre-buffering, the cap on queued blocks, pausing and the choice of device and format.
 * A test writes blocks, moves the device's clock on and compares what the device consumed with
 * what the played handler recorded. Reports reach the output later than the device produces them,
 * so several tests close or reopen in between to show that stale reports are ignored.
 */
#include "OutputFixture.h"
#include "audio/AudioIoError.h"
#include "audio/AudioMessages.h"

#include <memory>

namespace tactavo {

using Output = OutputFixture;

TEST_F(Output, ConstructionDefaults)
{
    AudioOutput fresh;
    EXPECT_FALSE(fresh.active());
    EXPECT_TRUE(fresh.autoOpen());
    EXPECT_EQ(fresh.bufferCount(), 0);
    // Zero means no cap, as the tests that queue several blocks with this default show.
    EXPECT_EQ(fresh.maximumBuffers(), 0u);
    EXPECT_FALSE(fresh.paused());
    EXPECT_EQ(fresh.deviceId(), -1);
    EXPECT_TRUE(fresh.format().isEqual(WaveFormat()));
}

TEST_F(Output, BlocksPlayBackToBackAndAreReportedOnceInWritingOrder)
{
    out.open();
    const auto a = block(200, 1), b = block(300, 2), c = block(100, 3);
    write(a);
    EXPECT_EQ(queuedAtDevice(), 1u); // no pre-buffer: queued at once
    write(b);
    write(c);
    play(50);
    EXPECT_TRUE(played.empty()); // half of a
    // The clock counts frames of 2 bytes: 50 + 200 frames are 500 bytes, exactly a (200) and b
    // (300), so c is still unreported.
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
    // The device's own record of the bytes it consumed, which would show a gap or a repeat between
    // blocks that the reports alone could miss.
    EXPECT_EQ(stream().played, all);
}

TEST_F(Output, ReportsTheOutputsOwnCopyOfTheBlock)
{
    out.open();
    auto source = block(64, 5);
    const auto original = source;
    write(source);
    // Overwrites the caller's memory while the block is still queued; an output that kept only the
    // pointer would report the changed bytes. The size stays the same, so source.data() is still
    // the address that was written from.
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
    out.open();
    const auto beat = block(5292, 9);
    write(beat);
    // Lets the block finish and its report arrive before the next write, so its buffer is back in
    // the pool in time to be reused.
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
    out.setBufferCount(2);
    out.open();
    const auto a = block(20, 1), b = block(20, 2), c = block(20, 3);
    write(a);
    write(b);
    EXPECT_EQ(queuedAtDevice(), 0u);
    play(100);
    EXPECT_TRUE(played.empty());
    // The write after the two held ones releases all three to the device, in order.
    write(c);
    EXPECT_EQ(queuedAtDevice(), 3u);
    play(100);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], a);
    EXPECT_EQ(played[2], c);

    // Held blocks are discarded silently; the count starts again after the next open.
    out.close();
    out.open();
    write(a);
    write(b);
    out.close();
    deliver();
    EXPECT_EQ(played.size(), 3u);
    out.open();
    // Had the count survived the close, these writes would go straight to the device instead of
    // being held.
    write(a);
    write(b);
    EXPECT_EQ(queuedAtDevice(), 0u);
}

TEST_F(Output, ZeroSizeWriteDoesNothingButInactiveWriteRaises)
{
    const auto a = block(10, 1);
    try {
        // The check for being active comes before the one for size, so even an empty write raises
        // while closed.
        out.write(a.data(), 0);
        FAIL() << "write while inactive was accepted";
    } catch (const AudioIoError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::notActive);
    }
    EXPECT_THROW(write(a), AudioIoError);
    out.open();
    out.write(a.data(), 0);
    EXPECT_EQ(queuedAtDevice(), 0u);
}

TEST_F(Output, MaximumBuffersDropsWritesBeyondTheCapUntilABlockHasPlayed)
{
    // The fourth write is dropped without an error, leaving three queued.
    out.setMaximumBuffers(3);
    out.open();
    for (uint8_t i = 0; i < 4; ++i)
        write(block(20, i));
    EXPECT_EQ(queuedAtDevice(), 3u);
    play(10);
    ASSERT_EQ(played.size(), 1u);
    write(block(20, 7));
    EXPECT_EQ(queuedAtDevice(), 3u);
    // The block at the back is the new one, which shows that the dropped write was not kept for
    // later.
    EXPECT_EQ(stream().queue.back().header->data[0], block(20, 7)[0]);
}

TEST_F(Output, WritesWhilePrebufferingAreNeverDropped)
{
    // A pre-buffer larger than the cap: four blocks are held and the fifth write sends all five,
    // although the cap is 2.
    out.setMaximumBuffers(2);
    out.setBufferCount(4);
    out.open();
    for (uint8_t i = 0; i < 5; ++i)
        write(block(20, i));
    EXPECT_EQ(queuedAtDevice(), 5u);
}

TEST_F(Output, MaximumBuffersCanOnlyChangeWhileInactive)
{
    out.open();
    try {
        out.setMaximumBuffers(5);
        FAIL() << "changed while active";
    } catch (const AudioIoError& e) {
        EXPECT_STREQ(e.what(), AudioMessages::isActive);
    }
    // The refused call must leave the old value in place.
    EXPECT_EQ(out.maximumBuffers(), 0u);
    out.close();
    out.setMaximumBuffers(5);
    EXPECT_EQ(out.maximumBuffers(), 5u);
}

TEST_F(Output, OpenAndCloseRaiseTheirEventsOnlyOnAChange)
{
    std::vector<std::string> events;
    out.beforeOpen = [&](QObject* s) { events.push_back(s == &out ? "beforeOpen" : "?"); };
    out.afterOpen = [&](QObject*) { events.push_back("afterOpen"); };
    out.beforeClose = [&](QObject*) { events.push_back("beforeClose"); };
    out.afterClose = [&](QObject*) { events.push_back("afterClose"); };
    // Closing an output that was never opened raises no event, and neither do the repeated calls
    // below.
    out.close();
    out.setActive(true);
    out.setActive(true);
    out.open();
    out.setActive(false);
    out.close();
    EXPECT_EQ(events, (std::vector<std::string>{"beforeOpen", "afterOpen", "beforeClose", "afterClose"}));
    // A single stream in the device's list shows that the repeated opens did not reach the device
    // either.
    EXPECT_TRUE(device.streams().size() == 1 && !stream().open);
}

TEST_F(Output, LoadedOpensOnlyWithAutoOpen)
{
    out.setAutoOpen(false);
    out.loaded();
    EXPECT_FALSE(out.active());
    out.setAutoOpen(true);
    out.loaded();
    EXPECT_TRUE(out.active());
}

TEST_F(Output, PauseHoldsTheQueueAndWritesGoOnQueueing)
{
    // Pausing has no effect while closed and is not remembered for the next open.
    out.setPaused(true);
    EXPECT_FALSE(out.paused());
    out.open();
    write(block(20, 1));
    out.setPaused(true);
    EXPECT_TRUE(out.paused());
    write(block(20, 2));
    play(100);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(queuedAtDevice(), 2u);
    out.setPaused(false);
    play(100);
    EXPECT_EQ(played.size(), 2u);

    // Closing ends the pause, so the stream opened next starts out playing.
    out.setPaused(true);
    out.close();
    EXPECT_FALSE(out.paused());
    out.open();
    out.setPaused(true);
    out.close();
    out.open();
    EXPECT_FALSE(out.paused());
}

// The reset of a close makes the device report every discarded block; those reports
// arrive later, also after a new open, and must never count as played.
TEST_F(Output, BlocksDiscardedByCloseNeverComeBackAsPlayed)
{
    // With a cap of 1, a miscount shows: a stale report that lowered the count would let a second
    // block into the queue.
    out.setMaximumBuffers(1);
    out.open();
    write(block(40, 1));
    out.close();
    out.open();
    write(block(40, 1));
    out.close();
    deliver(); // late reports while closed
    out.open();
    const auto c = block(40, 3);
    write(c);
    deliver(); // nothing more to deliver, but make sure
    EXPECT_TRUE(played.empty());
    // Block c already fills the cap, so this write has to be dropped and the queue stays at 1.
    write(block(40, 4));
    EXPECT_EQ(queuedAtDevice(), 1u) << "a late report counted down the new open's queue";
    play(100);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0], c);
}

TEST_F(Output, LateReportsAfterReopenAreIgnoredEvenWhenTheAddressIsReused)
{
    out.open();
    const auto a = block(40, 1);
    write(a);
    write(a);
    out.close();
    out.open();
    const auto b = block(40, 2);
    // Same size as the discarded blocks, so these can be given the same addresses; an address
    // alone cannot tell a stale report from a current one.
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
    out.onAudioPlayed = [&](QObject*, const uint8_t* data, int32_t size) {
        played.emplace_back(data, data + size);
        // Only the first report reopens; the later one is just recorded, otherwise each played
        // block would queue another.
        if (++calls == 1) {
            // Reopening inside the handler: the block just written may take over the
            // memory of the one being reported, and must not be released with it.
            out.close();
            out.open();
            write(b);
        }
    };
    out.open();
    write(a);
    // The close in the handler discards this second block, so b alone is queued afterwards.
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
    out.open();
    WaveFormat stereo = metronomeFormat();
    stereo.setChannels(2);
    // Two channels of 2 bytes each make a frame of 4 bytes.
    stereo.setBlockAlign(4);
    out.setFormat(stereo);
    // The stream already open keeps the format it was opened with.
    EXPECT_EQ(stream().format.channels(), 1);
    out.close();
    out.open();
    EXPECT_EQ(stream().format.channels(), 2);
    EXPECT_EQ(out.deviceId(), -1);
    // The output's own id of -1 reaches the device as its default device.
    EXPECT_EQ(stream().deviceId, defaultDevice);
    EXPECT_EQ(stream().flags, reportToQueue);
}

TEST_F(Output, CompressedFormatGoesToDeviceZeroThroughTheMapper)
{
    WaveFormat compressed = metronomeFormat();
    compressed.setFormatTag(2);
    out.setFormat(compressed);
    try {
        out.open();
        FAIL() << "the device played a compressed format";
    } catch (const AudioIoError& e) {
        EXPECT_STREQ(
            e.what(),
            "Error opening audio device for output.\r\nThe selected audio format is not supported on this machine.");
    }
    // The device records the attempt even though it refused the format: id 0 in place of the
    // default, with the mapper flag added.
    EXPECT_EQ(device.lastOpenDevice(), 0);
    EXPECT_EQ(device.lastOpenFlags(), reportToQueue | mappedFormat);
    // The choice is made afresh at each open, so going back to the first format also brings back
    // the default device and the plain flags.
    out.setFormat(metronomeFormat());
    out.open();
    EXPECT_EQ(device.lastOpenDevice(), defaultDevice);
    EXPECT_EQ(device.lastOpenFlags(), reportToQueue);
}

TEST_F(Output, DestroyingAnActiveOutputClosesItWithItsEvents)
{
    auto doomed = std::make_unique<AudioOutput>();
    std::vector<std::string> events;
    doomed->beforeClose = [&](QObject*) { events.push_back("beforeClose"); };
    doomed->afterClose = [&](QObject*) { events.push_back("afterClose"); };
    doomed->setFormat(metronomeFormat());
    doomed->open();
    const auto a = block(40, 1);
    doomed->write(a.data(), int32_t(a.size()));
    // 10 of the block's 20 frames, so the output is destroyed while the device is still playing
    // from its memory.
    device.advance(10);
    doomed.reset();
    EXPECT_EQ(events, (std::vector<std::string>{"beforeClose", "afterClose"}));
    EXPECT_FALSE(stream().open);
    deliver(); // the reports of the reset went with the output
}

TEST_F(Output, OwnerFreesTheOutput)
{
    auto owner = std::make_unique<QObject>();
    auto* owned = new AudioOutput(owner.get());
    owned->setFormat(metronomeFormat());
    owned->open();
    // Deleting a QObject deletes its children, so the output is destroyed here while open and has
    // to close its stream itself.
    owner.reset();
    EXPECT_FALSE(stream().open);
}

} // namespace tactavo
