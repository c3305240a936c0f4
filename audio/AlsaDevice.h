#pragma once

#include "audio/AlsaStream.h"
#include "audio/StreamingDevice.h"

#include <memory>
#include <vector>

namespace tactavo {

// The output device over ALSA's "default" PCM, for machines where no sound server runs
// (where one does, it is reached this way too). One per process.
class AlsaDevice : public StreamingDevice {
public:
    static AlsaDevice& instance();

    AudioResult open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
                     uint32_t flags, const char* streamName) override;
    // Why the last open failed; with the sound server's reason too when the program
    // was told it could not be reached.
    std::string failureCause() const override;
    // The sound server could not be reached, for this reason (the client library's).
    void noteServerAbsent(std::string cause) { serverCause_ = std::move(cause); }

private:
    AlsaDevice();
    DeviceStream* find(StreamHandle handle) const override;
    void end(DeviceStream& stream) override;

    // Closed streams stay connected for the next open of the same layout, unless their
    // device has failed since.
    std::vector<std::unique_ptr<AlsaStream>> streams_;
    std::string cause_;
    std::string serverCause_;
};

} // namespace tactavo
