#include "Draw.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace artwork::draw {

QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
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

void text(QPainter& painter, const QRectF& box, int align, const QString& s, const QFont& font,
          const QColor& color)
{
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, align, s);
}

QColor shade(const QColor& c, qreal amount)
{
    const QColor target = amount >= 0 ? QColor(Qt::white) : QColor(Qt::black);
    const qreal t = qAbs(amount);
    return QColor::fromRgbF(c.redF() + (target.redF() - c.redF()) * t,
                            c.greenF() + (target.greenF() - c.greenF()) * t,
                            c.blueF() + (target.blueF() - c.blueF()) * t, c.alphaF());
}

void counter(QPainter& painter, const QImage& strip, const QRect& box, int value)
{
    const int width = strip.width() / 10;
    for (int i = box.width() / width - 1; i >= 0; --i, value /= 10)
        painter.drawImage(box.left() + i * width, box.top(), strip, (value % 10) * width, 0, width, strip.height());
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
    floorPath.addRoundedRect(r.adjusted(1, 1, -1, -1), qMax(0.0, radius - 1), qMax(0.0, radius - 1));
    QLinearGradient depth(r.topLeft(), r.bottomLeft());
    depth.setColorAt(0, shade(floor, -0.35));
    depth.setColorAt(1, floor);
    painter.setBrush(depth);
    painter.drawPath(floorPath);
    painter.restore();
}

} // namespace artwork::draw
