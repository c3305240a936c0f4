#include "ui/WindowDrag.h"

#include "ui/SkinWidget.h"

namespace tactavo {

WindowDrag::WindowDrag(QWidget& window, SkinWidget& handle) : QObject(&handle), window_(window)
{
    connect(&handle, &SkinWidget::pressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint pos) { grab(pos); });
    connect(&handle, &SkinWidget::moved, this, &WindowDrag::dragTo);
    connect(&handle, &SkinWidget::released, this, &WindowDrag::letGo);
}

// The anchor stays where the picture was grabbed: the picture moves with the window,
// so every move's offset within it is the distance still to go.
void WindowDrag::grab(QPoint pos)
{
    dragging_ = true;
    anchor_ = pos;
}

void WindowDrag::dragTo(QPoint pos)
{
    if (dragging_)
        window_.move(window_.x() + pos.x() - anchor_.x(), window_.y() + pos.y() - anchor_.y());
}

void WindowDrag::letGo()
{
    dragging_ = false;
}

} // namespace tactavo
