#pragma once

#include <QPainter>
#include <QRect>

// The parts every window of the device is made of: the moulded case and the LCD windows
// set into it.
namespace tactavo::artwork {

// The case's navy plastic over a whole picture of the given size, lit from the top left,
// with its rounded edge.
void mouldedCase(QPainter& painter, QSize size);

// An LCD screen behind a dark bezel recessed into the case; the bezel's edge casts a
// thin shadow on the screen.
void lcdWindow(QPainter& painter, const QRect& bezel, const QRect& screen, qreal bezelRadius);

// The hole a button sits in, a little larger than the knob.
void buttonWell(QPainter& painter, const QRect& button, qreal radius);

} // namespace tactavo::artwork
