#pragma once

#include "app/StartValues.h"

#include <QChar>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tactavo {

// One option of the command line: its name, what it sets and the values it allows,
// which every complaint about a value repeats, and how its value is read.
struct StartOption {
    // What was wrong with a value, when it could not be read.
    using Fault = std::optional<QString>;
    // Reads the option's value into the start values.
    using Reader = std::function<Fault(const QString& value, StartValues& values)>;

    QString name; // without the dashes
    QChar shortName;
    QString valueName; // "BPM"; empty for an option that takes no value
    QString meaning;   // what it sets or does, and the default
    QString allowed;
    Reader read; // none for an option that takes no value

    QString longName() const;

    // Every option, in the order the help lists them.
    static const QList<StartOption>& all();
    // The option an argument names ("--tempo", "-h"), if any.
    static const StartOption* find(const QString& argument);
};

} // namespace tactavo
