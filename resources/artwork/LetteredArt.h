#pragma once

#include <QImage>
#include <QList>

// The pictures of Artwork.h that carry text, each lettered by the printer its caller
// chooses: drawn from the fonts, stamped from prints, or recorded. The program's own
// (Artwork.h) stamp theirs from the prints built into it.
namespace tactavo::artwork {

class TextPrinter;

namespace lettered {

QImage panel(const TextPrinter& printer, qreal ratio);
QList<QImage> pendulumFrames(const TextPrinter& printer, qreal ratio);
QList<QImage> soundSetFrames(const TextPrinter& printer, qreal ratio);
QImage volCaption(const TextPrinter& printer, qreal ratio);
QImage aboutPicture(const TextPrinter& printer, qreal ratio);
QImage manualPicture(const TextPrinter& printer, qreal ratio);
QImage manualPracticePage(const TextPrinter& printer, qreal ratio);
QImage practicePanel(const TextPrinter& printer, qreal ratio);
QImage fieldOffWord(const TextPrinter& printer, int digits, qreal ratio);
QList<QImage> trainerWayFrames(const TextPrinter& printer, qreal ratio);
QList<QImage> beatLevelFrames(const TextPrinter& printer, int beat, qreal ratio);

} // namespace lettered
} // namespace tactavo::artwork
