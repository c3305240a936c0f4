#pragma once

#include "TextPrint.h"
#include "TextPrinter.h"

#include <QImage>
#include <QList>
#include <optional>

namespace tactavo::artwork {

// The prints of every text run the main window draws when it first shows, made when the
// program is built (prints/TextPrintsTool.cpp) at the common device pixel ratios and
// built into it: drawing its panel at one of those ratios stamps them and loads no font,
// so the font system's code, caches and faces stay out of a program that prints no
// other text. Any other text, or the same at another ratio, is drawn from the fonts.
// The program's printer stamps them (BuiltInTextPrints.h); the tool that makes them has
// none to stamp and records what it draws.
class TextPrints {
public:
    // The ratios the prints are made at: whole and fractional desktop scales.
    static constexpr qreal ratios[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

    // Every picture the main window shows that carries text, each frame of each, as
    // the printer letters it at that ratio. The prints are made from these.
    static QList<QImage> startupPictures(const TextPrinter& printer, qreal ratio);

    // The print of the run on this painter among those of the program's resources, if
    // there is one.
    static std::optional<TextPrint> find(const QPainter& painter, const TextRun& run);

    // The resource name a run's print on a device of that ratio is built in under. The
    // prints of one ratio lie together in the program, so that the pages read to show
    // the panel at one ratio hold none of the others'.
    static QString resourceName(const QByteArray& key, qreal ratio);
};

} // namespace tactavo::artwork
