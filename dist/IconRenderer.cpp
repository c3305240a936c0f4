// Writes the program's icon into an icon theme folder, drawn afresh at each size:
//   tactavo_icon_renderer <theme folder> <icon name> <size>...
// gives <theme folder>/<size>x<size>/apps/<icon name>.png for every size.
#include "resources/artwork/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <iostream>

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
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(themeDir).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, name);
        if (!QDir().mkpath(dir) || !artwork::appIcon(size).save(file, "PNG")) {
            std::cerr << "cannot write " << file.toStdString() << '\n';
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
