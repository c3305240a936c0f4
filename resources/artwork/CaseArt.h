#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// The parts every window of the device is made of: the moulded case and the LCD windows
// set into it.
namespace tactavo::artwork {

// A picture of the case's navy plastic alone, of the given size, lit from the top left,
// with its rounded edge; pixels that reach past its last logical row or column, at a
// fractional ratio, continue its shaded outer edge.
QImage mouldedCase(QSize size, qreal ratio);

// An LCD screen behind a dark bezel recessed into the case; the bezel's edge casts a
// thin shadow on the screen.
void lcdWindow(QPainter& painter, const QRect& bezel, const QRect& screen, qreal bezelRadius);

// The hole a button sits in, a little larger than the knob.
void buttonWell(QPainter& painter, const QRect& button, qreal radius);

} // namespace tactavo::artwork
