// Writes the program's manual page, in roff, from the options its --help lists, so
// that the two say the same:
//   tactavo_man_page <file> <version>
#include "app/CommandLine.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <cstdio>

using namespace tactavo;

namespace {

// Text as roff prints it: backslashes and dashes as themselves, and no line that roff
// would read as a request.
QString roff(QString text)
{
    // Backslashes must go first: the dash's replacement brings in a backslash of its own, which
    // would otherwise be escaped again. So a-b\c becomes a\-b\ec.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e")).replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // The multiline option lets ^ match after every newline too, not just at the start of the
    // text.
    static const QRegularExpression request(QStringLiteral("^([.'])"), QRegularExpression::MultilineOption);
    // The zero-width \& put before the dot or quote keeps it from being first on its line. This
    // comes after the escaping above, so its backslash stays single.
    return text.replace(request, QStringLiteral("\\&\\1"));
}

QString page(const QString& version)
{
    const QString summary = CommandLine::summary();
    // Only the first literal takes the version, as arg() binds before the +. The summary is
    // escaped before its newlines turn into .PP lines; the other way round, roff() would disarm
    // those requests as well.
    QString text = QStringLiteral(".TH TACTAVO 1 \"\" \"Tactavo %1\" \"User Commands\"\n").arg(version)
        + QStringLiteral(".SH NAME\ntactavo \\- metronome with a tempo trainer and a reference tone\n")
        + QStringLiteral(".SH SYNOPSIS\n.B tactavo\n[\\fIoptions\\fR]\n")
        + QStringLiteral(".SH DESCRIPTION\n") + roff(summary).replace(QLatin1Char('\n'), QStringLiteral("\n.PP\n"))
        + QStringLiteral("\n.PP\nThe options set the values a start begins from; each one not given has its "
                         "default. A value that is not allowed ends the start before any window opens, "
                         "saying what was wrong and what is allowed.\n")
        + QStringLiteral(".SH OPTIONS\n");
    // Each option becomes a .TP entry: the line after the request is the tag, with names in bold
    // and any value name in italics, and the meaning follows as the indented text.
    for (const CommandLine::Option& option : CommandLine::options()) {
        text += QStringLiteral(".TP\n\\fB") + roff(option.names) + QStringLiteral("\\fR");
        if (!option.valueName.isEmpty())
            text += QStringLiteral(" \\fI") + roff(option.valueName) + QStringLiteral("\\fR");
        text += QLatin1Char('\n') + roff(option.meaning) + QLatin1Char('\n');
    }
    // The fixed texts from here on skip roff(), so their dashes are escaped by hand and their
    // requests keep their leading dots.
    text += QStringLiteral(".SH EXIT STATUS\n0 when the program was ended by its off button, or had only to "
                           "print its help or version; 1 when an argument is not allowed, no display was "
                           "found, or the sound output could not be opened.\n");
    text += QStringLiteral(".SH EXAMPLES\n.TP\n.B tactavo \\-\\-tempo 96 \\-\\-levels ab\\-s \\-\\-mode start\n"
                           "Plays four beats a bar at 96 BPM: the accent, a beat, a silent beat and a soft one.\n"
                           ".TP\n.B tactavo \\-\\-trainer 80,140,120,10 \\-\\-trainer\\-steps 5/4 \\-\\-mode auto\n"
                           "Starts in the trainer's mode, ready to go from 80 BPM towards 140 by 5 BPM every 4 "
                           "bars, then to 120.\n");
    text += QStringLiteral(".SH FILES\nNone: the program reads no file and stores nothing.\n");
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tactavo_man_page FILE VERSION\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    // The page is built only once the file is open, which empties an existing one; write() returns
    // -1 on an error.
    if (!file.open(QIODevice::WriteOnly) || file.write(page(QString::fromLocal8Bit(argv[2])).toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
