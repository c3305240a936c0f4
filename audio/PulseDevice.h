#pragma once

#include "audio/PulseContext.h"
#include "audio/PulseStream.h"
#include "audio/StreamingDevice.h"

#include <memory>
#include <vector>

namespace tactavo {

// The output device as streams on the sound server (PulseAudio, or PipeWire through
// its PulseAudio service). One per process. Its volume is in the samples, so neither
// the stream's nor the sink's volume on the server ever moves. A closed stream stays on
// the server, corked and empty, for the next open of the same name and format: an
// output that is closed and opened again, as every restart of the beat does, starts
// without waiting for a new stream.
class PulseDevice : public StreamingDevice {
public:
    static PulseDevice& instance();

    // Whether a sound server answers; connects when not connected.
    bool reachable();

    // Once the server has answered, an open while it is away gives a stream that plays
    // as soon as it is back.
    AudioResult open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                     uint32_t flags, const char* streamName) override;
    std::string failureCause() const override { return cause_; }

private:
    PulseDevice() = default;
    DeviceStream* find(StreamHandle handle) const override;
    void end(DeviceStream& stream) override;
    void volumeChanged() override;
    std::unique_ptr<PulseStream> takeIdle(const PcmLayout& layout, const char* name);

    PulseContext context_;
    std::string cause_;
    std::vector<std::unique_ptr<PulseStream>> streams_;
    // Closed streams kept for reuse: one per name and format.
    std::vector<std::unique_ptr<PulseStream>> idle_;
};

} // namespace tactavo
