#include "PictureView.h"

#include <QPainter>

PictureView::PictureView(const QImage& picture, const QRect& place, QWidget* parent)
    : SkinWidget(parent), picture_(picture)
{
    setGeometry(place);
}

void PictureView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, picture_);
}
