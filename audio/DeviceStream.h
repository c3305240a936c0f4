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

    virtual CompletionQueue& target() const = 0;
    // False when the queue is full.
    virtual bool queue(BlockHeader& header) = 0;
    virtual bool empty() const = 0;
    // Discards every queued block at once and posts each as finished, in order.
    virtual void reset() = 0;
    // Stops where the listener is; restart() goes on from there.
    virtual void pause() = 0;
    virtual void restart() = 0;
    // How long after the open its first frames went to the sound system, in
    // nanoseconds; -1 until they have.
    virtual int64_t openToFirstWriteNs() const = 0;
};

} // namespace tactavo
