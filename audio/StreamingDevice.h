#pragma once

#include "audio/DeviceStream.h"
#include "audio/OutputDevice.h"

#include <atomic>

namespace tactavo {

// What the real devices share: every call on an open stream is checked and handed to
// it, and the volume is the program's own level, which the streams apply to the
// samples as they write them (never the system's volume).
class StreamingDevice : public OutputDevice {
public:
    AudioResult markPrepared(StreamHandle handle, BlockHeader& header) override;
    AudioResult markUnprepared(StreamHandle handle, BlockHeader& header) override;
    AudioResult write(StreamHandle handle, BlockHeader& header) override;
    AudioResult reset(StreamHandle handle) override;
    AudioResult pause(StreamHandle handle) override;
    AudioResult restart(StreamHandle handle) override;
    AudioResult close(StreamHandle handle) override;
    AudioResult volume(int32_t deviceId, OutputVolume& volume) override;
    AudioResult setVolume(int32_t deviceId, OutputVolume volume) override;

    // For measuring: nanoseconds from the stream's open to its first frames going to
    // the sound system; -1 when they have not yet or the handle is not open.
    int64_t openToFirstWriteNs(StreamHandle handle) const;

protected:
    // The open stream behind handle, or nullptr.
    virtual DeviceStream* find(StreamHandle handle) const = 0;
    // Ends an open whose queue is empty; the handle is no longer valid after it.
    virtual void end(DeviceStream& stream) = 0;
    // The level has changed; streams that hold written audio apply it there too.
    virtual void volumeChanged() {}

    // Read by the feeders as they write, never locked.
    std::atomic<OutputVolume> volume_{OutputVolume{}};
    static_assert(std::atomic<OutputVolume>::is_always_lock_free);

private:
    // call(stream) for the open stream behind handle; InvalidHandle when there is none.
    template <typename Call> AudioResult withStream(StreamHandle handle, Call call);
    AudioResult queue(DeviceStream& stream, BlockHeader& header);
};

} // namespace tactavo
