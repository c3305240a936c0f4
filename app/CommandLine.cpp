#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace tactavo {

CommandLine::Answer CommandLine::read(const QStringList& arguments)
{
    // Started with no arguments at all, not even its name, it has nothing to answer.
    if (arguments.isEmpty())
        return {};

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A metronome: an accented click track at 40 to 320 BPM, a tempo trainer and a 440 Hz reference tone.\n"
        "Every start begins from the same settings; the program reads no file and stores nothing."));
    // Not Qt's own help option, which offers Qt's options too: the program does not take them.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    // The usage line names the program as it was started.
    const QString name = QFileInfo(arguments.first()).fileName();
    const QString tryHelp = QStringLiteral("Try '%1 --help'.\n").arg(name);
    if (!parser.parse(arguments))
        return {false, 1, {}, QStringLiteral("%1: %2\n%3").arg(name, parser.errorText(), tryHelp)};
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: ") + name);
        return {false, 0, text, {}};
    }
    if (parser.isSet(version))
        return {false, 0, QStringLiteral("Tactavo %1\n").arg(QStringLiteral(TACTAVO_VERSION)), {}};
    if (!parser.positionalArguments().isEmpty()) {
        const QString given = parser.positionalArguments().join(QLatin1Char(' '));
        return {false, 1, {}, QStringLiteral("%1: takes no arguments: %2\n%3").arg(name, given, tryHelp)};
    }
    return {};
}

} // namespace tactavo
