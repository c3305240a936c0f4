#pragma once

#include "BeatDigit.h"
#include "EngineState.h"
#include "FrontPanel.h"

// The metronome's handlers, named after the control and event that run them, over
// the one engine state and the models of the front panel and the big digit.
class Metronome {
public:
    explicit Metronome(EngineState& state = engineState());
    Metronome(const Metronome&) = delete;
    Metronome& operator=(const Metronome&) = delete;

    // The engine's share of the main window's creation: every default, in order.
    void FormCreate();

    void VrCounter1Change();
    void VrCounter2Change();
    void VrCounter3Change();
    void VrCounter4Change();
    void VrCounter5Change();

    EngineState& state;
    FrontPanel panel;
    BeatDigit beatDigit;
};
