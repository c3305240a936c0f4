#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

// Small drawing helpers shared by the pictures.
namespace artwork::draw {

// A transparent picture of the given size.
QImage blank(QSize size);

// Antialiased painting with smooth text, as every picture uses.
void prepare(QPainter& painter);

// A 1-pixel line around an integer rectangle runs through the centres of its
// border pixels, so it stays one crisp pixel wide.
QRectF outline(const QRect& r);

// Text inside a box, aligned as asked.
void text(QPainter& painter, const QRectF& box, int align, const QString& s, const QFont& font,
          const QColor& color);

// A colour shifted toward white (amount > 0) or black (amount < 0), 0..1.
QColor shade(const QColor& c, qreal amount);

// A number with leading zeros, each digit copied from a strip of ten glyphs
// 0..9 side by side, filling the box's width with as many digits as fit.
void counter(QPainter& painter, const QImage& strip, const QRect& box, int value);

// A round hole moulded into the case: shadow on its upper-left inner wall and a
// highlight on the lower-right rim, light coming from the top left.
void recess(QPainter& painter, const QRectF& r, qreal radius, const QColor& floor);

} // namespace artwork::draw
