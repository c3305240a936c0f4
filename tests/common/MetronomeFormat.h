#pragma once

#include "audio/TkaWaveFormat.h"

// The metronome's output format: PCM, mono, 44100 per second, 16 bits.
inline TkaWaveFormat metronomeFormat()
{
    TkaWaveFormat format;
    format.SetChannels(1);
    format.SetSamplesPerSec(44100);
    format.SetAvgBytesPerSec(88200);
    format.SetBlockAlign(2);
    format.SetBitsPerSample(16);
    return format;
}
