#include "audio/StreamTiming.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tactavo {

namespace {

using State = StreamTiming::State;
using Commands = StreamTiming::Commands;

// A stream at 48 kHz (48 frames a millisecond) and a server simulated around it: the
// test moves the clock, writes, and answers the stream's timing requests with what the
// server would say of a listener a device lead (30 ms, 1440 frames) behind its read
// index.
struct SimulatedStream {
    static constexpr uint32_t rate = 48000;
    static constexpr int64_t perMs = 48;
    static constexpr uint64_t leadUs = 30000;
    static constexpr int64_t leadFrames = 30 * perMs;

    // A stream made and started by its first write of `frames`, and the server's answer
    // to the request that start sends, with its read index at `read`.
    void startPlaying(int64_t frames, int64_t read = 0)
    {
        start(false, frames);
        answer(read);
        ASSERT_EQ(timing.state(), State::Playing);
    }
    // The same on PipeWire, the server's read index at 0 when it answers.
    void startPlayingOnPipeWire(int64_t frames)
    {
        start(true, frames);
        answerOnPipeWire(0);
        ASSERT_EQ(timing.state(), State::Playing);
    }
    void start(bool onPipeWire, int64_t frames)
    {
        timing.newStream(onPipeWire);
        EXPECT_EQ(write(frames), (Commands{.uncork = true, .requestTiming = true}));
        ask();
    }

    Commands write(int64_t frames)
    {
        const int64_t from = written;
        written += frames;
        return timing.wrote(from, written, now);
    }
    void ask() { timing.timingRequested(now); }
    void answer(int64_t read, bool playing = true)
    {
        const StreamTiming::Report report{.readFrames = read, .sinkUs = leadUs, .playing = playing};
        timing.answered(&report, now);
    }
    // PipeWire's answer of a null sink: no lead said, a sink configured for the 15 ms asked.
    void answerOnPipeWire(int64_t read, bool playing = true)
    {
        const StreamTiming::Report report{.readFrames = read, .configuredSinkUs = 15000, .playing = playing};
        timing.answered(&report, now);
    }
    void advanceMs(int64_t ms) { now += uint64_t(ms) * 1000; }
    std::optional<int64_t> played() const { return timing.played(written, now); }
    int64_t toWrite(int64_t requested = 20 * 48000) const { return timing.framesToWrite(written, requested, now); }

    StreamTiming timing{rate};
    uint64_t now = 5'000'000'000;
    int64_t written = 0;
};

class StreamTimingTest : public ::testing::Test, protected SimulatedStream {};

} // namespace

// Every caller's request and first write, from each state: what the server is told and
// where the stream goes.
TEST_F(StreamTimingTest, CorksAndUncorksAsThePauseAndTheFirstWriteAsk)
{
    const struct {
        const char* what;
        std::function<void(SimulatedStream&)> before;
        std::function<Commands(SimulatedStream&)> event;
        Commands sent;
        State after;
    } cases[] = {
        {"a first write starts a parked stream",
         [](auto&) {},
         [](auto& t) { return t.write(10); },
         {.uncork = true, .requestTiming = true},
         State::Starting},
        {"a pause of a parked stream sends nothing",
         [](auto&) {},
         [](auto& t) { return t.timing.pause(); },
         {},
         State::PausedParked},
        {"a first write after that leaves it corked",
         [](auto& t) { t.timing.pause(); },
         [](auto& t) { return t.write(10); },
         {},
         State::Paused},
        {"a restart before any write parks it again",
         [](auto& t) { t.timing.pause(); },
         [](auto& t) { return t.timing.restart(); },
         {},
         State::Parked},
        {"a restart once written lets it go",
         [](auto& t) { t.timing.pause(), t.write(10); },
         [](auto& t) { return t.timing.restart(); },
         {.uncork = true, .requestTiming = true},
         State::Starting},
        {"a pause of a playing stream corks it",
         [](auto& t) { t.startPlaying(10); },
         [](auto& t) { return t.timing.pause(); },
         {.cork = true},
         State::Paused},
        {"a restart of a running stream sends nothing",
         [](auto& t) { t.startPlaying(10); },
         [](auto& t) { return t.timing.restart(); },
         {},
         State::Playing},
        {"a reset corks a running stream and parks it",
         [](auto& t) { t.startPlaying(10); },
         [](auto& t) { return t.timing.reset(); },
         {.cork = true},
         State::Parked},
        {"a reset keeps the pause",
         [](auto& t) { t.startPlaying(10), t.timing.pause(); },
         [](auto& t) { return t.timing.reset(); },
         {},
         State::PausedParked},
        {"a suspend of a playing stream awaits the server's word",
         [](auto& t) { t.startPlaying(10); },
         [](auto& t) { return t.timing.suspended(); },
         {.requestTiming = true},
         State::Starting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedStream t;
        t.timing.newStream(false);
        c.before(t);
        EXPECT_EQ(c.event(t), c.sent);
        EXPECT_EQ(t.timing.state(), c.after);
        EXPECT_EQ(t.timing.startsCorked(), c.after != State::Starting && c.after != State::Playing);
    }
}

TEST_F(StreamTimingTest, ANewOpenOfAStreamPausedWhileParkedIsNotPaused)
{
    timing.newStream(false);
    timing.pause();
    timing.reopen();
    EXPECT_EQ(timing.state(), State::Parked);
    EXPECT_TRUE(write(10).uncork);
}

// The listener is the server's read index less the device's lead, moved on by the clock
// since the answer, and never past what was written.
TEST_F(StreamTimingTest, TheListenerFollowsTheLastReportByTheClock)
{
    startPlaying(48000, 2000);
    EXPECT_EQ(played(), 2000 - leadFrames);
    advanceMs(100);
    EXPECT_EQ(played(), 2000 - leadFrames + 100 * perMs);
    advanceMs(2000);
    EXPECT_EQ(played(), written);

    // A report that the server is not playing (a suspended sink) is not moved on.
    ask();
    answer(30000, false);
    advanceMs(100);
    EXPECT_EQ(played(), 30000 - leadFrames);
}

// After a start, an uncork or a suspend the last report is from before: only the answer
// to a request made since says where the listener is.
TEST_F(StreamTimingTest, AStartWaitsForTheAnswerToARequestMadeAfterIt)
{
    startPlaying(48000);
    ask(); // the periodic refresh, still unanswered
    EXPECT_TRUE(timing.pause().cork);
    advanceMs(500);
    EXPECT_EQ(timing.restart(), (Commands{.uncork = true, .requestTiming = true}));
    ask();
    EXPECT_EQ(played(), std::nullopt);
    EXPECT_FALSE(timing.canReport());
    answer(3000); // the refresh's answer, from before the uncork
    EXPECT_EQ(played(), std::nullopt);
    answer(3000);
    EXPECT_EQ(played(), 3000 - leadFrames);
    EXPECT_TRUE(timing.canReport());
}

TEST_F(StreamTimingTest, ADrainedStreamHasBeenHeardToItsEndOnceItsLeadHasPassed)
{
    startPlaying(4800, 4000);
    advanceMs(5);
    timing.underflow(written, now);
    EXPECT_EQ(timing.state(), State::Drained);
    EXPECT_TRUE(timing.canReport());
    EXPECT_EQ(played(), 4000 - leadFrames + 5 * perMs);
    // The block's end is awaited no later than the lead after the underflow.
    EXPECT_EQ(timing.untilHeardUs(written, *played(), now), leadUs + StreamTiming::reportMarginUs);
    advanceMs(30);
    EXPECT_EQ(played(), written);
}

// The window's thread stalls past what the server held: the server runs dry and says
// so, and the blocks written once the program runs again are heard only from the
// restart on. Until a report asked after the restart says where the listener is, nothing
// written since is heard, whatever the clock says the old report would give.
TEST_F(StreamTimingTest, AfterRunningDryNothingWrittenSinceIsHeardUntilAReportAfterTheRestart)
{
    startPlaying(48000, leadFrames);
    ask(); // the periodic refresh, answered only after the restart
    advanceMs(1500);
    timing.underflow(written, now);
    advanceMs(30);
    EXPECT_EQ(played(), 48000);
    EXPECT_EQ(write(48000), (Commands{.requestTiming = true}));
    EXPECT_EQ(timing.state(), State::Refilled);
    ask();
    answer(48000); // from before the restart
    advanceMs(200);
    EXPECT_EQ(played(), 48000);
    EXPECT_EQ(timing.untilHeardUs(60000, 48000, now), std::nullopt);
    EXPECT_LE(toWrite(), 1070 * perMs - 48000);

    advanceMs(2); // the server has taken 5 ms of the new frames when it answers
    answer(48000 + 5 * perMs);
    EXPECT_EQ(timing.state(), State::Playing);
    EXPECT_EQ(played(), 48000 + 5 * perMs - leadFrames);
    advanceMs(100);
    EXPECT_EQ(played(), 48000 + 105 * perMs - leadFrames);
}

// The whole program stopped: its first write once it runs again may come before the
// server's notice that it ran dry, which must not then count the new frames as heard.
TEST_F(StreamTimingTest, AWriteThatFindsTheServerDryByTheClockWaitsForTheServerLikeOneAfterItsNotice)
{
    startPlaying(48000, leadFrames);
    advanceMs(500);
    EXPECT_EQ(write(4800), Commands{});
    EXPECT_EQ(timing.state(), State::Playing);
    advanceMs(2000);
    EXPECT_EQ(write(48000), (Commands{.requestTiming = true}));
    EXPECT_EQ(timing.state(), State::Refilled);
    EXPECT_EQ(played(), 52800);
    timing.underflow(written, now);
    advanceMs(500);
    EXPECT_EQ(played(), 52800);
    ask();
    answer(52800);
    EXPECT_EQ(played(), 52800 - leadFrames);
}

// PipeWire's graph takes whole periods of 512 frames (10666 us, 511 frames once rounded
// down) and, running dry, keeps back the part of one left at the end, to play it only
// ahead of what comes next. The block that ends there is heard after the restart, however
// long ago the server said it ran dry: whether the program's next write comes before the
// answer that says what the server took (the whole program stopped), after it (the
// window's thread alone), or never, when the stream follows it with silence itself.
TEST(StreamTimingOnPipeWire, WhatTheServerKeepsBackWhenItRunsDryIsHeardOnlyAfterTheRestart)
{
    enum class Next { WrittenBeforeTheAnswer, WrittenAfterTheAnswer, Nothing };
    constexpr int64_t lead = 767; // one and a half periods: 15999 us
    for (const Next next : {Next::WrittenBeforeTheAnswer, Next::WrittenAfterTheAnswer, Next::Nothing}) {
        SCOPED_TRACE(int(next));
        SimulatedStream t;
        t.startPlayingOnPipeWire(48000);
        t.advanceMs(1500);
        EXPECT_EQ(t.timing.underflow(t.written, t.now), (Commands{.requestTiming = true}));
        t.ask();
        t.advanceMs(100);
        EXPECT_EQ(t.played(), 48000 - 511);
        EXPECT_EQ(t.timing.untilHeardUs(48000, *t.played(), t.now), std::nullopt);
        EXPECT_EQ(t.timing.silenceToFinish(), 0);
        const int64_t taken = 48000 - 300;
        if (next == Next::WrittenBeforeTheAnswer) {
            EXPECT_EQ(t.write(4800), (Commands{.requestTiming = true}));
            t.ask();
        }
        t.answerOnPipeWire(taken, false);
        t.advanceMs(100);
        EXPECT_EQ(t.played(), taken);
        EXPECT_EQ(t.timing.untilHeardUs(48000, *t.played(), t.now), std::nullopt);
        EXPECT_EQ(t.timing.silenceToFinish(), next == Next::WrittenAfterTheAnswer || next == Next::Nothing ? 1022 : 0);
        if (next == Next::WrittenAfterTheAnswer) {
            EXPECT_EQ(t.write(4800), (Commands{.requestTiming = true}));
            t.ask();
        } else if (next == Next::Nothing) {
            const int64_t from = t.written;
            t.written += t.timing.silenceToFinish();
            EXPECT_EQ(t.timing.wroteSilence(from, t.now), (Commands{.requestTiming = true}));
            t.ask();
        }
        EXPECT_EQ(t.timing.state(), State::Refilled);
        EXPECT_EQ(t.timing.silenceToFinish(), 0);
        t.advanceMs(100);
        EXPECT_EQ(t.played(), taken);

        t.advanceMs(2); // a period taken when it answers: the 300 frames kept back and 212 new
        t.answerOnPipeWire(taken + 512);
        EXPECT_EQ(t.timing.state(), State::Playing);
        EXPECT_EQ(t.played(), taken + 512 - lead);
        t.advanceMs(10);
        EXPECT_EQ(t.played(), taken + 512 - lead + 10 * SimulatedStream::perMs);
    }
}

// The silence the stream wrote runs dry in its turn: what the server keeps back then is
// silence, and nothing more is written.
TEST(StreamTimingOnPipeWire, WritesSilenceOnceForWhatTheServerKeptBack)
{
    SimulatedStream t;
    t.startPlayingOnPipeWire(48000);
    t.advanceMs(1100);
    t.timing.underflow(t.written, t.now);
    t.ask();
    t.answerOnPipeWire(48000 - 300, false);
    const int64_t from = t.written;
    t.written += t.timing.silenceToFinish();
    t.timing.wroteSilence(from, t.now);
    t.ask();
    t.answerOnPipeWire(48000 + 212);
    ASSERT_EQ(t.timing.state(), State::Playing);
    t.advanceMs(30);
    EXPECT_EQ(t.timing.underflow(t.written, t.now), (Commands{.requestTiming = true}));
    EXPECT_EQ(t.timing.silenceToFinish(), 0);
    t.ask();
    t.answerOnPipeWire(48000 + 212 + 512, false);
    EXPECT_EQ(t.timing.silenceToFinish(), 0);
    t.advanceMs(20);
    EXPECT_EQ(t.played(), 48000 + 724);
}

// The answer to the request the start notice sends comes just after a step of the graph:
// the listener is two periods (21332 us, 1024 frames to the frame) behind its read index,
// where one and a half are taken for any other answer. A later refresh, at some point of
// a period, places the listener only within half a period, and moves it only when it
// disagrees by a period or more.
TEST(StreamTimingOnPipeWire, AnAnswerJustAfterAStepPlacesTheListenerAndARefreshWithinAPeriodKeepsIt)
{
    constexpr int64_t perMs = SimulatedStream::perMs;
    SimulatedStream t;
    t.startPlayingOnPipeWire(96000);
    t.advanceMs(30);
    t.ask();
    t.timing.lastRequestFollowsAStep();
    t.answerOnPipeWire(1536);
    EXPECT_NEAR(double(*t.played()), 1536 - 1024, 1);
    t.advanceMs(100);
    EXPECT_NEAR(double(*t.played()), 1536 - 1024 + 100 * perMs, 1);

    t.ask(); // the refresh, 300 frames into a period
    t.answerOnPipeWire(1536 + 100 * perMs - 300);
    EXPECT_NEAR(double(*t.played()), 1536 - 1024 + 100 * perMs, 1);
    t.advanceMs(100);
    EXPECT_NEAR(double(*t.played()), 1536 - 1024 + 200 * perMs, 1);

    t.ask(); // a refresh a period and more away: the server's word wins
    t.answerOnPipeWire(1536 + 200 * perMs + 1200);
    EXPECT_NEAR(double(*t.played()), 1536 + 200 * perMs + 1200 - 768, 1);
}

// PulseAudio takes what it is given to the last frame: its notice that it ran dry asks
// nothing more.
TEST_F(StreamTimingTest, OnPulseAudioRunningDryAsksTheServerNothing)
{
    startPlaying(4800, 4000);
    EXPECT_EQ(timing.underflow(written, now), Commands{});
    EXPECT_EQ(timing.silenceToFinish(), 0);
}

// From a start until the server's first word the listener's place is not known: what
// the stream may write is the target less what it has written since the start.
TEST_F(StreamTimingTest, BeforeTheFirstReportWritesNoMoreThanTheTargetSinceTheStart)
{
    timing.newStream(false);
    EXPECT_EQ(toWrite(), 1070 * perMs);
    EXPECT_EQ(toWrite(1000), 1000);
    write(1000 * perMs);
    ask();
    advanceMs(20);
    EXPECT_EQ(toWrite(), 70 * perMs);
    write(70 * perMs);
    EXPECT_EQ(toWrite(), 0);

    // An uncork likewise: the server holds at most what was written since its last word.
    answer(leadFrames);
    advanceMs(200);
    timing.pause();
    timing.restart();
    ask();
    EXPECT_EQ(toWrite(), 0);
}

// A reset flushes the server, which moves its write index: nothing is written until the
// answer to the request sent after the flush, not an earlier one, says where it is.
TEST_F(StreamTimingTest, AfterAFlushNothingIsWrittenUntilTheServerSaysWhereItsWriteIndexIs)
{
    startPlaying(48000);
    ask();
    timing.reset();
    timing.flushed();
    ask();
    EXPECT_EQ(toWrite(), 0);
    EXPECT_FALSE(timing.writeIndexKnown());
    const StreamTiming::Report report{.readFrames = 0, .sinkUs = leadUs, .playing = true};
    EXPECT_FALSE(timing.answered(&report, now));
    EXPECT_TRUE(timing.answered(&report, now));
    EXPECT_TRUE(timing.writeIndexKnown());
    EXPECT_GT(toWrite(), 0);
}

// Playing, the server is kept between the low water (500 ms) and the target (1070 ms):
// nothing is written while it holds 510 ms or more, and the stream wakes when it is down
// to 500.
TEST_F(StreamTimingTest, KeepsTheServerBetweenItsLowWaterAndItsTarget)
{
    startPlaying(1070 * perMs, leadFrames); // the listener at 0
    EXPECT_EQ(toWrite(), 0);
    EXPECT_TRUE(timing.holdsEnough(written, now));
    EXPECT_EQ(timing.fillDueUs(written, now), 570000 + StreamTiming::reportMarginUs);
    advanceMs(565);
    EXPECT_EQ(toWrite(), 565 * perMs);
    EXPECT_FALSE(timing.holdsEnough(written, now));
    EXPECT_EQ(timing.fillDueUs(written, now), std::max<uint64_t>(1000, 5000) + StreamTiming::reportMarginUs);
    advanceMs(10);
    EXPECT_EQ(timing.fillDueUs(written, now), std::nullopt);
}

TEST_F(StreamTimingTest, TimesABlocksReportForItsEndPastTheMargin)
{
    startPlaying(48000, leadFrames);
    EXPECT_EQ(timing.untilHeardUs(4800, 0, now), 100000 + StreamTiming::reportMarginUs);
    EXPECT_EQ(timing.untilHeardUs(0, 10, now), StreamTiming::reportMarginUs);
}

TEST_F(StreamTimingTest, AsksTheServerWhereItIsEveryTwentySeconds)
{
    startPlaying(48000);
    advanceMs(19999);
    EXPECT_FALSE(timing.refreshDue(now));
    advanceMs(1);
    EXPECT_TRUE(timing.refreshDue(now));
}

// PulseAudio says its device's lead; PipeWire says nothing of a null sink, and the
// listener is taken one and a half graph periods behind the read index: the period the
// 15 ms asked gives (512 frames at 44.1 kHz), or half of what the sink was configured
// for when a longer quantum is forced on the graph.
TEST_F(StreamTimingTest, TakesTheDevicesLeadFromWhatTheServerSays)
{
    const struct {
        bool onPipeWire;
        uint64_t sinkUs;
        uint64_t configuredSinkUs;
        uint64_t lead;
    } cases[] = {
        {false, 25000, 40000, 25000},    {false, 0, 40000, 40000},
        {true, 12000, 40000, 12000},     {true, 0, 15000, 512 * 1000000 / 44100 * 3 / 2},
        {true, 0, 46400, 23200 * 3 / 2},
    };
    StreamTiming fresh(44100);
    EXPECT_EQ(fresh.deviceLeadUs(), 30000u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configuredSinkUs);
        StreamTiming t(44100);
        t.newStream(c.onPipeWire);
        const StreamTiming::Report report{.sinkUs = c.sinkUs, .configuredSinkUs = c.configuredSinkUs};
        t.answered(&report, 0);
        EXPECT_EQ(t.deviceLeadUs(), c.lead);
    }
    EXPECT_EQ(StreamTiming::askedLeadMs(false), 30u);
    EXPECT_EQ(StreamTiming::askedLeadMs(true), 15u);
}

} // namespace tactavo
