#pragma once

#include <cstdint>
#include <vector>

// A recording as parec writes it (16-bit mono raw PCM), read whole; false with a message
// on stderr when the file cannot be read.
bool readRawRecording(const char* path, std::vector<int16_t>& samples);

// The command line "PROGRAM FILE BPM" of the tools that check a recording of a click track
// played at a known tempo.
struct TempoRecording {
    std::vector<int16_t> samples;
    double bpm = 0;
};
// 0 once read; else the exit code, after a message on stderr: 2 for a wrong command line,
// 1 for a file that cannot be read.
int readTempoRecording(int argc, char** argv, TempoRecording& recording);
