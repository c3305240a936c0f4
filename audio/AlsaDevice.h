#pragma once

#include "audio/AlsaStream.h"
#include "audio/OutputDevice.h"

#include <atomic>
#include <memory>
#include <vector>

namespace tactavo {

// The output device over ALSA's "default" PCM (which reaches PipeWire or PulseAudio
// where they run). One per process; its volume is the program's own output level,
// applied to every stream as it is written, never the system's master volume.
class AlsaDevice : public OutputDevice {
public:
    static AlsaDevice& instance();

    AudioResult Open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
        uint32_t flags, const char* streamName) override;
    AudioResult PrepareHeader(StreamHandle handle, BlockHeader& header) override;
    AudioResult UnprepareHeader(StreamHandle handle, BlockHeader& header) override;
    AudioResult Write(StreamHandle handle, BlockHeader& header) override;
    AudioResult Reset(StreamHandle handle) override;
    AudioResult Pause(StreamHandle handle) override;
    AudioResult Restart(StreamHandle handle) override;
    AudioResult Close(StreamHandle handle) override;
    AudioResult GetVolume(int32_t deviceId, uint32_t& volume) override;
    AudioResult SetVolume(int32_t deviceId, uint32_t volume) override;

    // For measuring: nanoseconds from the stream's open to its first frames reaching
    // the server; -1 when they have not yet or the handle is not open.
    int64_t OpenToFirstWriteNs(StreamHandle handle) const;

private:
    AlsaDevice();
    AlsaStream* find(StreamHandle handle) const;

    // Closed streams stay connected for the next open of the same layout.
    std::vector<std::unique_ptr<AlsaStream>> streams_;
    std::atomic<uint32_t> volume_{0xFFFFFFFF};
};

} // namespace tactavo
