#include "engine/sounds/SoundResource.h"

#include <QResource>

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
    const QResource resource(QStringLiteral(":/sounds/") + fileName);
    if (!resource.isValid())
        throw std::runtime_error("Built-in sound " + fileName.toStdString() + " is missing");
    // Stored uncompressed (resources/sounds), the bytes are read where they lie in the
    // program's read-only pages: only the sounds that play become resident, and no copy.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace tactavo
