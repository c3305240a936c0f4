#pragma once

#include "engine/Mode.h"
#include "engine/Settings.h"

namespace tactavo {

class BeatDigit;
struct FrontPanel;

// The one place where the metronome's state becomes the panel's pictures: the values
// on the counters, the frames of the strips, what each mode shows, and the beat
// indicators as the click track moves them. A picture changes only where what it shows
// does.
class PanelPictures {
public:
    PanelPictures(FrontPanel& panel, BeatDigit& beatDigit);

    // The settings' values on the counters, the strips and the volume bar.
    void showSettings(const Settings& settings);
    // The switch at the mode's position; in Auto mode the trainer's counters in place
    // of the sound set's name; in A440 mode the words A440 Hz in place of the pendulum.
    void showMode(Mode mode);

    // The first beat of the measure is about to play: the pendulum at rest, beat 1 on
    // the LCD and the big digit, or with one beat per measure the digit's left bar.
    void showBeatStart(int meter);
    // beat (0 the first) of the measure is playing, with the pendulum swung to
    // swing (0 or 1); with one beat per measure the big digit lights its left bar or
    // its right one, and the beat number a count-in showed goes.
    void showBeat(int meter, int beat, int swing, bool leftBar);
    // A beat of the count-in is playing: the beat number and the big digit count down
    // (1 to 7), the pendulum swung to swing.
    void showCountIn(int countdown, int swing);
    // The beat has stopped: the big digit dark, the beat number and the pendulum hidden.
    void hideBeat();

private:
    FrontPanel& panel_;
    BeatDigit& beatDigit_;
};

} // namespace tactavo
