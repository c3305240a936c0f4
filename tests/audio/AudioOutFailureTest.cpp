/*
 * Makes chosen calls of the virtual wave device fail and checks both the message raised and the
 * state the output is left in. Most tests arm one failure, run the output method that reaches that
 * call, and then carry on using the same output, since a failure must neither lose track of queued
 * blocks nor prevent a later close. Played blocks arrive only once the device has advanced and its
 * reports are dispatched.
 */
#include "AudioConsts.h"
#include "EACMAudioOutError.h"
#include "OutputFixture.h"

#include <functional>

using Call = VirtualWaveOut::Call;

class AudioOutFailure : public OutputFixture {
protected:
    // Runs act with the device failing call with code; returns the message raised.
    std::string failing(Call call, MMRESULT code, const std::function<void()>& act)
    {
        device.FailNext(call, code);
        try {
            act();
        } catch (const EACMAudioOutError& e) {
            return e.what();
        }
        // This text equals none of the expected messages, so a call that wrongly succeeds fails
        // the comparison. Exceptions of other types pass through to the test.
        return "<no EACMAudioOutError>";
    }
};

TEST_F(AudioOutFailure, EveryDeviceCallReportsItsOperationAndTheCause)
{
    const auto a = block(20, 1);
    const auto writeA = [&] { write(a); };
    struct Case {
        Call call;
        const char* context;
        std::function<void()> prepare;
        std::function<void()> act;
    };
    // Each prepare brings the output just far enough for act to reach the failing call. Unprepare
    // appears twice because a header is released on two paths, by Close with a block still queued
    // and by dispatching the report of a played block. Reset and Close share one context, as both
    // belong to closing.
    const Case cases[] = {
        { Call::Open, AudioConsts::OpenOutput, [] {}, [&] { out.Open(); } },
        { Call::Prepare, AudioConsts::PrepareOutputHeader, [&] { out.Open(); }, writeA },
        { Call::Write, AudioConsts::PlayBuffer, [&] { out.Open(); }, writeA },
        { Call::Reset, AudioConsts::CloseOutput, [&] { out.Open(); }, [&] { out.Close(); } },
        { Call::Close, AudioConsts::CloseOutput, [&] { out.Open(); }, [&] { out.Close(); } },
        { Call::Unprepare, AudioConsts::UnprepareOutputHeader, [&] { out.Open(); write(a); }, [&] { out.Close(); } },
        { Call::Unprepare, AudioConsts::UnprepareOutputHeader, [&] { out.Open(); write(a); device.Advance(100); },
            [&] { out.NotifyWindow().Dispatch(); } },
        { Call::Pause, AudioConsts::PauseOutput, [&] { out.Open(); }, [&] { out.SetPaused(true); } },
        { Call::Restart, AudioConsts::RestartOutput, [&] { out.Open(); }, [&] { out.SetPaused(false); } },
    };
    for (const auto& c : cases) {
        c.prepare();
        EXPECT_EQ(failing(c.call, MMSYSERR_NOMEM, c.act),
            std::string(c.context) + "\r\nThe system is unable to allocate resources.")
            << c.context;
        // All cases share one output, so each must end closed with its reports delivered. Setting
        // the call back to no error first lets this Close succeed.
        device.FailNext(c.call, MMSYSERR_NOERROR);
        out.Close();
        deliver();
    }
}

TEST_F(AudioOutFailure, FailedOpenLeavesTheOutputInactiveWithoutAfterOpen)
{
    std::vector<std::string> events;
    out.BeforeOpen = [&](QObject*) { events.push_back("BeforeOpen"); };
    out.AfterOpen = [&](QObject*) { events.push_back("AfterOpen"); };
    // The open is reached through Loaded here, and the error comes out of it just as it does from
    // Open.
    EXPECT_EQ(failing(Call::Open, WAVERR_BADFORMAT, [&] { out.Loaded(); }),
        "Error opening audio device for output.\r\nThe selected audio format is not supported on this machine.");
    EXPECT_FALSE(out.Active());
    EXPECT_EQ(events, std::vector<std::string>{ "BeforeOpen" });
}

TEST_F(AudioOutFailure, FailedCloseStaysActiveAndCanBeRetried)
{
    out.Open();
    write(block(20, 1));
    failing(Call::Close, MMSYSERR_ERROR, [&] { out.Close(); });
    // Staying active is what lets the second Close reach the device again and finish the job.
    EXPECT_TRUE(out.Active());
    out.Close();
    EXPECT_FALSE(out.Active());
    EXPECT_FALSE(stream().open);
}

TEST_F(AudioOutFailure, FailedWriteKeepsEarlierBlocksQueuedAndTheNextCloseReleasesItsHeader)
{
    out.Open();
    write(block(20, 1));
    failing(Call::Prepare, MMSYSERR_ERROR, [&] { write(block(20, 2)); });
    EXPECT_EQ(queuedAtDevice(), 1u);
    play(100);
    EXPECT_EQ(played.size(), 1u);
    out.Close();  // unprepares the header the failed write took
    EXPECT_FALSE(out.Active());
}

// The pending blocks that did reach the device before a failure must not be sent a
// second time by the next write.
TEST_F(AudioOutFailure, FailureWhileSendingPendingBlocksNeverSendsABlockTwice)
{
    out.SetBufferCount(2);
    out.Open();
    const auto a = block(20, 1), b = block(20, 2), c = block(20, 3), d = block(20, 4);
    write(a);
    write(b);
    // The failure strikes after a has reached the device and before b has, which leaves one block
    // queued. The write of d then sends b and d without repeating a; c, whose write threw, is not
    // played at all.
    device.FailNext(Call::Write, MMSYSERR_ERROR, 1);
    EXPECT_THROW(write(c), EACMAudioOutError);
    EXPECT_EQ(queuedAtDevice(), 1u);
    write(d);
    play(1000);
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0], a);
    EXPECT_EQ(played[1], b);
    EXPECT_EQ(played[2], d);
}

// An exception from the handler leaves the report handling; the block still goes back
// to the pool and the reports after it still arrive.
TEST_F(AudioOutFailure, HandlerExceptionStillReleasesTheBlockAndLaterReportsArrive)
{
    int calls = 0;
    out.OnAudioPlayed = [&](QObject*, const uint8_t* data, int32_t size) {
        played.emplace_back(data, data + size);
        addresses.push_back(data);
        // Only the first report throws, and it does so after recording its block. The second
        // report is still waiting at that point and is fetched by deliver below.
        if (++calls == 1)
            throw std::runtime_error("handler failed");
    };
    out.Open();
    write(block(20, 1));
    write(block(20, 2));
    device.Advance(100);
    EXPECT_THROW(out.NotifyWindow().Dispatch(), std::runtime_error);
    EXPECT_EQ(played.size(), 1u);
    deliver();
    EXPECT_EQ(played.size(), 2u);
    write(block(20, 3));  // reuses the first block's buffer: it was released
    play(100);
    ASSERT_EQ(addresses.size(), 3u);
    EXPECT_TRUE(addresses[2] == addresses[0] || addresses[2] == addresses[1]);
}

TEST_F(AudioOutFailure, AFullDeviceQueueIsReportedAsNoResources)
{
    out.Open();
    const auto a = block(2, 1);
    // The device is not advanced in this loop, so no slot is freed and the next write finds the
    // queue full. Playing on afterwards frees room, which shows that the refusal is not lasting.
    for (size_t i = 0; i < CompletionQueue::Capacity; ++i)
        write(a);
    try {
        write(a);
        FAIL() << "the queue took more than its capacity";
    } catch (const EACMAudioOutError& e) {
        EXPECT_STREQ(e.what(), "Error playing buffer.\r\nThe system is unable to allocate resources.");
    }
    play(1);
    EXPECT_NO_THROW(write(a));
}
