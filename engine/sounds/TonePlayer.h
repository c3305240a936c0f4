#pragma once

#include "audio/AudioOutput.h"

#include <span>
#include <vector>

namespace tactavo {

// Loops a sound on an output of its own, independent of the beat output: the same
// samples queued back to back, one more each time one has played, so the loop point
// is as seamless as the sound itself. Stopping discards the queue at once.
class TonePlayer {
public:
    explicit TonePlayer(OutputDevice& device);

    // The sound to loop, as a RIFF WAVE image in the beat output's format.
    void setSound(std::span<const char> image);
    void play();
    void stop();
    bool playing() const { return out_.active(); }

private:
    void queueOne();

    static constexpr int queuedCopies = 3;
    AudioOutput out_;
    std::vector<char> samples_;
};

} // namespace tactavo
