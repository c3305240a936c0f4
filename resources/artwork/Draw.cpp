/*
 * Supplies the steps the pictures share. A picture starts as a blank image that carries its pixel
 * ratio, is painted in logical pixels after prepare, and leaves through finished, which ends the
 * painter. The helpers keep no state of their own.
 */
#include "Draw.h"

#include "Artwork.h"
#include "Fonts.h"
#include "TextPrinter.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

namespace tactavo::artwork {

// The source rectangle counts the image's own pixels, the target logical ones. At ratio 1.5, a
// glyph of 8 x 12 at x = 24 is read from x = 36 as 12 x 18 pixels.
void drawPart(QPainter& painter, QPointF at, const QImage& picture, const QRectF& part)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRectF source(part.topLeft() * ratio, part.size() * ratio);
    painter.drawImage(QRectF(at, part.size()), picture, source);
}

} // namespace tactavo::artwork

namespace tactavo::artwork::draw {

QImage blank(QSize size, qreal ratio)
{
    // The small allowance keeps 17 * 1.25 at 22 pixels but 20 * 1.5 at 30, not 31.
    const auto pixels = [ratio](int logical) { return qCeil(logical * ratio - 1e-6); };
    QImage image(pixels(size.width()), pixels(size.height()), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

QImage finished(QPainter& painter)
{
    // The painter must be open directly on a QImage, as the cast is unchecked. The device is
    // fetched first because an ended painter no longer has one.
    const QImage* image = static_cast<const QImage*>(painter.device());
    painter.end();
    return image->copy();
}

QRectF snapped(const QPainter& painter, const QRectF& r)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return r;
    const QRectF device = toDevice.mapRect(r);
    // Size is rounded apart from position, so equal bars stay equal. At ratio 1.25, bars 1 wide at
    // 39 and 41 both become one pixel; rounding both edges would give one and two.
    const QRectF whole(qRound(device.left()), qRound(device.top()), qMax(1, qRound(device.width())),
                       qMax(1, qRound(device.height())));
    return toDevice.inverted().mapRect(whole);
}

void prepare(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QRectF outline(const QRect& r)
{
    return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
}

QFont fitted(const QPainter& painter, QFont font)
{
    Fonts::registerFaces();
    if (!qFuzzyCompare(painter.device()->devicePixelRatioF(), 1.0))
        font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QRectF text(QPainter& painter, const TextPrinter& printer, const QRectF& box, int align, const QString& s,
            const QFont& font, const QColor& color)
{
    return printer.print(painter, TextRun{box, align, s, font}, color);
}

QColor shade(const QColor& c, qreal amount)
{
    // Each channel moves the given share of its way to the target, and alpha is kept. At -0.5 a
    // red of 22 becomes 11; amounts beyond 1 either way would overshoot.
    const QColor target = amount >= 0 ? QColor(Qt::white) : QColor(Qt::black);
    const qreal t = qAbs(amount);
    return QColor::fromRgbF(c.redF() + (target.redF() - c.redF()) * t, c.greenF() + (target.greenF() - c.greenF()) * t,
                            c.blueF() + (target.blueF() - c.blueF()) * t, c.alphaF());
}

void counter(QPainter& painter, const QImage& strip, const QRect& box, int value)
{
    const QSizeF glyph(strip.deviceIndependentSize().width() / 10, strip.deviceIndependentSize().height());
    // Rounding drops the sliver that a strip's rounded-up pixel width adds to each glyph, keeping
    // the digits on whole logical steps.
    const int width = qRound(glyph.width());
    // Digits are taken from the right and higher ones that do not fit are dropped: in a box three
    // glyphs wide, 7 shows as 007 and 1234 as 234.
    for (int i = box.width() / width - 1; i >= 0; --i, value /= 10)
        drawPart(painter, QPointF(box.left() + i * width, box.top()), strip,
                 QRectF(QPointF((value % 10) * glyph.width(), 0), glyph));
}

void recess(QPainter& painter, const QRectF& r, qreal radius, const QColor& floor)
{
    painter.save();
    QPainterPath hole;
    hole.addRoundedRect(r, radius, radius);

    // The rim catches the light on its lower right and falls into shade on its upper left.
    QLinearGradient rim(r.topLeft(), r.bottomRight());
    rim.setColorAt(0, QColor(0, 0, 0, 150));
    rim.setColorAt(0.5, QColor(0, 0, 0, 60));
    rim.setColorAt(1, QColor(255, 255, 255, 70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawPath(hole);

    QPainterPath floorPath;
    // The floor is inset by 1 and covers all of the rim but a ring that wide. Its radius shrinks
    // to match, stopping at 0 for square corners.
    floorPath.addRoundedRect(r.adjusted(1, 1, -1, -1), qMax(0.0, radius - 1), qMax(0.0, radius - 1));
    QLinearGradient depth(r.topLeft(), r.bottomLeft());
    depth.setColorAt(0, shade(floor, -0.35));
    depth.setColorAt(1, floor);
    painter.setBrush(depth);
    painter.drawPath(floorPath);
    painter.restore();
}

} // namespace tactavo::artwork::draw
