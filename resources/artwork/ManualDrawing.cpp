/*
 * Draws the front panel as a line drawing for the manual, with sample values on its LCD. Positions
 * come from the panel's layout in the panel's own pixels, and the caller moves the painter to
 * place the drawing. Callout anchors are taken from the same layout, so both follow when a control
 * moves. The white body goes down first and the printed lettering last, because each step paints
 * over the one before.
 */
#include "ManualDrawing.h"

#include "Artwork.h"
#include "Draw.h"
#include "LetteredArt.h"
#include "PanelPrint.h"
#include "PanelShapes.h"
#include "layout/PanelLayout.h"

namespace tactavo::artwork {

namespace {

const QColor ink{0x10, 0x10, 0x10};

void lcd(QPainter& p, const TextPrinter& printer)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(0xe4, 0xe4, 0xe0));
    p.drawRoundedRect(QRectF(layout::lcdBezel).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(0xf4, 0xf5, 0xf0));
    p.drawRect(draw::outline(layout::lcdScreen));

    // The LCD's own pictures, drawn for the resolution of the manual they go into.
    const qreal ratio = p.device()->devicePixelRatioF();
    const QImage small = smallDigitStrip(ratio);
    // Sample values: a tempo of 100, then T1, T2 and T3 at 60, 120 and 100 over 5 minutes.
    draw::counter(p, bigDigitStrip(ratio), layout::tempoCounter, 100);
    draw::counter(p, small, layout::trainerStartCounter, 60);
    draw::counter(p, small, layout::trainerPeakCounter, 120);
    draw::counter(p, small, layout::trainerFinalCounter, 100);
    draw::counter(p, small, layout::trainerMinutesCounter, 5);
    // Frames count from 1/4, so index 3 is 4/4.
    p.drawImage(layout::meterPicture.topLeft(), meterFrames(ratio).at(3));
    // Frame 0 is blank and frame 1 shows 2, so index 2 shows 3.
    p.drawImage(layout::tupletPicture.topLeft(), tupletFrames(ratio).at(2));
    p.drawImage(layout::volCaption.topLeft(), lettered::volCaption(printer, ratio));
    // The ticks stand at x = 1, 3 and so on up to 47; a cut 20 wide takes the first 10 of the 24.
    drawPart(p, layout::volumeBar.topLeft(), volumeTicks(ratio), QRectF(0, 0, 20, 10));
}

void knobs(QPainter& p)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    for (const QRect& r :
         {layout::tempoStep1Button, layout::tempoStep5Button, layout::tempoStep10Button, layout::tapButton}) {
        // Taken through QRectF because QRect::center() rounds to whole pixels, which would push a
        // circle off centre.
        const QPointF c = QRectF(r).center();
        // Set again on each pass, since the arrows of the knob before leave no pen and a black
        // brush.
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(c, 18.5, 18.5);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({c + QPointF(0, -13), c + QPointF(6, -5), c + QPointF(-6, -5)}));
        p.drawPolygon(QPolygonF({c + QPointF(0, 13), c + QPointF(6, 5), c + QPointF(-6, 5)}));
    }
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::white);
    for (const QRect& r : {layout::soundButton, layout::meterButton, layout::tupletButton, layout::helpButton})
        p.drawEllipse(QRectF(r).center(), 8.5, 8.5);
    for (const QRect& r : {layout::visualButton, layout::offButton})
        p.drawEllipse(QRectF(r).center(), 5, 5);
    for (const QRect& r : {layout::halfDoubleRocker, layout::volumeRocker}) {
        p.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        // bottom() - 1 lies 2 above the true lower edge, matching the 2 left at the top.
        p.drawLine(QPointF(r.left() + 21.5, r.top() + 2), QPointF(r.left() + 21.5, r.bottom() - 1));
    }
}

void slideSwitch(QPainter& p)
{
    const QRectF sw = layout::modeSwitch;
    p.setPen(QPen(ink, 1.2));
    p.setBrush(QColor(0xe4, 0xe4, 0xe0));
    p.drawRoundedRect(QRectF(sw.left() + 9, sw.top() + 0.5, 8, sw.height() - 1), 4, 4);
    // The knob rests at stop 0, with the same half pixel that the manual's leaders to the switch
    // use.
    const qreal y = sw.top() + layout::switchKnobCentreY[0] + 0.5;
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(sw.left() + 3, y - 5.5, 20, 11), 2, 2);
    for (int i = -1; i <= 1; ++i)
        p.drawLine(QPointF(sw.left() + 7, y + 2.5 * i), QPointF(sw.left() + 19, y + 2.5 * i));
}

} // namespace

void drawPanelLines(QPainter& p, const TextPrinter& printer)
{
    // Pen and brush change all through the drawing; the caller gets its own back at the end.
    p.save();
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(layout::panel).adjusted(1, 1, -1, -1), 8, 8);
    lcd(p, printer);
    knobs(p);
    slideSwitch(p);
    p.setPen(QPen(ink, 0.8));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& hole : speakerHoles())
        p.drawEllipse(hole, 1.6, 1.6);
    printPanel(p, printer, {ink, QColor(0x50, 0x50, 0x50), QColor(0x1a, 0x64, 0xc8)});
    p.restore();
}

} // namespace tactavo::artwork
