#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace tactavo::artwork {
class TextPrinter;
}

// Small drawing helpers shared by the pictures.
namespace tactavo::artwork::draw {

// A transparent picture of the given size in logical pixels, made for a screen
// of the given device pixel ratio: it holds size * ratio pixels, rounded up so
// the picture covers its whole place, and a painter on it works in logical pixels
// while every edge and glyph is drawn at the screen's own resolution.
QImage blank(QSize size, qreal ratio = 1);

// Ends the painter and returns the picture it drew on, as pixels alone. A picture keeps
// the engine that painted it, with that engine's gradient, pen and clip state (several
// KiB, tens with a gradient), for as long as the picture lives; the pictures outlive
// their drawing by far, so they are handed on without it.
QImage finished(QPainter& painter);

// A rectangle moved onto whole device pixels of the painter, its size rounded
// to whole device pixels too (one at least), so thin bars stay sharp and equal
// at a fractional ratio. Painters that rotate or shear get the rectangle as is.
QRectF snapped(const QPainter& painter, const QRectF& r);

// Antialiased painting with smooth text, as every picture uses.
void prepare(QPainter& painter);

// A 1-pixel line around an integer rectangle runs through the centres of its
// border pixels, so it stays one crisp pixel wide.
QRectF outline(const QRect& r);

// The font ready to draw or measure with on the painter's device. Every use of a font
// goes through here, so the built-in faces are registered on the first, not before.
// Full hinting fits letters to the grid of the logical size, and on a device of a finer
// grid (a ratio above 1) it would still space them by that coarse grid, so there the
// letters keep their drawn widths and are fitted vertically only.
QFont fitted(const QPainter& painter, QFont font);

// Text inside a box, aligned as asked, in the font fitted to the painter, put there by
// the printer (drawn, or stamped from a print); returns the rectangle the laid-out text
// takes.
QRectF text(QPainter& painter, const TextPrinter& printer, const QRectF& box, int align, const QString& s,
            const QFont& font, const QColor& color);

// A colour shifted toward white (amount > 0) or black (amount < 0), 0..1.
QColor shade(const QColor& c, qreal amount);

// A number with leading zeros, each digit copied from a strip of ten glyphs
// 0..9 side by side, filling the box's width with as many digits as fit.
void counter(QPainter& painter, const QImage& strip, const QRect& box, int value);

// A round hole moulded into the case: shadow on its upper-left inner wall and a
// highlight on the lower-right rim, light coming from the top left.
void recess(QPainter& painter, const QRectF& r, qreal radius, const QColor& floor);

} // namespace tactavo::artwork::draw
