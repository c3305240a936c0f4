/*
 * Runs the tempo trainer's exercises on a simulated clock and reads the tempo at chosen moments.
 * An exercise moves by one BPM a tick from a start tempo to a peak and on to a final tempo, with
 * half the minutes for each ramp. setTrainer() enters the values, start() makes the trainer take
 * them and resets the clock, and runUntil() fires the ticks that fall due. It does not advance the
 * virtual device, so a test that needs audio played must do that itself.
 */
#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The trainer with its timer driven by a simulated clock: each tick comes one interval
// after the previous one, or after the moment the interval was last changed.
class Trainer : public ::testing::Test {
protected:
    Trainer()
    {
        metronome.switchOn();
        metronome.setMode(Mode::Auto);
    }

    void setTrainer(uint32_t t1, uint32_t t2, uint32_t t3, uint32_t minutes)
    {
        metronome.setTrainerValue(TrainerValue::StartTempo, t1);
        metronome.setTrainerValue(TrainerValue::PeakTempo, t2);
        metronome.setTrainerValue(TrainerValue::FinalTempo, t3);
        metronome.setTrainerValue(TrainerValue::Minutes, minutes);
    }

    void start()
    {
        metronome.startTrainer();
        now = 0;
        armedAt = 0;
    }

    // Moves the clock to `until` milliseconds after the start, ticking on the way.
    void runUntil(int64_t until)
    {
        const Timer& timer = rampTimer();
        // The timer is read again on each pass because a tick may stop it or change its interval.
        // An interval of 0 would loop forever, as armedAt would not move. A tick due exactly at
        // the end still fires.
        while (timer.enabled() && timer.interval() > 0 && armedAt + timer.interval() <= until) {
            now = armedAt + timer.interval();
            timer.tick();
            // A new interval set inside the tick counts from that tick; so does a periodic repeat.
            armedAt = now;
        }
        now = until;
    }

    const Timer& rampTimer() const { return metronome.trainer().rampTimer(); }

    VirtualDevice device;
    Metronome metronome{device};
    const Settings& settings = metronome.settings();
    int64_t now = 0;
    // When the running interval began; it carries over from one runUntil() call to the next.
    int64_t armedAt = 0;
};

TEST_F(Trainer, RampIntervalsRoundHalfToEven)
{
    // A ramp gets minutes * 30000 ms divided by its tempo difference: 60 to 120 in 5 minutes is
    // 150000 / 60 = 2500, and 100 to 196 in one minute is 312.5, which goes to 312. A flat first
    // ramp waits its whole half as one interval; a flat second one gets 0.
    const struct {
        uint32_t t1, t2, t3, minutes;
        int32_t interval1, interval2, dir1, dir2;
    } cases[] = {
        {60, 120, 100, 5, 2500, 7500, 1, -1}, {90, 90, 90, 2, 60000, 0, 0, 0},      {40, 320, 320, 1, 107, 0, 1, 0},
        {100, 196, 100, 1, 312, 312, 1, -1},  {120, 80, 120, 3, 2250, 2250, -1, 1},
    };
    for (const auto& c : cases) {
        const TrainerRamps ramps = computeTrainerRamps(
            {int32_t(c.t1), int32_t(c.t2), int32_t(c.t3), int32_t(c.minutes)});
        EXPECT_EQ(ramps.interval1, c.interval1) << c.t1 << "/" << c.t2;
        EXPECT_EQ(ramps.interval2, c.interval2) << c.t2 << "/" << c.t3;
        EXPECT_EQ(ramps.direction1, c.dir1);
        EXPECT_EQ(ramps.direction2, c.dir2);
    }
}

TEST_F(Trainer, DefaultExerciseRampsUpThenDownAndHolds)
{
    start();
    EXPECT_EQ(settings.tempo, 60);
    EXPECT_TRUE(metronome.beatPlaying());
    runUntil(2499);
    EXPECT_EQ(settings.tempo, 60);
    runUntil(2500);
    EXPECT_EQ(settings.tempo, 61);
    // 60 steps of 2500 ms end here, and the first step down comes one new interval of 7500 ms
    // later.
    runUntil(150000);
    EXPECT_EQ(settings.tempo, 120);
    EXPECT_FALSE(metronome.trainer().onFirstRamp());
    runUntil(157499);
    EXPECT_EQ(settings.tempo, 120);
    runUntil(157500);
    EXPECT_EQ(settings.tempo, 119);
    runUntil(300000);
    EXPECT_EQ(settings.tempo, 100);
    EXPECT_FALSE(rampTimer().enabled());
    runUntil(900000);
    EXPECT_EQ(settings.tempo, 100);
    EXPECT_TRUE(metronome.beatPlaying()); // clicks go on at the final tempo
}

TEST_F(Trainer, FlatExercisesStopTheTimerWhereTheyEnd)
{
    setTrainer(90, 90, 90, 2);
    start();
    runUntil(59999);
    EXPECT_TRUE(rampTimer().enabled());
    runUntil(60000);
    EXPECT_FALSE(rampTimer().enabled());
    EXPECT_EQ(settings.tempo, 90);

    setTrainer(100, 140, 140, 1);
    start();
    // 40 steps of 750 ms reach the peak at half time, and with no second ramp the timer stops
    // there.
    runUntil(30000);
    EXPECT_EQ(settings.tempo, 140);
    EXPECT_FALSE(rampTimer().enabled());
}

TEST_F(Trainer, FallingThenRisingRamp)
{
    setTrainer(120, 80, 120, 3);
    start();
    runUntil(2250);
    EXPECT_EQ(settings.tempo, 119);
    // 40 steps of 2250 ms reach the turn, so the next tick has to give 81, not 79.
    runUntil(90000);
    EXPECT_EQ(settings.tempo, 80);
    runUntil(92250);
    EXPECT_EQ(settings.tempo, 81);
    runUntil(180000);
    EXPECT_EQ(settings.tempo, 120);
    EXPECT_FALSE(rampTimer().enabled());
}

TEST_F(Trainer, PrimingQueuesThreeToSixBlocksAtTheStartTempo)
{
    const struct {
        int meter;
        size_t blocks;
    } cases[] = {{1, 3}, {2, 6}, {3, 5}, {4, 4}, {7, 4}};
    for (const auto& c : cases) {
        // Each start follows the last without a stop, and the exact count shows that no older
        // blocks remain in the queue.
        metronome.setMeter(c.meter);
        start();
        EXPECT_EQ(device.streams().back()->queue.size(), c.blocks) << "meter " << c.meter;
        for (const auto& block : device.streams().back()->queue)
            EXPECT_EQ(block.header->size, uint32_t(beatBytesForTempo(60)));
    }
}

TEST_F(Trainer, EachBlockFollowsTheTempoOfItsMoment)
{
    setTrainer(40, 320, 320, 1);
    start();
    runUntil(107 * 40); // 40 steps up
    EXPECT_EQ(settings.tempo, 80);
    // The queued blocks were made at 40 BPM. 132300 bytes are 66150 samples, so this plays one
    // block to its end, and the block added behind the others must have the length for 80.
    device.advance(uint32_t(beatBytesForTempo(40) / 2));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(device.streams().back()->queue.back().header->size, uint32_t(beatBytesForTempo(80)));
}

TEST_F(Trainer, AModeRestartStopsTheExercise)
{
    start();
    runUntil(5000);
    // The ticks at 2500 and 5000 have raised 60 to 62, and the restart keeps that tempo.
    metronome.restartMode();
    EXPECT_FALSE(rampTimer().enabled());
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_EQ(settings.tempo, 62);
}

} // namespace
} // namespace tactavo
