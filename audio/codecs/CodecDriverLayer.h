#pragma once

#include "audio/AudioResult.h"

#include <cstdint>
#include <functional>

namespace tactavo {

using CodecDriverId = uintptr_t;
using CodecDriverHandle = uintptr_t;

// What a driver supports, as bits of CodecDriverDetails::support.
namespace DriverSupport {
inline constexpr uint32_t codec = 0x1;
inline constexpr uint32_t converter = 0x2;
inline constexpr uint32_t filter = 0x4;
inline constexpr uint32_t hardware = 0x8;
inline constexpr uint32_t async = 0x10;
inline constexpr uint32_t local = 0x40000000;
inline constexpr uint32_t disabled = 0x80000000;
} // namespace DriverSupport

// What a codec driver says about itself. Texts are fixed arrays, NUL-terminated only
// when shorter than the array.
struct CodecDriverDetails {
    uint32_t support = 0;
    char shortName[32] = {};
    char longName[128] = {};
    char notice[80] = {};
    char licensing[128] = {};
    char features[512] = {};
};

// One format a driver offers: its description and its wave format (18 bytes plus
// the extra bytes it counts), written by the driver into the caller's work buffer.
struct CodecFormatDetails {
    char description[128] = {};
    uint8_t* format = nullptr;
    uint32_t formatSize = 0;
    uint32_t formatTag = 0;
};

// The system's codec drivers: enumeration, details, and the formats of an open driver.
// Callbacks answer true to go on.
class CodecDriverLayer {
public:
    virtual ~CodecDriverLayer() = default;

    virtual void forEachDriver(const std::function<bool(CodecDriverId)>& callback) = 0;
    virtual AudioResult driverDetails(CodecDriverId id, CodecDriverDetails& details) = 0;
    virtual AudioResult driverPriority(CodecDriverId id, uint32_t& priority) = 0;
    virtual AudioResult openDriver(CodecDriverHandle& driver, CodecDriverId id) = 0;
    // The size in bytes of the largest wave format the driver uses.
    virtual AudioResult maxFormatSize(CodecDriverHandle driver, uint32_t& size) = 0;
    virtual AudioResult forEachFormat(CodecDriverHandle driver, CodecFormatDetails& details,
                                      const std::function<bool(const CodecFormatDetails&)>& callback) = 0;
    virtual AudioResult closeDriver(CodecDriverHandle driver) = 0;
};

// The layer the codec list reads: the system's unless another one was installed.
CodecDriverLayer& codecDriverLayer();
// Installs a layer; nullptr goes back to the system's.
void setCodecDriverLayer(CodecDriverLayer* layer);

} // namespace tactavo
