#pragma once

#include "MMResult.h"

#include <cstdint>
#include <functional>

using HACMDRIVERID = uintptr_t;
using HACMDRIVER = uintptr_t;

inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_CODEC = 0x1;
inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_CONVERTER = 0x2;
inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_FILTER = 0x4;
inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_HARDWARE = 0x8;
inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_ASYNC = 0x10;
inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_LOCAL = 0x40000000;
inline constexpr uint32_t ACMDRIVERDETAILS_SUPPORTF_DISABLED = 0x80000000;

// What a codec driver says about itself. Texts are fixed arrays, NUL-terminated only
// when shorter than the array.
struct AcmDriverDetails {
    uint32_t fdwSupport = 0;
    char szShortName[32] = {};
    char szLongName[128] = {};
    char szNotice[80] = {};
    char szLicensing[128] = {};
    char szFeatures[512] = {};
};

// One format a driver offers: its description and its wave format (18 bytes plus
// cbSize extra bytes), written by the driver into the caller's work buffer.
struct AcmFormatDetails {
    char szFormat[128] = {};
    uint8_t* pwfx = nullptr;
    uint32_t cbwfx = 0;
    uint32_t dwFormatTag = 0;
};

// The system's codec drivers: enumeration, details, and the formats of an open driver.
// Callbacks answer true to go on.
class AcmDriverLayer {
public:
    virtual ~AcmDriverLayer() = default;

    virtual void EnumDrivers(const std::function<bool(HACMDRIVERID)>& callback) = 0;
    virtual MMRESULT DriverDetails(HACMDRIVERID id, AcmDriverDetails& details) = 0;
    virtual MMRESULT DriverPriority(HACMDRIVERID id, uint32_t& priority) = 0;
    virtual MMRESULT OpenDriver(HACMDRIVER& driver, HACMDRIVERID id) = 0;
    // The size in bytes of the largest wave format the driver uses.
    virtual MMRESULT MaxFormatSize(HACMDRIVER driver, uint32_t& size) = 0;
    virtual MMRESULT EnumFormats(HACMDRIVER driver, AcmFormatDetails& details,
        const std::function<bool(const AcmFormatDetails&)>& callback) = 0;
    virtual MMRESULT CloseDriver(HACMDRIVER driver) = 0;
};

// The layer the codec list reads: the system's unless another one was installed.
AcmDriverLayer& acmDriverLayer();
// Installs a layer; nullptr goes back to the system's.
void setAcmDriverLayer(AcmDriverLayer* layer);
