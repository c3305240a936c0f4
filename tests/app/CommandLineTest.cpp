/*
 * Checks by tables how a command line becomes start values, a printed answer or a refusal: a row
 * pairs arguments with the result they must give. The first four tests call CommandLine::read
 * within the test process and look at its Answer: whether to run, the exit code, the texts for the
 * two output streams and the StartValues. The last one starts the built program, and so covers the
 * way from that answer to the real streams and exit code. Ranges and messages are written out as
 * literals, so a changed limit or wording has to be changed here as well.
 */
#include "app/CommandLine.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

namespace tactavo {

// GoogleTest finds this overload through the argument's type when a comparison of StartValues
// fails, so it has to stay in that type's namespace. Values that are not set are left out: what
// --tempo 40 gives prints as "tempo=40 ", and StartValues with nothing set prints as nothing.
void PrintTo(const StartValues& v, std::ostream* os)
{
    // The condition asks whether the optional holds a value, not whether that value is zero, so a
    // volume of 0 still prints as volume=0. show turns the held value into text, which lets one
    // lambda serve numbers, pairs and lists.
    const auto put = [os](const char* name, const auto& value, auto show) {
        if (value)
            *os << name << '=' << show(*value) << ' ';
    };
    const auto number = [](int32_t n) { return std::to_string(n); };
    put("tempo", v.tempo, number);
    put("meter", v.meter, number);
    put("tuplet", v.tuplet, number);
    put("sound", v.soundSet, number);
    put("volume", v.volume, number);
    put("levels", v.beatLevels, [](const std::vector<BeatLevel>& levels) {
        std::string letters;
        // The level's number picks its letter, so the string has to follow the order of
        // BeatLevel's enumerators. A fifth level would need a fifth letter, or it would print the
        // string's closing null.
        for (const BeatLevel level : levels)
            letters += "abs-"[static_cast<int>(level)];
        return letters;
    });
    put("silent", v.silentBars,
        [](SilentBarCycle c) { return std::to_string(c.play) + ':' + std::to_string(c.silent); });
    put("random", v.randomMutePercent, number);
    put("countIn", v.countInBars, number);
    put("stopAfter", v.stopAfterMinutes, number);
    put("trainer", v.trainer, [](const TrainerValues& t) {
        return std::to_string(t.startTempo) + ',' + std::to_string(t.peakTempo) + ',' + std::to_string(t.finalTempo)
            + ',' + std::to_string(t.minutes);
    });
    put("steps", v.trainerSteps, [](BarSteps s) { return std::to_string(s.tempo) + '/' + std::to_string(s.bars); });
    // The mode shows as its enumerator's number, not as the word given on the command line.
    put("mode", v.mode, [](Mode m) { return std::to_string(static_cast<int>(m)); });
}

namespace {

// The whole text that --version prints, with its newline. The first test and the last both compare
// with it exactly, so one more word or line in the output fails them.
const QString projectVersion = QStringLiteral("Tactavo " TACTAVO_PROJECT_VERSION "\n");

// Puts the program's name in front, as in a real argument list, and splits the rest at spaces.
// Runs of spaces count as one and an empty text leaves the name alone. There is no quoting, so a
// row that uses this can't hold a value with a space in it.
QStringList commandLine(const char* options)
{
    return QStringList{QStringLiteral("tactavo")} + QString::fromUtf8(options).split(' ', Qt::SkipEmptyParts);
}

TEST(CommandLine, AnswersHelpAndVersionAndRefusesWhatItDoesNotTake)
{
    // The first two rows start the program normally, one of them from a list without even a
    // program name. The last two show that an argument left over wins over --version and --help:
    // nothing but the error is printed, and the exit code is 1. After -- even --tempo counts as a
    // plain argument.
    const struct {
        QStringList arguments;
        bool run;
        int exitCode;
        QString output; // a part of standard output (all of it for the version)
        QString error;  // a part of standard error
    } cases[] = {
        {{"tactavo"}, true, 0, {}, {}},
        {{}, true, 0, {}, {}},
        {{"tactavo", "--version"}, false, 0, projectVersion, {}},
        {{"tactavo", "-v"}, false, 0, projectVersion, {}},
        {{"/usr/bin/tactavo", "--help"}, false, 0, "Usage: tactavo [options]", {}},
        {{"tactavo", "-h"}, false, 0, "--version", {}},
        {{"tactavo", "--speed=120"}, false, 1, {}, "unknown option '--speed'"},
        {{"tactavo", "120"}, false, 1, {}, "takes no arguments: 120"},
        // What it prints is not all the arguments asked for: a stray one is refused.
        {{"tactavo", "--version", "extra"}, false, 1, {}, "takes no arguments: extra"},
        {{"tactavo", "--help", "--", "--tempo"}, false, 1, {}, "takes no arguments: --tempo"},
    };
    for (const auto& c : cases) {
        const CommandLine::Answer answer = CommandLine::read(c.arguments);
        const std::string name = c.arguments.join(' ').toStdString();
        EXPECT_EQ(answer.run, c.run) << name;
        EXPECT_EQ(answer.exitCode, c.exitCode) << name;
        // The version must match as a whole, while the help is searched for a part, which leaves
        // its other lines to the test of the help.
        const bool whole = c.output == projectVersion;
        EXPECT_TRUE(whole ? answer.output == c.output : answer.output.contains(c.output))
            << name << ": " << answer.output.toStdString();
        EXPECT_TRUE(answer.error.contains(c.error)) << name << ": " << answer.error.toStdString();
        // Any text contains an empty one, so the checks above pass for a row that expects nothing.
        // These two close that gap: in the --speed=120 row they are what demands an empty standard
        // output.
        EXPECT_EQ(answer.output.isEmpty(), c.output.isEmpty()) << name;
        EXPECT_EQ(answer.error.isEmpty(), c.error.isEmpty()) << name;
    }
}

TEST(CommandLine, ReadsEveryStartValueUpToEachEndOfItsRange)
{
    using L = BeatLevel;
    // The rows take both ends of a range and both spellings, --tempo 40 and --tempo=320. A sound
    // is given by name or by number with the same result, wood being 3, and a leading plus is
    // accepted, so +90 is 90. A lone - after --levels is its value, one silent beat, and not the
    // start of another option.
    const struct {
        const char* options;
        // Fields that a row doesn't name stay unset. As the whole struct is compared, a row also
        // proves that its option changes nothing else, and that defaults are not filled in at this
        // stage: the empty command line gives StartValues with nothing set.
        StartValues values;
    } cases[] = {
        {"", {}},
        {"--tempo 40", {.tempo = 40}},
        {"--tempo=320", {.tempo = 320}},
        {"--meter 1", {.meter = 1}},
        {"--meter 7", {.meter = 7}},
        {"--tuplet 1", {.tuplet = 1}},
        {"--tuplet=10", {.tuplet = 10}},
        {"--sound metro1", {.soundSet = 1}},
        {"--sound metro2", {.soundSet = 2}},
        {"--sound wood", {.soundSet = 3}},
        {"--sound bongo", {.soundSet = 4}},
        {"--sound drum", {.soundSet = 5}},
        {"--sound 1", {.soundSet = 1}},
        {"--sound 5", {.soundSet = 5}},
        {"--volume 0", {.volume = 0}},
        {"--volume 40", {.volume = 40}},
        // The letters give the meter; a meter given too agrees.
        {"--levels ab-s", {.meter = 4, .beatLevels = std::vector{L::Accent, L::Beat, L::Silent, L::Soft}}},
        {"--levels -", {.meter = 1, .beatLevels = std::vector{L::Silent}}},
        {"--meter 7 --levels sssssss", {.meter = 7, .beatLevels = std::vector<L>(7, L::Soft)}},
        {"--silent-bars 1:0", {.silentBars = SilentBarCycle{1, 0}}},
        {"--silent-bars 16:16", {.silentBars = SilentBarCycle{16, 16}}},
        {"--random-mute 0", {.randomMutePercent = 0}},
        {"--random-mute 50", {.randomMutePercent = 50}},
        {"--count-in 0", {.countInBars = 0}},
        {"--count-in 2", {.countInBars = 2}},
        {"--stop-after 1", {.stopAfterMinutes = 1}},
        {"--stop-after 180", {.stopAfterMinutes = 180}},
        {"--trainer 40,320,41,1", {.trainer = TrainerValues{40, 320, 41, 1}}},
        {"--trainer 320,40,319,60", {.trainer = TrainerValues{320, 40, 319, 60}}},
        {"--trainer-steps 1/1", {.trainerSteps = BarSteps{1, 1}}},
        {"--trainer-steps 20/32", {.trainerSteps = BarSteps{20, 32}}},
        {"--mode stop", {.mode = Mode::Stop}},
        {"--mode start", {.mode = Mode::Start}},
        {"--mode auto", {.mode = Mode::Auto}},
        {"--mode a440", {.mode = Mode::A440}},
        {"--tempo +90 --mode=start --sound wood --tuplet 3",
         {.tempo = 90, .tuplet = 3, .soundSet = 3, .mode = Mode::Start}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const CommandLine::Answer answer = CommandLine::read(commandLine(c.options));
        EXPECT_TRUE(answer.run);
        EXPECT_EQ(answer.exitCode, 0);
        // Compared as std::string so that a failure shows the message as readable text.
        EXPECT_EQ(answer.error.toStdString(), "");
        EXPECT_EQ(answer.startValues, c.values);
    }
}

// Each kind of bad value ends the start, saying what was wrong and what is allowed.
TEST(CommandLine, RefusesABadValueSayingWhatIsAllowed)
{
    // The numbers lie one step outside a range, such as 39 and 321 for 40 to 320, and one is too
    // long for any integer type but must still be called out of range, not malformed. The dash
    // decides by context: -1 after --volume is a value that is too low, while --meter after
    // --tempo means that the tempo's value is absent. -h and --help are one option, so giving both
    // is giving it twice.
    const struct {
        const char* options;
        const char* message; // the first line, after the program's name
    } cases[] = {
        {"--tempo 39", "--tempo: 39 is out of range; allowed: 40 to 320"},
        {"--tempo 321", "--tempo: 321 is out of range; allowed: 40 to 320"},
        {"--tempo 99999999999999999999", "--tempo: 99999999999999999999 is out of range; allowed: 40 to 320"},
        {"--tempo fast", "--tempo: 'fast' is not a whole number; allowed: 40 to 320"},
        {"--tempo 12.5", "--tempo: '12.5' is not a whole number; allowed: 40 to 320"},
        {"--tempo=", "--tempo: '' is not a whole number; allowed: 40 to 320"},
        {"--meter 0", "--meter: 0 is out of range; allowed: 1 to 7"},
        {"--meter 8", "--meter: 8 is out of range; allowed: 1 to 7"},
        {"--tuplet 11", "--tuplet: 11 is out of range; allowed: 1 to 10"},
        {"--sound 6", "--sound: 6 is out of range; allowed: metro1, metro2, wood, bongo, drum, or its number, 1 to 5"},
        {"--sound piano",
         "--sound: 'piano' is not a sound; allowed: metro1, metro2, wood, bongo, drum, or its number, 1 to 5"},
        {"--volume -1", "--volume: -1 is out of range; allowed: 0 to 40"},
        {"--volume 41", "--volume: 41 is out of range; allowed: 0 to 40"},
        {"--levels abx",
         "--levels: 'x' in 'abx' is not a level; allowed: a, b, s or -, one letter a beat, as many as the meter's "
         "beats, 1 to 7"},
        {"--levels abbbbbbb",
         "--levels: 'abbbbbbb' has 8 beats; allowed: a, b, s or -, one letter a beat, as many as the meter's "
         "beats, 1 to 7"},
        {"--levels=",
         "--levels: '' has 0 beats; allowed: a, b, s or -, one letter a beat, as many as the meter's beats, 1 to 7"},
        {"--meter 3 --levels ab-s",
         "--levels: 4 beats, but --meter is 3; allowed: a, b, s or -, one letter a beat, as many as the meter's "
         "beats, 1 to 7"},
        {"--silent-bars 0:1", "--silent-bars: PLAY 0 is out of range; allowed: PLAY 1 to 16, MUTE 0 to 16, e.g. 3:1"},
        {"--silent-bars 1:17", "--silent-bars: MUTE 17 is out of range; allowed: PLAY 1 to 16, MUTE 0 to 16, e.g. 3:1"},
        {"--silent-bars 2-1", "--silent-bars: '2-1' is not PLAY:MUTE; allowed: PLAY 1 to 16, MUTE 0 to 16, e.g. 3:1"},
        {"--silent-bars 2:1:1",
         "--silent-bars: '2:1:1' is not PLAY:MUTE; allowed: PLAY 1 to 16, MUTE 0 to 16, e.g. 3:1"},
        {"--silent-bars two:1",
         "--silent-bars: PLAY 'two' is not a whole number; allowed: PLAY 1 to 16, MUTE 0 to 16, e.g. 3:1"},
        {"--random-mute 51", "--random-mute: 51 is out of range; allowed: 0 to 50"},
        {"--count-in 3", "--count-in: 3 is out of range; allowed: 0 to 2"},
        {"--stop-after 0", "--stop-after: 0 is out of range; allowed: 1 to 180"},
        {"--stop-after 181", "--stop-after: 181 is out of range; allowed: 1 to 180"},
        {"--trainer 60,120,100",
         "--trainer: '60,120,100' is not T1,T2,T3,MINUTES; allowed: tempos 40 to 320, MINUTES 1 to 60, e.g. "
         "80,140,120,10"},
        {"--trainer 60;120;100;5",
         "--trainer: '60;120;100;5' is not T1,T2,T3,MINUTES; allowed: tempos 40 to 320, MINUTES 1 to 60, e.g. "
         "80,140,120,10"},
        {"--trainer 60,321,100,5",
         "--trainer: T2 321 is out of range; allowed: tempos 40 to 320, MINUTES 1 to 60, e.g. 80,140,120,10"},
        {"--trainer 60,120,39,5",
         "--trainer: T3 39 is out of range; allowed: tempos 40 to 320, MINUTES 1 to 60, e.g. 80,140,120,10"},
        {"--trainer 60,120,100,61",
         "--trainer: MINUTES 61 is out of range; allowed: tempos 40 to 320, MINUTES 1 to 60, e.g. 80,140,120,10"},
        {"--trainer 60,120,100,0",
         "--trainer: MINUTES 0 is out of range; allowed: tempos 40 to 320, MINUTES 1 to 60, e.g. 80,140,120,10"},
        {"--trainer-steps 0/4", "--trainer-steps: BPM 0 is out of range; allowed: BPM 1 to 20, BARS 1 to 32, e.g. 5/4"},
        {"--trainer-steps 21/4",
         "--trainer-steps: BPM 21 is out of range; allowed: BPM 1 to 20, BARS 1 to 32, e.g. 5/4"},
        {"--trainer-steps 5/33",
         "--trainer-steps: BARS 33 is out of range; allowed: BPM 1 to 20, BARS 1 to 32, e.g. 5/4"},
        {"--trainer-steps 5:4", "--trainer-steps: '5:4' is not BPM/BARS; allowed: BPM 1 to 20, BARS 1 to 32, e.g. 5/4"},
        {"--mode play", "--mode: 'play' is not a mode; allowed: stop, start, auto, a440"},
        {"--mode Start", "--mode: 'Start' is not a mode; allowed: stop, start, auto, a440"},
        {"--tempo", "--tempo: needs a value, BPM; allowed: 40 to 320"},
        {"--tempo --meter 3", "--tempo: needs a value, BPM; allowed: 40 to 320"},
        {"--tempo 100 --tempo 120", "--tempo is given twice; give each option once"},
        {"-h --help", "--help is given twice; give each option once"},
        {"--help=yes", "--help takes no value"},
        {"--tempo 120 3/4", "takes no arguments: 3/4"},
        {"--Tempo 120", "unknown option '--Tempo'"},
        {"-t 120", "unknown option '-t'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const CommandLine::Answer answer = CommandLine::read(commandLine(c.options));
        EXPECT_FALSE(answer.run);
        // Asks only for a failure; the exact code, 1, is pinned by the first test and the last.
        EXPECT_NE(answer.exitCode, 0);
        EXPECT_EQ(answer.output.toStdString(), "");
        const QStringList lines = answer.error.split('\n');
        // The message and the hint each end in a newline, so splitting gives three parts, the last
        // one empty. It has to be an ASSERT, since the lines below index into the list.
        ASSERT_EQ(lines.size(), 3) << answer.error.toStdString();
        EXPECT_EQ(lines[0].toStdString(), std::string("tactavo: ") + c.message);
        EXPECT_EQ(lines[1].toStdString(), "Try 'tactavo --help'.");
    }
}

// Every option, with the values it allows, as launchers and scripts rely on them.
TEST(CommandLine, TheHelpListsEveryOptionWithItsRange)
{
    // Fetched once for all the rows. Were it empty, the first entry's match would already fail.
    const QString help = CommandLine::read({"tactavo", "--help"}).output;
    // The option is written with its placeholder exactly as the help shows it. The allowed texts
    // are parts looked for in that entry alone, so a range printed under another option doesn't
    // count.
    const struct {
        const char* option;
        QStringList allowed;
    } options[] = {
        {"--tempo BPM", {"40 to 320", "default 100"}},
        {"--meter N", {"1 to 7", "default 1"}},
        {"--tuplet N", {"1 to 10", "default 1"}},
        {"--sound SOUND", {"metro1, metro2, wood, bongo, drum", "1 to 5", "default metro1"}},
        {"--volume LEVEL", {"0 to 40", "default 10"}},
        {"--levels PATTERN", {"a accent, b beat, s soft, - silent", "ab-s", "1 to 7"}},
        {"--silent-bars PLAY:MUTE", {"PLAY 1 to 16, MUTE 0 to 16"}},
        {"--random-mute PERCENT", {"0 to 50"}},
        {"--count-in BARS", {"0 to 2"}},
        {"--stop-after MINUTES", {"1 to 180"}},
        {"--trainer T1,T2,T3,MINUTES", {"tempos 40 to 320, MINUTES 1 to 60", "default 60,120,100,5"}},
        {"--trainer-steps BPM/BARS", {"BPM 1 to 20, BARS 1 to 32"}},
        {"--mode MODE", {"stop, start, auto, a440", "default stop"}},
    };
    for (const auto& option : options) {
        SCOPED_TRACE(option.option);
        // The option's entry runs from its name to the next option's, its lines joined.
        const QRegularExpression entry(QStringLiteral("\n  ") + QRegularExpression::escape(option.option)
                                           + QStringLiteral(" (.*?)(\n  -|$)"),
                                       QRegularExpression::DotMatchesEverythingOption);
        // The capture is lazy and stops at the first line that begins with two spaces and a dash,
        // or at the end of the help for the last entry. The dot has to match newlines too, or an
        // entry wrapped over several lines would not be found.
        const QRegularExpressionMatch found = entry.match(help);
        ASSERT_TRUE(found.hasMatch()) << help.toStdString();
        // simplified() turns line breaks and indentation into single spaces, so a phrase such as
        // "default 100" is found even where the help wraps in the middle of it.
        const QString text = found.captured(1).simplified();
        for (const QString& allowed : option.allowed)
            EXPECT_TRUE(text.contains(allowed)) << allowed.toStdString() << " not in: " << text.toStdString();
    }
    // Holds the help to 120 characters a line, the unwrapped text before and after the options
    // included.
    for (const QString& line : help.split('\n'))
        EXPECT_LE(line.size(), 120) << line.toStdString();
}

// The program reads its command line before it opens anything: with no display to open
// a window on, it still answers, and ends with 0 or, for a bad value, with 1.
TEST(CommandLine, TheProgramAnswersItsCommandLineWithoutADisplay)
{
    // One row for each way out: an answer with exit code 0 and a refusal with 1. Unlike the lists
    // given to CommandLine::read, these leave out the program's name, which QProcess supplies
    // itself.
    const struct {
        QStringList arguments;
        int exitCode;
        QString output;
        QString error;
    } cases[] = {
        {{"--version"}, 0, projectVersion, {}},
        {{"--tempo", "500"}, 1, {}, "tactavo: --tempo: 500 is out of range; allowed: 40 to 320\n"},
    };
    // Starts from the full environment, so that the program still finds its libraries, and takes
    // away just the display variables. QT_QPA_PLATFORM goes too: a test run that sets it to
    // offscreen would let a window open without a display and hide a command line read too late.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TACTAVO_BINARY), c.arguments);
        // False if the program can't be started or still runs after 10 seconds, for instance
        // because it went on into its event loop. The checks below would then say nothing, so the
        // test ends here.
        ASSERT_TRUE(program.waitForFinished(10000));
        // Tells a crash from a normal end, as the exit code has a meaning only after the latter.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), c.exitCode);
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), c.output);
        // Only the beginning is compared, because the hint to try --help follows the message. For
        // --version the expected text is empty, so anything the platform writes to standard error
        // is let through.
        EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).startsWith(c.error));
    }
}

} // namespace
} // namespace tactavo
