/*
 * Lays rows of points over the grille's rectangle and keeps those inside an ellipse 2 pixels
 * smaller on each side. The panel picture and the manual's drawing both take their holes from
 * here, so they match.
 */
#include "PanelShapes.h"

#include "layout/PanelLayout.h"

#include <QtMath>

namespace tactavo::artwork {

QList<QPointF> speakerHoles()
{
    const QRectF area = layout::speakerGrille;
    const QPointF centre = area.center();
    const qreal rx = area.width() / 2 - 2;
    const qreal ry = area.height() / 2 - 2;
    constexpr qreal pitch = 6;
    constexpr qreal rowPitch = 5;
    QList<QPointF> holes;
    // For a grille 84 by 76 at 200, 150 the first row lies at 153 and keeps four holes, from x 233
    // to 251.
    for (int row = 0; area.top() + 3 + row * rowPitch <= area.bottom(); ++row) {
        const qreal y = area.top() + 3 + row * rowPitch;
        const qreal offset = (row % 2) ? pitch / 2 : 0;
        for (qreal x = area.left() + 3 + offset; x <= area.right(); x += pitch) {
            const qreal dx = (x - centre.x()) / rx;
            const qreal dy = (y - centre.y()) / ry;
            // Holes land on pixel centres so each one is drawn alike.
            if (dx * dx + dy * dy <= 1)
                holes.append(QPointF(qFloor(x) + 0.5, qFloor(y) + 0.5));
        }
    }
    return holes;
}

} // namespace tactavo::artwork
