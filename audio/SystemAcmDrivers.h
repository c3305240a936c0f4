#pragma once

#include "AcmDriverLayer.h"

// Linux has no audio compression manager: no codec drivers are installed, so the
// enumeration lists none and no driver can be asked anything.
class SystemAcmDrivers : public AcmDriverLayer {
public:
    void EnumDrivers(const std::function<bool(HACMDRIVERID)>& callback) override;
    MMRESULT DriverDetails(HACMDRIVERID id, AcmDriverDetails& details) override;
    MMRESULT DriverPriority(HACMDRIVERID id, uint32_t& priority) override;
    MMRESULT OpenDriver(HACMDRIVER& driver, HACMDRIVERID id) override;
    MMRESULT MaxFormatSize(HACMDRIVER driver, uint32_t& size) override;
    MMRESULT EnumFormats(HACMDRIVER driver, AcmFormatDetails& details,
        const std::function<bool(const AcmFormatDetails&)>& callback) override;
    MMRESULT CloseDriver(HACMDRIVER driver) override;
};
