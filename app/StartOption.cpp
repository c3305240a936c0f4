/*
 * Holds the table of start options and the readers that turn an option's text into a field of
 * StartValues. A row joins the option's names and help text to the wording of what is allowed and,
 * where it takes a value, to a reader; wording and reader use the same ranges and name lists. A
 * reader returns a fault to show the user, or nothing when the value was accepted. It writes its
 * field only after the whole text has passed, so a refused value leaves the StartValues as they
 * were.
 */
#include "app/StartOption.h"

#include "engine/Settings.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace tactavo {

namespace {

using Fault = StartOption::Fault;
using Reader = StartOption::Reader;

// The names a mode is given by, in the order of its numbers from 0 (Stop); the sound
// sets take the names they have everywhere (soundSetNames).
constexpr const char* modeNames[] = {"stop", "start", "auto", "a440"};
// readMode() casts a name's index straight to a Mode, so a mode added without its name must not
// compile.
static_assert(std::size(modeNames) == modeRange.count());
constexpr std::array<std::pair<QChar, BeatLevel>, 4> levelLetters{
    {{u'a', BeatLevel::Accent}, {u'b', BeatLevel::Beat}, {u's', BeatLevel::Soft}, {u'-', BeatLevel::Silent}}};

// The array's length is deduced, so the search cannot run past its end. Names match exactly, case
// included: "Start" is not "start".
template <size_t count> std::optional<int32_t> indexOf(const char* const (&names)[count], const QString& name)
{
    for (size_t i = 0; i < count; ++i)
        if (name == QLatin1String(names[i]))
            return static_cast<int32_t>(i);
    return std::nullopt;
}

// For modeNames this gives "stop, start, auto, a440".
template <size_t count> QString listed(const char* const (&names)[count])
{
    QStringList list;
    for (const char* name : names)
        list.append(QLatin1String(name));
    return list.join(QStringLiteral(", "));
}

// A range from 1 to 7 reads "1 to 7".
QString span(const ValueRange& range)
{
    return QStringLiteral("%1 to %2").arg(range.low).arg(range.high);
}

// An optional sign and then ASCII digits only: "+7" and "-3" pass, while "7.5", "0x10" and an
// empty text do not. Testing the form first lets the caller tell a text that is no number from a
// number that is too large.
bool wholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    return digits.match(text).hasMatch();
}

// A whole number within the range; `label` names the part of the value it is, if any.
Fault readNumber(const QString& text, const ValueRange& range, int32_t& number, const QString& label = {})
{
    // The label and its space go in front of the message, as in "T2 'x' is not a whole number".
    const QString named = label.isEmpty() ? QString() : label + QLatin1Char(' ');
    if (!wholeNumber(text))
        return QStringLiteral("%1'%2' is not a whole number").arg(named, text);
    bool fits = false;
    // The text is known to be digits by now, so a failed conversion means a number too big for 64
    // bits, and it is reported as out of range like any other.
    const qlonglong value = text.toLongLong(&fits);
    if (!fits || value < range.low || value > range.high)
        return QStringLiteral("%1%2 is out of range").arg(named, text);
    number = static_cast<int32_t>(value);
    return std::nullopt;
}

// Whole numbers parted by the separator, as many as there are ranges, each in its own.
Fault readNumbers(const QString& text, QChar separator, const QString& form, const QList<ValueRange>& ranges,
                  const QStringList& labels, QList<int32_t>& numbers)
{
    // split() keeps empty parts, so "80,,120,10" still counts as four and fails at its second
    // number, under that number's label. A wrong count, such as "3" where PLAY:MUTE is wanted, is
    // answered with the expected form.
    const QStringList parts = text.split(separator);
    if (parts.size() != ranges.size())
        return QStringLiteral("'%1' is not %2").arg(text, form);
    numbers.clear();
    // The labels are read by the same index as the ranges, so both lists must be equally long and
    // in the same order. After a fault the list may hold the numbers before it, and callers return
    // without using them.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        int32_t number = 0;
        if (Fault fault = readNumber(parts[i], ranges[i], number, labels[i]))
            return fault;
        numbers.append(number);
    }
    return std::nullopt;
}

// Makes the reader for an option that is a single number; the member pointer says which field it
// fills, so one function serves tempo, meter, volume and others.
Reader numberInto(std::optional<int32_t> StartValues::*field, const ValueRange& range)
{
    // The range is captured by reference and read at each call, so it must be an object that lives
    // as long as the option table, not a temporary.
    return [field, &range](const QString& text, StartValues& values) -> Fault {
        int32_t number = 0;
        if (Fault fault = readNumber(text, range, number))
            return fault;
        values.*field = number;
        return std::nullopt;
    };
}

// A sound set by its name or its number.
Fault readSound(const QString& text, StartValues& values)
{
    if (const std::optional<int32_t> index = indexOf(soundSetNames, text)) {
        // The names are listed from the lowest number up, so an index is an offset from it: if the
        // range began at 1, the third name, index 2, would be sound 3.
        values.soundSet = soundSetRange.low + *index;
        return std::nullopt;
    }
    // Tested here, though readNumber() would test it again, so that a misspelt name is called "not
    // a sound" and not "not a whole number".
    if (!wholeNumber(text))
        return QStringLiteral("'%1' is not a sound").arg(text);
    int32_t number = 0;
    if (Fault fault = readNumber(text, soundSetRange, number))
        return fault;
    values.soundSet = number;
    return std::nullopt;
}

Fault readMode(const QString& text, StartValues& values)
{
    const std::optional<int32_t> index = indexOf(modeNames, text);
    if (!index)
        return QStringLiteral("'%1' is not a mode").arg(text);
    // The index is the mode's number: "auto" stands at index 2 and becomes the mode numbered 2.
    // Reordering modeNames would silently change what the names start.
    values.mode = static_cast<Mode>(*index);
    return std::nullopt;
}

Fault readLevels(const QString& text, StartValues& values)
{
    std::vector<BeatLevel> levels;
    // One level for each character, in order: "ab-s" gives Accent, Beat, Silent, Soft. A character
    // outside the table, a capital "A" included, refuses the whole pattern.
    for (const QChar letter : text) {
        const auto found = std::find_if(levelLetters.begin(), levelLetters.end(),
                                        [letter](const auto& pair) { return pair.first == letter; });
        if (found == levelLetters.end())
            return QStringLiteral("'%1' in '%2' is not a level").arg(letter).arg(text);
        levels.push_back(found->second);
    }
    // Counted after the letters, so a wrong letter is reported before a wrong length. An empty
    // text passes the loop with 0 beats and is left to this check.
    const auto beats = static_cast<int64_t>(levels.size());
    if (beats < meterRange.low || beats > meterRange.high)
        return QStringLiteral("'%1' has %2 beats").arg(text).arg(beats);
    values.beatLevels = std::move(levels);
    return std::nullopt;
}

Fault readSilentBars(const QString& text, StartValues& values)
{
    QList<int32_t> numbers;
    if (Fault fault = readNumbers(text, u':', QStringLiteral("PLAY:MUTE"), {playBarsRange, silentBarsRange},
                                  {QStringLiteral("PLAY"), QStringLiteral("MUTE")}, numbers))
        return fault;
    // "3:1" becomes 3 bars played and 1 silent. Both numbers are there, because readNumbers()
    // succeeds only with one for each range.
    values.silentBars = SilentBarCycle{numbers[0], numbers[1]};
    return std::nullopt;
}

Fault readTrainer(const QString& text, StartValues& values)
{
    // The order in which the numbers are typed. It picks the range each is checked against and the
    // value it is stored as, so these cannot drift apart; the form and the labels below are
    // written out and must be kept in the same order by hand.
    constexpr TrainerValue order[] = {TrainerValue::StartTempo, TrainerValue::PeakTempo, TrainerValue::FinalTempo,
                                      TrainerValue::Minutes};
    QList<ValueRange> ranges;
    for (const TrainerValue value : order)
        ranges.append(rangeOf(value));
    QList<int32_t> numbers;
    if (Fault fault = readNumbers(
            text, u',', QStringLiteral("T1,T2,T3,MINUTES"), ranges,
            {QStringLiteral("T1"), QStringLiteral("T2"), QStringLiteral("T3"), QStringLiteral("MINUTES")}, numbers))
        return fault;
    TrainerValues trainer;
    // "80,140,120,10" sets the start tempo to 80, the peak to 140, the final tempo to 120 and the
    // minutes to 10.
    for (qsizetype i = 0; i < numbers.size(); ++i)
        trainer[order[i]] = numbers[i];
    values.trainer = trainer;
    return std::nullopt;
}

Fault readTrainerSteps(const QString& text, StartValues& values)
{
    QList<int32_t> numbers;
    if (Fault fault = readNumbers(text, u'/', QStringLiteral("BPM/BARS"), {barStepTempoRange, barStepBarsRange},
                                  {QStringLiteral("BPM"), QStringLiteral("BARS")}, numbers))
        return fault;
    // "5/4" means 5 BPM more or less every 4 bars.
    values.trainerSteps = BarSteps{numbers[0], numbers[1]};
    return std::nullopt;
}

} // namespace

const QList<StartOption>& StartOption::all()
{
    // Built once, at the first call, and never changed afterwards. find() returns pointers into
    // it, and CommandLine::read() compares such pointers to tell whether an option was already
    // given, so the rows must stay where they are.
    static const QList<StartOption> table = [] {
        // Most defaults quoted in the help are taken from a fresh Settings, so they follow the
        // engine. Those written out in the text, such as "default 0" for the count-in, have to be
        // changed by hand.
        const Settings defaults;
        const TrainerValues& trainer = defaults.trainer;
        // The rows are filled by position and end with the allowed values and the reader. Both are
        // empty for help and version, and the empty reader is what makes them options without a
        // value.
        return QList<StartOption>{
            {QStringLiteral("help"), u'h', {}, QStringLiteral("Displays this help."), {}, {}},
            {QStringLiteral("version"), u'v', {}, QStringLiteral("Displays version information."), {}, {}},
            {QStringLiteral("tempo"),
             {},
             QStringLiteral("BPM"),
             QStringLiteral("The tempo, in beats per minute (default %1).").arg(defaults.tempo),
             span(tempoRange),
             numberInto(&StartValues::tempo, tempoRange)},
            {QStringLiteral("meter"),
             {},
             QStringLiteral("N"),
             QStringLiteral("Beats a bar; at 1 no beat is accented (default %1).").arg(defaults.meter),
             span(meterRange),
             numberInto(&StartValues::meter, meterRange)},
            {QStringLiteral("tuplet"),
             {},
             QStringLiteral("N"),
             QStringLiteral("Clicks a beat, the beat's own included (default %1).").arg(defaults.tuplet),
             span(tupletRange),
             numberInto(&StartValues::tuplet, tupletRange)},
            {QStringLiteral("sound"),
             {},
             QStringLiteral("SOUND"),
             QStringLiteral("The sound set (default %1).")
                 .arg(QLatin1String(soundSetNames[defaults.soundSet - soundSetRange.low])),
             listed(soundSetNames) + QStringLiteral(", or its number, ") + span(soundSetRange),
             readSound},
            {QStringLiteral("volume"),
             {},
             QStringLiteral("LEVEL"),
             QStringLiteral("The volume (default %1).").arg(defaults.volumeLevel),
             span(volumeRange),
             numberInto(&StartValues::volume, volumeRange)},
            {QStringLiteral("levels"),
             {},
             QStringLiteral("PATTERN"),
             QStringLiteral("How each beat of the bar sounds, one letter a beat: a accent, b beat, s soft, - "
                            "silent (e.g. ab-s). The letters give the meter; --meter, if given too, must agree "
                            "(default: the first beat accented at meter 2 or more, the others plain)."),
             QStringLiteral("a, b, s or -, one letter a beat, as many as the meter's beats, %1").arg(span(meterRange)),
             readLevels},
            {QStringLiteral("silent-bars"),
             {},
             QStringLiteral("PLAY:MUTE"),
             QStringLiteral("Play PLAY bars, then leave MUTE bars silent, over and over; MUTE 0 leaves "
                            "every bar heard (default: every bar heard)."),
             QStringLiteral("PLAY %1, MUTE %2, e.g. 3:1").arg(span(playBarsRange), span(silentBarsRange)),
             readSilentBars},
            {QStringLiteral("random-mute"),
             {},
             QStringLiteral("PERCENT"),
             QStringLiteral("Leave this share of the bars silent, at random (default 0)."),
             span(randomMuteRange),
             numberInto(&StartValues::randomMutePercent, randomMuteRange)},
            {QStringLiteral("count-in"),
             {},
             QStringLiteral("BARS"),
             QStringLiteral("Bars counted in before the beat starts (default 0)."),
             span(countInRange),
             numberInto(&StartValues::countInBars, countInRange)},
            {QStringLiteral("stop-after"),
             {},
             QStringLiteral("MINUTES"),
             QStringLiteral("Stop the beat after this many minutes (default: play on)."),
             span(stopAfterRange),
             numberInto(&StartValues::stopAfterMinutes, stopAfterRange)},
            {QStringLiteral("trainer"),
             {},
             QStringLiteral("T1,T2,T3,MINUTES"),
             QStringLiteral("The trainer's exercise: from tempo T1 to T2 over the first half of MINUTES, then "
                            "to T3 over the second (default %1,%2,%3,%4).")
                 .arg(trainer.startTempo)
                 .arg(trainer.peakTempo)
                 .arg(trainer.finalTempo)
                 .arg(trainer.minutes),
             QStringLiteral("tempos %1, MINUTES %2, e.g. 80,140,120,10")
                 .arg(span(tempoRange), span(trainerMinutesRange)),
             readTrainer},
            {QStringLiteral("trainer-steps"),
             {},
             QStringLiteral("BPM/BARS"),
             QStringLiteral("Let the trainer go from T1 towards T2 by BPM every BARS bars, then to T3 "
                            "(default: over MINUTES)."),
             QStringLiteral("BPM %1, BARS %2, e.g. 5/4").arg(span(barStepTempoRange), span(barStepBarsRange)),
             readTrainerSteps},
            {QStringLiteral("mode"),
             {},
             QStringLiteral("MODE"),
             QStringLiteral("The mode to start in: the click track, the trainer or the 440 Hz tone (default "
                            "stop)."),
             listed(modeNames),
             readMode},
        };
    }();
    return table;
}

const StartOption* StartOption::find(const QString& argument)
{
    // Names must match in full: "--tempo" finds its row, but "--temp" and "-tempo" find nothing,
    // and short options cannot be run together as in "-hv". The null check keeps rows without a
    // short name out of the second comparison.
    for (const StartOption& option : all())
        if ((argument.startsWith(QLatin1String("--")) && argument.mid(2) == option.name)
            || (!option.shortName.isNull() && argument == QStringLiteral("-") + option.shortName))
            return &option;
    // CommandLine::read() reports this as an unknown option.
    return nullptr;
}

QString StartOption::longName() const
{
    return QStringLiteral("--") + name;
}

} // namespace tactavo
