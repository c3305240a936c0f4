/*
 * Pins down how a metronome keeps beat levels and practice options: the ranges it holds them to,
 * how the levels follow the meter, and when the options count as in use. The fixture drives the
 * metronome through its setters and reads the outcome through references into its settings, so
 * expectations see the live state. The meter tests compare the levels as a short string. The
 * in-use test changes bare PracticeSettings values instead, and the last test counts the change
 * signals of the practice model.
 */
#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tactavo {
namespace {

using enum BeatLevel;

class PracticeSettingsTest : public ::testing::Test {
protected:
    // The levels of the current meter, one letter a beat: a accent, b beat, s soft, - silent.
    std::string levels() const
    {
        std::string letters;
        // The numeric value of a level picks its letter, so this depends on the enumerators
        // running Accent, Beat, Soft, Silent from 0.
        for (int beat = 0; beat < settings.meter; ++beat)
            letters += "abs-"[static_cast<int>(metronome.beatLevel(beat))];
        return letters;
    }

    // The order of these members matters: the metronome is built on the device, and both
    // references are then taken from the metronome.
    VirtualDevice device;
    Metronome metronome{device};
    const Settings& settings = metronome.settings();
    const PracticeSettings& practice = metronome.settings().practice;
};

TEST_F(PracticeSettingsTest, DefaultLevelsAreThoseOfThePlainMetronomeAtEveryMeter)
{
    // A lone beat is "b", not "a": the default accent on the first beat appears only from meter 2
    // on.
    const char* expected[] = {"b", "ab", "abb", "abbb", "abbbb", "abbbbb", "abbbbbb"};
    for (int meter = 1; meter <= 7; ++meter) {
        metronome.setMeter(meter);
        EXPECT_EQ(levels(), expected[meter - 1]);
        EXPECT_TRUE(practice.levels.plain(meter));
    }
    // Down again, through the wrap of the meter button.
    metronome.cycleMeter();
    EXPECT_EQ(levels(), "b");
    // The accent seen at meters 2 to 7 was not recorded as a choice, or the settings would now
    // differ from fresh ones.
    EXPECT_EQ(practice, PracticeSettings{});
}

TEST_F(PracticeSettingsTest, AMeterChangeKeepsTheBeatsThatRemainAndNewBeatsStartAtBeat)
{
    metronome.setMeter(4);
    metronome.setBeatLevel(0, Silent);
    metronome.setBeatLevel(2, Soft);
    metronome.setBeatLevel(3, Soft);
    EXPECT_EQ(levels(), "-bss");
    // Beat 3 is dropped by meter 3 and comes back as a new beat; the chosen first beat
    // stays chosen at meter 1.
    const struct {
        int meter;
        const char* levels;
    } steps[] = {
        {5, "-bssb"}, {3, "-bs"}, {5, "-bsbb"}, {1, "-"}, {4, "-bbb"},
    };
    // The steps build on one another. At the second meter 5, beat 2 is still soft because meter 3
    // kept it; after meter 1 that level is gone too, so meter 4 gives "-bbb".
    for (const auto& step : steps) {
        metronome.setMeter(step.meter);
        EXPECT_EQ(levels(), step.levels) << "meter " << step.meter;
    }
}

TEST_F(PracticeSettingsTest, ChoosingTheFirstBeatMakesItKeepItsLevelAcrossMeters)
{
    metronome.setMeter(1);
    metronome.setBeatLevel(0, Accent); // an accent on every beat at meter 1
    EXPECT_EQ(levels(), "a");
    EXPECT_FALSE(practice.levels.plain(1));
    metronome.setMeter(3);
    EXPECT_EQ(levels(), "abb");
    // One cycle takes the chosen accent to Beat. That is also a choice, so meter 2 below gives
    // "bb" where an untouched first beat would give "ab".
    metronome.cycleBeatLevel(0);
    metronome.setMeter(1);
    EXPECT_EQ(levels(), "b");
    metronome.setMeter(2);
    EXPECT_EQ(levels(), "bb"); // no longer follows the meter
}

TEST_F(PracticeSettingsTest, CyclingRunsAccentBeatSoftSilentAndRound)
{
    metronome.setMeter(2);
    // Meter 2 starts as "ab", so the first cycle already shows Beat; the fifth entry proves that
    // the round starts over after Accent.
    const char* seen[] = {"bb", "sb", "-b", "ab", "bb"};
    for (const char* s : seen) {
        metronome.cycleBeatLevel(0);
        EXPECT_EQ(levels(), s);
    }
    metronome.cycleBeatLevel(2); // outside the meter: nothing
    metronome.cycleBeatLevel(-1);
    EXPECT_EQ(levels(), "bb");
    // Reading a beat outside the meter is allowed and gives Silent.
    EXPECT_EQ(metronome.beatLevel(2), Silent);
}

TEST_F(PracticeSettingsTest, APatternSetsTheMeterAndEveryLevel)
{
    const std::vector<BeatLevel> pattern{Accent, Beat, Silent, Soft};
    metronome.setMeter(6);
    metronome.setBeatLevel(5, Soft);
    metronome.setBeatLevels(pattern);
    EXPECT_EQ(settings.meter, 4);
    EXPECT_EQ(levels(), "ab-s");
    // The picture's frames count from 0, so meter 4 is frame 3.
    EXPECT_EQ(metronome.panel().meterPicture.frame(), 3);
    metronome.setMeter(6);
    // Beats 4 and 5 come back as new beats: the soft level given to beat 5 before the pattern does
    // not return.
    EXPECT_EQ(levels(), "ab-sbb");

    // Nine levels are two more than the largest meter; the first seven are kept. An empty pattern,
    // below, leaves the meter as it was.
    const std::vector<BeatLevel> tooLong(9, Soft);
    metronome.setBeatLevels(tooLong);
    EXPECT_EQ(settings.meter, 7);
    EXPECT_EQ(levels(), "sssssss");
    metronome.setBeatLevels({});
    EXPECT_EQ(settings.meter, 7);
}

TEST_F(PracticeSettingsTest, EverySettingKeepsToItsRange)
{
    // The two halves are clamped separately, play to 1..16 and silent to 0..16, so {17, -1}
    // becomes {16, 0}. At least one bar is always played.
    const struct {
        SilentBarCycle asked, kept;
    } cycles[] = {
        {{0, 0}, {1, 0}}, {{1, 16}, {1, 16}}, {{16, 17}, {16, 16}}, {{17, -1}, {16, 0}}, {{3, 1}, {3, 1}},
    };
    for (const auto& c : cycles) {
        metronome.setSilentBars(c.asked);
        EXPECT_EQ(practice.silentBars, c.kept) << c.asked.play << ":" << c.asked.silent;
    }

    // Each row pairs a setter with the field it writes, through member pointers, so one loop
    // covers all three options. The rows probe just past each limit: 51 percent is kept as 50, 181
    // minutes as 180.
    const struct {
        void (Metronome::*set)(int32_t);
        const int32_t PracticeSettings::*value;
        int32_t asked, kept;
    } values[] = {
        {&Metronome::setRandomMutePercent, &PracticeSettings::randomMutePercent, -5, 0},
        {&Metronome::setRandomMutePercent, &PracticeSettings::randomMutePercent, 50, 50},
        {&Metronome::setRandomMutePercent, &PracticeSettings::randomMutePercent, 51, 50},
        {&Metronome::setCountInBars, &PracticeSettings::countInBars, 3, 2},
        {&Metronome::setCountInBars, &PracticeSettings::countInBars, -1, 0},
        {&Metronome::setCountInBars, &PracticeSettings::countInBars, 1, 1},
        {&Metronome::setStopAfterMinutes, &PracticeSettings::stopAfterMinutes, 1, 1},
        {&Metronome::setStopAfterMinutes, &PracticeSettings::stopAfterMinutes, 181, 180},
        {&Metronome::setStopAfterMinutes, &PracticeSettings::stopAfterMinutes, 0, 0},
        {&Metronome::setStopAfterMinutes, &PracticeSettings::stopAfterMinutes, -3, 0},
    };
    for (const auto& v : values) {
        (metronome.*v.set)(v.asked);
        EXPECT_EQ(practice.*v.value, v.kept) << v.asked;
    }

    // The first number is held to 1..20 and the second to 1..32. No steps at all is a valid
    // setting and must not be clamped into a BarSteps.
    const struct {
        std::optional<BarSteps> asked, kept;
    } steps[] = {
        {BarSteps{0, 0}, BarSteps{1, 1}},
        {BarSteps{20, 32}, BarSteps{20, 32}},
        {BarSteps{21, 33}, BarSteps{20, 32}},
        {std::nullopt, std::nullopt},
    };
    for (const auto& s : steps) {
        metronome.setTrainerSteps(s.asked);
        EXPECT_EQ(practice.trainerSteps, s.kept);
    }
}

// Each option alone is in use; each back at its default, or a level set back to the
// meter's own, is not. A silent-bar cycle of no silent bars is none.
TEST_F(PracticeSettingsTest, AnyOptionAwayFromItsDefaultIsInUse)
{
    const struct {
        const char* option;
        std::function<void(PracticeSettings&)> set;
        bool inUse;
    } cases[] = {
        {"nothing", [](PracticeSettings&) {}, false},
        {"a soft beat", [](PracticeSettings& p) { p.levels.set(2, Soft); }, true},
        {"the first beat at beat", [](PracticeSettings& p) { p.levels.set(0, Beat); }, true},
        {"the first beat chosen as the accent", [](PracticeSettings& p) { p.levels.set(0, Accent); }, false},
        {"a cycle without silent bars",
         [](PracticeSettings& p) {
             p.silentBars = {2, 0};
         },
         false},
        {"silent bars",
         [](PracticeSettings& p) {
             p.silentBars = {4, 1};
         },
         true},
        {"random mute", [](PracticeSettings& p) { p.randomMutePercent = 1; }, true},
        {"a count-in", [](PracticeSettings& p) { p.countInBars = 1; }, true},
        {"a session length", [](PracticeSettings& p) { p.stopAfterMinutes = 1; }, true},
        {"bar steps", [](PracticeSettings& p) { p.trainerSteps = BarSteps{}; }, true},
    };
    // Every case starts from fresh settings and is asked at meter 3, whose plain levels are "abb".
    // Choosing Accent for beat 0 therefore changes nothing, while choosing Beat does.
    for (const auto& c : cases) {
        PracticeSettings practice;
        c.set(practice);
        EXPECT_EQ(practice.inUse(3), c.inUse) << c.option;
    }
    // A beat beyond the meter plays no part, and a meter of one has no accent.
    PracticeSettings practice;
    // Beats count from 0, so beat 4 is the fifth: meter 4 does not reach it, meter 5 does.
    practice.levels.set(4, Silent);
    EXPECT_FALSE(practice.inUse(4));
    EXPECT_TRUE(practice.inUse(5));
    EXPECT_FALSE(PracticeSettings{}.inUse(1));
    practice = {};
    practice.levels.set(0, Accent);
    EXPECT_TRUE(practice.inUse(1));
}

TEST_F(PracticeSettingsTest, TheModelShowsTheSettingsAndSaysWhenTheyChange)
{
    const PracticeState& state = metronome.practice();
    // The addresses are compared because the model must expose the metronome's own settings, not a
    // copy that could fall behind.
    EXPECT_EQ(&state.settings(), &practice);
    EXPECT_FALSE(state.sessionSecondsLeft());
    EXPECT_EQ(state.countInBeatsLeft(), 0);

    int changes = 0;
    QObject::connect(&state, &PracticeState::changed, [&] { ++changes; });
    metronome.setMeter(3);
    metronome.cycleBeatLevel(1);
    metronome.setCountInBars(2);
    // One signal for each call, the meter change included. The cycle took beat 1 from Beat to
    // Soft, which is why setting Soft next is no change and must stay quiet.
    EXPECT_EQ(changes, 3);
    metronome.setBeatLevel(1, Soft); // already soft
    EXPECT_EQ(changes, 3);
}

} // namespace
} // namespace tactavo
