#pragma once

#include "engine/practice/PlannedBeat.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tactavo {

// The blocks queued at the device and not yet reported played, oldest first, in a ring
// of fixed size: more than the scheduler ever queues (10 blocks at the most).
class QueuedBeats {
public:
    static constexpr std::size_t capacity = 16;

    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    // The oldest queued block: the one playing.
    const PlannedBeat& front() const { return ring_[head_]; }
    // The oldest is dropped when the ring is full, which no run of the scheduler makes it.
    void push(const PlannedBeat& beat);
    PlannedBeat pop();
    // The samples of the queued blocks past the count-in.
    int64_t framesPastCountIn() const;
    // The samples queued behind the block playing: what is still to be heard when it ends.
    int64_t framesBehindFront() const;

private:
    std::array<PlannedBeat, capacity> ring_{};
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

} // namespace tactavo
