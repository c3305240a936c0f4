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

    AudioResult Open(StreamHandle& handle, int32_t deviceId, const WaveFormat& format, CompletionQueue& target,
        uint32_t flags, const char* streamName) override;
    std::string FailureCause() const override { return cause_; }

private:
    AlsaDevice();
    DeviceStream* find(StreamHandle handle) const override;
    void end(DeviceStream& stream) override;

    // Closed streams stay connected for the next open of the same layout, unless their
    // device has failed since.
    std::vector<std::unique_ptr<AlsaStream>> streams_;
    std::string cause_;
};

} // namespace tactavo
