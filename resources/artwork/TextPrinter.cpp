/*
 * Puts a text run on a painter by stamping a ready print or by drawing it with its font, and in
 * recording mode keeps a print of each run as well.
 */
#include "TextPrinter.h"

#include "Draw.h"

namespace tactavo::artwork {

TextPrinter TextPrinter::stamping(Lookup lookup)
{
    TextPrinter printer;
    printer.lookup_ = std::move(lookup);
    return printer;
}

TextPrinter TextPrinter::recording(QList<TextPrint>& prints)
{
    TextPrinter printer;
    printer.recorded_ = &prints;
    return printer;
}

QRectF TextPrinter::print(QPainter& painter, const TextRun& run, const QColor& color) const
{
    if (recorded_) {
        // There is no return here: a recorded run, like one without a print, is still drawn below.
        recorded_->append(TextPrint::capture(painter, run));
    } else if (lookup_ && TextPrint::stampable(painter, color)) {
        if (const std::optional<TextPrint> print = lookup_(painter, run)) {
            print->stamp(painter, color);
            return print->bounds();
        }
    }
    painter.setFont(draw::fitted(painter, run.font));
    painter.setPen(color);
    QRectF bounds;
    painter.drawText(run.box, run.align, run.text, &bounds);
    return bounds;
}

} // namespace tactavo::artwork
