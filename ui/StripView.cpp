#include "ui/StripView.h"

#include "engine/panel/Strip.h"

#include <QPainter>

namespace tactavo {

StripView::StripView(const Strip& model, Render render, const QRect& place, QWidget* parent)
    : SkinWidget(parent), model_(model), render_(std::move(render))
{
    setGeometry(place);
    follow();
    connect(&model_, &Strip::changed, this, &StripView::follow);
}

void StripView::follow()
{
    setVisible(model_.visible());
    update();
}

void StripView::drawPictures(qreal ratio)
{
    frames_ = render_(ratio);
}

void StripView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, frames_.value(model_.frame()));
}

} // namespace tactavo
