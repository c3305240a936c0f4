#include "engine/practice/QueueDepth.h"

namespace tactavo {

void QueueDepth::start(int primingSteps, int meter)
{
    primedBlocks_ = 0;
    int beat = 0; // of the bar, of the next block
    for (int step = 0; step < primingSteps; ++step) {
        const int blocks = meter > 1 && beat == 0 ? 2 : 1;
        primedBlocks_ += std::size_t(blocks);
        beat = (beat + blocks) % meter;
    }
}

// A report always queues one block by the plain rule, so that its queue keeps its length.
// By the lead, nothing behind the block playing is always short of it.
bool QueueDepth::wantsAnother(const QueuedBeats& queued, bool byTime, int written) const
{
    if (byTime)
        return queued.framesBehindFront() < leadFrames;
    return written == 0 || queued.size() < primedBlocks_;
}

} // namespace tactavo
