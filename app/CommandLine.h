#pragma once

#include <QString>
#include <QStringList>

namespace tactavo {

// The program takes no arguments; it answers --help and --version as a desktop program
// does, by printing and ending before any window or sound opens.
class CommandLine {
public:
    // What the arguments, the program's name first, ask for: to run, or a text to print
    // and an exit code to end with.
    struct Answer {
        bool run = true;
        int exitCode = 0;
        QString output; // for standard output
        QString error;  // for standard error
    };

    static Answer read(const QStringList& arguments);
};

} // namespace tactavo
