#pragma once

#include "TextPrint.h"
#include "TextRun.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <optional>

namespace tactavo::artwork {

// How the text runs of the pictures it is given to become pixels: drawn from the fonts,
// stamped from prints made ahead where there is one for the run, or drawn from the fonts
// with each run's print kept. Whoever asks for a picture with text chooses one.
class TextPrinter {
public:
    // The print of a run on a painter, if there is one.
    using Lookup = std::function<std::optional<TextPrint>(const QPainter& painter, const TextRun& run)>;

    // Every run drawn from the fonts.
    TextPrinter() = default;
    // A run that has a print is stamped from it, loading no font; the others are drawn.
    static TextPrinter stamping(Lookup lookup);
    // Every run drawn from the fonts, and its print added to `prints`, which must outlive
    // the printer: how prints are made, and how they are checked against drawing.
    static TextPrinter recording(QList<TextPrint>& prints);

    // Puts the run on the painter in the colour; returns the rectangle the laid-out text
    // takes.
    QRectF print(QPainter& painter, const TextRun& run, const QColor& color) const;

private:
    Lookup lookup_;
    QList<TextPrint>* recorded_ = nullptr;
};

} // namespace tactavo::artwork
