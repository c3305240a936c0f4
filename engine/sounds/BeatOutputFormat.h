#pragma once

#include "audio/WaveFormat.h"

namespace tactavo {

// The format of the beat output and the tone player, as a whole 512-byte format buffer:
// PCM, mono, 44100 samples per second, 88200 bytes per second, 2-byte frames, 16 bits.
WaveFormat beatOutputFormat();

} // namespace tactavo
