/*
 * Draws the seven-segment digit and keeps its repaints small. When the model reports a change, the
 * new pattern is compared with the last one seen, and only the areas of bars that differ are
 * marked for painting. Painting and comparing take their shapes from the same function, so the two
 * agree at any widget size.
 */
#include "ui/BeatDigitView.h"

#include "engine/panel/BeatDigit.h"

#include <QPainter>
#include <algorithm>

namespace tactavo {

const QColor BeatDigitView::litColour(223, 223, 223);
const QColor BeatDigitView::unlitColour(10, 10, 10);

namespace {

// A flat hexagon 2 * t high with its points at mid-height. The 2 pixels taken off at either end
// leave a gap to the upright bars.
QPolygon horizontalBar(int W, int t, int y0)
{
    return QPolygon({QPoint(t + 2, y0 + t), QPoint(2 * t + 2, y0), QPoint(W - 2 * t - 2, y0), QPoint(W - t - 2, y0 + t),
                     QPoint(W - 2 * t - 2, y0 + 2 * t), QPoint(2 * t + 2, y0 + 2 * t)});
}

QPolygon verticalBar(int M, int t, int x0, int y0)
{
    return QPolygon({QPoint(x0, y0 + 2 * t + 2), QPoint(x0 + t, y0 + t + 2), QPoint(x0 + 2 * t, y0 + 2 * t + 2),
                     QPoint(x0 + 2 * t, y0 + M - t - 2), QPoint(x0 + t, y0 + M - 2), QPoint(x0, y0 + M - t - 2)});
}

} // namespace

BeatDigitView::BeatDigitView(const BeatDigit& model, QWidget* parent) : SkinWidget(parent), model_(model)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    shown_ = model_.segments();
    connect(&model_, &BeatDigit::changed, this, &BeatDigitView::follow);
}

// A beat changes one or a few bars: only they are drawn and sent to the display, not
// the whole digit (about a megabyte of pixels at every beat). While the window is
// hidden nothing is worked out: showing it paints the whole digit.
void BeatDigitView::follow()
{
    if (isVisible())
        update(changedArea(size(), shown_, model_.segments()));
    // Kept up to date while hidden too, so that the first change after showing is compared with
    // the right pattern.
    shown_ = model_.segments();
}

QRegion BeatDigitView::changedArea(QSize size, uint8_t from, uint8_t to)
{
    const auto polygons = bars(size);
    QRegion area;
    for (size_t bar = 0; bar < polygons.size(); ++bar) {
        // The XOR leaves a bit set for a bar that differs: from 0b011 to 0b110 it is 0b101, so
        // bars 0 and 2 are repainted and bar 1 is not. The extra pixel on each side takes in the
        // outline.
        if ((from ^ to) & (1u << bar))
            area += polygons[bar].boundingRect().adjusted(-1, -1, 1, 1);
    }
    return area;
}

std::array<QPolygon, 7> BeatDigitView::bars(QSize size)
{
    const int W = size.width() - size.width() / 6;
    const int H = size.height() - 1;
    const int M = H / 2;
    // For 120 x 241 pixels, W = 100, H = 240, M = 120 and t = min(20, 8) = 8. The middle bar then
    // starts at y = 112 and is centred on 120, with the upright bars' tips at 118 and 122.
    const int t = std::min(H / 12, W / 12);
    const int right = W - 2 * t;
    const int lower = M - t;
    // Top, middle, bottom, upper left, upper right, lower left, lower right. A bar's place here is
    // its bit in the pattern, so the order cannot change alone.
    return {horizontalBar(W, t, 0),         horizontalBar(W, t, M - t),  horizontalBar(W, t, H - 2 * t),
            verticalBar(M, t, 0, 0),        verticalBar(M, t, right, 0), verticalBar(M, t, 0, lower),
            verticalBar(M, t, right, lower)};
}

void BeatDigitView::draw(QPainter& painter)
{
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QPen(Qt::black, 1));
    const auto polygons = bars(size());
    for (size_t bar = 0; bar < polygons.size(); ++bar) {
        const bool lit = model_.segments() & (1u << bar);
        painter.setBrush(lit ? litColour : unlitColour);
        painter.drawPolygon(polygons[bar]);
    }
}

} // namespace tactavo
