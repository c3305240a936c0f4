/*
 * Checks the basic settings of a metronome: the block length derived from the tempo, the state at
 * switch-on, the limits of the counters, and that a value already held triggers nothing. Block
 * lengths are compared with a separate integer calculation as well as with fixed numbers. The
 * MetronomeState tests go through Metronome's setters and look at both the stored settings and the
 * front panel, beside a second metronome on the same device. The closing tests take Counter and
 * ModeSwitch on their own.
 */
#include "engine/Metronome.h"
#include "engine/Ranges.h"
#include "support/VirtualDevice.h"

#include <gtest/gtest.h>

namespace tactavo {
namespace {

// The block length straight from its definition, in exact rational arithmetic:
// 5292000 / tempo rounded to nearest, halves to even.
int32_t expectedBeatBytes(int32_t tempo)
{
    // Comparing twice the remainder with the tempo finds a tie without floating point. At 320, q
    // is 16537 and r is 160: 2 * 160 equals 320 and q is odd, so the result is 16538.
    const int64_t q = 5292000 / tempo;
    const int64_t r = 5292000 % tempo;
    if (2 * r > tempo || (2 * r == tempo && q % 2 == 1))
        return static_cast<int32_t>(q + 1);
    return static_cast<int32_t>(q);
}

TEST(BeatBytes, EveryTempoMatchesTheExactFormula)
{
    // Odd lengths are legitimate: 123 of the 281 tempos give one. The count would change if
    // lengths were ever forced to an even number of bytes.
    int odd = 0;
    for (int32_t tempo = 40; tempo <= 320; ++tempo) {
        EXPECT_EQ(beatBytesForTempo(tempo), expectedBeatBytes(tempo)) << "tempo " << tempo;
        odd += beatBytesForTempo(tempo) % 2;
    }
    EXPECT_EQ(odd, 123);
}

TEST(BeatBytes, KnownTempos)
{
    // Tempos 64 and 192 are ties that go opposite ways: 82687.5 rises to 82688, while 27562.5
    // drops to 27562.
    const struct {
        int32_t tempo;
        int32_t bytes;
    } cases[] = {
        {40, 132300}, {41, 129073}, {64, 82688}, {100, 52920}, {120, 44100}, {192, 27562}, {319, 16589}, {320, 16538},
    };
    for (const auto& c : cases)
        EXPECT_EQ(beatBytesForTempo(c.tempo), c.bytes) << "tempo " << c.tempo;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(divRoundHalfEven(165375, 10), 16538); // 16537.5
    EXPECT_EQ(divRoundHalfEven(125, 2), 62);        // 62.5
    EXPECT_EQ(divRoundHalfEven(1215, 10), 122);     // 121.5
    EXPECT_EQ(divRoundHalfEven(1205, 10), 120);     // 120.5
    EXPECT_EQ(divRoundHalfEven(1071, 10), 107);
    // Negative ties also go to the even neighbour: -2.5 gives -2 and -3.5 gives -4. C++ division
    // truncates toward zero, so the sign needs its own care in the rounding.
    EXPECT_EQ(divRoundHalfEven(-5, 2), -2);
    EXPECT_EQ(divRoundHalfEven(-7, 2), -4);
}

// Each metronome owns its settings: two never share them.
class MetronomeState : public ::testing::Test {
protected:
    MetronomeState()
    {
        // The other metronome gets values unlike the defaults before this one is switched on, so
        // any state shared between them would show up in the default checks.
        other.setTempo(250);
        other.setMeter(6);
        metronome.switchOn();
    }

    // The device is declared first because both metronomes are constructed with it and must not
    // outlive it.
    VirtualDevice device;
    Metronome other{device};
    Metronome metronome{device};
    const Settings& settings = metronome.settings();
    const FrontPanel& panel = metronome.panel();
};

TEST_F(MetronomeState, FreshStartHasTheDefaults)
{
    EXPECT_NE(&metronome.settings(), &other.settings());
    EXPECT_EQ(settings.tempo, 100);
    EXPECT_EQ(settings.beatBytes, 52920);
    EXPECT_EQ(settings.meter, 1);
    EXPECT_EQ(settings.tuplet, 1);
    EXPECT_EQ(settings.soundSet, 1);
    EXPECT_EQ(metronome.trainer().values().startTempo, 60);
    EXPECT_EQ(metronome.trainer().values().peakTempo, 120);
    EXPECT_EQ(metronome.trainer().values().finalTempo, 100);
    EXPECT_EQ(metronome.trainer().values().minutes, 5);
    EXPECT_EQ(settings.volumeLevel, 10);
    EXPECT_EQ(metronome.scheduler().beatPosition(), 0);
    EXPECT_EQ(metronome.mode(), Mode::Stop);
    EXPECT_EQ(panel.tempoCounter.value(), 100u);
    EXPECT_EQ(panel.trainerStartCounter.value(), 60u);
    EXPECT_EQ(panel.trainerPeakCounter.value(), 120u);
    EXPECT_EQ(panel.trainerFinalCounter.value(), 100u);
    EXPECT_EQ(panel.trainerMinutesCounter.value(), 5u);
    EXPECT_FALSE(panel.pendulum.visible());
    EXPECT_FALSE(panel.beatNumber.visible());
    EXPECT_TRUE(panel.soundSetName.visible());
    for (const Counter* trainer : {&panel.trainerStartCounter, &panel.trainerPeakCounter, &panel.trainerFinalCounter,
                                   &panel.trainerMinutesCounter})
        EXPECT_FALSE(trainer->visible());
    EXPECT_EQ(panel.volumeBar.width(), 10);
    // The volume is read back from the device through an out parameter: at level 10 both channels
    // stand at 16250.
    OutputVolume volume;
    device.volume(defaultDevice, volume);
    EXPECT_EQ(volume, (OutputVolume{16250, 16250}));
}

TEST_F(MetronomeState, TempoCounterClampsAndDerivesTheBlockLength)
{
    // The argument is unsigned, so 0xFFFFFFFF is a huge tempo and clamps to 320, not a -1 that
    // would clamp to 40.
    const struct {
        uint32_t set;
        uint32_t shown;
        int32_t bytes;
    } cases[] = {
        {500, 320, 16538}, {1, 40, 132300},  {0, 40, 132300},   {0xFFFFFFFFu, 320, 16538}, {64, 64, 82688},
        {192, 192, 27562}, {41, 41, 129073}, {320, 320, 16538}, {40, 40, 132300},
    };
    // The cases share one metronome, so some ask for a value already reached: 0 after 1 leaves the
    // tempo at 40, and the block length must still be right.
    for (const auto& c : cases) {
        metronome.setTempo(c.set);
        EXPECT_EQ(panel.tempoCounter.value(), c.shown) << "set " << c.set;
        EXPECT_EQ(settings.tempo, static_cast<int32_t>(c.shown)) << "set " << c.set;
        EXPECT_EQ(settings.beatBytes, c.bytes) << "set " << c.set;
    }
}

TEST_F(MetronomeState, TrainerCountersClampWithoutTouchingTheTrainer)
{
    using enum TrainerValue;
    // Tempos are held to 40..320 and minutes to 1..60. 0xFFFFFFF6 would be -10 if read as signed,
    // yet it must end at the upper limit.
    const struct {
        TrainerValue value;
        uint32_t set;
        uint32_t shown;
    } cases[] = {
        {StartTempo, 20, 40},
        {PeakTempo, 20, 40},
        {FinalTempo, 20, 40},
        {StartTempo, 400, 320},
        {FinalTempo, 0xFFFFFFF6u, 320},
        {PeakTempo, 77, 77},
        {Minutes, 0, 1},
        {Minutes, 320, 60},
        {Minutes, 61, 60},
        {Minutes, 1, 1},
    };
    for (const auto& c : cases) {
        metronome.setTrainerValue(c.value, c.set);
        EXPECT_EQ(panel.trainerCounter(c.value).value(), c.shown) << "set " << c.set;
    }
    // By now the counters show a start tempo of 320 and 1 minute, while the trainer still holds
    // its initial 60 and 5.
    EXPECT_EQ(metronome.trainer().values().startTempo, 60);
    EXPECT_EQ(metronome.trainer().values().minutes, 5);
}

TEST_F(MetronomeState, SettingTheShownValueRecomputesNothing)
{
    int changes = 0; // the counter's change is what recomputes the block length
    QObject::connect(&panel.tempoCounter, &Counter::changed, [&] { ++changes; });
    metronome.setTempo(100);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(settings.beatBytes, 52920);
    metronome.setTempo(101);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(settings.beatBytes, beatBytesForTempo(101));
}

// The settings hold the value and the counter shows it: a value is kept to its range
// before it is stored, and the counter repaints once, when the settings and the block
// length already hold it; the value already held changes nothing at all.
TEST_F(MetronomeState, ANewTempoIsStoredClampedThenShownOnce)
{
    std::vector<std::string> log;
    QObject::connect(&panel.tempoCounter, &Counter::changed, [&] {
        // The line is built while the signal is being handled, so it records what the settings
        // held at that moment; a counter painted before the settings were stored would log the old
        // tempo.
        log.push_back("paint " + std::to_string(panel.tempoCounter.value()) + " holding "
                      + std::to_string(settings.tempo) + " " + std::to_string(settings.beatBytes));
    });
    metronome.setTempo(100);
    EXPECT_TRUE(log.empty());
    // All three calls come to 320 after clamping, so only the first may paint.
    metronome.setTempo(500);
    metronome.setTempo(320);
    metronome.setTempo(400);
    const std::vector<std::string> expected{"paint 320 holding 320 16538"};
    EXPECT_EQ(log, expected);
}

TEST(CounterSemantics, OnlyADifferentValueIsStoredAndRepainted)
{
    Counter counter(5, 3);
    std::vector<uint32_t> painted;
    QObject::connect(&counter, &Counter::changed, [&] { painted.push_back(counter.value()); });
    counter.setValue(5);
    EXPECT_TRUE(painted.empty());
    counter.setValue(12);
    counter.setValue(12);
    counter.setValue(9);
    // Four calls give two repaints: 5 is the initial value and the second 12 repeats the first.
    EXPECT_EQ(painted, (std::vector<uint32_t>{12, 9}));
}

TEST(ModeSwitchSemantics, OnlyADifferentClampedPositionRunsTheHandler)
{
    ModeSwitch holder;
    int runs = 0;
    holder.setChangeHandler([&] { ++runs; });
    holder.setPosition(0);
    EXPECT_EQ(runs, 0);
    // Positions run from 0 to 3, and the comparison is made after clamping: 7 becomes 3 and runs
    // the handler, so asking for 3 next is no change.
    holder.setPosition(7);
    EXPECT_EQ(holder.position(), 3);
    EXPECT_EQ(runs, 1);
    holder.setPosition(3);
    EXPECT_EQ(runs, 1);
    holder.setPosition(-2);
    EXPECT_EQ(holder.position(), 0);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace tactavo
