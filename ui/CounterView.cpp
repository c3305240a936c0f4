#include "ui/CounterView.h"

#include "engine/panel/Counter.h"

#include <QPainter>

namespace tactavo {

CounterView::CounterView(const Counter& model, const QImage& digitStrip, const QRect& place, QWidget* parent)
    : SkinWidget(parent), model_(model), glyphs_(digitStrip)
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

// A value wider than the counter shows its lowest digits, as a fixed display would.
void CounterView::draw(QPainter& painter)
{
    const int glyphWidth = glyphs_.width() / 10;
    uint32_t rest = model_.value();
    for (int place = model_.digits() - 1; place >= 0; --place) {
        const int digit = static_cast<int>(rest % 10);
        rest /= 10;
        painter.drawImage(QPoint(place * glyphWidth, 0), glyphs_,
                          QRect(digit * glyphWidth, 0, glyphWidth, glyphs_.height()));
    }
}

} // namespace tactavo
