// Makes the text prints built into the program: draws every picture with text the main
// window shows at start-up, at each ratio of TextPrints::ratios, records each text run's
// print, and writes each to a file of the given folder named as the program looks it up,
// with a resource collection (text_prints.qrc) that lists them.
//   artwork_text_prints FOLDER
// Runs on the offscreen platform at build time.
#include "TextPrints.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <cstdio>

using namespace tactavo::artwork;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork_text_prints FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.removeRecursively() || !folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    QByteArray collection = "<RCC>\n  <qresource prefix=\"/\">\n";
    QSet<QString> written;
    for (const qreal ratio : TextPrints::ratios) {
        QList<TextPrint> prints;
        TextPrints::startupPictures(TextPrinter::recording(prints), ratio);
        for (const TextPrint& print : prints) {
            const QString name = TextPrints::resourceName(print.key(), ratio).mid(2);
            if (written.contains(name))
                continue;
            written.insert(name);
            if (!folder.mkpath(QFileInfo(name).path())) {
                std::fprintf(stderr, "cannot make a folder for %s\n", qPrintable(name));
                return 1;
            }
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(print.serialized()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                return 1;
            }
            collection += "    <file>" + name.toLatin1() + "</file>\n";
        }
    }
    collection += "  </qresource>\n</RCC>\n";
    QFile qrc(folder.filePath(QStringLiteral("text_prints.qrc")));
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(collection) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrc.fileName()));
        return 1;
    }
    std::printf("%lld text prints\n", static_cast<long long>(written.size()));
    return 0;
}
