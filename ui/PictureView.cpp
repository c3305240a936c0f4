#include "ui/PictureView.h"

#include <QPainter>

namespace tactavo {

PictureView::PictureView(const QImage& picture, const QRect& place, QWidget* parent)
    : SkinWidget(parent), picture_(picture)
{
    setGeometry(place);
}

void PictureView::draw(QPainter& painter)
{
    painter.drawImage(0, 0, picture_);
}

} // namespace tactavo
