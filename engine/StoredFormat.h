#pragma once

#include "TkaWaveFormat.h"

// The beat output's format as the main window stores it: the whole 512-byte buffer,
// PCM, mono, 44100 samples per second, 88200 bytes per second, 2-byte frames, 16 bits.
TkaWaveFormat storedOutputFormat();
