/*
 * Turns the session's minutes into samples and derives the time left from the samples heard,
 * reading no timer.
 */
#include "engine/practice/SessionClock.h"

#include <algorithm>

namespace tactavo {

namespace {

constexpr int64_t framesPerSecond = 44100;

} // namespace

void SessionClock::begin(int32_t minutes)
{
    // Widened first: in 32 bits the product would overflow from 812 minutes.
    lengthFrames_ = int64_t{minutes} * 60 * framesPerSecond;
    heardFrames_ = 0;
}

std::optional<int32_t> SessionClock::secondsLeft() const
{
    if (lengthFrames_ == 0)
        return std::nullopt;
    const int64_t left = std::max<int64_t>(lengthFrames_ - heardFrames_, 0);
    // One sample left still gives 1 second, 44100 / 44100; none left gives 0.
    return static_cast<int32_t>((left + framesPerSecond - 1) / framesPerSecond);
}

} // namespace tactavo
