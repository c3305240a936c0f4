#pragma once

#include <QImage>
#include <QString>

namespace tactavo {

// What the panel's window shows now, as the X server has it (the window's 1-pixel
// border included); a null image when it cannot be taken.
QImage screenshotOf(const QString& window);

// The tempo the LCD shows in a screenshot of the panel's window taken at `ratio` device
// pixels a pixel, read digit by digit against the program's own digit glyphs; -1 when
// a digit matches none of them well (the counter is covered, or not drawn as a counter).
int tempoOnLcd(const QImage& panelShot, qreal ratio = 1);

} // namespace tactavo
