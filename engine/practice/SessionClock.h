#pragma once

#include <cstdint>
#include <optional>

namespace tactavo {

// How long a practice session has run, counted in the samples of the beats heard, so
// that it keeps the device's time and not a timer's, and whether it has run its length.
class SessionClock {
public:
    // Counts from now; 0 minutes: the session has no end.
    void begin(int32_t minutes);
    // A block of `frames` samples has been heard.
    void hear(int64_t frames) { heardFrames_ += frames; }
    // Whether the session has run its length, or will have once `ahead` more samples are heard.
    bool over(int64_t ahead = 0) const { return lengthFrames_ > 0 && heardFrames_ + ahead >= lengthFrames_; }
    // Whole seconds left, rounded up; none without an end.
    std::optional<int32_t> secondsLeft() const;

private:
    int64_t lengthFrames_ = 0;
    int64_t heardFrames_ = 0;
};

} // namespace tactavo
