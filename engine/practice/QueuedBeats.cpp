/*
 * Keeps the queued blocks in a ring addressed from its oldest entry, so that push and pop move
 * only an index and a count, and the sample sums walk the live entries in order.
 */
#include "engine/practice/QueuedBeats.h"

namespace tactavo {

void QueuedBeats::push(const PlannedBeat& beat)
{
    if (size_ == capacity)
        pop();
    // With head_ at 14 and three blocks queued, the slot is 17 % 16 = 1.
    ring_[(head_ + size_) % capacity] = beat;
    ++size_;
}

PlannedBeat QueuedBeats::pop()
{
    if (size_ == 0)
        return {};
    const PlannedBeat oldest = ring_[head_];
    head_ = (head_ + 1) % capacity;
    --size_;
    return oldest;
}

int64_t QueuedBeats::framesPastCountIn() const
{
    int64_t frames = 0;
    for (std::size_t i = 0; i < size_; ++i) {
        const PlannedBeat& beat = ring_[(head_ + i) % capacity];
        if (!beat.countIn())
            frames += beat.bytes / 2;
    }
    return frames;
}

int64_t QueuedBeats::framesBehindFront() const
{
    int64_t frames = 0;
    // From 1, as entry 0 is the block playing; one block or none gives 0.
    for (std::size_t i = 1; i < size_; ++i)
        frames += ring_[(head_ + i) % capacity].bytes / 2;
    return frames;
}

} // namespace tactavo
