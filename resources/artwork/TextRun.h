#pragma once

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace tactavo::artwork {

// One call to draw a text: what is written, in which font, in which box and how it is
// aligned there.
struct TextRun {
    QRectF box;
    int align = 0;
    QString text;
    QFont font;

    // Everything that decides the run's pixels on this painter, and nothing else (not its
    // ink): the run itself, the font as described (not yet resolved, which would load the
    // font system), the painter's transformation to device pixels and the device's pixel
    // ratio, which decides how the letters are fitted to the grid. Numbers are written
    // in full so that no two boxes or ratios share a key.
    QByteArray key(const QPainter& painter) const;
};

} // namespace tactavo::artwork
