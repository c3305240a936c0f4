#pragma once

#include "audio/codecs/CodecDriverLayer.h"

namespace tactavo {

// Linux has no audio compression manager: no codec drivers are installed, so the
// enumeration lists none and no driver can be asked anything.
class SystemCodecDrivers : public CodecDriverLayer {
public:
    void forEachDriver(const std::function<bool(CodecDriverId)>& callback) override;
    AudioResult driverDetails(CodecDriverId id, CodecDriverDetails& details) override;
    AudioResult driverPriority(CodecDriverId id, uint32_t& priority) override;
    AudioResult openDriver(CodecDriverHandle& driver, CodecDriverId id) override;
    AudioResult maxFormatSize(CodecDriverHandle driver, uint32_t& size) override;
    AudioResult forEachFormat(CodecDriverHandle driver, CodecFormatDetails& details,
                              const std::function<bool(const CodecFormatDetails&)>& callback) override;
    AudioResult closeDriver(CodecDriverHandle driver) override;
};

} // namespace tactavo
