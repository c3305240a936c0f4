#pragma once

#include "engine/TrainerValues.h"
#include "engine/panel/Counter.h"
#include "engine/panel/LevelBar.h"
#include "engine/panel/Strip.h"

namespace tactavo {

// The state of every front-panel indicator the engine drives, with the start-up
// picture of the panel: tempo 100, the trainer counters 60/120/100/5 hidden, every strip
// at its first frame, the pendulum and the beat number hidden.
struct FrontPanel {
    // The pendulum strip's frames: the icon swinging left, swinging right, and the words A440 Hz.
    static constexpr int pendulumA440Frame = 2;

    Strip switchPicture{4};                  // the mode slide switch, frame = mode
    Counter tempoCounter{100, 3};
    Strip pendulum{3, false};
    Counter trainerStartCounter{60, 3, false};
    Counter trainerPeakCounter{120, 3, false};
    Counter trainerFinalCounter{100, 3, false};
    Counter trainerMinutesCounter{5, 2, false};
    Strip meterPicture{7};                   // frame = meter - 1
    Strip tupletPicture{10};                 // frame = tuplet - 1, the first one blank
    Strip beatNumber{7, false};              // frame n shows beat n + 1
    Strip soundSetName{5};                   // frame = sound set - 1
    LevelBar volumeBar{10};                  // width = volume level

    Counter& trainerCounter(TrainerValue value);
    const Counter& trainerCounter(TrainerValue value) const;
};

} // namespace tactavo
