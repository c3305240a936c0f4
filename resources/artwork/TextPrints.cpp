/*
 * Ties a text run to its print in the program's resources through a name made from the run's key
 * and the device's ratio, and gathers the start-up pictures.
 */
#include "TextPrints.h"

#include "LetteredArt.h"

#include <QCryptographicHash>
#include <QResource>

namespace tactavo::artwork {

QList<QImage> TextPrints::startupPictures(const TextPrinter& printer, qreal ratio)
{
    return QList<QImage>{lettered::panel(printer, ratio), lettered::volCaption(printer, ratio)}
    + lettered::pendulumFrames(printer, ratio) + lettered::soundSetFrames(printer, ratio);
}

std::optional<TextPrint> TextPrints::find(const QPainter& painter, const TextRun& run)
{
    const QByteArray key = run.key(painter);
    const QResource resource(resourceName(key, painter.device()->devicePixelRatioF()));
    if (!resource.isValid())
        return std::nullopt;
    std::optional<TextPrint> print = TextPrint::parse(resource.uncompressedData());
    // The name holds only a hash of the key, so the whole key is compared to turn away another
    // run's print.
    if (!print || print->key() != key)
        return std::nullopt;
    return print;
}

QString TextPrints::resourceName(const QByteArray& key, qreal ratio)
{
    return QStringLiteral(":/artwork/text/%1/%2")
        .arg(ratio)
        .arg(QLatin1String(QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex()));
}

} // namespace tactavo::artwork
