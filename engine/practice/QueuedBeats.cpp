#include "engine/practice/QueuedBeats.h"

namespace tactavo {

void QueuedBeats::push(const PlannedBeat& beat)
{
    if (size_ == capacity)
        pop();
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

} // namespace tactavo
