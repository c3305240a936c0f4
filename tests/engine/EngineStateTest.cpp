/*
 * Checks the tempo arithmetic, the start-up state and the clamping of the panel's counters and
 * mode switch. The fixture tests set a counter on a Metronome's panel and then read the
 * process-wide engine state, where a tempo change also leaves the derived block length. That state
 * outlives each test, so SetUp spoils it and runs FormCreate before a check reads it.
 */
#include "EngineState.h"
#include "Metronome.h"
#include "VirtualWaveOut.h"

#include <gtest/gtest.h>

namespace {

// The block length straight from its definition, in exact rational arithmetic:
// 5292000 / tempo rounded to nearest, halves to even.
int32_t expectedBeatBytes(int32_t tempo)
{
    // Quotient and remainder keep the tie test exact. Tempo 64 gives q 82687 and r 32, a true
    // half, so the odd q goes up to 82688; tempo 192 gives q 27562 and r 96, also a half, and the
    // even q stays.
    const int64_t q = 5292000 / tempo;
    const int64_t r = 5292000 % tempo;
    if (2 * r > tempo || (2 * r == tempo && q % 2 == 1))
        return static_cast<int32_t>(q + 1);
    return static_cast<int32_t>(q);
}

TEST(BeatBytes, EveryTempoMatchesTheExactFormula)
{
    int odd = 0;
    for (int32_t tempo = 40; tempo <= 320; ++tempo) {
        EXPECT_EQ(beatBytesForTempo(tempo), expectedBeatBytes(tempo)) << "tempo " << tempo;
        odd += beatBytesForTempo(tempo) % 2;
    }
    // Of the 281 tempos, 123 give an odd number of bytes, so code working on blocks cannot take
    // the length to be even.
    EXPECT_EQ(odd, 123);
}

TEST(BeatBytes, KnownTempos)
{
    const struct { int32_t tempo; int32_t bytes; } cases[] = {
        {40, 132300}, {41, 129073}, {64, 82688}, {100, 52920},
        {120, 44100}, {192, 27562}, {319, 16589}, {320, 16538},
    };
    for (const auto& c : cases)
        EXPECT_EQ(beatBytesForTempo(c.tempo), c.bytes) << "tempo " << c.tempo;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(divRoundHalfEven(165375, 10), 16538);  // 16537.5
    EXPECT_EQ(divRoundHalfEven(125, 2), 62);         // 62.5
    EXPECT_EQ(divRoundHalfEven(1215, 10), 122);      // 121.5
    EXPECT_EQ(divRoundHalfEven(1205, 10), 120);      // 120.5
    EXPECT_EQ(divRoundHalfEven(1071, 10), 107);
    // Below zero the tie still goes to the even side: -2.5 becomes -2, but -3.5 becomes -4.
    EXPECT_EQ(divRoundHalfEven(-5, 2), -2);
    EXPECT_EQ(divRoundHalfEven(-7, 2), -4);
}

class MetronomeState : public ::testing::Test {
protected:
    // This body runs after the members are built, so the driver is set only after metronome's
    // constructor but before SetUp calls FormCreate. The destructor body runs before the members
    // go, so the driver is unset while device still exists.
    MetronomeState() { setWaveOutDriver(&device); }
    ~MetronomeState() override { setWaveOutDriver(nullptr); }

    void SetUp() override
    {
        // The state is process-wide: leave it dirty so the defaults must really be set.
        engineState().Tempo = 250;
        engineState().Meter = 6;
        engineState().BeatBytes = 1;
        metronome.FormCreate();
    }

    VirtualWaveOut device;
    Metronome metronome;
    EngineState& state = engineState();
    FrontPanel& panel = metronome.panel;
};

TEST_F(MetronomeState, FreshStartHasTheDefaults)
{
    EXPECT_EQ(&metronome.state, &engineState());
    EXPECT_EQ(state.Tempo, 100);
    EXPECT_EQ(state.BeatBytes, 52920);
    EXPECT_EQ(state.Meter, 1);
    EXPECT_EQ(state.Tuplet, 1);
    EXPECT_EQ(state.SoundSet, 1);
    EXPECT_EQ(state.TrainerT1, 60);
    EXPECT_EQ(state.TrainerT2, 120);
    EXPECT_EQ(state.TrainerT3, 100);
    EXPECT_EQ(state.TrainerMinutes, 5);
    EXPECT_EQ(state.VolumeLevel, 10);
    EXPECT_EQ(state.BeatPosition, 0);
    EXPECT_EQ(panel.VrSwitch1.Offset(), 0);
    EXPECT_EQ(panel.VrCounter1.value(), 100u);
    EXPECT_EQ(panel.VrCounter2.value(), 60u);
    EXPECT_EQ(panel.VrCounter3.value(), 120u);
    EXPECT_EQ(panel.VrCounter4.value(), 100u);
    EXPECT_EQ(panel.VrCounter5.value(), 5u);
    EXPECT_FALSE(panel.VrBitmapImage2.visible());
    EXPECT_FALSE(panel.VrBitmapImage5.visible());
    EXPECT_TRUE(panel.VrBitmapImage6.visible());
    for (const Counter* auto_ : {&panel.VrCounter2, &panel.VrCounter3, &panel.VrCounter4, &panel.VrCounter5})
        EXPECT_FALSE(auto_->visible());
    EXPECT_EQ(panel.Image4.width(), 10);
    // Both 16-bit halves of the volume word must hold 16250.
    uint32_t volume = 0;
    device.GetVolume(-1, volume);
    EXPECT_EQ(volume, (16250u << 16) | 16250u);
}

TEST_F(MetronomeState, TempoCounterClampsAndDerivesTheBlockLength)
{
    // The value is unsigned: 0xFFFFFFFF, which is what -1 wraps to, counts as too large and ends
    // at 320, not at 40.
    const struct { uint32_t set; uint32_t shown; int32_t bytes; } cases[] = {
        {500, 320, 16538}, {1, 40, 132300}, {0, 40, 132300}, {0xFFFFFFFFu, 320, 16538},
        {64, 64, 82688}, {192, 192, 27562}, {41, 41, 129073}, {320, 320, 16538}, {40, 40, 132300},
    };
    for (const auto& c : cases) {
        panel.VrCounter1.setValue(c.set);
        EXPECT_EQ(panel.VrCounter1.value(), c.shown) << "set " << c.set;
        EXPECT_EQ(state.Tempo, static_cast<int32_t>(c.shown)) << "set " << c.set;
        EXPECT_EQ(state.BeatBytes, c.bytes) << "set " << c.set;
    }
}

TEST_F(MetronomeState, TrainerCountersClampWithoutTouchingTheTrainer)
{
    const struct { Counter* counter; uint32_t set; uint32_t shown; } cases[] = {
        {&panel.VrCounter2, 20, 40}, {&panel.VrCounter3, 20, 40}, {&panel.VrCounter4, 20, 40},
        {&panel.VrCounter2, 400, 320}, {&panel.VrCounter4, 0xFFFFFFF6u, 320}, {&panel.VrCounter3, 77, 77},
        {&panel.VrCounter5, 0, 1}, {&panel.VrCounter5, 320, 60}, {&panel.VrCounter5, 61, 60},
        {&panel.VrCounter5, 1, 1},
    };
    for (const auto& c : cases) {
        c.counter->setValue(c.set);
        EXPECT_EQ(c.counter->value(), c.shown) << "set " << c.set;
    }
    // The counters now show other numbers, yet the state keeps its start-up values: setting a
    // trainer counter does not by itself write the trainer.
    EXPECT_EQ(state.TrainerT1, 60);
    EXPECT_EQ(state.TrainerMinutes, 5);
}

TEST_F(MetronomeState, SettingTheShownValueRecomputesNothing)
{
    state.BeatBytes = 12345;   // a stale value survives only if nothing recomputes it
    panel.VrCounter1.setValue(100);
    EXPECT_EQ(state.BeatBytes, 12345);
    panel.VrCounter1.setValue(101);
    EXPECT_EQ(state.BeatBytes, beatBytesForTempo(101));
}

TEST(CounterSemantics, ChangeIsRepaintedThenHandledOnceAndClampsNested)
{
    Counter counter(5, 3);
    std::vector<std::string> log;
    // The log records the order: changed is emitted first, then the handler runs. Setting 12 makes
    // the handler call setValue(9), which paints and handles 9 completely before the outer call
    // goes on. The outer call then reads the clamped value, hence the second "handled 9".
    QObject::connect(&counter, &Counter::changed, [&] { log.push_back("paint " + std::to_string(counter.value())); });
    counter.setChangeHandler([&] {
        log.push_back("handle " + std::to_string(counter.value()));
        if (counter.value() > 9)
            counter.setValue(9);
        log.push_back("handled " + std::to_string(counter.value()));
    });

    counter.setValue(5);
    EXPECT_TRUE(log.empty());
    counter.setValue(12);
    const std::vector<std::string> expected{"paint 12", "handle 12", "paint 9", "handle 9",
                                            "handled 9", "handled 9"};
    EXPECT_EQ(log, expected);
}

TEST(ModeSwitchSemantics, OnlyADifferentClampedPositionRunsTheHandler)
{
    ModeSwitch holder;
    int runs = 0;
    holder.setChangeHandler([&] { ++runs; });
    holder.setOffset(0);
    EXPECT_EQ(runs, 0);
    // Positions run from 0 to 3, so 7 becomes 3 and counts as one change; setting 3 again is none,
    // and -2 becomes 0 and counts as the second.
    holder.setOffset(7);
    EXPECT_EQ(holder.Offset(), 3);
    EXPECT_EQ(runs, 1);
    holder.setOffset(3);
    EXPECT_EQ(runs, 1);
    holder.setOffset(-2);
    EXPECT_EQ(holder.Offset(), 0);
    EXPECT_EQ(runs, 2);
}

} // namespace
