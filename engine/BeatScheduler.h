#pragma once

#include "audio/AudioOutput.h"
#include "engine/Settings.h"
#include "engine/panel/PanelPictures.h"
#include "engine/sounds/BeatSounds.h"

#include <span>

namespace tactavo {

// The click track: one block per beat on the beat output, a fixed number queued at the
// start and one more each time the device has played one, so the beat is timed by the
// device's sample clock alone. It moves the beat indicators (pendulum, beat number, big
// digit) with every block played.
class BeatScheduler {
public:
    // In Start mode the sounds are prepared once; the trainer changes the tempo between
    // blocks, so its blocks are prepared afresh, each at the tempo of its moment.
    enum class Preparation { Once, EveryBlock };

    BeatScheduler(OutputDevice& device, const Settings& settings, BeatSounds& sounds, PanelPictures& pictures);

    // The owner has finished building: the output opens itself.
    void openOutput();
    // Opens the output, if closed, without queueing anything.
    void reopenOutput();
    // Closes the output at once, discarding every queued block.
    void silence();
    // Silences the beat and puts its indicators away.
    void stop();
    // Starts the beat at beat 1 with freshly prepared sounds, writing primingSteps
    // priming steps (a step that starts a measure writes the accent and a plain block).
    void start(int primingSteps, Preparation preparation);

    bool playing() const { return output_.active(); }
    // The device identifier the output opens with, also while it is closed.
    int32_t outputDeviceId() const { return output_.deviceId(); }
    // Where in the measure the next block to be queued is: 1 the accent, held at 0
    // with one beat per measure.
    int beatPosition() const { return beatPosition_; }

private:
    void onBeatBlockPlayed();
    void writeNextBlock();
    void write(std::span<const char> block);
    void advanceBeatPosition();
    void primingStep();

    const Settings& settings_;
    BeatSounds& sounds_;
    PanelPictures& pictures_;
    AudioOutput output_;
    Preparation preparation_ = Preparation::Once;
    int beatPosition_ = 0;
    // The beat of the measure now playing, 0 the first, and which way the pendulum swings.
    int beatPlaying_ = 0;
    int pendulumSwing_ = 0;
    // Which of the two side segments the big digit lights next with one beat per measure.
    bool upperLeftNext_ = false;
};

} // namespace tactavo
