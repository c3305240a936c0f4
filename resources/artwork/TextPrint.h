#pragma once

#include "TextRun.h"

#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <optional>

namespace tactavo::artwork {

// A text run as it comes out on one painter, kept as the coverage of each device pixel
// (0..255) rather than as letters: stamping it in an ink gives the pixels the text drawn
// in that ink would give, with no font loaded. Made ahead of time by drawing the run.
class TextPrint {
public:
    // Draws the run in white on a clear picture of the painter's device, with the
    // painter's transformation and hints, and keeps the pixels it covers.
    static TextPrint capture(const QPainter& painter, const TextRun& run);

    // Whether stamping gives the same pixels drawing would: an opaque ink, painted over
    // what is there at full opacity.
    static bool stampable(const QPainter& painter, const QColor& ink);
    // Fills the covered device pixels with the ink, over what the painter's device holds.
    void stamp(QPainter& painter, const QColor& ink) const;

    // The rectangle the laid-out text takes in the painter's logical pixels, as drawing
    // the run reports it.
    QRectF bounds() const { return bounds_; }
    const QByteArray& key() const { return key_; }

    QByteArray serialized() const;
    // None when the bytes are not a print.
    static std::optional<TextPrint> parse(const QByteArray& bytes);

private:
    QByteArray key_;
    QRect pixels_;        // in device pixels
    QRectF bounds_;       // in logical pixels
    QByteArray coverage_; // one byte a pixel of pixels_, row by row
};

} // namespace tactavo::artwork
