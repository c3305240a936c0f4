#pragma once

namespace tactavo {

// The front panel's controls that take a press, a click or a release.
enum class PanelControl {
    TempoStep1,  // 1, in Auto mode T1
    TempoStep5,  // 5, in Auto mode T2
    TempoStep10, // 10, in Auto mode T3
    Tap,         // TAP, in Auto mode Time
    HalfDouble,  // the half / double rocker
    Volume,      // the vol - / vol + rocker
    Sound,       // in Auto mode Start
    Meter,
    Tuplet,
    Help, // in Auto mode About
    Visual,
    Off,
    TempoCounter, // the LCD counters, which open a number entry
    TrainerStartCounter,
    TrainerPeakCounter,
    TrainerFinalCounter,
    TrainerMinutesCounter,
};

// What the panel's keys stand for, whichever key the window system reports.
enum class PanelKey { Half, Double, TempoUp1, TempoDown1, TempoUp5, TempoDown5, Tap, StartStop };

} // namespace tactavo
