// The front panel: the moulded case with everything printed on it, the LCD in
// its bezel and the holes the buttons and the slide switch sit in.
#include "Artwork.h"
#include "CaseArt.h"
#include "Draw.h"
#include "LetteredArt.h"
#include "Palette.h"
#include "PanelPrint.h"
#include "PanelShapes.h"
#include "layout/PanelLayout.h"

namespace tactavo::artwork {

namespace {

// The hole each button sits in, a little larger than the knob.
void wells(QPainter& p)
{
    for (const QRect& r :
         {layout::tempoStep1Button, layout::tempoStep5Button, layout::tempoStep10Button, layout::tapButton})
        buttonWell(p, r, 21);
    for (const QRect& r : {layout::soundButton, layout::meterButton, layout::tupletButton, layout::helpButton})
        buttonWell(p, r, 10.5);
    for (const QRect& r : {layout::visualButton, layout::offButton})
        buttonWell(p, r, 6.5);
    const QColor floor = draw::shade(palette::caseDark, -0.5);
    for (const QRect& r : {layout::halfDoubleRocker, layout::volumeRocker})
        draw::recess(p, QRectF(r), 5, floor);
}

void grille(QPainter& p)
{
    p.setPen(Qt::NoPen);
    for (const QPointF& hole : speakerHoles()) {
        p.setBrush(QColor(255, 255, 255, 55)); // the lit lower-right lip
        p.drawEllipse(hole + QPointF(0.5, 0.5), 2, 2);
        p.setBrush(QColor(0x05, 0x07, 0x0b));
        p.drawEllipse(hole, 2, 2);
    }
}

} // namespace

QImage lettered::panel(const TextPrinter& printer, qreal ratio)
{
    QImage image = mouldedCase(layout::panelSize, ratio);
    QPainter p(&image);
    draw::prepare(p);
    lcdWindow(p, layout::lcdBezel, layout::lcdScreen, 6);
    wells(p);
    grille(p);
    printPanel(p, printer, {palette::printWhite, palette::printGrey, palette::printBlue});
    return draw::finished(p);
}

} // namespace tactavo::artwork
