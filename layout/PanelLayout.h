#pragma once

#include <QRect>

// Where every control sits on the front panel, in client pixels from the panel's
// top-left corner. The main window lays its controls out from this table, and the
// artwork prints its labels around the same places.
namespace tactavo::layout {

inline constexpr QSize panelSize{360, 237};

inline constexpr QRect panel{0, 0, 360, 237};                  // the panel picture
inline constexpr QRect modeSwitch{320, 161, 26, 54};           // mode slide switch
inline constexpr QRect tempoCounter{33, 75, 60, 31};           // tempo, 3 big digits
inline constexpr QRect pendulum{120, 83, 45, 22};              // pendulum icon / A440 Hz
inline constexpr QRect trainerStartCounter{33, 49, 24, 12};    // T1
inline constexpr QRect trainerPeakCounter{64, 49, 24, 12};     // T2
inline constexpr QRect trainerFinalCounter{95, 49, 24, 12};    // T3
inline constexpr QRect trainerMinutesCounter{126, 49, 16, 12}; // Time, 2 digits
inline constexpr QRect meterPicture{147, 51, 17, 12};
inline constexpr QRect tupletPicture{147, 66, 17, 12};
inline constexpr QRect beatNumber{93, 62, 22, 32};
inline constexpr QRect soundSetName{33, 50, 31, 15};
inline constexpr QRect volCaption{33, 62, 17, 12};  // "vol" caption
inline constexpr QRect volumeBar{50, 64, 51, 10};   // clipped to the level
inline constexpr QRect helpButton{192, 37, 21, 21}; // Help / About
inline constexpr QRect tupletButton{192, 62, 21, 21};
inline constexpr QRect meterButton{192, 84, 21, 21};
inline constexpr QRect soundButton{192, 108, 21, 21};      // Sound / Start
inline constexpr QRect halfDoubleRocker{30, 124, 43, 17};  // half / double
inline constexpr QRect volumeRocker{122, 124, 43, 17};     // vol - / vol +
inline constexpr QRect tempoStep1Button{11, 152, 42, 42};  // 1 / T1
inline constexpr QRect tempoStep5Button{54, 152, 42, 42};  // 5 / T2
inline constexpr QRect tempoStep10Button{97, 152, 42, 42}; // 10 / T3
inline constexpr QRect tapButton{144, 152, 42, 42};        // TAP / Time
inline constexpr QRect visualButton{317, 145, 13, 13};
inline constexpr QRect offButton{332, 17, 13, 13};
inline constexpr QSize entryBox{50, 21}; // numeric entry box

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

} // namespace tactavo::layout
