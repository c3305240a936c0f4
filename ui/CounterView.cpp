/*
 * Paints a counter's value by copying digits out of a ready-made strip. Each change signal from
 * the model leads through follow to a repaint, where draw reads the value afresh, so no copy of it
 * is kept here.
 */
#include "ui/CounterView.h"

#include "engine/panel/Counter.h"

#include "resources/artwork/Artwork.h"

#include <QPainter>

namespace tactavo {

CounterView::CounterView(const Counter& model, Render digitStrip, const QRect& place, QWidget* parent)
    : SkinWidget(parent), model_(model), render_(std::move(digitStrip))
{
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
    follow();
    connect(&model_, &Counter::changed, this, &CounterView::follow);
}

void CounterView::follow()
{
    setVisible(model_.visible());
    update();
}

void CounterView::drawPictures(qreal ratio)
{
    glyphs_ = render_(ratio);
}

// A value wider than the counter shows its lowest digits, as a fixed display would.
void CounterView::draw(QPainter& painter)
{
    const QSizeF strip = glyphs_.deviceIndependentSize();
    const QSize glyph(qRound(strip.width()) / 10, qRound(strip.height()));
    uint32_t rest = model_.value();
    // Works from the right: 72 on three places draws 2, then 7, then a leading 0, while 1234 draws
    // 4, 3, 2 and drops the 1.
    for (int place = model_.digits() - 1; place >= 0; --place) {
        const int digit = static_cast<int>(rest % 10);
        rest /= 10;
        artwork::drawPart(painter, QPointF(place * glyph.width(), 0), glyphs_,
                          QRectF(QPointF(digit * glyph.width(), 0), glyph));
    }
}

} // namespace tactavo
