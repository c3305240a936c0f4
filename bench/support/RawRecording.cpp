/*
 * Loads a whole file of 16-bit samples into the caller's vector, left untouched if the file cannot
 * be opened.
 */
#include "RawRecording.h"

#include <QFile>

#include <cstdio>
#include <cstring>

bool readRawRecording(const char* path, std::vector<int16_t>& samples)
{
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    const QByteArray bytes = raw.readAll();
    // An odd last byte is dropped: 5 bytes give 2 samples.
    samples.resize(size_t(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return true;
}
