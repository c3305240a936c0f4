#include "WaveOutDriver.h"

#include "AlsaWaveOut.h"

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
    return installed ? *installed : AlsaWaveOut::instance();
}

void setWaveOutDriver(WaveOutDriver* driver)
{
    installed = driver;
}
