#pragma once

#include "audio/BlockHeader.h"
#include "audio/CompletionQueue.h"

#include <cstdint>

namespace tactavo {

// One open of a real output device, fed by a thread of its own: what the device's calls
// ask of it. All calls come from the GUI thread.
class DeviceStream {
public:
    virtual ~DeviceStream() = default;

    virtual CompletionQueue& Target() const = 0;
    // False when the queue is full.
    virtual bool Queue(BlockHeader& header) = 0;
    virtual bool Empty() const = 0;
    // Discards every queued block at once and posts each as finished, in order.
    virtual void Reset() = 0;
    // Stops where the listener is; Restart goes on from there.
    virtual void Pause() = 0;
    virtual void Restart() = 0;
    // How long after the open its first frames went to the sound system, in
    // nanoseconds; -1 until they have.
    virtual int64_t OpenToFirstWriteNs() const = 0;
};

} // namespace tactavo
