/*
 * Finds built-in prints among the program's resources and holds the list that recording fills. A
 * lookup turns the run's key into a resource name, parses what lies there and hands it out only if
 * the keys match. Recording runs from startRecording through record calls to stopRecording, which
 * returns the list and switches recording off.
 */
#include "TextPrints.h"

#include "Artwork.h"

#include <QCryptographicHash>
#include <QResource>

namespace tactavo::artwork {

namespace {
// Recording happens on one thread, in the build's tool and in tests.
std::optional<QList<TextPrint>>& recorded()
{
    // No value means recording is off; an empty list means it is on with nothing drawn yet.
    static std::optional<QList<TextPrint>> prints;
    return prints;
}
} // namespace

QList<QImage> TextPrints::startupPictures(qreal ratio)
{
    return QList<QImage>{panel(ratio), volCaption(ratio)} + pendulumFrames(ratio) + soundSetFrames(ratio);
}

std::optional<TextPrint> TextPrints::find(const QPainter& painter, const TextRun& run)
{
    registerBuiltInTextPrints();
    const QByteArray key = run.key(painter);
    const QResource resource(resourceName(key, painter.device()->devicePixelRatioF()));
    if (!resource.isValid())
        return std::nullopt;
    std::optional<TextPrint> print = TextPrint::parse(resource.uncompressedData());
    // The name holds only a hash of the key, so the full key decides.
    if (!print || print->key() != key)
        return std::nullopt;
    return print;
}

void TextPrints::startRecording()
{
    recorded() = QList<TextPrint>{};
}

bool TextPrints::recording()
{
    return recorded().has_value();
}

void TextPrints::record(TextPrint print)
{
    // Needs a startRecording before it, as the list is dereferenced unchecked.
    recorded()->append(std::move(print));
}

QList<TextPrint> TextPrints::stopRecording()
{
    QList<TextPrint> prints = recorded().value_or(QList<TextPrint>{});
    recorded().reset();
    return prints;
}

QString TextPrints::resourceName(const QByteArray& key, qreal ratio)
{
    return QStringLiteral(":/artwork/text/%1/%2")
        .arg(ratio)
        .arg(QLatin1String(QCryptographicHash::hash(key, QCryptographicHash::Md5).toHex()));
}

} // namespace tactavo::artwork
