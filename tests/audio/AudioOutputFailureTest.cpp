/*
 * Makes the virtual device fail chosen calls under an audio output and checks three things: the
 * text of the error raised, the state the output is left in, and what still plays afterwards. The
 * helper arms one failure, runs an action and hands back the message. Other tests cause the
 * failure without it, by arming the device themselves, throwing from the played handler or filling
 * the device queue. Each test then goes on using the same output, since recovery matters as much
 * as the message.
 */
#include "OutputFixture.h"
#include "audio/AudioMessages.h"
#include "audio/AudioOutputError.h"

#include <functional>

namespace tactavo {

using Call = VirtualDevice::Call;

class OutputFailure : public OutputFixture {
protected:
    // Runs act with the device failing call with code; returns the message raised.
    std::string failing(Call call, AudioResult code, const std::function<void()>& act)
    {
        // Armed right before act, so any setup the action needs must already have been done by the
        // caller.
        device.failNext(call, code);
        try {
            act();
        } catch (const AudioOutputError& e) {
            return e.what();
        }
        // Matches no real message, so an action that raises nothing shows up as a text mismatch in
        // the tests that compare the result.
        return "<no AudioOutputError>";
    }
};

TEST_F(OutputFailure, EveryDeviceCallReportsItsOperationAndTheCause)
{
    const auto a = block(20, 1);
    const auto writeA = [&] { write(a); };
    // prepare runs with the device working, act with the failure armed. The lambdas hold
    // references to out, device and a, which outlive the table.
    struct Case {
        Call call;
        const char* context;
        std::function<void()> prepare;
        std::function<void()> act;
    };
    const Case cases[] = {
        {Call::Open, AudioMessages::openOutput, [] {}, [&] { out.open(); }},
        {Call::Prepare, AudioMessages::prepareOutputHeader, [&] { out.open(); }, writeA},
        {Call::Write, AudioMessages::playBuffer, [&] { out.open(); }, writeA},
        {Call::Reset, AudioMessages::closeOutput, [&] { out.open(); }, [&] { out.close(); }},
        {Call::Close, AudioMessages::closeOutput, [&] { out.open(); }, [&] { out.close(); }},
        {Call::Unprepare, AudioMessages::unprepareOutputHeader,
         [&] {
             // The block is still queued when act closes the output, so here it is the close that
             // has to unprepare the header.
             out.open();
             write(a);
         },
         [&] { out.close(); }},
        {Call::Unprepare, AudioMessages::unprepareOutputHeader,
         [&] {
             out.open();
             write(a);
             // Plays the block to its end but leaves its report waiting, so the unprepare happens
             // inside the dispatch that act makes.
             device.advance(100);
         },
         [&] { out.completions().dispatch(); }},
        {Call::Pause, AudioMessages::pauseOutput, [&] { out.open(); }, [&] { out.setPaused(true); }},
        {Call::Restart, AudioMessages::restartOutput, [&] { out.open(); }, [&] { out.setPaused(false); }},
    };
    for (const auto& c : cases) {
        c.prepare();
        EXPECT_EQ(failing(c.call, AudioResult::NoMemory, c.act),
                  std::string(c.context) + "\r\nThe system is unable to allocate resources.")
            << c.context;
        // One output serves all the cases, so each has to end closed: with the result set back to
        // Ok, the close below can repeat a call that has just failed.
        device.failNext(c.call, AudioResult::Ok);
        out.close();
        deliver();
    }
}

TEST_F(OutputFailure, FailedOpenLeavesTheOutputInactiveWithoutAfterOpen)
{
    // beforeOpen is raised ahead of the device call and so is seen even when the open fails;
    // afterOpen needs a successful open.
    std::vector<std::string> events;
    out.beforeOpen = [&](QObject*) { events.push_back("beforeOpen"); };
    out.afterOpen = [&](QObject*) { events.push_back("afterOpen"); };
    EXPECT_EQ(failing(Call::Open, AudioResult::BadFormat, [&] { out.loaded(); }),
              "Error opening audio device for output.\r\nThe selected audio format is not supported on this machine.");
    EXPECT_FALSE(out.active());
    EXPECT_EQ(events, std::vector<std::string>{"beforeOpen"});
}

TEST_F(OutputFailure, FailedCloseStaysActiveAndCanBeRetried)
{
    out.open();
    write(block(20, 1));
    // The failure covers one call only, so the second close below goes through.
    failing(Call::Close, AudioResult::Error, [&] { out.close(); });
    EXPECT_TRUE(out.active());
    out.close();
    EXPECT_FALSE(out.active());
    EXPECT_FALSE(stream().open);
}

TEST_F(OutputFailure, FailedWriteKeepsEarlierBlocksQueuedAndTheNextCloseReleasesItsHeader)
{
    out.open();
    write(block(20, 1));
    // Fails at the prepare step, before the block is handed to the device, so only the first block
    // is queued there.
    failing(Call::Prepare, AudioResult::Error, [&] { write(block(20, 2)); });
    EXPECT_EQ(queuedAtDevice(), 1u);
    play(100);
    EXPECT_EQ(played.size(), 1u);
    out.close(); // unprepares the header the failed write took
    EXPECT_FALSE(out.active());
}

// The pending blocks that did reach the device before a failure must not be sent a
// second time by the next write.
TEST_F(OutputFailure, FailureWhileSendingPendingBlocksNeverSendsABlockTwice)
{
    out.setBufferCount(2);
    out.open();
    const auto a = block(20, 1), b = block(20, 2), c = block(20, 3), d = block(20, 4);
    write(a);
    write(b);
    // The 1 lets one write through first. With two blocks held, the third write sends a, then
    // fails on b.
    device.failNext(Call::Write, AudioResult::Error, 1);
    EXPECT_THROW(write(c), AudioOutputError);
    EXPECT_EQ(queuedAtDevice(), 1u);
    // Sends b, still pending, and then d. The block c, whose own write raised, is not kept, which
    // leaves a, b and d.
    write(d);
    play(1000);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], a);
    EXPECT_EQ(played[1], b);
    EXPECT_EQ(played[2], d);
}

// An exception from the handler leaves the report handling; the block still goes back
// to the pool and the reports after it still arrive.
TEST_F(OutputFailure, HandlerExceptionStillReleasesTheBlockAndLaterReportsArrive)
{
    int calls = 0;
    out.onAudioPlayed = [&](QObject*, const uint8_t* data, int32_t size) {
        played.emplace_back(data, data + size);
        addresses.push_back(data);
        if (++calls == 1)
            throw std::runtime_error("handler failed");
    };
    out.open();
    write(block(20, 1));
    write(block(20, 2));
    device.advance(100);
    // Dispatched directly so that the exception surfaces here, after the first report and before
    // the second.
    EXPECT_THROW(out.completions().dispatch(), std::runtime_error);
    EXPECT_EQ(played.size(), 1u);
    deliver();
    EXPECT_EQ(played.size(), 2u);
    write(block(20, 3)); // reuses the first block's buffer: it was released
    play(100);
    ASSERT_EQ(addresses.size(), 3u);
    EXPECT_TRUE(addresses[2] == addresses[0] || addresses[2] == addresses[1]);
}

TEST_F(OutputFailure, AFullDeviceQueueIsReportedAsNoResources)
{
    out.open();
    const auto a = block(2, 1);
    for (size_t i = 0; i < CompletionQueue::capacity; ++i)
        write(a);
    try {
        write(a);
        FAIL() << "the queue took more than its capacity";
    } catch (const AudioOutputError& e) {
        EXPECT_STREQ(e.what(), "Error playing buffer.\r\nThe system is unable to allocate resources.");
    }
    // One frame is 2 bytes, a whole block here, so one place in the queue comes free.
    play(1);
    EXPECT_NO_THROW(write(a));
}

} // namespace tactavo
