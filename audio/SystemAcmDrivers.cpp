/*
 * Answers for a system without codec drivers: the enumeration returns without invoking its
 * callback, and the other calls fail with a fixed code, leaving their output arguments untouched.
 */
#include "SystemAcmDrivers.h"

void SystemAcmDrivers::EnumDrivers(const std::function<bool(HACMDRIVERID)>&)
{
}

MMRESULT SystemAcmDrivers::DriverDetails(HACMDRIVERID, AcmDriverDetails&)
{
    return MMSYSERR_INVALHANDLE;
}

MMRESULT SystemAcmDrivers::DriverPriority(HACMDRIVERID, uint32_t&)
{
    return MMSYSERR_INVALHANDLE;
}

// No driver handle is ever given out here, which is why the calls that take one report it as
// invalid.
MMRESULT SystemAcmDrivers::OpenDriver(HACMDRIVER&, HACMDRIVERID)
{
    return MMSYSERR_NODRIVER;
}

MMRESULT SystemAcmDrivers::MaxFormatSize(HACMDRIVER, uint32_t&)
{
    return MMSYSERR_INVALHANDLE;
}

MMRESULT SystemAcmDrivers::EnumFormats(HACMDRIVER, AcmFormatDetails&, const std::function<bool(const AcmFormatDetails&)>&)
{
    return MMSYSERR_INVALHANDLE;
}

MMRESULT SystemAcmDrivers::CloseDriver(HACMDRIVER)
{
    return MMSYSERR_INVALHANDLE;
}
