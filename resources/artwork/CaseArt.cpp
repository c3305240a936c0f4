/*
 * Paints the plastic of a window's case and the openings set into it. mouldedCase makes a complete
 * picture of its own, from draw::blank to draw::finished, while lcdWindow and buttonWell draw on
 * the caller's painter and get their hollow look from draw::recess. Edge lines run on half
 * coordinates, the centres of pixels, so a pen 1 wide fills one row at ratio 1.
 */
#include "CaseArt.h"

#include "Draw.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace tactavo::artwork {

QImage mouldedCase(QSize size, qreal ratio)
{
    QImage image = draw::blank(size, ratio);
    image.fill(palette::caseEdgeShadow);
    QPainter p(&image);
    draw::prepare(p);
    const QRect all(QPoint(0, 0), size);
    QLinearGradient plastic(all.topLeft(), all.bottomRight());
    plastic.setColorAt(0, palette::caseLight);
    plastic.setColorAt(1, palette::caseDark);
    p.fillRect(all, plastic);

    // A soft sheen where the case curves toward the light.
    QRadialGradient sheen(QPointF(90, 20), 220);
    // Past the radius of 220 the gradient keeps its last, fully transparent colour, so filling the
    // whole case leaves the far plastic unchanged.
    sheen.setColorAt(0, QColor(255, 255, 255, 28));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(all, sheen);

    // The rounded edge of the case: lit above and left, in shade below and right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::caseEdgeLight, 1));
    p.drawLine(QPointF(0.5, 0.5), QPointF(all.width() - 1.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, all.height() - 1.5));
    p.setPen(QPen(draw::shade(palette::caseEdgeLight, -0.3), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(all.width() - 2.5, 1.5));
    p.setPen(QPen(palette::caseEdgeShadow, 1));
    // The shadow lines follow the light ones so that they win the shared corners.
    p.drawLine(QPointF(all.width() - 0.5, 0.5), QPointF(all.width() - 0.5, all.height() - 0.5));
    p.drawLine(QPointF(0.5, all.height() - 0.5), QPointF(all.width() - 0.5, all.height() - 0.5));
    p.setPen(QPen(draw::shade(palette::caseEdgeShadow, 0.15), 1));
    p.drawLine(QPointF(all.width() - 1.5, 1.5), QPointF(all.width() - 1.5, all.height() - 1.5));
    p.drawLine(QPointF(1.5, all.height() - 1.5), QPointF(all.width() - 1.5, all.height() - 1.5));
    return draw::finished(p);
}

void lcdWindow(QPainter& p, const QRect& bezel, const QRect& screen, qreal bezelRadius)
{
    draw::recess(p, bezel, bezelRadius, palette::bezel);
    p.fillRect(screen, palette::lcd);
    p.setPen(QPen(draw::shade(palette::lcd, -0.35), 1));
    // QRect::right() is the last column inside the rectangle, so adding 0.5 gives that column's
    // centre: a screen at 10 with width 22 ends at 31.5.
    p.drawLine(QPointF(screen.left() + 0.5, screen.top() + 0.5), QPointF(screen.right() + 0.5, screen.top() + 0.5));
    p.drawLine(QPointF(screen.left() + 0.5, screen.top() + 0.5), QPointF(screen.left() + 0.5, screen.bottom() + 0.5));
    p.setPen(QPen(draw::shade(palette::lcd, -0.15), 1));
    p.drawLine(QPointF(screen.left() + 1.5, screen.top() + 1.5), QPointF(screen.right() + 0.5, screen.top() + 1.5));
}

void buttonWell(QPainter& p, const QRect& button, qreal radius)
{
    // Only the top and left sides grow, by half a pixel; a button of 21 x 21 gets a hole of 21.5 x
    // 21.5.
    draw::recess(p, QRectF(button).adjusted(-0.5, -0.5, 0, 0), radius, draw::shade(palette::caseDark, -0.5));
}

} // namespace tactavo::artwork
