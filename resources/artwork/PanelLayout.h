#pragma once

#include <QRect>

// Where every control sits on the front panel, in client pixels from the panel's
// top-left corner. The artwork prints its labels around these places and the main
// window lays its controls out from the same table.
namespace layout {

inline constexpr QSize panelSize{360, 237};

inline constexpr QRect Image1{0, 0, 360, 237};              // the panel picture
inline constexpr QRect VrBitmapImage1{320, 161, 26, 54};    // mode slide switch
inline constexpr QRect VrCounter1{33, 75, 60, 31};          // tempo, 3 big digits
inline constexpr QRect VrBitmapImage2{120, 83, 45, 22};     // pendulum icon / A440 Hz
inline constexpr QRect VrCounter2{33, 49, 24, 12};          // T1
inline constexpr QRect VrCounter3{64, 49, 24, 12};          // T2
inline constexpr QRect VrCounter4{95, 49, 24, 12};          // T3
inline constexpr QRect VrCounter5{126, 49, 16, 12};         // Time, 2 digits
inline constexpr QRect VrBitmapImage3{147, 51, 17, 12};     // meter
inline constexpr QRect VrBitmapImage4{147, 66, 17, 12};     // tuplet
inline constexpr QRect VrBitmapImage5{93, 62, 22, 32};      // beat number
inline constexpr QRect VrBitmapImage6{33, 50, 31, 15};      // sound set name
inline constexpr QRect Image3{33, 62, 17, 12};              // "vol" caption
inline constexpr QRect Image4{50, 64, 51, 10};              // volume bar, clipped to the level
inline constexpr QRect suiImageButton10{192, 37, 21, 21};   // Help / About
inline constexpr QRect suiImageButton9{192, 62, 21, 21};    // Tuplet
inline constexpr QRect suiImageButton8{192, 84, 21, 21};    // Meter
inline constexpr QRect suiImageButton7{192, 108, 21, 21};   // Sound / Start
inline constexpr QRect suiImageButton5{30, 124, 43, 17};    // half / double
inline constexpr QRect suiImageButton6{122, 124, 43, 17};   // vol - / vol +
inline constexpr QRect suiImageButton1{11, 152, 42, 42};    // 1 / T1
inline constexpr QRect suiImageButton2{54, 152, 42, 42};    // 5 / T2
inline constexpr QRect suiImageButton3{97, 152, 42, 42};    // 10 / T3
inline constexpr QRect suiImageButton4{144, 152, 42, 42};   // TAP / Time
inline constexpr QRect suiImageButton11{317, 145, 13, 13};  // visual
inline constexpr QRect suiImageButton12{332, 17, 13, 13};   // off
inline constexpr QSize VrNumEdit1{50, 21};                  // numeric entry box

// The LCD screen inside its bezel.
inline constexpr QRect lcdScreen{31, 47, 137, 61};

// Where the printing sits that does not hug a single control.
inline constexpr QRect lcdBezel{24, 40, 151, 78};
inline constexpr QRect productName{12, 6, 200, 28};
inline constexpr QRect tempoRangeLegend{255, 40, 94, 92};
inline constexpr QRect speakerGrille{200, 150, 84, 76};

// Row of the knob's centre in the mode switch picture, for Stop, Start, Auto
// and A440: the middle of each quarter of its height.
inline constexpr int switchKnobCentreY[4] = {47, 34, 20, 7};

} // namespace layout
