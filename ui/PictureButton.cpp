#include "ui/PictureButton.h"

#include <QPainter>

namespace tactavo {

PictureButton::PictureButton(const artwork::ButtonPictures& pictures, const QRect& place, QWidget* parent)
    : SkinWidget(parent), pictures_(pictures)
{
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::draw(QPainter& painter)
{
    painter.drawImage(0, 0, leftHeld() ? pictures_.pressed : pictures_.normal);
}

} // namespace tactavo
