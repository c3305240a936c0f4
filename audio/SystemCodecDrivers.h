#pragma once

#include "audio/CodecDriverLayer.h"

namespace tactavo {

// Linux has no audio compression manager: no codec drivers are installed, so the
// enumeration lists none and no driver can be asked anything.
class SystemCodecDrivers : public CodecDriverLayer {
public:
    void EnumDrivers(const std::function<bool(CodecDriverId)>& callback) override;
    AudioResult DriverDetails(CodecDriverId id, CodecDriverDetails& details) override;
    AudioResult DriverPriority(CodecDriverId id, uint32_t& priority) override;
    AudioResult OpenDriver(CodecDriverHandle& driver, CodecDriverId id) override;
    AudioResult MaxFormatSize(CodecDriverHandle driver, uint32_t& size) override;
    AudioResult EnumFormats(CodecDriverHandle driver, CodecFormatDetails& details,
                            const std::function<bool(const CodecFormatDetails&)>& callback) override;
    AudioResult CloseDriver(CodecDriverHandle driver) override;
};

} // namespace tactavo
