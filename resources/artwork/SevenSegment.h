#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace tactavo::artwork {

// Draws the digits of an LCD: seven bars that light in the pattern of a digit.
// Large digits have bevelled bar ends and a slight forward slant; small ones
// use square bars on whole device pixels so that they stay sharp at any ratio.
class SevenSegment {
public:
    struct Style {
        qreal thickness = 3;  // bar width in pixels
        qreal gap = 0.5;      // space between the ends of two bars
        qreal slant = 0;      // horizontal shift of the top against the bottom, per pixel of height
        bool bevelled = true; // pointed bar ends, or square ones on whole pixels
    };

    explicit SevenSegment(Style style);

    // Draws digit 0..9 filling the box; bars not lit stay untouched.
    void drawDigit(QPainter& painter, const QRectF& box, int digit, const QColor& color) const;

private:
    enum Bar { Top, UpperRight, LowerRight, Bottom, LowerLeft, UpperLeft, Middle };
    QPolygonF bar(const QRectF& box, Bar which) const;
    QPolygonF horizontal(qreal x0, qreal x1, qreal y) const;
    QPolygonF vertical(qreal x, qreal y0, qreal y1) const;

    Style m_style;
};

} // namespace tactavo::artwork
