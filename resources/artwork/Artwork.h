#pragma once

#include <QImage>
#include <QList>
#include <QPainter>

// Every picture of the program, drawn by code at run time. Strips are returned frame
// by frame, each frame at the size its view shows. Pictures that sit on the LCD have
// a transparent background so the LCD shows through.
//
// Sizes are in logical pixels. Each picture is drawn for the device pixel ratio it is
// asked for (1, 1.25, 1.5, 2, 3, ...): it holds size * ratio pixels, rounded up, and
// carries the ratio, so a painter draws it at its logical size with every edge and
// letter at the screen's own resolution rather than blown up from a small copy.
namespace tactavo::artwork {

struct ButtonPictures {
    QImage normal;
    QImage pressed;
};

inline constexpr QSize manualSize{738, 639};

QImage panel(qreal ratio = 1);                   // 360 x 237, every printed label
QList<QImage> switchFrames(qreal ratio = 1);     // 4 x (26 x 54): knob at Stop, Start, Auto, A440
QList<QImage> pendulumFrames(qreal ratio = 1);   // 3 x (45 x 22): speaker left + ring, mirror image, "A440 Hz"
QList<QImage> meterFrames(qreal ratio = 1);      // 7 x (17 x 12): 1/4 .. 7/4
QList<QImage> tupletFrames(qreal ratio = 1);     // 10 x (17 x 12): blank, 2 .. 10
QList<QImage> beatNumberFrames(qreal ratio = 1); // 7 x (22 x 32): seven-segment 1 .. 7
QList<QImage> soundSetFrames(qreal ratio = 1);   // 5 x (31 x 15): metro1, metro2, wood, bongo, drum
QImage bigDigitStrip(qreal ratio = 1);           // 200 x 31: glyphs 0..9 of 20 x 31
QImage smallDigitStrip(qreal ratio = 1);         // 80 x 12: glyphs 0..9 of 8 x 12
QImage volCaption(qreal ratio = 1);              // 17 x 12: "vol"
QImage volumeTicks(qreal ratio = 1);             // 51 x 10: ticks 1 px wide, 6 px tall at columns 1, 3, .. 47
// The frames laid on the LCD's bare screen, with no transparency left: for views wholly
// inside the screen, clear of its shaded edge, which then hide what lies beneath them.
QList<QImage> onLcd(QList<QImage> frames);
ButtonPictures largeButton(qreal ratio = 1);  // 42 x 42
ButtonPictures rockerButton(qreal ratio = 1); // 43 x 17
ButtonPictures smallButton(qreal ratio = 1);  // 21 x 21
ButtonPictures tinyButton(qreal ratio = 1);   // 13 x 13
QImage appIcon(int size = 32);                // size x size, a miniature of the panel
// The same miniature painted on a grid of appIconGrid x appIconGrid units, for
// painters that are not pictures of pixels (a scalable icon).
constexpr int appIconGrid = 32;
void paintAppIcon(QPainter& painter);
QImage aboutPicture(qreal ratio = 1);  // 360 x 237, the back of the device
QImage manualPicture(qreal ratio = 1); // 738 x 639, controls and keyboard shortcuts

// Draws the part of a picture given in logical pixels (a glyph of a strip, the left
// columns of the volume ticks) with its top-left corner at the given point.
void drawPart(QPainter& painter, QPointF at, const QImage& picture, const QRectF& part);

} // namespace tactavo::artwork
