#include "Metronome.h"
#include "VirtualWaveOut.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The metronome on the virtual device: nothing plays until the test moves the clock,
// and reports arrive only when the test lets the event loop run.
class Scheduler : public ::testing::Test {
protected:
    Scheduler()
    {
        setWaveOutDriver(&device);
        metronome.Loaded();
        metronome.FormCreate();
    }
    ~Scheduler() override { setWaveOutDriver(nullptr); }

    static void deliver()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    VirtualWaveOut::Stream& stream() { return *device.Streams().back(); }

    // The blocks queued at the device now, as A (accent) and B (plain).
    std::string queuedPattern()
    {
        const std::span<const char> accent = metronome.sounds.accentBlock();
        std::string pattern;
        for (const auto& block : stream().queue) {
            EXPECT_EQ(block.header->dwBufferLength, uint32_t(state.BeatBytes));
            const bool isAccent = std::equal(accent.begin(), accent.end(),
                                             reinterpret_cast<const char*>(block.header->lpData));
            pattern += isAccent ? 'A' : 'B';
        }
        return pattern;
    }

    // Plays exactly the block at the head of the queue and hands its report over.
    void playOneBlock()
    {
        device.Advance(uint32_t(state.BeatBytes / 2));
        deliver();
    }

    void start(int meter)
    {
        state.Meter = meter;
        panel.VrSwitch1.setOffset(1);
    }

    VirtualWaveOut device;
    Metronome metronome;
    EngineState& state = metronome.state;
    FrontPanel& panel = metronome.panel;
};

TEST_F(Scheduler, StartPrimesTheQueueByMeter)
{
    const struct { int meter; const char* blocks; int positionAfter; } cases[] = {
        {1, "BBBBB", 0}, {2, "ABABABABAB", 1}, {3, "ABBABBAB", 3}, {4, "ABBBABB", 4},
        {5, "ABBBBAB", 3}, {6, "ABBBBB", 1}, {7, "ABBBBB", 7},
    };
    for (const auto& c : cases) {
        panel.VrSwitch1.setOffset(0);
        state.Tuplet = 3;   // the accent and plain blocks must differ even when mixed
        start(c.meter);
        EXPECT_TRUE(metronome.kaAudioOut1.Active());
        EXPECT_EQ(queuedPattern(), c.blocks) << "meter " << c.meter;
        EXPECT_EQ(state.BeatPosition, c.positionAfter) << "meter " << c.meter;
    }
}

TEST_F(Scheduler, EachPlayedBlockQueuesTheNextOfTheMeasureAndMovesTheIndicators)
{
    start(4);
    EXPECT_EQ(panel.VrBitmapImage1.frame(), 1);
    EXPECT_TRUE(panel.VrBitmapImage2.visible());
    EXPECT_TRUE(panel.VrBitmapImage5.visible());
    EXPECT_EQ(panel.VrBitmapImage5.frame(), 0);
    EXPECT_EQ(metronome.beatDigit.segments(), BeatDigit::digitPattern(1));

    const struct { int beatFrame; int pendulum; const char* queue; } steps[] = {
        {1, 1, "BBBABBB"}, {2, 0, "BBABBBA"}, {3, 1, "BABBBAB"}, {0, 0, "ABBBABB"},
        {1, 1, "BBBABBB"}, {2, 0, "BBABBBA"},
    };
    for (const auto& s : steps) {
        playOneBlock();
        EXPECT_EQ(panel.VrBitmapImage5.frame(), s.beatFrame);
        EXPECT_EQ(metronome.beatDigit.segments(), BeatDigit::digitPattern(uint8_t(s.beatFrame + 1)));
        EXPECT_EQ(panel.VrBitmapImage2.frame(), s.pendulum);
        // The queue keeps its length and slides along the measure: an accent every fourth block.
        EXPECT_EQ(queuedPattern(), s.queue);
    }
}

TEST_F(Scheduler, OneBeatPerMeasureSwingsTheBigDigitAndHidesTheBeatNumber)
{
    start(1);
    EXPECT_FALSE(panel.VrBitmapImage5.visible());
    EXPECT_EQ(metronome.beatDigit.segments(), BeatDigit::seg4);
    const uint8_t swing[] = {BeatDigit::seg5, BeatDigit::seg4, BeatDigit::seg5, BeatDigit::seg4};
    for (const uint8_t lit : swing) {
        playOneBlock();
        EXPECT_EQ(metronome.beatDigit.segments(), lit);
        EXPECT_EQ(queuedPattern(), "BBBBB");
        EXPECT_EQ(panel.VrBitmapImage5.frame(), 0);
    }
}

TEST_F(Scheduler, StopDiscardsTheQueueAndItsLateReportsChangeNothing)
{
    start(4);
    playOneBlock();
    device.Advance(1000);               // part of the next block has played
    panel.VrSwitch1.setOffset(0);
    EXPECT_FALSE(metronome.kaAudioOut1.Active());
    EXPECT_FALSE(panel.VrBitmapImage2.visible());
    EXPECT_EQ(metronome.beatDigit.segments(), 0);
    const size_t playedAtStop = stream().played.size();
    deliver();
    device.Advance(100000);
    deliver();
    EXPECT_EQ(stream().played.size(), playedAtStop);
    EXPECT_EQ(panel.VrBitmapImage5.frame(), 1);   // nothing moved after the stop

    // A new start begins the measure again with only its own blocks.
    start(4);
    EXPECT_EQ(queuedPattern(), "ABBBABB");
    EXPECT_EQ(panel.VrBitmapImage5.frame(), 0);
    playOneBlock();
    EXPECT_EQ(panel.VrBitmapImage5.frame(), 1);
}

TEST_F(Scheduler, RestartingAtAnotherTempoQueuesBlocksOfTheNewLength)
{
    start(2);
    panel.VrCounter1.setValue(41);
    metronome.kaAudioOut1.Open();
    metronome.VrSwitch1Change();
    EXPECT_EQ(queuedPattern(), "ABABABABAB");   // also checks every length is 129073
    EXPECT_EQ(state.BeatBytes, 129073);
    EXPECT_EQ(panel.VrBitmapImage5.frame(), 0);
}

TEST_F(Scheduler, AutoShowsTheTrainerCountersAndStaysSilent)
{
    start(3);
    panel.VrSwitch1.setOffset(2);
    EXPECT_FALSE(metronome.kaAudioOut1.Active());
    EXPECT_FALSE(panel.VrBitmapImage6.visible());
    for (const Counter* c : {&panel.VrCounter2, &panel.VrCounter3, &panel.VrCounter4, &panel.VrCounter5})
        EXPECT_TRUE(c->visible());
    EXPECT_EQ(panel.VrBitmapImage1.frame(), 2);
    panel.VrSwitch1.setOffset(0);
    EXPECT_TRUE(panel.VrBitmapImage6.visible());
    EXPECT_FALSE(panel.VrCounter2.visible());
}

TEST_F(Scheduler, A440LoopsTheToneWithTheBeatOutputClosed)
{
    start(2);
    panel.VrSwitch1.setOffset(3);
    EXPECT_FALSE(metronome.kaAudioOut1.Active());
    EXPECT_TRUE(metronome.PlayerWave1.playing());
    EXPECT_EQ(panel.VrBitmapImage2.frame(), 2);
    EXPECT_TRUE(panel.VrBitmapImage2.visible());
    EXPECT_EQ(panel.VrBitmapImage1.frame(), 3);
    panel.VrSwitch1.setOffset(0);
    EXPECT_FALSE(metronome.PlayerWave1.playing());
}

TEST_F(Scheduler, RunningTheHandlerAgainInStopChangesNothingAudible)
{
    panel.VrSwitch1.setOffset(0);
    metronome.VrSwitch1Change();
    EXPECT_FALSE(metronome.kaAudioOut1.Active());
    EXPECT_FALSE(metronome.PlayerWave1.playing());
}

} // namespace
