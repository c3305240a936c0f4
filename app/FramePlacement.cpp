/*
 * Moves the widget, then repeats the position on its native window if one exists.
 */
#include "app/FramePlacement.h"

#include <QWidget>
#include <QWindow>

namespace tactavo {

void placeFrameAt(QWidget& window, QPoint topLeft)
{
    window.move(topLeft);
    if (QWindow* handle = window.windowHandle())
        handle->setFramePosition(topLeft);
}

} // namespace tactavo
