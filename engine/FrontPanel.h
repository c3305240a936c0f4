#pragma once

#include "Counter.h"
#include "LevelBar.h"
#include "ModeSwitch.h"
#include "Strip.h"

// The state of every front-panel control the engine drives, with the start-up
// values of the panel: tempo 100, the Auto counters 60/120/100/5 hidden, every strip
// at its first frame, the pendulum and the beat number hidden, the mode at Stop.
struct FrontPanel {
    Strip VrBitmapImage1{4};          // mode switch picture
    Counter VrCounter1{100, 3};       // tempo
    Strip VrBitmapImage2{3, false};   // pendulum icon / A440 text
    Counter VrCounter2{60, 3, false}; // T1
    Counter VrCounter3{120, 3, false};// T2
    Counter VrCounter4{100, 3, false};// T3
    Counter VrCounter5{5, 2, false};  // Time
    Strip VrBitmapImage3{7};          // meter
    Strip VrBitmapImage4{10};         // tuplet
    Strip VrBitmapImage5{7, false};   // beat number
    Strip VrBitmapImage6{5};          // sound set name
    LevelBar Image4{10};              // volume bar
    ModeSwitch VrSwitch1;
};
