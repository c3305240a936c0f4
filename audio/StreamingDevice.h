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
    AudioResult PrepareHeader(StreamHandle handle, BlockHeader& header) override;
    AudioResult UnprepareHeader(StreamHandle handle, BlockHeader& header) override;
    AudioResult Write(StreamHandle handle, BlockHeader& header) override;
    AudioResult Reset(StreamHandle handle) override;
    AudioResult Pause(StreamHandle handle) override;
    AudioResult Restart(StreamHandle handle) override;
    AudioResult Close(StreamHandle handle) override;
    AudioResult GetVolume(int32_t deviceId, uint32_t& volume) override;
    AudioResult SetVolume(int32_t deviceId, uint32_t volume) override;

    // For measuring: nanoseconds from the stream's open to its first frames going to
    // the sound system; -1 when they have not yet or the handle is not open.
    int64_t OpenToFirstWriteNs(StreamHandle handle) const;

protected:
    // The open stream behind handle, or nullptr.
    virtual DeviceStream* find(StreamHandle handle) const = 0;
    // Ends an open whose queue is empty; the handle is no longer valid after it.
    virtual void end(DeviceStream& stream) = 0;
    // The level has changed; streams that hold written audio apply it there too.
    virtual void volumeChanged() {}

    std::atomic<uint32_t> volume_{0xFFFFFFFF};
};

} // namespace tactavo
