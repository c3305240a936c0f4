/*
 * Turns the program's arguments into an Answer: values to run with, or a text and an exit code to
 * end with. read() finds each option through StartOption, whose reader checks the value and stores
 * it in one StartValues shared by the whole pass; the first fault ends the reading. Help and
 * version are answered only after everything has been read, so a mistake elsewhere on the line
 * wins over them. The help is laid out from options(), which draws on the same table as read().
 */
#include "app/CommandLine.h"

#include "app/StartOption.h"

#include <QFileInfo>

namespace tactavo {

namespace {

// Each option's names stand on the left and its meaning is wrapped between column 31 and column
// 79.
QString helpText(const QString& name)
{
    constexpr int optionColumn = 31;
    constexpr int lineWidth = 79;
    QString text = QStringLiteral("Usage: %1 [options]\n%2\n\nOptions:\n").arg(name, CommandLine::summary());
    for (const CommandLine::Option& option : CommandLine::options()) {
        QString line = QStringLiteral("  ") + option.names;
        if (!option.valueName.isEmpty())
            line += QLatin1Char(' ') + option.valueName;
        // Up to 29 characters, indent included, are padded to 31, which leaves at least two spaces
        // before the meaning: "  --tempo BPM" is 13 long and gets 18 spaces. Anything longer keeps
        // its line, and the meaning starts on the next.
        line = line.size() + 1 < optionColumn ? line.leftJustified(optionColumn) : line + QLatin1Char('\n');
        // The meaning flows in its column, a word at a time.
        qsizetype column = line.size() - line.lastIndexOf(QLatin1Char('\n')) - 1;
        for (const QString& word : option.meaning.split(QLatin1Char(' '))) {
            // The column starts at 31 after padding, or at 0 after a line break, where the first
            // word needs the indent. Standing exactly at 31 means no word is on this line yet, so
            // no space goes before the next one.
            if (column < optionColumn) {
                line += QString(optionColumn - column, QLatin1Char(' '));
                column = optionColumn;
            } else if (column + 1 + word.size() > lineWidth) {
                // The space before the word counts too: at column 70 a word of 8 letters ends at
                // 79 and fits, one of 9 goes to the next line.
                line += QLatin1Char('\n') + QString(optionColumn, QLatin1Char(' '));
                column = optionColumn;
            } else if (column > optionColumn) {
                line += QLatin1Char(' ');
                ++column;
            }
            line += word;
            column += word.size();
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString CommandLine::summary()
{
    return QStringLiteral(
        "A metronome: an accented click track at 40 to 320 BPM, a tempo trainer and a 440 Hz reference tone.\n"
        "Every start begins from the same settings, or from those the options give; the program reads no file "
        "and stores nothing.");
}

QList<CommandLine::Option> CommandLine::options()
{
    QList<Option> options;
    for (const StartOption& option : StartOption::all()) {
        QString names = option.longName();
        // A null character marks an option that has no short name.
        if (!option.shortName.isNull())
            names = QStringLiteral("-") + option.shortName + QStringLiteral(", ") + names;
        const QString meaning = option.allowed.isEmpty()
            ? option.meaning
            : option.meaning + QStringLiteral(" Allowed: ") + option.allowed + QLatin1Char('.');
        options.append({names, option.valueName, meaning});
    }
    return options;
}

CommandLine::Answer CommandLine::read(const QStringList& arguments)
{
    // Started with no arguments at all, not even its name, it has nothing to answer.
    if (arguments.isEmpty())
        return {};

    // The usage line names the program as it was started.
    const QString name = QFileInfo(arguments.first()).fileName();
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%1" typed
    // by the user is printed as it is.
    const auto refuse = [&name](const QString& what) {
        return Answer{false, 1, {}, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(name, what), {}};
    };
    const auto refuseValue = [&refuse](const StartOption& option, const QString& what) {
        return refuse(QStringLiteral("%1: %2; allowed: %3").arg(option.longName(), what, option.allowed));
    };

    StartValues values;
    // These point into the table behind StartOption::all(), so the same option under two names
    // counts as one: "-h --help" is refused as given twice.
    QList<const StartOption*> given;
    // Gathered and refused only after the loop, so that one message names them all and a faulty
    // option is reported first.
    QStringList stray;
    bool optionsEnd = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnd || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            stray.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        // Only the long form splits at the first "=": "--tempo=120" gives "--tempo" and "120",
        // while "-h=1" is looked up whole and not found.
        const qsizetype equals = argument.startsWith(QLatin1String("--")) ? argument.indexOf(QLatin1Char('=')) : -1;
        const QString named = equals < 0 ? argument : argument.left(equals);
        const StartOption* option = StartOption::find(named);
        if (!option)
            return refuse(QStringLiteral("unknown option '%1'").arg(named));
        if (given.contains(option))
            return refuse(QStringLiteral("%1 is given twice; give each option once").arg(option->longName()));
        given.append(option);
        // An option without a reader takes no value; even a bare "--help=" is refused.
        if (!option->read) {
            if (equals >= 0)
                return refuse(QStringLiteral("%1 takes no value").arg(option->longName()));
            continue;
        }
        // A value may start with one dash (a silent beat, a negative number), not with two.
        QString value;
        // After "=" the text is taken as it is, even empty, and left to the reader to judge. That
        // is also how a pattern opening with two silent beats gets through, as in "--levels=--bb".
        if (equals >= 0)
            value = argument.mid(equals + 1);
        else if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(QLatin1String("--")))
            value = arguments[++i];
        else
            return refuseValue(*option, QStringLiteral("needs a value, %1").arg(option->valueName));
        if (const StartOption::Fault fault = option->read(value, values))
            return refuseValue(*option, *fault);
    }
    if (!stray.isEmpty())
        return refuse(QStringLiteral("takes no arguments: %1").arg(stray.join(QLatin1Char(' '))));

    // The levels' number is the meter: given both, they must agree.
    if (values.beatLevels) {
        // "ab-s" has 4 beats, so the meter becomes 4; with "--meter 3" beside it the start is
        // refused. This waits until the loop is over because the two options may come in either
        // order.
        const auto beats = static_cast<int32_t>(values.beatLevels->size());
        if (values.meter && *values.meter != beats)
            return refuseValue(*StartOption::find(QStringLiteral("--levels")),
                               QStringLiteral("%1 beats, but --meter is %2").arg(beats).arg(*values.meter));
        values.meter = beats;
    }
    // With both given, the help is the one printed.
    if (given.contains(StartOption::find(QStringLiteral("--help"))))
        return {false, 0, helpText(name), {}, {}};
    if (given.contains(StartOption::find(QStringLiteral("--version"))))
        return {false, 0, QStringLiteral("Tactavo %1\n").arg(QStringLiteral(TACTAVO_VERSION)), {}, {}};
    return {true, 0, {}, {}, values};
}

} // namespace tactavo
