#pragma once

#include <QByteArray>
#include <QString>

namespace tactavo {

// The bytes of one of the sound files built into the program (resources/sounds), by file
// name, e.g. "kick.wav", without a copy: they live as long as the program. Throws
// std::runtime_error when there is no such file.
QByteArray loadSoundResource(const QString& fileName);

} // namespace tactavo
