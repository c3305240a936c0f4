/*
 * Finds the sample bytes of a RIFF WAVE image by checking the outer header, then stepping from
 * chunk to chunk up to "data". The constructor either sets the offset and size or throws through
 * fail(). Each size check must stay ahead of the reads it covers, as le32() and tagIs() check no
 * bounds themselves.
 */
#include "engine/sounds/RiffImage.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tactavo {

namespace {

// The smallest format chunk that carries the PCM fields up to the block alignment.
constexpr std::size_t MinFormatBytes = 14;
constexpr std::size_t ChunkHeaderBytes = 8;

uint32_t le32(std::span<const char> image, std::size_t at)
{
    // Read as unsigned char, so that a byte of 0x80 or more is not sign-extended over the higher
    // ones.
    const auto* p = reinterpret_cast<const unsigned char*>(image.data() + at);
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

bool tagIs(std::span<const char> image, std::size_t at, const char* tag)
{
    return std::memcmp(image.data() + at, tag, 4) == 0;
}

[[noreturn]] void fail(const std::string& why)
{
    throw std::runtime_error("Malformed RIFF WAVE image: " + why);
}

} // namespace

RiffImage::RiffImage(std::span<const char> image)
{
    if (image.size() < 12)
        fail("truncated header (" + std::to_string(image.size()) + " bytes)");
    if (!tagIs(image, 0, "RIFF") || !tagIs(image, 8, "WAVE"))
        fail("not a RIFF WAVE file");
    // The announced size leaves out the tag and the size field, hence the 8.
    const std::size_t end = std::size_t{le32(image, 4)} + 8;
    if (end > image.size())
        fail("truncated: the header announces " + std::to_string(end) + " bytes, the image has "
             + std::to_string(image.size()));

    bool haveFormat = false;
    std::size_t at = 12;
    while (at + ChunkHeaderBytes <= end) {
        const std::size_t size = le32(image, at + 4);
        const std::size_t body = at + ChunkHeaderBytes;
        // The loop condition keeps end - body from going below zero, while body + size could wrap
        // in a 32-bit size_t.
        if (size > end - body)
            fail("chunk at byte " + std::to_string(at) + " runs past the end of the image");
        if (tagIs(image, at, "fmt ")) {
            if (size < MinFormatBytes)
                fail("format chunk of " + std::to_string(size) + " bytes");
            haveFormat = true;
        } else if (tagIs(image, at, "data")) {
            if (!haveFormat)
                fail("no format chunk before the data chunk");
            dataOffset_ = body;
            dataBytes_ = size;
            return;
        }
        // A 5-byte chunk at 12 has its body at 20, so the next chunk starts at 26.
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    fail("no data chunk");
}

} // namespace tactavo
