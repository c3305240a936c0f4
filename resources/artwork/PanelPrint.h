#pragma once

#include <QColor>
#include <QPainter>

namespace tactavo::artwork {

class TextPrinter;

// Everything printed on the front panel: the product name, the labels around
// the controls and the tempo range legend. The panel prints it in light inks
// on the dark case; the manual's line drawing prints it in dark inks on paper.
struct PanelInks {
    QColor main;      // names of controls
    QColor secondary; // captions and small print
    QColor autoMode;  // what a control does in Auto mode
};

void printPanel(QPainter& painter, const TextPrinter& printer, const PanelInks& inks);

} // namespace tactavo::artwork
