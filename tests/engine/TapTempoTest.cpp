#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <gtest/gtest.h>
#include <memory>

namespace tactavo {
namespace {

// Taps at exact moments on a clock of microsecond ticks, on a metronome that has never
// been tapped.
class Tapping : public ::testing::Test {
protected:
    Tapping()
    {
        clock = 3'600'000'000; // an hour after the clock's origin
        freshMetronome();
    }

    void freshMetronome()
    {
        metronome = std::make_unique<Metronome>(device);
        metronome->switchOn();
        TapClock microseconds;
        microseconds.frequency = 1'000'000;
        microseconds.now = [this] { return clock; };
        metronome->setTapClock(microseconds);
    }

    // Taps after each interval, in microseconds.
    void tapEvery(std::initializer_list<int64_t> intervals)
    {
        for (const int64_t interval : intervals) {
            clock += interval;
            metronome->tap();
        }
    }

    int32_t tempo() const { return metronome->settings().tempo; }
    const std::vector<int32_t>& tapTempos() const { return metronome->tapTempo().tempos(); }

    VirtualDevice device;
    std::unique_ptr<Metronome> metronome;
    int64_t clock = 0;
};

TEST_F(Tapping, SequencesSetTheRoundedMeanOfTheirIntervals)
{
    const struct {
        std::vector<int64_t> intervals;
        int32_t tempo;
    } cases[] = {
        {{5'000'000, 500'000}, 120},
        {{5'000'000, 500'000, 510'000, 490'000}, 120}, // 120, 118, 122
        {{5'000'000, 500'000, 600'000}, 110},          // 1.2 apart: kept, mean of 120 and 100
        {{5'000'000, 2'000'000, 2'000'000}, 40},       // 30 clamps to 40
        {{5'000'000, 150'000, 150'000}, 320},          // 400 clamps to 320
        {{5'000'000, 500'000, 498'000}, 120},          // 120 and 120.48 -> 120, 120 -> mean 120
        {{5'000'000, 960'000}, 62},                    // 62.5 -> 62
    };
    for (const auto& c : cases) {
        freshMetronome();
        for (const int64_t interval : c.intervals)
            tapEvery({interval});
        EXPECT_EQ(tempo(), c.tempo) << "first interval " << c.intervals[1];
    }
}

TEST_F(Tapping, MeansRoundHalfToEven)
{
    EXPECT_EQ(TapTempo::meanTempo({0, 120, 121}), 120); // 120.5
    EXPECT_EQ(TapTempo::meanTempo({0, 121, 122}), 122); // 121.5
    EXPECT_EQ(TapTempo::meanTempo({999, 100}), 100);    // the first tempo is never averaged
    EXPECT_EQ(TapTempo::tempoOfInterval(960), 62);
    EXPECT_EQ(TapTempo::tempoOfInterval(500), 120);
    EXPECT_EQ(TapTempo::tempoOfInterval(0), 0);
}

TEST_F(Tapping, TheFirstTapStopsTheBeatAndLeavesTheTempo)
{
    metronome->setMode(Mode::Start);
    ASSERT_TRUE(metronome->beatPlaying());
    tapEvery({1'000'000});
    EXPECT_EQ(metronome->mode(), Mode::Stop);
    EXPECT_FALSE(metronome->beatPlaying());
    EXPECT_EQ(tempo(), 100);
}

TEST_F(Tapping, AJumpOfMoreThanHalfAgainStartsANewSequence)
{
    tapEvery({1'000'000, 500'000, 500'000});
    EXPECT_EQ(tempo(), 120);
    tapEvery({10'000'000}); // 6 BPM after 120: emptied, tempo kept
    EXPECT_TRUE(tapTempos().empty());
    EXPECT_EQ(tempo(), 120);
    tapEvery({600'000}); // starts the sequence
    EXPECT_EQ(tempo(), 120);
    tapEvery({600'000}); // sets it
    EXPECT_EQ(tempo(), 100);

    freshMetronome();
    tapEvery({1'000'000, 500'000, 1'000'000}); // 60 after 120: a ratio of 2
    EXPECT_TRUE(tapTempos().empty());
    EXPECT_EQ(tempo(), 120);
}

TEST_F(Tapping, IntervalsWithNoTempoStartANewSequenceWithoutDividingByZero)
{
    const int64_t noTempo[] = {500, 0, 120'000'000, 300'000'000}; // 0.5 ms, none, 120 s, 5 min
    for (const int64_t interval : noTempo) {
        freshMetronome();
        tapEvery({1'000'000, 500'000});
        ASSERT_EQ(tempo(), 120);
        tapEvery({interval});
        EXPECT_EQ(tapTempos(), std::vector<int32_t>{0}) << interval;
        EXPECT_EQ(tempo(), 120) << interval;
        tapEvery({400'000});
        EXPECT_EQ(tempo(), 150) << interval;
        tapEvery({500'000});
        EXPECT_EQ(tempo(), 135) << interval;
    }
}

TEST_F(Tapping, TheFirstTwoTapsAfterStartUpSetTheTempo)
{
    clock = 9'000'000'000; // the counter's origin is long past, as after any boot
    metronome->tap();
    EXPECT_EQ(tempo(), 100);
    tapEvery({500'000});
    EXPECT_EQ(tempo(), 120);
}

} // namespace
} // namespace tactavo
