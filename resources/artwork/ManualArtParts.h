#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QStringList>

// What the manual's pages are made of: paper and ink, parts under a black title band with
// the title on tabs down both sides, callouts whose leaders end on a drawing, and key caps.
namespace tactavo::artwork {
class TextPrinter;
}

namespace tactavo::artwork::manual {

inline constexpr int band = 26; // height of a title band
inline constexpr int tab = 22;  // width of a side tab
inline constexpr QRect upperPart{0, 0, 738, 400};
inline constexpr QRect lowerPart{0, 408, 738, 231};

inline const QColor paper{0xfc, 0xfc, 0xf9};
inline const QColor ink{0x14, 0x14, 0x14};

void titled(QPainter& painter, const TextPrinter& printer, const QRect& part, const QString& title);

enum class Side { Left, Right, Top };

struct Callout {
    QPointF anchor; // on the drawing, in its own pixels
    const char* text;
};

// Callouts stacked down a column of text; each leader leaves its text on the given side
// and ends at its anchor on the drawing.
struct Column {
    QPoint topLeft;
    int width;
    Side side;
    QList<Callout> callouts;
};

// Every callout of the column, its leaders ending on a drawing placed at origin.
void callouts(QPainter& painter, const TextPrinter& printer, const Column& column, QPoint origin);

void keyCap(QPainter& painter, const TextPrinter& printer, const QRect& r, const QString& label);

// The product's name and the page's name over the drawing, at the top left.
void pageName(QPainter& painter, const TextPrinter& printer, const QString& name);

// Points on a drawing where leaders end: the middle of a control's side or its foot.
QPointF leftOf(const QRect& r);
QPointF rightOf(const QRect& r);
QPointF under(const QRect& r, int below);

} // namespace tactavo::artwork::manual
