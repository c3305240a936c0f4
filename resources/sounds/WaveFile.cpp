/*
 * Writes the 16-bit samples behind a RIFF header field by field, with put16 and put32 fixing the
 * byte order whatever the machine's own.
 */
#include "WaveFile.h"

#include <fstream>
#include <stdexcept>

namespace tactavo {
namespace {

void put16(std::ofstream& f, uint32_t v)
{
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
    f.write(b, 2);
}

void put32(std::ofstream& f, uint32_t v)
{
    put16(f, v & 0xFFFF);
    put16(f, v >> 16);
}

} // namespace

void writeWave(const std::string& path, const std::vector<int16_t>& samples, uint32_t dataBytes, uint32_t formatBytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: with 16 format bytes and 132418 data bytes it is
    // 132454.
    put32(f, 4 + 8 + formatBytes + 8 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, formatBytes);
    put16(f, 1);
    put16(f, 1);
    put32(f, 44100);
    put32(f, 88200);
    put16(f, 2);
    put16(f, 16);
    if (formatBytes == 18)
        put16(f, 0);
    f.write("data", 4);
    put32(f, dataBytes);
    // dataBytes sets the length, so samples beyond dataBytes / 2 are dropped.
    for (uint32_t i = 0; i < dataBytes / 2; ++i)
        put16(f, static_cast<uint16_t>(i < samples.size() ? samples[i] : 0));
    if (!f)
        throw std::runtime_error("cannot write " + path);
}

} // namespace tactavo
