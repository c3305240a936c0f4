// Everything drawn onto the LCD: digit glyphs, indicator strips and captions.
// Black segments on a transparent ground, so the LCD of the panel shows through.
#include "Artwork.h"
#include "Draw.h"
#include "Fonts.h"
#include "LetteredArt.h"
#include "Palette.h"
#include "SevenSegment.h"
#include "TextPrinter.h"

namespace tactavo::artwork {

namespace {

// The tempo digits and the beat number: large, bevelled and leaning forward.
const SevenSegment bigSegments({.thickness = 3.2, .gap = 0.6, .slant = 0.07, .bevelled = true});
// Small counters and the meter and tuplet numbers: square bars on whole pixels.
const SevenSegment smallSegments({.thickness = 1, .gap = 0, .slant = 0, .bevelled = false});

// The text font of the LCD.
QFont lcdFont(int pixelSize)
{
    return Fonts::condensed(pixelSize, true);
}

// Unlit bars of a real LCD still show faintly.
const QColor ghost{palette::segment.red(), palette::segment.green(), palette::segment.blue(), 16};

void paintBigDigit(QPainter& p, const QRectF& box, int digit)
{
    bigSegments.drawDigit(p, box, 8, ghost);
    bigSegments.drawDigit(p, box, digit, palette::segment);
}

QImage bigDigit(QSize size, const QRectF& box, int digit, qreal ratio)
{
    QImage image = draw::blank(size, ratio);
    QPainter p(&image);
    draw::prepare(p);
    paintBigDigit(p, box, digit);
    return draw::finished(p);
}

QImage lcdText(const TextPrinter& t, QSize size, const QString& s, int pixelSize, Qt::Alignment align, qreal ratio)
{
    QImage image = draw::blank(size, ratio);
    QPainter p(&image);
    draw::prepare(p);
    draw::text(p, t, QRectF(QPointF(0, 0), size), int(align | Qt::AlignVCenter), s, lcdFont(pixelSize),
               palette::segment);
    return draw::finished(p);
}

// Words on the LCD start at the left edge of their place, like "vol" under them.
QImage lcdWord(const TextPrinter& t, QSize size, const QString& s, qreal ratio)
{
    return lcdText(t, size, s, 8, Qt::AlignLeft, ratio);
}

// A tiny digit 5 x 9 with its top-left corner at the given pixel.
void tinyDigit(QPainter& p, int x, int y, int digit)
{
    smallSegments.drawDigit(p, QRectF(x, y, 5, 9), digit, palette::segment);
}

constexpr QSize pendulumSize{45, 22};

// The speaker that sends its sound to the left, and the ring it points away from,
// moved right by the given shift.
QImage speakerAndRing(qreal ratio, qreal shift)
{
    QImage image = draw::blank(pendulumSize, ratio);
    QPainter p(&image);
    draw::prepare(p);
    p.translate(shift, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::segment);
    p.drawRect(QRectF(16, 7, 4, 8));                                  // magnet
    p.drawPolygon(QPolygonF({{15, 7}, {15, 15}, {10, 20}, {10, 2}})); // cone
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::segment, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 6, 6, 10), 115 * 16, 130 * 16); // sound waves
    p.drawArc(QRectF(1.5, 3, 9, 16), 115 * 16, 130 * 16);
    p.setPen(QPen(palette::segment, 2.2));
    p.drawEllipse(QPointF(33, 11), 7, 7);
    return draw::finished(p);
}

} // namespace

QImage bigDigitStrip(qreal ratio)
{
    QImage strip = draw::blank(QSize(200, 31), ratio);
    QPainter p(&strip);
    draw::prepare(p);
    for (int d = 0; d < 10; ++d) {
        // Each glyph keeps to its own cell, however far its slant leans.
        p.setClipRect(QRect(d * 20, 0, 20, 31));
        paintBigDigit(p, QRectF(d * 20 + 3, 1, 15, 29), d);
    }
    return draw::finished(p);
}

QImage smallDigitStrip(qreal ratio)
{
    QImage strip = draw::blank(QSize(80, 12), ratio);
    QPainter p(&strip);
    draw::prepare(p);
    for (int d = 0; d < 10; ++d)
        smallSegments.drawDigit(p, QRectF(d * 8 + 1, 0, 6, 11), d, palette::segment);
    return draw::finished(p);
}

QList<QImage> beatNumberFrames(qreal ratio)
{
    QList<QImage> frames;
    for (int beat = 1; beat <= 7; ++beat)
        // Smaller than the tempo and set to the right, so it reads apart from it.
        frames.append(bigDigit(QSize(22, 32), QRectF(8, 1, 12, 23), beat, ratio));
    return frames;
}

QList<QImage> meterFrames(qreal ratio)
{
    QList<QImage> frames;
    for (int beats = 1; beats <= 7; ++beats) {
        QImage image = draw::blank(QSize(17, 12), ratio);
        QPainter p(&image);
        draw::prepare(p);
        tinyDigit(p, 0, 1, beats);
        p.setPen(QPen(palette::segment, 1.2));
        p.drawLine(QPointF(10.6, 1.2), QPointF(6.4, 9.8));
        tinyDigit(p, 12, 1, 4);
        frames.append(draw::finished(p));
    }
    return frames;
}

QList<QImage> tupletFrames(qreal ratio)
{
    QList<QImage> frames{draw::blank(QSize(17, 12), ratio)};
    for (int clicks = 2; clicks <= 10; ++clicks) {
        QImage image = draw::blank(QSize(17, 12), ratio);
        QPainter p(&image);
        draw::prepare(p);
        // The number stands where the meter's beat count stands above it.
        if (clicks < 10) {
            tinyDigit(p, 6, 1, clicks);
        } else {
            tinyDigit(p, 3, 1, 1);
            tinyDigit(p, 9, 1, 0);
        }
        frames.append(draw::finished(p));
    }
    return frames;
}

QList<QImage> lettered::soundSetFrames(const TextPrinter& t, qreal ratio)
{
    QList<QImage> frames;
    for (const char* name : {"metro1", "metro2", "wood", "bongo", "drum"})
        frames.append(lcdWord(t, QSize(31, 15), QString::fromLatin1(name), ratio));
    return frames;
}

QImage lettered::volCaption(const TextPrinter& t, qreal ratio)
{
    return lcdWord(t, QSize(17, 12), QStringLiteral("vol"), ratio);
}

QImage volumeTicks(qreal ratio)
{
    QImage image = draw::blank(QSize(51, 10), ratio);
    QPainter p(&image);
    for (int x = 1; x <= 47; x += 2)
        p.fillRect(draw::snapped(p, QRect(x, 2, 1, 6)), palette::segment);
    return draw::finished(p);
}

QList<QImage> onLcd(QList<QImage> frames)
{
    for (QImage& frame : frames) {
        QPainter p(&frame);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        p.fillRect(QRectF(QPointF(), frame.deviceIndependentSize()), palette::lcd);
        frame = draw::finished(p).convertToFormat(QImage::Format_RGB32);
    }
    return frames;
}

QList<QImage> lettered::pendulumFrames(const TextPrinter& t, qreal ratio)
{
    const QImage left = speakerAndRing(ratio, 0);
    // At a fractional ratio the picture reaches a little past its logical width: drawn
    // that much further right before it is flipped, the mirror image lands in place.
    const qreal overhang = left.deviceIndependentSize().width() - pendulumSize.width();
    return {left, speakerAndRing(ratio, overhang).mirrored(true, false),
            lcdText(t, pendulumSize, QStringLiteral("A440 Hz"), 10, Qt::AlignHCenter, ratio)};
}

} // namespace tactavo::artwork
