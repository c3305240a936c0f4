/*
 * Checks how the beat is queued at the output device and how the panel follows it. Starting fills
 * the queue with blocks; when the virtual clock has played one, its report comes through the Qt
 * event loop, a further block is queued and the indicators move. The tests therefore advance the
 * device first and then let events run, and read the queue as a string of accents and plain beats.
 * Stop, restart, Auto and A440 are checked against the same queue, output and panel.
 */
#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tactavo {
namespace {

// The metronome on the virtual device: nothing plays until the test moves the clock,
// and reports arrive only when the test lets the event loop run.
class Scheduler : public ::testing::Test {
protected:
    Scheduler() { metronome.switchOn(); }

    // The second pass handles events that were posted while the first one ran.
    static void deliver()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The stream opened last, so after a restart it is the new one. A beat must have been started
    // before, as the list may otherwise be empty.
    VirtualDevice::Stream& stream() { return *device.streams().back(); }

    // The blocks queued at the device now, as A (accent) and B (plain).
    std::string queuedPattern()
    {
        const std::span<const char> accent = metronome.sounds().accentBlock();
        std::string pattern;
        for (const auto& block : stream().queue) {
            EXPECT_EQ(block.header->size, uint32_t(settings.beatBytes));
            // A block counts as an accent if it begins with the bytes of the current accent block,
            // so the pattern has meaning only while the two kinds of block differ. The size check
            // above comes first because the comparison reads the accent's full length from the
            // block.
            const bool isAccent = std::equal(accent.begin(), accent.end(),
                                             reinterpret_cast<const char*>(block.header->data));
            pattern += isAccent ? 'A' : 'B';
        }
        return pattern;
    }

    // Plays exactly the block at the head of the queue and hands its report over.
    void playOneBlock()
    {
        // The device clock counts steps of two bytes, so the 52920 bytes of a block at tempo 100
        // take 26460 steps. An odd block length would be rounded down here and leave the block
        // unfinished.
        device.advance(uint32_t(settings.beatBytes / 2));
        deliver();
    }

    void start(int meter)
    {
        // The meter is set first, so that the queue is filled for it from its first block.
        metronome.setMeter(meter);
        metronome.setMode(Mode::Start);
    }

    VirtualDevice device;
    Metronome metronome{device};
    const Settings& settings = metronome.settings();
    const FrontPanel& panel = metronome.panel();
};

TEST_F(Scheduler, StartPrimesTheQueueByMeter)
{
    // The position after filling is that of the next block to queue, counted from 1. Meter 3 gets
    // 8 blocks, two full measures and two beats, so the third beat is next; meter 6 gets exactly
    // one measure and is back at 1. With one beat per measure it stays 0 and no block is an
    // accent.
    const struct {
        int meter;
        const char* blocks;
        int positionAfter;
    } cases[] = {
        {1, "BBBBB", 0},   {2, "ABABABABAB", 1}, {3, "ABBABBAB", 3}, {4, "ABBBABB", 4},
        {5, "ABBBBAB", 3}, {6, "ABBBBB", 1},     {7, "ABBBBB", 7},
    };
    for (const auto& c : cases) {
        metronome.setMode(Mode::Stop);
        metronome.setTuplet(3); // the accent and plain blocks must differ even when mixed
        start(c.meter);
        EXPECT_TRUE(metronome.beatPlaying());
        EXPECT_EQ(queuedPattern(), c.blocks) << "meter " << c.meter;
        EXPECT_EQ(metronome.scheduler().beatPosition(), c.positionAfter) << "meter " << c.meter;
    }
}

TEST_F(Scheduler, EachPlayedBlockQueuesTheNextOfTheMeasureAndMovesTheIndicators)
{
    start(4);
    EXPECT_EQ(panel.switchPicture.frame(), 1);
    EXPECT_TRUE(panel.pendulum.visible());
    EXPECT_TRUE(panel.beatNumber.visible());
    EXPECT_EQ(panel.beatNumber.frame(), 0);
    EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::digitPattern(1));

    // Frames count from 0 but the digit from 1, hence the + 1 below. The pendulum changes sides on
    // each block, while the beat returns to 0 after the fourth.
    const struct {
        int beatFrame;
        int pendulum;
        const char* queue;
    } steps[] = {
        {1, 1, "BBBABBB"}, {2, 0, "BBABBBA"}, {3, 1, "BABBBAB"},
        {0, 0, "ABBBABB"}, {1, 1, "BBBABBB"}, {2, 0, "BBABBBA"},
    };
    for (const auto& s : steps) {
        playOneBlock();
        EXPECT_EQ(panel.beatNumber.frame(), s.beatFrame);
        EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::digitPattern(uint8_t(s.beatFrame + 1)));
        EXPECT_EQ(panel.pendulum.frame(), s.pendulum);
        // The queue keeps its length and slides along the measure: an accent every fourth block.
        EXPECT_EQ(queuedPattern(), s.queue);
    }
}

TEST_F(Scheduler, OneBeatPerMeasureSwingsTheBigDigitAndHidesTheBeatNumber)
{
    start(1);
    EXPECT_FALSE(panel.beatNumber.visible());
    EXPECT_EQ(metronome.beatDigit().segments(), BeatDigit::upperLeft);
    const uint8_t swing[] = {BeatDigit::upperRight, BeatDigit::upperLeft, BeatDigit::upperRight, BeatDigit::upperLeft};
    for (const uint8_t lit : swing) {
        playOneBlock();
        EXPECT_EQ(metronome.beatDigit().segments(), lit);
        EXPECT_EQ(queuedPattern(), "BBBBB");
        EXPECT_EQ(panel.beatNumber.frame(), 0);
    }
}

TEST_F(Scheduler, StopDiscardsTheQueueAndItsLateReportsChangeNothing)
{
    start(4);
    playOneBlock();
    device.advance(1000); // part of the next block has played
    metronome.setMode(Mode::Stop);
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_FALSE(panel.pendulum.visible());
    EXPECT_EQ(metronome.beatDigit().segments(), 0);
    const size_t playedAtStop = stream().played.size();
    deliver();
    // Long enough for more than three blocks of 26460 steps, so anything left in the queue would
    // have been played and counted.
    device.advance(100000);
    deliver();
    EXPECT_EQ(stream().played.size(), playedAtStop);
    EXPECT_EQ(panel.beatNumber.frame(), 1); // nothing moved after the stop

    // A new start begins the measure again with only its own blocks.
    start(4);
    EXPECT_EQ(queuedPattern(), "ABBBABB");
    EXPECT_EQ(panel.beatNumber.frame(), 0);
    playOneBlock();
    EXPECT_EQ(panel.beatNumber.frame(), 1);
}

TEST_F(Scheduler, RestartingAtAnotherTempoQueuesBlocksOfTheNewLength)
{
    start(2);
    metronome.setTempo(41);
    metronome.restartMode();
    // queuedPattern() compares each block with the live settings, so the next check, which pins
    // that length, completes the proof.
    EXPECT_EQ(queuedPattern(), "ABABABABAB"); // also checks every length is 129073
    EXPECT_EQ(settings.beatBytes, 129073);
    EXPECT_EQ(panel.beatNumber.frame(), 0);
}

TEST_F(Scheduler, AutoShowsTheTrainerCountersAndStaysSilent)
{
    // Starting from a playing beat shows that entering Auto is what silences it.
    start(3);
    metronome.setMode(Mode::Auto);
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_FALSE(panel.soundSetName.visible());
    for (const Counter* c : {&panel.trainerStartCounter, &panel.trainerPeakCounter, &panel.trainerFinalCounter,
                             &panel.trainerMinutesCounter})
        EXPECT_TRUE(c->visible());
    EXPECT_EQ(panel.switchPicture.frame(), 2);
    metronome.setMode(Mode::Stop);
    EXPECT_TRUE(panel.soundSetName.visible());
    EXPECT_FALSE(panel.trainerStartCounter.visible());
}

TEST_F(Scheduler, A440LoopsTheToneWithTheBeatOutputClosed)
{
    start(2);
    metronome.setMode(Mode::A440);
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_TRUE(metronome.tonePlaying());
    EXPECT_EQ(panel.pendulum.frame(), 2);
    EXPECT_TRUE(panel.pendulum.visible());
    EXPECT_EQ(panel.switchPicture.frame(), 3);
    metronome.setMode(Mode::Stop);
    EXPECT_FALSE(metronome.tonePlaying());
}

TEST_F(Scheduler, ApplyingTheModeAgainInStopChangesNothingAudible)
{
    metronome.setMode(Mode::Stop);
    // Applying Stop a second time must open neither the beat nor the tone.
    metronome.applyMode();
    EXPECT_FALSE(metronome.beatPlaying());
    EXPECT_FALSE(metronome.tonePlaying());
}

} // namespace
} // namespace tactavo
