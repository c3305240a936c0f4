#pragma once

#include <QPoint>

class QWidget;

namespace tactavo {

// Puts a top-level window's frame at topLeft through the window system itself, even
// where the toolkit believes the window already is: a window manager places a window
// by its own rules unless the program states the position on every show.
void placeFrameAt(QWidget& window, QPoint topLeft);

} // namespace tactavo
