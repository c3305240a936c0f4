// The application icon: the front panel in miniature, designed on a 32 x 32 grid and
// drawn afresh at each size asked for rather than scaled from one picture, so that
// its edges stay sharp in the icon theme's larger sizes.
#include "Artwork.h"
#include "Draw.h"
#include "Palette.h"
#include "SevenSegment.h"

#include <QLinearGradient>

namespace tactavo::artwork {

QImage appIcon(int size)
{
    QImage image = draw::blank(QSize(size, size));
    QPainter p(&image);
    p.scale(size / qreal(appIconGrid), size / qreal(appIconGrid));
    paintAppIcon(p);
    return draw::finished(p);
}

void paintAppIcon(QPainter& p)
{
    draw::prepare(p);
    const QRectF body(0.5, 3.5, 31, 25);
    QLinearGradient plastic(body.topLeft(), body.bottomRight());
    plastic.setColorAt(0, draw::shade(palette::caseLight, 0.15));
    plastic.setColorAt(1, palette::caseDark);
    p.setBrush(plastic);
    p.setPen(QPen(palette::caseEdgeShadow, 1));
    p.drawRoundedRect(body, 3, 3);
    p.setPen(QPen(palette::caseEdgeLight, 1));
    p.drawLine(QPointF(3, 4.5), QPointF(29, 4.5));

    // LCD with the tempo on it.
    p.fillRect(QRect(3, 6, 19, 12), palette::bezel);
    p.fillRect(QRect(4, 7, 17, 10), palette::lcd);
    const SevenSegment digits({.thickness = 1, .gap = 0, .slant = 0, .bevelled = false});
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 3; ++i)
        digits.drawDigit(p, QRectF(5 + 5 * i, 8, 4, 7), i == 0 ? 1 : 0, palette::segment);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Small buttons beside the LCD, the four big knobs under it, the switch at the right.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::knobDark);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(25, 8 + 4 * i), 1.5, 1.5);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(0, 0, 0, 110));
        p.drawEllipse(QPointF(5 + 5.5 * i, 23.5), 2.6, 2.6);
        p.setBrush(palette::knobLight);
        p.drawEllipse(QPointF(4.7 + 5.5 * i, 23.2), 2.3, 2.3);
        p.setBrush(palette::knobDark);
        p.drawEllipse(QPointF(5 + 5.5 * i, 23.5), 1.7, 1.7);
    }
    p.fillRect(QRect(27, 18, 2, 9), QColor(0x08, 0x0a, 0x0e));
    p.fillRect(QRect(26, 20, 4, 3), palette::knobMark);
}

} // namespace tactavo::artwork
