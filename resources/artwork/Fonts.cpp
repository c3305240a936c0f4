#include "Fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

// Resources of a static library are not registered by themselves.
static void initFontResources()
{
    Q_INIT_RESOURCE(artwork_fonts);
}

namespace tactavo::artwork {

namespace {
constexpr const char* fontFiles[] = {
    "DejaVuSans.ttf",
    "DejaVuSans-Bold.ttf",
    "DejaVuSansCondensed.ttf",
    "DejaVuSansCondensed-Bold.ttf",
    "DejaVuSans-BoldOblique.ttf",
};
} // namespace

void Fonts::registerFaces()
{
    static const bool loaded = [] {
        initFontResources();
        // Handed over where they lie in the program's read-only pages (stored uncompressed,
        // see CMakeLists.txt): read by path, each face would be copied onto the heap twice,
        // once by the font database and once more by FreeType.
        for (const char* file : fontFiles) {
            const QResource face(QStringLiteral(":/artwork/fonts/") + QLatin1String(file));
            QFontDatabase::addApplicationFontFromData(
                face.compressionAlgorithm() == QResource::NoCompression
                    ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size())
                    : face.uncompressedData());
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

QFont Fonts::make(const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Small print must snap to the pixel grid to stay legible.
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont Fonts::sans(int pixelSize, bool bold)
{
    return make(QStringLiteral("DejaVu Sans"), pixelSize, bold, false);
}

QFont Fonts::condensed(int pixelSize, bool bold)
{
    return make(QStringLiteral("DejaVu Sans Condensed"), pixelSize, bold, false);
}

QFont Fonts::logo(int pixelSize)
{
    return make(QStringLiteral("DejaVu Sans"), pixelSize, true, true);
}

} // namespace tactavo::artwork
