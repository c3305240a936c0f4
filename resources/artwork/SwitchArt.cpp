// The mode slide switch: a groove in the case with a ribbed knob at one of its
// four stops. Transparent around the groove so the case shows through.
#include "Artwork.h"
#include "Draw.h"
#include "Palette.h"
#include "layout/PanelLayout.h"

#include <QLinearGradient>
#include <QtMath>

namespace tactavo::artwork {

namespace {

QImage switchAt(int position, qreal ratio)
{
    const QSize size = layout::modeSwitch.size();
    QImage image = draw::blank(size, ratio);
    QPainter p(&image);
    draw::prepare(p);
    draw::recess(p, QRectF(9, 0.5, 8, size.height() - 1), 4, QColor(0x08, 0x0a, 0x0e));

    const qreal centre = layout::switchKnobCentreY[position] + 0.5;
    const QRectF cap(3, centre - 5.5, 20, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 130));
    p.drawRoundedRect(cap.translated(0.8, 1.3), 2, 2);

    QLinearGradient body(cap.topLeft(), cap.bottomLeft());
    body.setColorAt(0, draw::shade(palette::knobLight, 0.2));
    body.setColorAt(1, palette::knobDark);
    p.setBrush(body);
    p.drawRoundedRect(cap, 2, 2);

    // Grip ribs: each a dark groove with a lit edge under it.
    for (int i = -2; i <= 2; ++i) {
        const qreal y = qFloor(centre) + 2 * i + 0.5;
        p.setPen(QPen(QColor(0, 0, 0, 150), 1));
        p.drawLine(QPointF(6, y), QPointF(20, y));
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        p.drawLine(QPointF(6, y + 1), QPointF(20, y + 1));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(4, cap.top() + 0.5), QPointF(22, cap.top() + 0.5));
    return draw::finished(p);
}

} // namespace

QList<QImage> switchFrames(qreal ratio)
{
    QList<QImage> frames;
    for (int position = 0; position < 4; ++position)
        frames.append(switchAt(position, ratio));
    return frames;
}

} // namespace tactavo::artwork
