// The front panel: the moulded case with everything printed on it, the LCD in
// its bezel and the holes the buttons and the slide switch sit in.
#include "Artwork.h"
#include "Draw.h"
#include "LetteredArt.h"
#include "Palette.h"
#include "PanelPrint.h"
#include "PanelShapes.h"
#include "layout/PanelLayout.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace tactavo::artwork {

namespace {

void moulding(QPainter& p)
{
    const QRect all = layout::panel;
    QLinearGradient plastic(all.topLeft(), all.bottomRight());
    plastic.setColorAt(0, palette::caseLight);
    plastic.setColorAt(1, palette::caseDark);
    p.fillRect(all, plastic);

    // A soft sheen where the case curves toward the light.
    QRadialGradient sheen(QPointF(90, 20), 220);
    sheen.setColorAt(0, QColor(255, 255, 255, 28));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(all, sheen);

    // The rounded edge of the case: lit above and left, in shade below and right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette::caseEdgeLight, 1));
    p.drawLine(QPointF(0.5, 0.5), QPointF(all.width() - 1.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, all.height() - 1.5));
    p.setPen(QPen(draw::shade(palette::caseEdgeLight, -0.3), 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(all.width() - 2.5, 1.5));
    p.setPen(QPen(palette::caseEdgeShadow, 1));
    p.drawLine(QPointF(all.width() - 0.5, 0.5), QPointF(all.width() - 0.5, all.height() - 0.5));
    p.drawLine(QPointF(0.5, all.height() - 0.5), QPointF(all.width() - 0.5, all.height() - 0.5));
    p.setPen(QPen(draw::shade(palette::caseEdgeShadow, 0.15), 1));
    p.drawLine(QPointF(all.width() - 1.5, 1.5), QPointF(all.width() - 1.5, all.height() - 1.5));
    p.drawLine(QPointF(1.5, all.height() - 1.5), QPointF(all.width() - 1.5, all.height() - 1.5));
}

void lcd(QPainter& p)
{
    const QRect bezel = layout::lcdBezel;
    draw::recess(p, bezel, 6, palette::bezel);

    const QRect screen = layout::lcdScreen;
    p.fillRect(screen, palette::lcd);
    // The screen lies behind the bezel, whose edge casts a thin shadow on it.
    p.setPen(QPen(draw::shade(palette::lcd, -0.35), 1));
    p.drawLine(QPointF(screen.left() + 0.5, screen.top() + 0.5), QPointF(screen.right() + 0.5, screen.top() + 0.5));
    p.drawLine(QPointF(screen.left() + 0.5, screen.top() + 0.5), QPointF(screen.left() + 0.5, screen.bottom() + 0.5));
    p.setPen(QPen(draw::shade(palette::lcd, -0.15), 1));
    p.drawLine(QPointF(screen.left() + 1.5, screen.top() + 1.5), QPointF(screen.right() + 0.5, screen.top() + 1.5));
}

// The hole each button sits in, a little larger than the knob.
void wells(QPainter& p)
{
    const QColor floor = draw::shade(palette::caseDark, -0.5);
    for (const QRect& r :
         {layout::tempoStep1Button, layout::tempoStep5Button, layout::tempoStep10Button, layout::tapButton})
        draw::recess(p, QRectF(r).adjusted(-0.5, -0.5, 0, 0), 21, floor);
    for (const QRect& r : {layout::soundButton, layout::meterButton, layout::tupletButton, layout::helpButton})
        draw::recess(p, QRectF(r).adjusted(-0.5, -0.5, 0, 0), 10.5, floor);
    for (const QRect& r : {layout::visualButton, layout::offButton})
        draw::recess(p, QRectF(r).adjusted(-0.5, -0.5, 0, 0), 6.5, floor);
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
    QImage image = draw::blank(layout::panelSize, ratio);
    // Pixels that reach past the panel's last logical row or column, at a fractional
    // ratio, continue its shaded outer edge.
    image.fill(palette::caseEdgeShadow);
    QPainter p(&image);
    draw::prepare(p);
    moulding(p);
    lcd(p);
    wells(p);
    grille(p);
    printPanel(p, printer, {palette::printWhite, palette::printGrey, palette::printBlue});
    return draw::finished(p);
}

} // namespace tactavo::artwork
