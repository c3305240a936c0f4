/*
 * Builds the byte string that identifies a text run on one painter. Prints are found by comparing
 * it whole, so a change to its order or format makes existing prints unfindable.
 */
#include "TextRun.h"

namespace tactavo::artwork {

namespace {
QByteArray numbers(std::initializer_list<qreal> values)
{
    QByteArray out;
    for (const qreal v : values)
        out += QByteArray::number(v, 'g', 17) + ' ';
    return out;
}
} // namespace

QByteArray TextRun::key(const QPainter& painter) const
{
    const QTransform t = painter.deviceTransform();
    // A font sized in points has no pixel size, so its size goes in negated: 12 pixels gives 12,
    // 12 points gives -12.
    const QByteArray fontPart = font.family().toUtf8() + ' '
        + numbers({font.pixelSize() > 0 ? qreal(font.pixelSize()) : -font.pointSizeF(), qreal(font.weight()),
                   qreal(font.style()), qreal(font.hintingPreference()), qreal(font.styleStrategy()),
                   font.letterSpacing(), font.wordSpacing(), qreal(font.stretch())});
    return text.toUtf8() + '\n' + fontPart + '\n' + numbers({box.x(), box.y(), box.width(), box.height(), qreal(align)})
        + '\n' + numbers({t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), painter.device()->devicePixelRatioF()})
        + (painter.testRenderHint(QPainter::TextAntialiasing) ? "smooth" : "sharp");
}

} // namespace tactavo::artwork
