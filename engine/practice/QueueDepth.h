#pragma once

#include "engine/practice/QueuedBeats.h"

#include <cstddef>
#include <cstdint>

namespace tactavo {

// How far ahead the click track is queued, at a start and at each report.
//
// The plain metronome keeps the number of blocks its priming wrote: one block queued for
// each one played. That is 5 to 10 beats, more than any stall needs, and a change made
// while it plays is heard only after all of them. So while a practice option is on, the
// queue is kept in time instead: behind the block playing, at least `leadFrames`, so
// that there is always a next block when the one playing ends. Blocks are whole beats,
// so the last one overshoots the lead by less than itself: behind the block playing
// stays under twice the lead from 50 BPM up, where a beat is no longer than that; below,
// it is the one beat behind the block playing.
// The queue goes from one rule to the other by writing no block at a report while it is
// deeper than the rule keeps it, and more than one while it is shallower, so that
// nothing queued is ever rewritten.
class QueueDepth {
public:
    // The sound server's stream is refilled when the server is down to half a second, so
    // that a program that gets no processor for half a second is not heard. Behind the
    // block playing, which is all there is to hear while its report is awaited, the queue
    // keeps that half second and a tenth more for a report that comes late or a window
    // thread busy with something else (reports come up to 40 ms after the block's end,
    // docs/benchmarks.md).
    static constexpr int64_t leadFrames = 44100 * 6 / 10;

    // A start: the plain metronome primes `primingSteps` steps at `meter`, a step that
    // begins a bar writing its accent and a plain block, any other step one block.
    void start(int primingSteps, int meter);

    // Whether another block is to be queued now, `written` having been queued since the
    // start or the report; by the lead while `byTime`, else to the primed length.
    bool wantsAnother(const QueuedBeats& queued, bool byTime, int written) const;

private:
    std::size_t primedBlocks_ = 0;
};

} // namespace tactavo
