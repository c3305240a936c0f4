#include "Fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <cstdint>
#include <span>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

// Resources of a static library are not registered by themselves.
static void initFontResources()
{
    Q_INIT_RESOURCE(artwork_fonts);
}

namespace tactavo::artwork {

namespace {
constexpr const char* fontFiles[] = {
    "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
    "DejaVuSansCondensed-Bold.ttf", "DejaVuSans-BoldOblique.ttf",
};
// The faces as they lie in the program's read-only pages.
std::vector<std::span<const uchar>>& facesInProgram()
{
    static std::vector<std::span<const uchar>> faces;
    return faces;
}

// Drops this process's hold on the whole pages of the faces. They are the program file's
// own unmodified pages, so the next drawing that needs them reads them back unchanged.
void releaseFacePages()
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    for (const std::span<const uchar> face : facesInProgram()) {
        const auto first = (reinterpret_cast<std::uintptr_t>(face.data()) + page - 1) / page * page;
        const auto end = reinterpret_cast<std::uintptr_t>(face.data() + face.size()) / page * page;
        if (end > first)
            madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
}

// The pictures keep what is drawn with the fonts, so between bursts of drawing (start-up,
// a change of screen, a window opening) nothing reads the faces: once the burst has
// returned to the event loop, let their pages go.
void releaseFacePagesAfterDrawing()
{
    static bool pending = false;
    if (pending || !QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        pending = false;
        releaseFacePages();
    });
}

} // namespace

void Fonts::load()
{
    static const bool loaded = [] {
        initFontResources();
        // Handed over where they lie in the program's read-only pages (stored uncompressed,
        // see CMakeLists.txt): read by path, each face would be copied onto the heap twice,
        // once by the font database and once more by FreeType.
        for (const char* file : fontFiles) {
            const QResource face(QStringLiteral(":/artwork/fonts/") + QLatin1String(file));
            if (face.compressionAlgorithm() != QResource::NoCompression) {
                QFontDatabase::addApplicationFontFromData(face.uncompressedData());
                continue;
            }
            facesInProgram().emplace_back(face.data(), static_cast<std::size_t>(face.size()));
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), face.size()));
        }
        return true;
    }();
    Q_UNUSED(loaded);
    releaseFacePagesAfterDrawing();
}

QFont Fonts::make(const QString& family, int pixelSize, bool bold, bool italic)
{
    load();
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
