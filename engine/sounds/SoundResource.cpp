#include "engine/sounds/SoundResource.h"

#include <QFile>

#include <stdexcept>

// The sounds are an object library inside a static one: naming their initialiser here is
// what keeps the linker from dropping them. Q_INIT_RESOURCE declares that initialiser, so
// it must be used outside any namespace.
static void registerSounds()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(sounds);
        return true;
    }();
    (void)registered;
}

namespace tactavo {

QByteArray loadSoundResource(const QString& fileName)
{
    registerSounds();
    QFile file(QStringLiteral(":/sounds/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Built-in sound " + fileName.toStdString() + " is missing");
    return file.readAll();
}

} // namespace tactavo
