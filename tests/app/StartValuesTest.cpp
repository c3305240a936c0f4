// The start values of the command line, applied to the program as it is built: the
// settings they name, shown on the panel, and the mode they name, started from them.
#include "app/CommandLine.h"
#include "app/Shell.h"
#include "support/VirtualDevice.h"
#include "ui/MainWindow.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace tactavo {
namespace {

// Builds the whole program on a virtual device, then applies an option string to it. The members
// initialise in the order declared: the shell needs the device, and the metronome reference needs
// the shell. Tests read the results from the metronome and the device.
struct Started {
    VirtualDevice device;
    Shell shell{device};
    Metronome& metronome = shell.metronome();

    explicit Started(const char* options)
    {
        // The first argument stands for the program's name, as in a real command line. Splitting
        // at spaces keeps a list such as 80,140,120,10 in one argument, and skipping empty parts
        // makes "" mean no options at all.
        QStringList arguments{QStringLiteral("tactavo")};
        arguments += QString::fromUtf8(options).split(' ', Qt::SkipEmptyParts);
        const CommandLine::Answer answer = CommandLine::read(arguments);
        // A constructor can't use ASSERT, which returns from the function, so after a failed read
        // the test goes on and the checks that follow may fail too.
        EXPECT_TRUE(answer.run) << answer.error.toStdString();
        answer.startValues.applyTo(metronome);
    }
};

TEST(StartValues, GiveTheSettingsAndTheModeTheyName)
{
    const struct {
        const char* options;
        Settings settings;
        Mode mode;
        bool beatsQueued;
        bool tonePlaying;
    } cases[] = {
        {"", Settings{}, Mode::Stop, false, false},
        {"--tempo 180 --meter 3 --tuplet 4 --sound wood --volume 25 --trainer 80,140,120,10 --mode start",
         Settings{180, beatBytesForTempo(180), 3, 4, 3, 25, TrainerValues{80, 140, 120, 10}, {}}, Mode::Start, true,
         false},
        {"--tempo 40 --meter 7 --tuplet 10 --sound 5 --volume 0",
         Settings{40, beatBytesForTempo(40), 7, 10, 5, 0, {}, {}}, Mode::Stop, false, false},
        {"--trainer 70,90,80,3 --mode auto", Settings{.trainer = TrainerValues{70, 90, 80, 3}, .practice = {}},
         Mode::Auto, false, false},
        {"--volume 40 --mode a440", Settings{.volumeLevel = 40, .trainer = {}, .practice = {}}, Mode::A440, false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        Started started(c.options);
        const Settings& settings = started.metronome.settings();
        EXPECT_EQ(settings.tempo, c.settings.tempo);
        EXPECT_EQ(settings.beatBytes, c.settings.beatBytes);
        EXPECT_EQ(settings.meter, c.settings.meter);
        EXPECT_EQ(settings.tuplet, c.settings.tuplet);
        EXPECT_EQ(settings.soundSet, c.settings.soundSet);
        EXPECT_EQ(settings.volumeLevel, c.settings.volumeLevel);
        EXPECT_EQ(settings.trainer, c.settings.trainer);
        // None of these cases names a practice option, so the practice settings must keep their
        // defaults.
        EXPECT_EQ(settings.practice, PracticeSettings{});
        EXPECT_EQ(started.metronome.mode(), c.mode);
        // Counts the open streams with sound waiting in them. The reference tone has its own
        // stream and is left out by name, so A440 mode counts no beats although it plays.
        const auto beats = std::count_if(
            started.device.streams().begin(), started.device.streams().end(), [](const auto& stream) {
                return stream->open && stream->name != "Reference tone" && !stream->queue.empty();
            });
        EXPECT_EQ(beats > 0, c.beatsQueued);
        EXPECT_EQ(started.metronome.tonePlaying(), c.tonePlaying);

        // The panel shows them, and the device has the volume.
        const FrontPanel& panel = started.metronome.panel();
        // The switch picture is indexed by the mode's enum value, so the order of Mode and the
        // order of the frames must agree.
        EXPECT_EQ(panel.switchPicture.frame(), static_cast<int>(c.mode));
        EXPECT_EQ(panel.tempoCounter.value(), uint32_t(c.settings.tempo));
        // Frames count from 0 and the settings from 1: meter 3 shows frame 2, and tuplet 4 shows
        // frame 3.
        EXPECT_EQ(panel.meterPicture.frame(), c.settings.meter - 1);
        EXPECT_EQ(panel.tupletPicture.frame(), c.settings.tuplet - 1);
        EXPECT_EQ(panel.soundSetName.frame(), c.settings.soundSet - 1);
        EXPECT_EQ(panel.trainerStartCounter.value(), uint32_t(c.settings.trainer.startTempo));
        EXPECT_EQ(panel.trainerMinutesCounter.value(), uint32_t(c.settings.trainer.minutes));
        // The trainer's counters hold their values in every mode tested, but the start counter is
        // visible only in Auto.
        EXPECT_EQ(panel.trainerStartCounter.visible(), c.mode == Mode::Auto);
        OutputVolume volume;
        ASSERT_EQ(started.device.volume(0, volume), AudioResult::Ok);
        // One volume level is 1625 device units, so level 25 gives 40625. Level 40 gives 65000,
        // which still fits 16 bits; 41 would come to 66625 and wrap around.
        EXPECT_EQ(volume.left, uint16_t(c.settings.volumeLevel * 1625));
    }
}

TEST(StartValues, GiveThePracticeSettingsTheyName)
{
    using L = BeatLevel;
    // No --meter is given: the four letters of ab-s make the meter 4, one level for each beat.
    Started started("--levels ab-s --silent-bars 2:1 --random-mute 25 --count-in 1 --stop-after 30 "
                    "--trainer-steps 5/4 --mode auto");
    const Metronome& metronome = started.metronome;
    EXPECT_EQ(metronome.settings().meter, 4);
    const L levels[] = {L::Accent, L::Beat, L::Silent, L::Soft};
    // Beats count from 0, so beat 0 is the accented first one and beat 2 the silent one.
    for (int beat = 0; beat < 4; ++beat)
        EXPECT_EQ(metronome.beatLevel(beat), levels[beat]) << beat;
    const PracticeSettings& practice = metronome.settings().practice;
    EXPECT_EQ(practice.silentBars, (SilentBarCycle{2, 1}));
    EXPECT_EQ(practice.randomMutePercent, 25);
    EXPECT_EQ(practice.countInBars, 1);
    EXPECT_EQ(practice.stopAfterMinutes, 30);
    EXPECT_EQ(practice.trainerSteps, (BarSteps{5, 4}));
    EXPECT_EQ(metronome.mode(), Mode::Auto);
}

// The mode is started from the values, as if the switch were moved once they were set:
// the first beat already has the tempo, the levels and the tuplet's clicks, after the
// count-in.
TEST(StartValues, TheModeStartsFromTheValues)
{
    // The mode stands first among the options on purpose of the check: it must still start after
    // all the others are set. The two letters of --levels stand for two beats.
    Started started("--mode start --tempo 240 --levels as --tuplet 3 --sound bongo --count-in 1");
    // Calling back() on an empty list is undefined, so the test must stop here if no stream was
    // opened.
    ASSERT_FALSE(started.device.streams().empty());
    const auto& queue = started.device.streams().back()->queue;
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue[0].header->size, uint32_t(beatBytesForTempo(240)));

    // The same settings given by hand, then the switch moved, make the same beats.
    VirtualDevice device;
    // A second device keeps the streams of the two programs apart, so back() finds the beats of
    // this one.
    Shell shell(device);
    Metronome& byHand = shell.metronome();
    byHand.setTempo(240);
    const BeatLevel levels[] = {BeatLevel::Accent, BeatLevel::Soft};
    byHand.setBeatLevels(levels);
    byHand.setCountInBars(1);
    byHand.setTuplet(3);
    byHand.setSoundSet(4);
    // Moved last, so that the beats it queues are made from the finished settings.
    byHand.setMode(Mode::Start);
    const auto& expected = device.streams().back()->queue;
    // The loop indexes both queues by the same i, so unequal lengths have to end the test first.
    ASSERT_EQ(expected.size(), queue.size());
    for (size_t i = 0; i < queue.size(); ++i) {
        // Equal sizes are required before the bytes are compared, or memcmp could read past the
        // shorter buffer. Comparing every byte also asks that the same settings produce exactly
        // the same sound each time.
        ASSERT_EQ(queue[i].header->size, expected[i].header->size);
        EXPECT_EQ(0, std::memcmp(queue[i].header->data, expected[i].header->data, queue[i].header->size)) << i;
    }
}

} // namespace
} // namespace tactavo
