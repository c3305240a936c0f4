#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Builders of RIFF images for the sound tests, byte by byte, independent of the code under test.
namespace soundtest {

inline void putLe(std::string& to, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        to.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

struct Chunk {
    std::string tag;
    std::string body;
    uint32_t declaredSize = UINT32_MAX; // UINT32_MAX: the body's real size
};

// "RIFF", size, "WAVE", then the chunks (odd bodies padded). riffSize overrides the
// header's size field when given.
inline std::string riff(std::initializer_list<Chunk> chunks, int64_t riffSize = -1)
{
    std::string rest = "WAVE";
    for (const Chunk& c : chunks) {
        rest += c.tag;
        putLe(rest, c.declaredSize == UINT32_MAX ? static_cast<uint32_t>(c.body.size()) : c.declaredSize, 4);
        rest += c.body;
        if (c.body.size() % 2 != 0)
            rest.push_back('\0');
    }
    std::string image = "RIFF";
    putLe(image, riffSize < 0 ? static_cast<uint32_t>(rest.size()) : static_cast<uint32_t>(riffSize), 4);
    return image + rest;
}

// The body of a PCM mono 44100 Hz 16-bit format chunk, with extensionBytes extra bytes.
inline std::string pcmFormat(int extensionBytes = 0)
{
    std::string f;
    putLe(f, 1, 2);
    putLe(f, 1, 2);
    putLe(f, 44100, 4);
    putLe(f, 88200, 4);
    putLe(f, 2, 2);
    putLe(f, 16, 2);
    f.append(static_cast<std::size_t>(extensionBytes), '\0');
    return f;
}

inline std::string samplesBody(const std::vector<int16_t>& samples)
{
    std::string body;
    for (int16_t s : samples)
        putLe(body, static_cast<uint16_t>(s), 2);
    return body;
}

// A 44-byte-header image holding the samples.
inline std::string waveImage(const std::vector<int16_t>& samples)
{
    return riff({{"fmt ", pcmFormat()}, {"data", samplesBody(samples)}});
}

inline int16_t sampleAt(const char* data, std::size_t index)
{
    const auto lo = static_cast<unsigned char>(data[2 * index]);
    const auto hi = static_cast<unsigned char>(data[2 * index + 1]);
    return static_cast<int16_t>(lo | hi << 8);
}

} // namespace soundtest
