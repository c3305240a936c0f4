#pragma once

#include "audio/WaveFormat.h"

namespace tactavo {

// The metronome's output format: PCM, mono, 44100 per second, 16 bits.
inline WaveFormat metronomeFormat()
{
    WaveFormat format;
    format.setChannels(1);
    format.setSampleRate(44100);
    format.setBytesPerSecond(88200);
    format.setBlockAlign(2);
    format.setBitsPerSample(16);
    return format;
}

} // namespace tactavo
