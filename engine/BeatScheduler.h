#pragma once

#include "audio/AudioOutput.h"
#include "engine/Settings.h"
#include "engine/TrainerValues.h"
#include "engine/panel/PanelPictures.h"
#include "engine/practice/BeatPlan.h"
#include "engine/practice/QueueDepth.h"
#include "engine/practice/QueuedBeats.h"
#include "engine/practice/SessionClock.h"
#include "engine/sounds/BeatSounds.h"

#include <functional>
#include <optional>
#include <span>

namespace tactavo {

// The click track: one block per beat on the beat output, queued ahead at the start and
// more each time the device has played one (as QueueDepth has it), so the beat is timed
// by the device's sample clock alone. Silent beats are blocks of silence, timed the same way.
// It moves the beat indicators (pendulum, beat number, big digit) with every block
// played, and shows the count-in's countdown on them while it is heard. It counts the
// session's time in the beats heard past the count-in, a session lasting through its
// restarts, and queues silence past the session's end, so that the click ends with it.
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
    // priming steps (a step that starts a measure writes the accent and a plain block),
    // or while a practice option is on as much as QueueDepth keeps. With trainer values
    // the tempo steps by bars from their start tempo.
    void start(int primingSteps, Preparation preparation, const std::optional<TrainerValues>& stepsFrom = {});

    bool playing() const { return output_.active(); }
    // The device identifier the output opens with, also while it is closed.
    int32_t outputDeviceId() const { return output_.deviceId(); }
    // Where in the measure the next block to be queued is: 1 the accent, held at 0
    // with one beat per measure.
    int beatPosition() const { return beatPosition_; }
    const BeatPlan& plan() const { return plan_; }
    // What the block now playing is; nothing while none is queued.
    const PlannedBeat* heard() const { return queued_.empty() ? nullptr : &queued_.front(); }

    // A session of that many minutes (0: without an end) counts from the beat now heard.
    void beginSession(int32_t minutes) { session_.begin(minutes); }
    const SessionClock& session() const { return session_; }

    // Bars are muted at random from this seed on.
    void seedRandomMute(uint32_t seed) { plan_.seed(seed); }

    // The device has played `finished` (the session has counted it); `heard` plays now.
    // Called before the indicators move and the next block is queued; it may stop the
    // beat, and then nothing follows.
    std::function<void(const PlannedBeat& finished, const PlannedBeat& heard)> onBeatHeard;

private:
    void onBeatBlockPlayed();
    void showHeard();
    void showCountIn(const PlannedBeat& now);
    void queueAhead();
    void writeNextBlock();
    void advanceBeatPosition();

    const Settings& settings_;
    BeatSounds& sounds_;
    PanelPictures& pictures_;
    AudioOutput output_;
    BeatPlan plan_;
    QueuedBeats queued_;
    QueueDepth depth_;
    SessionClock session_;
    Preparation preparation_ = Preparation::Once;
    int beatPosition_ = 0;
    // The beat of the measure now playing, 0 the first, and which way the pendulum swings.
    int beatPlaying_ = 0;
    int pendulumSwing_ = 0;
    // Which of the two side segments the big digit lights next with one beat per measure.
    bool upperLeftNext_ = false;
};

} // namespace tactavo
