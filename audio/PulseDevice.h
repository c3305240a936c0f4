#pragma once

#include "audio/OutputDevice.h"
#include "audio/PulseContext.h"
#include "audio/PulseStream.h"

#include <atomic>
#include <memory>
#include <vector>

namespace tactavo {

// The output device as streams on the sound server (PulseAudio, or PipeWire through
// its PulseAudio service). One per process; its volume is the program's own level,
// applied to the samples as they are written, so neither the stream's nor the sink's
// volume on the server ever moves.
class PulseDevice : public OutputDevice {
public:
    static PulseDevice& instance();

    // Whether a sound server answers; connects when not connected.
    bool Reachable();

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

    // For measuring: nanoseconds from the stream's open to its first frames going to
    // the server; -1 when they have not yet or the handle is not open.
    int64_t OpenToFirstWriteNs(StreamHandle handle) const;

private:
    PulseDevice() = default;
    PulseStream* find(StreamHandle handle) const;

    PulseContext context_;
    std::vector<std::unique_ptr<PulseStream>> streams_;
    std::atomic<uint32_t> volume_{0xFFFFFFFF};
};

} // namespace tactavo
