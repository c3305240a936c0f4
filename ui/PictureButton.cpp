/*
 * Keeps a normal and a pressed picture, rendered anew when the base class meets another pixel
 * ratio, and picks one at each paint by leftHeld().
 */
#include "ui/PictureButton.h"

#include <QPainter>

namespace tactavo {

PictureButton::PictureButton(Render render, const QRect& place, QWidget* parent)
    : SkinWidget(parent), render_(std::move(render))
{
    setGeometry(place);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::drawPictures(qreal ratio)
{
    pictures_ = render_(ratio);
}

void PictureButton::draw(QPainter& painter)
{
    painter.drawImage(0, 0, leftHeld() ? pictures_.pressed : pictures_.normal);
}

} // namespace tactavo
