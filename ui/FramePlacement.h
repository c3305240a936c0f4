#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tactavo {

// Whether the window system lets the program put its windows where it wants. Wayland
// does not: there the compositor places every window, and a move is ignored.
bool programPlacesWindows();

// Where a window the program opens at a place of its choosing (centred, at a corner)
// goes instead of `wanted`: its top-left corner, where the panel's name and off button
// are, kept on the screen's available area, even when the window is larger than the area.
QPoint topLeftOnArea(QPoint wanted, const QRect& available);

// Moves the window, which the big beat display opens beside, to the screen's top-right corner, out of the
// display's way.
void moveToTopRightCorner(QWidget& window);

// The available area of the screen under `at`, else of the window's own screen; empty
// where there is no screen at all.
QRect availableAreaAt(const QWidget& window, QPoint at);

// Puts a top-level window's frame at topLeft through the window system itself, even where the toolkit believes the
// window already is: a window manager places a window by its own rules unless the program states the position on every
// show.
void placeFrameAt(QWidget& window, QPoint topLeft);

} // namespace tactavo
