/*
 * Supplies the default header preparation, which only sets or clears a flag, and chooses the
 * device outputs open: an installed one first, otherwise the system's.
 */
#include "WaveOutDriver.h"

#include "AlsaWaveOut.h"
#include "PulseWaveOut.h"

namespace {
WaveOutDriver* installed = nullptr;
}

MMRESULT WaveOutDriver::PrepareHeader(HWAVEOUT, WaveHeader& header)
{
    header.dwFlags |= WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

MMRESULT WaveOutDriver::UnprepareHeader(HWAVEOUT, WaveHeader& header)
{
    header.dwFlags &= ~WHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

WaveOutDriver& waveOutDriver()
{
    if (installed)
        return *installed;
    // Chosen once, at the first call that finds no installed driver, and kept from then on.
    static WaveOutDriver& system = PulseWaveOut::instance().Reachable()
        ? static_cast<WaveOutDriver&>(PulseWaveOut::instance())
        : AlsaWaveOut::instance();
    return system;
}

void setWaveOutDriver(WaveOutDriver* driver)
{
    installed = driver;
}
