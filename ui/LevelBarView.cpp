/*
 * Keeps the bar's size and visibility in step with its model and paints that much of the tick
 * picture from its left edge.
 */
#include "ui/LevelBarView.h"

#include "engine/panel/LevelBar.h"

#include "resources/artwork/Artwork.h"

#include <QPainter>

namespace tactavo {

LevelBarView::LevelBarView(const LevelBar& model, Render ticks, const QRect& place, QWidget* parent)
    : SkinWidget(parent), model_(model), render_(std::move(ticks)), height_(place.height())
{
    move(place.topLeft());
    follow();
    connect(&model_, &LevelBar::changed, this, &LevelBarView::follow);
}

void LevelBarView::follow()
{
    // The height stays that of the place given at construction; a width of zero also hides the
    // bar.
    resize(model_.width(), height_);
    setVisible(model_.visible() && model_.width() > 0);
    update();
}

void LevelBarView::drawPictures(qreal ratio)
{
    ticks_ = render_(ratio);
}

void LevelBarView::draw(QPainter& painter)
{
    artwork::drawPart(painter, QPointF(0, 0), ticks_, QRectF(0, 0, model_.width(), height_));
}

} // namespace tactavo
