#pragma once

#include "app/StartValues.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tactavo {

// The options a start takes: the settings to begin from, and --help and --version, which
// print and end before any window or sound opens. A value that is not allowed ends the
// start too, saying what was wrong and what is allowed.
class CommandLine {
public:
    // What the arguments, the program's name first, ask for: to run from these start
    // values, or a text to print and an exit code to end with.
    struct Answer {
        bool run = true;
        int exitCode = 0;
        QString output; // for standard output
        QString error;  // for standard error
        StartValues startValues;
    };

    // One option as the help and the manual page list it.
    struct Option {
        QString names;     // "-h, --help", "--tempo"
        QString valueName; // "BPM"; empty for an option that takes no value
        QString meaning;   // what it sets or does, the values allowed and the default
    };

    static Answer read(const QStringList& arguments);

    // What the program is, for the help's and the manual page's head.
    static QString summary();
    // Every option, in the order the help lists them.
    static QList<Option> options();
};

} // namespace tactavo
