/*
 * Loads raw 16-bit samples for command-line tools: the argument count is checked first, then the
 * file is read, and the tempo is set only once the samples are in.
 */
#include "RawRecording.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool readRawRecording(const char* path, std::vector<int16_t>& samples)
{
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    const QByteArray bytes = raw.readAll();
    // Halving rounds down, so an odd last byte is dropped: 7 bytes give 3 samples, and the copy
    // takes 6.
    samples.resize(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return true;
}

int readTempoRecording(int argc, char** argv, TempoRecording& recording)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE BPM\n", argv[0]);
        return 2;
    }
    if (!readRawRecording(argv[1], recording.samples))
        return 1;
    recording.bpm = std::atof(argv[2]);
    return 0;
}
