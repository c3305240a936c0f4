#pragma once

#include <QImage>
#include <QList>

class QPainter;

// Every picture of the program, drawn by code. Strips are returned frame by frame,
// each frame at the size its view shows. Pictures that sit on the LCD have a
// transparent background so the LCD shows through.
namespace artwork {

struct ButtonPictures {
    QImage normal;
    QImage pressed;
};

QImage panel();                   // 360 x 237, every printed label
QList<QImage> switchFrames();     // 4 x (26 x 54): knob at Stop, Start, Auto, A440
QList<QImage> pendulumFrames();   // 3 x (45 x 22): speaker left + ring, mirror image, "A440 Hz"
QList<QImage> meterFrames();      // 7 x (17 x 12): 1/4 .. 7/4
QList<QImage> tupletFrames();     // 10 x (17 x 12): blank, 2 .. 10
QList<QImage> beatNumberFrames(); // 7 x (22 x 32): seven-segment 1 .. 7
QList<QImage> soundSetFrames();   // 5 x (31 x 15): metro1, metro2, wood, bongo, drum
QImage bigDigitStrip();           // 200 x 31: glyphs 0..9 of 20 x 31
QImage smallDigitStrip();         // 80 x 12: glyphs 0..9 of 8 x 12
QImage volCaption();              // 17 x 12: "vol"
QImage volumeTicks();             // 51 x 10: ticks 1 px wide, 6 px tall at columns 1, 3, .. 47
ButtonPictures largeButton();     // 42 x 42
ButtonPictures rockerButton();    // 43 x 17
ButtonPictures smallButton();     // 21 x 21
ButtonPictures tinyButton();      // 13 x 13
QImage appIcon(int size = 32);    // size x size, a miniature of the panel
// The same miniature painted on a grid of appIconGrid x appIconGrid units, for
// painters that are not pictures of pixels (a scalable icon).
constexpr int appIconGrid = 32;
void paintAppIcon(QPainter& painter);
QImage aboutPicture();            // 360 x 237, the back of the device
QImage manualPicture();           // 738 x 639, controls and keyboard shortcuts

} // namespace artwork
