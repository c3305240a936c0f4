/*
 * Drives PanelInput with presses, releases, clicks, keys and typed numbers, and checks what they
 * do to the metronome and what they ask of the windows. The fixture joins a virtual device, a
 * metronome and the input, and collects the input's signals in a list. Many tests take a snapshot
 * with seen() before an action; changes() then turns the difference and the collected requests
 * into one line of text to compare with a table. Where the sound matters, beatPlaying() and a
 * growing number of device streams show silence and restarts. Table rows share one metronome, so
 * what a row depends on must be set up again first.
 */
#include "engine/input/PanelInput.h"
#include "engine/Metronome.h"
#include "support/VirtualDevice.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tactavo {
namespace {

using enum PanelControl;

// The panel's input over a metronome on the virtual device, with every request it makes
// of the windows written down.
class Input : public ::testing::Test {
protected:
    Input()
    {
        metronome.switchOn();
        // Taps an hour apart: each is the first of its sequence and sets no tempo.
        TapClock hourly;
        // The clock counts nanoseconds. int64_t{3600} makes the product 64-bit, as an hour is 3.6
        // million million of them, too many for a 32-bit int.
        hourly.now = [this] { return tapTime += int64_t{3600} * 1'000'000'000; };
        metronome.setTapClock(hourly);
        // Connected without a receiver object, the lambdas run inside the emitting call, so a
        // request is in the list before the input method that made it returns.
        QObject::connect(&input, &PanelInput::numberEntryWanted, [this] { requests.push_back("entry"); });
        QObject::connect(&input, &PanelInput::manualWanted, [this] { requests.push_back("manual"); });
        QObject::connect(&input, &PanelInput::aboutWanted, [this] { requests.push_back("about"); });
        QObject::connect(&input, &PanelInput::beatDisplayToggleWanted, [this] { requests.push_back("display"); });
        QObject::connect(&input, &PanelInput::switchOffWanted, [this] { requests.push_back("off"); });
    }

    // Holds plain copies, so a snapshot stays as it was while the metronome moves on.
    struct Seen {
        Settings settings;
        uint32_t trainer[4];
        Mode mode;
        bool trainerRuns;
    };

    // The counters are stored in the order start, peak, final, minutes, which the names T1, T2, T3
    // and Time in changes() rely on.
    Seen seen() const
    {
        const FrontPanel& p = metronome.panel();
        return {metronome.settings(),
                {p.trainerStartCounter.value(), p.trainerPeakCounter.value(), p.trainerFinalCounter.value(),
                 p.trainerMinutesCounter.value()},
                metronome.mode(),
                metronome.trainer().rampTimer().enabled()};
    }

    // What changed since before, and what was asked of the windows, in words.
    std::string changes(const Seen& before)
    {
        // The words come in a fixed order that the expected texts must follow: settings, trainer
        // counters, mode, trainer, requests. Sound in Auto mode, for example, gives "tempo 60,
        // trainer", and Off in Start mode gives "mode 0, off".
        const Seen now = seen();
        std::vector<std::string> words;
        const auto note = [&](bool changed, const std::string& what, int64_t value) {
            if (changed)
                words.push_back(what + " " + std::to_string(value));
        };
        note(now.settings.tempo != before.settings.tempo, "tempo", now.settings.tempo);
        note(now.settings.meter != before.settings.meter, "meter", now.settings.meter);
        note(now.settings.tuplet != before.settings.tuplet, "tuplet", now.settings.tuplet);
        note(now.settings.soundSet != before.settings.soundSet, "sound", now.settings.soundSet);
        const char* trainerNames[] = {"T1", "T2", "T3", "Time"};
        for (int i = 0; i < 4; ++i)
            note(now.trainer[i] != before.trainer[i], trainerNames[i], now.trainer[i]);
        note(now.mode != before.mode, "mode", int(now.mode));
        if (now.trainerRuns != before.trainerRuns)
            words.push_back(now.trainerRuns ? "trainer" : "trainer stops");
        words.insert(words.end(), requests.begin(), requests.end());
        // Emptying the list makes each request count once, for the action just compared.
        requests.clear();
        std::string joined;
        for (const std::string& w : words)
            joined += (joined.empty() ? "" : ", ") + w;
        return joined.empty() ? "nothing" : joined;
    }

    // The start-up settings, then mode.
    void startAfresh(Mode mode)
    {
        // The settings are made while stopped and the mode comes last, so no setter runs under the
        // mode being tested.
        metronome.setMode(Mode::Stop);
        metronome.setTempo(100);
        metronome.setMeter(1);
        metronome.setTuplet(1);
        metronome.setSoundSet(1);
        // The expected texts depend on these defaults: one raise turns 60, 120, 100 and 5 into T1
        // 61, T2 121, T3 101 and Time 6.
        const TrainerValues defaults;
        metronome.setTrainerValue(TrainerValue::StartTempo, defaults.startTempo);
        metronome.setTrainerValue(TrainerValue::PeakTempo, defaults.peakTempo);
        metronome.setTrainerValue(TrainerValue::FinalTempo, defaults.finalTempo);
        metronome.setTrainerValue(TrainerValue::Minutes, defaults.minutes);
        metronome.setMode(mode);
        // Drops whatever an earlier case or the reset itself asked for, so the next comparison
        // holds only the tested action's requests.
        requests.clear();
    }

    // Each of these three is built from the one before it, so their order must stay; they are
    // destroyed the other way round.
    VirtualDevice device;
    Metronome metronome{device};
    PanelInput input{metronome};
    std::vector<std::string> requests;
    int64_t tapTime = 0;
};

// A quick click on each control, on its raising half, in each mode, from the start-up
// settings.
TEST_F(Input, EachControlDoesWhatItsModeMakesIt)
{
    // In Auto mode the three step buttons each raise a different exercise value, and by 1, not by
    // 1, 5 and 10. Tap stops a running beat (mode 0) but sets no tempo, being the first of its
    // sequence. Off reports a mode change only where the mode was not already Stop.
    const struct {
        PanelControl control;
        const char* stop;
        const char* start;
        const char* autoMode;
        const char* a440;
    } table[] = {
        {TempoStep1, "tempo 101", "tempo 101", "T1 61", "tempo 101"},
        {TempoStep5, "tempo 105", "tempo 105", "T2 121", "tempo 105"},
        {TempoStep10, "tempo 110", "tempo 110", "T3 101", "tempo 110"},
        {Tap, "nothing", "mode 0", "Time 6", "mode 0"},
        {HalfDouble, "tempo 200", "tempo 200", "nothing", "tempo 200"},
        {Volume, "nothing", "nothing", "nothing", "nothing"},
        {Sound, "sound 2", "sound 2", "tempo 60, trainer", "sound 2"},
        {Meter, "meter 2", "meter 2", "nothing", "meter 2"},
        {Tuplet, "tuplet 2", "tuplet 2", "nothing", "tuplet 2"},
        {Help, "manual", "manual", "about", "manual"},
        {Visual, "display", "display", "display", "display"},
        {Off, "off", "mode 0, off", "mode 0, off", "mode 0, off"},
        {TempoCounter, "entry", "entry", "nothing", "entry"},
        {TrainerStartCounter, "entry", "entry", "entry", "entry"},
        {TrainerPeakCounter, "entry", "entry", "entry", "entry"},
        {TrainerFinalCounter, "entry", "entry", "entry", "entry"},
        {TrainerMinutesCounter, "entry", "entry", "entry", "entry"},
    };
    for (const auto& row : table) {
        const std::pair<Mode, const char*> modes[] = {
            {Mode::Stop, row.stop}, {Mode::Start, row.start}, {Mode::Auto, row.autoMode}, {Mode::A440, row.a440}};
        for (const auto& [mode, expected] : modes) {
            startAfresh(mode); // each case from the start-up settings
            // Taken after startAfresh, so what entering the mode changes is not counted as the
            // control's doing.
            const Seen before = seen();
            input.activate(row.control);
            EXPECT_EQ(changes(before), expected) << "control " << int(row.control) << " in mode " << int(mode);
        }
    }
}

// Outside Auto mode a control that changes how the beat sounds silences it while held
// and restarts it on release; half / double keeps it running; the others leave it be.
TEST_F(Input, PressSilencesAndReleaseRestartsTheBeat)
{
    const struct {
        PanelControl control;
        bool playsWhileHeld;
        bool restarts;
    } table[] = {
        {TempoStep1, false, true}, {TempoStep10, false, true}, {HalfDouble, true, true},
        {Sound, false, true},      {Meter, false, true},       {Tuplet, false, true},
        {Volume, true, false},     {Help, true, false},        {Visual, true, false},
    };
    for (const auto& row : table) {
        // Passing through Stop starts the beat anew for each row, whatever state the last one
        // left.
        metronome.setMode(Mode::Stop);
        metronome.setMode(Mode::Start);
        // Counted once the beat runs, so only streams opened by the press, click or release add to
        // it.
        const size_t opens = device.streams().size();
        input.press(row.control);
        EXPECT_EQ(metronome.beatPlaying(), row.playsWhileHeld) << int(row.control);
        // The calls follow the order of a real click: silence is checked while the control is
        // held, the restart only after the release. For Volume, Help and Visual the beat must
        // still play with no new stream opened.
        input.click(row.control);
        input.release(row.control);
        EXPECT_TRUE(metronome.beatPlaying()) << int(row.control);
        EXPECT_EQ(device.streams().size() > opens, row.restarts) << int(row.control);
    }
}

// In Auto mode the large buttons edit while the exercise runs on, and their release
// stops it; Sound starts it without silencing anything first.
TEST_F(Input, InAutoAHeldButtonLeavesTheExerciseRunningUntilItsRelease)
{
    metronome.setMode(Mode::Auto);
    input.activate(Sound);
    ASSERT_TRUE(metronome.trainer().rampTimer().enabled());
    for (const PanelControl control : {TempoStep1, TempoStep5, TempoStep10, Tap}) {
        // The release at the end of each pass stops the exercise, so Sound has to start it again.
        // On the first pass it is already running.
        input.activate(Sound);
        input.press(control, -1);
        EXPECT_TRUE(metronome.beatPlaying()) << int(control);
        // In Auto mode a held button, Tap included, starts the trainer's hold timer and not the
        // tempo repeat timer; the release must stop it again.
        EXPECT_TRUE(input.trainerHoldTimer().enabled()) << int(control);
        EXPECT_FALSE(input.tempoRepeatTimer().enabled()) << int(control);
        input.release(control);
        EXPECT_FALSE(metronome.beatPlaying()) << int(control);
        EXPECT_FALSE(metronome.trainer().rampTimer().enabled()) << int(control);
        EXPECT_FALSE(input.trainerHoldTimer().enabled()) << int(control);
    }
}

// The keys press and release the button halves outside Auto mode; in Auto mode only
// half / double (which minds the mode itself) and Space are taken.
TEST_F(Input, EachKeyActsAsItsButtonHalf)
{
    // The result of pressKey and the effect of the key are checked apart: StartStop returns false
    // and still changes the mode to 1. Tap changes nothing here because the metronome is stopped
    // and a first tap sets no tempo.
    const struct {
        PanelKey key;
        bool takenOutsideAuto;
        const char* outsideAuto;
        bool takenInAuto;
        const char* inAuto;
    } table[] = {
        {PanelKey::Half, true, "tempo 50", true, "nothing"},
        {PanelKey::Double, true, "tempo 200", true, "nothing"},
        {PanelKey::TempoUp1, true, "tempo 101", false, "nothing"},
        {PanelKey::TempoDown1, true, "tempo 99", false, "nothing"},
        {PanelKey::TempoUp5, true, "tempo 105", false, "nothing"},
        {PanelKey::TempoDown5, true, "tempo 95", false, "nothing"},
        {PanelKey::Tap, true, "nothing", false, "nothing"},
        {PanelKey::StartStop, false, "mode 1", false, "mode 1"},
    };
    for (const auto& row : table) {
        for (const bool autoMode : {false, true}) {
            // The tempo is set while stopped, before Auto mode is entered. Starting from 100, Half
            // and Double land on 50 and 200, both inside the range of 40 to 320, so no limit hides
            // the step.
            metronome.setMode(Mode::Stop);
            metronome.setTempo(100);
            if (autoMode)
                metronome.setMode(Mode::Auto);
            const Seen before = seen();
            EXPECT_EQ(input.pressKey(row.key), autoMode ? row.takenInAuto : row.takenOutsideAuto) << int(row.key);
            input.releaseKey(row.key);
            EXPECT_EQ(changes(before), autoMode ? row.inAuto : row.outsideAuto) << int(row.key) << " auto " << autoMode;
        }
    }

    // In Auto mode the calls are ignored and both values stay at 1. The same calls in Start mode
    // show that 5 and 10 are otherwise accepted.
    metronome.setMode(Mode::Auto);
    input.setMeterByKey(5);
    input.setTupletByKey(10);
    EXPECT_EQ(metronome.settings().meter, 1);
    EXPECT_EQ(metronome.settings().tuplet, 1);
    metronome.setMode(Mode::Start);
    input.setMeterByKey(5);
    input.setTupletByKey(10);
    EXPECT_EQ(metronome.settings().meter, 5);
    EXPECT_EQ(metronome.settings().tuplet, 10);
}

// The key named for a control's half, in each mode, does what a quick click there does:
// the same change, the same requests, the beat silenced and restarted alike. In Auto
// mode no key edits the exercise.
TEST_F(Input, TheKeyNamedForAControlHalfDoesWhatAClickThereDoes)
{
    using Key = std::optional<PanelKey>;
    // An empty optional stands for a half that has no key.
    const Key none;
    const struct {
        PanelControl control;
        int direction;
        Key outsideAuto;
        Key inAuto;
    } table[] = {
        {TempoStep1, 1, PanelKey::TempoUp1, none},
        {TempoStep1, -1, PanelKey::TempoDown1, none},
        {TempoStep5, 1, PanelKey::TempoUp5, none},
        {TempoStep5, -1, PanelKey::TempoDown5, none},
        {TempoStep10, 1, none, none},
        {TempoStep10, -1, none, none},
        {Tap, 1, PanelKey::Tap, none},
        {Tap, -1, none, none},
        {HalfDouble, -1, PanelKey::Half, PanelKey::Half},
        {HalfDouble, 1, PanelKey::Double, PanelKey::Double},
        {Volume, -1, none, none},
        {Volume, 1, none, none},
        {Sound, 1, none, none},
        {Meter, 1, none, none},
        {Tuplet, 1, none, none},
        {Help, 1, none, none},
        {Visual, 1, none, none},
        {Off, 1, none, none},
        {TempoCounter, 1, none, none},
        {TrainerMinutesCounter, 1, none, none},
    };
    for (const auto& row : table) {
        for (const Mode mode : {Mode::Stop, Mode::Start, Mode::Auto, Mode::A440}) {
            const std::string where = "control " + std::to_string(int(row.control)) + " direction "
                + std::to_string(row.direction) + " in mode " + std::to_string(int(mode));
            // The answer of keyFor depends on the mode, so the mode has to be set before asking.
            startAfresh(mode);
            const Key key = input.keyFor(row.control, row.direction);
            EXPECT_EQ(key, mode == Mode::Auto ? row.inAuto : row.outsideAuto) << where;
            // Without a key there is nothing to compare with the click; that none is named has
            // just been checked.
            if (!key)
                continue;
            // Runs one action from the start-up settings and sums up its effect as text, so click
            // and key begin alike and can be compared as strings. Streams are counted after
            // startAfresh, because entering a mode can open one itself. TempoStep1 in Start mode
            // gives "tempo 101, restarts, plays".
            const auto outcome = [&](const std::function<void()>& work) {
                startAfresh(mode);
                const Seen before = seen();
                const size_t opens = device.streams().size();
                work();
                return changes(before) + (device.streams().size() > opens ? ", restarts" : "")
                    + (metronome.beatPlaying() ? ", plays" : "");
            };
            const std::string byClick = outcome([&] { input.activate(row.control, row.direction); });
            // activate is a whole click, so the key must be both pressed and released to match it.
            const std::string byKey = outcome([&] {
                input.pressKey(*key);
                input.releaseKey(*key);
            });
            EXPECT_EQ(byKey, byClick) << where;
        }
    }
}

// A typed number is kept to its counter's range, and restarts the mode.
TEST_F(Input, TypedNumbersAreKeptToTheirRanges)
{
    metronome.setMode(Mode::Start);
    // The rows build on one another: the tempo is already 320 when -50 is typed. Tempos are held
    // to 40 to 320 and minutes to 1 to 60, while 150 lies inside its range and is kept as typed.
    const struct {
        PanelControl counter;
        int64_t typed;
        int64_t kept;
    } table[] = {
        {TempoCounter, 0, 40},         {TempoCounter, 400, 320},        {TempoCounter, -50, 40},
        {TrainerStartCounter, 7, 40},  {TrainerFinalCounter, 999, 320}, {TrainerMinutesCounter, 75, 60},
        {TrainerMinutesCounter, 0, 1}, {TrainerPeakCounter, 150, 150},
    };
    for (const auto& row : table) {
        // Counted again for each row, so every entry must open a stream of its own, even one that
        // changes only a trainer value while the mode is Start.
        const size_t opens = device.streams().size();
        input.enterNumber(row.counter, row.typed);
        // Subtracting TrainerStartCounter turns a trainer counter into its TrainerValue, 0 for the
        // first. This holds only while both enums list the four values in the same order without
        // gaps.
        const int64_t shown = row.counter == TempoCounter
            ? metronome.settings().tempo
            : metronome.panel().trainerCounter(TrainerValue(int(row.counter) - int(TrainerStartCounter))).value();
        EXPECT_EQ(shown, row.kept) << row.typed;
        EXPECT_GT(device.streams().size(), opens) << row.typed;
    }
}

} // namespace
} // namespace tactavo
