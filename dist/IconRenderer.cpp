// Writes the program's icon into an icon theme folder, drawn afresh at each size:
//   tactavo_icon_renderer <theme folder> <icon name> <size>...
// gives <theme folder>/<size>x<size>/apps/<icon name>.png for every size, and the
// scalable <theme folder>/scalable/apps/<icon name>.svg.
#include "resources/artwork/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdlib>
#include <iostream>

using namespace tactavo;

namespace {

QString iconFile(const QString& themeDir, const QString& sizeDir, const QString& name, const char* type)
{
    const QString dir = QStringLiteral("%1/%2/apps").arg(themeDir, sizeDir);
    return QDir().mkpath(dir) ? QStringLiteral("%1/%2.%3").arg(dir, name, QLatin1String(type)) : QString();
}

bool writeScalable(const QString& file)
{
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setTitle(QStringLiteral("Tactavo"));
    svg.setSize(QSize(artwork::appIconGrid, artwork::appIconGrid));
    svg.setViewBox(QRect(0, 0, artwork::appIconGrid, artwork::appIconGrid));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    artwork::paintAppIcon(painter);
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    // Only the program name goes to Qt: the arguments are ours.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " <theme folder> <icon name> <size>...\n";
        return EXIT_FAILURE;
    }
    const QString themeDir = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1) {
            std::cerr << "not a size: " << argv[i] << '\n';
            return EXIT_FAILURE;
        }
        const QString file = iconFile(themeDir, QStringLiteral("%1x%1").arg(size), name, "png");
        if (file.isEmpty() || !artwork::appIcon(size).save(file, "PNG")) {
            std::cerr << "cannot write the " << size << " pixel icon into " << argv[1] << '\n';
            return EXIT_FAILURE;
        }
    }
    const QString scalable = iconFile(themeDir, QStringLiteral("scalable"), name, "svg");
    if (scalable.isEmpty() || !writeScalable(scalable)) {
        std::cerr << "cannot write the scalable icon into " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
