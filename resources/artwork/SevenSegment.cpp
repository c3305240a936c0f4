#include "SevenSegment.h"

#include "Draw.h"

#include <QTransform>
#include <QtMath>

namespace tactavo::artwork {

namespace {
// Bits Top..Middle for each digit.
constexpr unsigned char digitBars[10] = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110, 0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};
} // namespace

SevenSegment::SevenSegment(Style style) : m_style(style)
{
}

QPolygonF SevenSegment::horizontal(qreal x0, qreal x1, qreal y) const
{
    const qreal h = m_style.thickness / 2;
    if (!m_style.bevelled)
        return QPolygonF(QRectF(x0, y - h, x1 - x0, 2 * h));
    return QPolygonF({{x0, y}, {x0 + h, y - h}, {x1 - h, y - h}, {x1, y}, {x1 - h, y + h}, {x0 + h, y + h}});
}

QPolygonF SevenSegment::vertical(qreal x, qreal y0, qreal y1) const
{
    const qreal h = m_style.thickness / 2;
    if (!m_style.bevelled)
        return QPolygonF(QRectF(x - h, y0, 2 * h, y1 - y0));
    return QPolygonF({{x, y0}, {x + h, y0 + h}, {x + h, y1 - h}, {x, y1}, {x - h, y1 - h}, {x - h, y0 + h}});
}

QPolygonF SevenSegment::bar(const QRectF& box, Bar which) const
{
    // Bars run along the centre lines of the digit's frame.
    const qreal t = m_style.thickness;
    const qreal left = box.left() + t / 2;
    const qreal right = box.right() - t / 2;
    const qreal top = box.top() + t / 2;
    const qreal bottom = box.bottom() - t / 2;
    // Square bars keep the middle bar on whole pixels.
    const qreal middle = m_style.bevelled ? (top + bottom) / 2 : top + qFloor((bottom - top) / 2);
    // From a corner of the frame to the end of a bar: bevelled bars meet point
    // to point there, square bars stop short and leave the corner open.
    const qreal along = m_style.bevelled ? m_style.gap : t / 2 + m_style.gap;
    const qreal hx0 = left + along;
    const qreal hx1 = right - along;
    switch (which) {
    case Top:
        return horizontal(hx0, hx1, top);
    case Middle:
        return horizontal(hx0, hx1, middle);
    case Bottom:
        return horizontal(hx0, hx1, bottom);
    case UpperLeft:
        return vertical(left, top + along, middle - along);
    case UpperRight:
        return vertical(right, top + along, middle - along);
    case LowerLeft:
        return vertical(left, middle + along, bottom - along);
    case LowerRight:
        return vertical(right, middle + along, bottom - along);
    }
    return {};
}

void SevenSegment::drawDigit(QPainter& painter, const QRectF& box, int digit, const QColor& color) const
{
    if (digit < 0 || digit > 9)
        return;
    painter.save();
    if (m_style.slant != 0) {
        // Lean the digit forward about its baseline.
        QTransform lean;
        lean.translate(0, box.bottom());
        lean.shear(-m_style.slant, 0);
        lean.translate(0, -box.bottom());
        painter.setTransform(lean, true);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (int b = Top; b <= Middle; ++b) {
        if (!(digitBars[digit] & (1 << b)))
            continue;
        const QPolygonF shape = bar(box, static_cast<Bar>(b));
        if (m_style.bevelled)
            painter.drawPolygon(shape);
        else
            painter.drawRect(draw::snapped(painter, shape.boundingRect()));
    }
    painter.restore();
}

} // namespace tactavo::artwork
