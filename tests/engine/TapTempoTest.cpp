#include "Metronome.h"
#include "VirtualWaveOut.h"

#include <gtest/gtest.h>

namespace {

// Taps at exact moments on a counter of microsecond ticks.
class TapTempo : public ::testing::Test {
protected:
    TapTempo()
    {
        setWaveOutDriver(&device);
        metronome.Loaded();
        metronome.FormCreate();
        metronome.state.TapTempos.clear();
        metronome.performanceCounter.frequency = 1'000'000;
        metronome.performanceCounter.now = [this] { return clock; };
        clock = 3'600'000'000;   // an hour after the counter's origin
    }
    ~TapTempo() override { setWaveOutDriver(nullptr); }

    // Taps after each interval, in microseconds.
    void tapEvery(std::initializer_list<int64_t> intervals)
    {
        for (const int64_t interval : intervals) {
            clock += interval;
            metronome.tap();
        }
    }

    VirtualWaveOut device;
    Metronome metronome;
    EngineState& state = metronome.state;
    int64_t clock = 0;
};

TEST_F(TapTempo, SequencesSetTheRoundedMeanOfTheirIntervals)
{
    const struct { std::vector<int64_t> intervals; int32_t tempo; } cases[] = {
        {{5'000'000, 500'000}, 120},
        {{5'000'000, 500'000, 510'000, 490'000}, 120},       // 120, 118, 122
        {{5'000'000, 500'000, 600'000}, 110},                // 1.2 apart: kept, mean of 120 and 100
        {{5'000'000, 2'000'000, 2'000'000}, 40},             // 30 clamps to 40
        {{5'000'000, 150'000, 150'000}, 320},                // 400 clamps to 320
        {{5'000'000, 500'000, 498'000}, 120},                // 120 and 120.48 -> 120, 120 -> mean 120
        {{5'000'000, 960'000}, 62},                          // 62.5 -> 62
    };
    for (const auto& c : cases) {
        metronome.panel.VrCounter1.setValue(100);
        state.TapTempos.clear();
        for (const int64_t interval : c.intervals)
            tapEvery({interval});
        EXPECT_EQ(state.Tempo, c.tempo) << "first interval " << c.intervals[1];
    }
}

TEST_F(TapTempo, MeansRoundHalfToEven)
{
    EXPECT_EQ(Metronome::averagetaps({0, 120, 121}), 120);   // 120.5
    EXPECT_EQ(Metronome::averagetaps({0, 121, 122}), 122);   // 121.5
    EXPECT_EQ(Metronome::averagetaps({999, 100}), 100);      // the first tempo is never averaged
    EXPECT_EQ(Metronome::mstobpm(960), 62);
    EXPECT_EQ(Metronome::mstobpm(500), 120);
    EXPECT_EQ(Metronome::mstobpm(0), 0);
}

TEST_F(TapTempo, TheFirstTapStopsTheBeatAndLeavesTheTempo)
{
    metronome.panel.VrSwitch1.setOffset(1);
    ASSERT_TRUE(metronome.kaAudioOut1.Active());
    tapEvery({1'000'000});
    EXPECT_EQ(metronome.panel.VrSwitch1.Offset(), 0);
    EXPECT_FALSE(metronome.kaAudioOut1.Active());
    EXPECT_EQ(state.Tempo, 100);
}

TEST_F(TapTempo, AJumpOfMoreThanHalfAgainStartsANewSequence)
{
    tapEvery({1'000'000, 500'000, 500'000});
    EXPECT_EQ(state.Tempo, 120);
    tapEvery({10'000'000});            // 6 BPM after 120: emptied, tempo kept
    EXPECT_TRUE(state.TapTempos.empty());
    EXPECT_EQ(state.Tempo, 120);
    tapEvery({600'000});                // starts the sequence
    EXPECT_EQ(state.Tempo, 120);
    tapEvery({600'000});                // sets it
    EXPECT_EQ(state.Tempo, 100);

    state.TapTempos.clear();
    tapEvery({1'000'000, 500'000, 1'000'000});   // 60 after 120: a ratio of 2
    EXPECT_TRUE(state.TapTempos.empty());
    EXPECT_EQ(state.Tempo, 120);
}

TEST_F(TapTempo, IntervalsWithNoTempoStartANewSequenceWithoutDividingByZero)
{
    const int64_t noTempo[] = {500, 0, 120'000'000, 300'000'000};   // 0.5 ms, none, 120 s, 5 min
    for (const int64_t interval : noTempo) {
        metronome.panel.VrCounter1.setValue(100);
        state.TapTempos.clear();
        tapEvery({1'000'000, 500'000});
        ASSERT_EQ(state.Tempo, 120);
        tapEvery({interval});
        EXPECT_EQ(state.TapTempos, std::vector<int32_t>{0}) << interval;
        EXPECT_EQ(state.Tempo, 120) << interval;
        tapEvery({400'000});
        EXPECT_EQ(state.Tempo, 150) << interval;
        tapEvery({500'000});
        EXPECT_EQ(state.Tempo, 135) << interval;
    }
}

TEST_F(TapTempo, TheFirstTwoTapsAfterStartUpSetTheTempo)
{
    clock = 9'000'000'000;   // the counter's origin is long past, as after any boot
    metronome.tap();
    EXPECT_EQ(state.Tempo, 100);
    tapEvery({500'000});
    EXPECT_EQ(state.Tempo, 120);
}

} // namespace
