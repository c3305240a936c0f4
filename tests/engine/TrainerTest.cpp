#include "Metronome.h"
#include "VirtualWaveOut.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The trainer with its timer driven by a simulated clock: each tick comes one interval
// after the previous one, or after the moment the interval was last changed.
class Trainer : public ::testing::Test {
protected:
    Trainer()
    {
        setWaveOutDriver(&device);
        metronome.Loaded();
        metronome.FormCreate();
        panel.VrSwitch1.setOffset(2);
    }
    ~Trainer() override { setWaveOutDriver(nullptr); }

    void setTrainer(uint32_t t1, uint32_t t2, uint32_t t3, uint32_t minutes)
    {
        panel.VrCounter2.setValue(t1);
        panel.VrCounter3.setValue(t2);
        panel.VrCounter4.setValue(t3);
        panel.VrCounter5.setValue(minutes);
    }

    void start()
    {
        metronome.Button1Click();
        now = 0;
        armedAt = 0;
    }

    // Moves the clock to `until` milliseconds after the start, ticking on the way.
    void runUntil(int64_t until)
    {
        Timer& timer = metronome.Timer3;
        while (timer.Enabled() && timer.Interval() > 0 && armedAt + timer.Interval() <= until) {
            now = armedAt + timer.Interval();
            timer.tick();
            // A new interval set inside the tick counts from that tick; so does a periodic repeat.
            armedAt = now;
        }
        now = until;
    }

    VirtualWaveOut device;
    Metronome metronome;
    EngineState& state = metronome.state;
    FrontPanel& panel = metronome.panel;
    int64_t now = 0;
    int64_t armedAt = 0;
};

TEST_F(Trainer, RampIntervalsRoundHalfToEven)
{
    const struct { uint32_t t1, t2, t3, minutes; int32_t interval1, interval2, dir1, dir2; } cases[] = {
        {60, 120, 100, 5, 2500, 7500, 1, -1},
        {90, 90, 90, 2, 60000, 0, 0, 0},
        {40, 320, 320, 1, 107, 0, 1, 0},
        {100, 196, 100, 1, 312, 312, 1, -1},
        {120, 80, 120, 3, 2250, 2250, -1, 1},
    };
    for (const auto& c : cases) {
        setTrainer(c.t1, c.t2, c.t3, c.minutes);
        metronome.podesiauto();
        EXPECT_EQ(state.RampInterval1, c.interval1) << c.t1 << "/" << c.t2;
        EXPECT_EQ(state.RampInterval2, c.interval2) << c.t2 << "/" << c.t3;
        EXPECT_EQ(state.RampDirection1, c.dir1);
        EXPECT_EQ(state.RampDirection2, c.dir2);
    }
}

TEST_F(Trainer, DefaultExerciseRampsUpThenDownAndHolds)
{
    start();
    EXPECT_EQ(state.Tempo, 60);
    EXPECT_TRUE(metronome.kaAudioOut1.Active());
    runUntil(2499);
    EXPECT_EQ(state.Tempo, 60);
    runUntil(2500);
    EXPECT_EQ(state.Tempo, 61);
    runUntil(150000);
    EXPECT_EQ(state.Tempo, 120);
    EXPECT_FALSE(state.RampPhase);
    runUntil(157499);
    EXPECT_EQ(state.Tempo, 120);
    runUntil(157500);
    EXPECT_EQ(state.Tempo, 119);
    runUntil(300000);
    EXPECT_EQ(state.Tempo, 100);
    EXPECT_FALSE(metronome.Timer3.Enabled());
    runUntil(900000);
    EXPECT_EQ(state.Tempo, 100);
    EXPECT_TRUE(metronome.kaAudioOut1.Active());   // clicks go on at the final tempo
}

TEST_F(Trainer, FlatExercisesStopTheTimerWhereTheyEnd)
{
    setTrainer(90, 90, 90, 2);
    start();
    runUntil(59999);
    EXPECT_TRUE(metronome.Timer3.Enabled());
    runUntil(60000);
    EXPECT_FALSE(metronome.Timer3.Enabled());
    EXPECT_EQ(state.Tempo, 90);

    setTrainer(100, 140, 140, 1);
    start();
    runUntil(30000);
    EXPECT_EQ(state.Tempo, 140);
    EXPECT_FALSE(metronome.Timer3.Enabled());
}

TEST_F(Trainer, FallingThenRisingRamp)
{
    setTrainer(120, 80, 120, 3);
    start();
    runUntil(2250);
    EXPECT_EQ(state.Tempo, 119);
    runUntil(90000);
    EXPECT_EQ(state.Tempo, 80);
    runUntil(92250);
    EXPECT_EQ(state.Tempo, 81);
    runUntil(180000);
    EXPECT_EQ(state.Tempo, 120);
    EXPECT_FALSE(metronome.Timer3.Enabled());
}

TEST_F(Trainer, PrimingQueuesThreeToSixBlocksAtTheStartTempo)
{
    const struct { int meter; size_t blocks; } cases[] = {{1, 3}, {2, 6}, {3, 5}, {4, 4}, {7, 4}};
    for (const auto& c : cases) {
        state.Meter = c.meter;
        start();
        EXPECT_EQ(device.Streams().back()->queue.size(), c.blocks) << "meter " << c.meter;
        for (const auto& block : device.Streams().back()->queue)
            EXPECT_EQ(block.header->dwBufferLength, uint32_t(beatBytesForTempo(60)));
    }
}

TEST_F(Trainer, EachBlockFollowsTheTempoOfItsMoment)
{
    setTrainer(40, 320, 320, 1);
    start();
    runUntil(107 * 40);   // 40 steps up
    EXPECT_EQ(state.Tempo, 80);
    device.Advance(uint32_t(beatBytesForTempo(40) / 2));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(device.Streams().back()->queue.back().header->dwBufferLength, uint32_t(beatBytesForTempo(80)));
}

TEST_F(Trainer, AModeRestartStopsTheExercise)
{
    start();
    runUntil(5000);
    metronome.kaAudioOut1.Open();
    metronome.VrSwitch1Change();
    EXPECT_FALSE(metronome.Timer3.Enabled());
    EXPECT_FALSE(metronome.kaAudioOut1.Active());
    EXPECT_EQ(state.Tempo, 62);
}

} // namespace
