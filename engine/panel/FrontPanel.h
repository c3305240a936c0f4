#pragma once

#include "engine/Ranges.h"
#include "engine/Settings.h"
#include "engine/panel/Counter.h"
#include "engine/panel/LevelBar.h"
#include "engine/panel/Strip.h"

namespace tactavo {

// What every front-panel indicator shows, as PanelPictures sets it from the
// metronome's state, with the start-up picture of the panel: the default tempo,
// trainer values (hidden) and volume, every strip at its first frame, the pendulum and
// the beat number hidden.
struct FrontPanel {
    // The pendulum strip's frames: the icon swinging left, swinging right, and the words A440 Hz.
    static constexpr int pendulumA440Frame = 2;

    static constexpr uint32_t shown(int32_t setting) { return static_cast<uint32_t>(setting); }

    Strip switchPicture{modeRange.count()}; // the mode slide switch, frame = mode
    Counter tempoCounter{shown(Settings{}.tempo), 3};
    Strip pendulum{3, false};
    Counter trainerStartCounter{shown(Settings{}.trainer.startTempo), 3, false};
    Counter trainerPeakCounter{shown(Settings{}.trainer.peakTempo), 3, false};
    Counter trainerFinalCounter{shown(Settings{}.trainer.finalTempo), 3, false};
    Counter trainerMinutesCounter{shown(Settings{}.trainer.minutes), 2, false};
    Strip meterPicture{meterRange.high};        // frame = meter - 1
    Strip tupletPicture{tupletRange.high};      // frame = tuplet - 1, the first one blank
    Strip beatNumber{meterRange.high, false};   // frame n shows beat n + 1
    Strip soundSetName{soundSetRange.high};     // frame = sound set - 1
    LevelBar volumeBar{Settings{}.volumeLevel}; // width = volume level

    Counter& trainerCounter(TrainerValue value);
    const Counter& trainerCounter(TrainerValue value) const;
};

} // namespace tactavo
