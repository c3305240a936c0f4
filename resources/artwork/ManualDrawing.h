#pragma once

#include <QPainter>

namespace tactavo::artwork {

class TextPrinter;

// The front panel as a line drawing for the manual, in the panel's own pixel
// coordinates: outlines of the case and controls, the LCD as it looks in Auto
// mode, and all the printing in dark ink.
void drawPanelLines(QPainter& painter, const TextPrinter& printer);

} // namespace tactavo::artwork
