#pragma once

#include "audio/WaveFormat.h"

namespace tactavo {

// The metronome's output format: PCM, mono, 44100 per second, 16 bits.
inline WaveFormat metronomeFormat()
{
    WaveFormat format;
    format.SetChannels(1);
    format.SetSampleRate(44100);
    format.SetBytesPerSecond(88200);
    format.SetBlockAlign(2);
    format.SetBitsPerSample(16);
    return format;
}

} // namespace tactavo
