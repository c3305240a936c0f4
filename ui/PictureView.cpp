/*
 * Keeps one rendered image, replaced when the base class meets another pixel ratio and otherwise
 * painted as it is.
 */
#include "ui/PictureView.h"

#include <QPainter>

namespace tactavo {

PictureView::PictureView(Render render, const QRect& place, QWidget* parent)
    : SkinWidget(parent), render_(std::move(render))
{
    setGeometry(place);
}

void PictureView::drawPictures(qreal ratio)
{
    picture_ = render_(ratio);
}

void PictureView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, picture_);
}

} // namespace tactavo
