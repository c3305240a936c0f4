/*
 * Copies an image up to the wanted sample count and rewrites its two size fields to match.
 */
#include "fuzz/ShortenedImage.h"

#include "engine/sounds/RiffImage.h"

#include <cstdint>

namespace tactavo {

namespace {

void setLe32(std::string& bytes, std::size_t at, std::size_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i) & 0xFF);
}

} // namespace

std::string shortenedImage(std::span<const char> image, std::size_t dataBytes)
{
    const RiffImage riff(image);
    // Chunks ahead of the samples are kept. With the samples at 44, 1024 bytes give a RIFF size of
    // 1060.
    std::string cut(image.data(), riff.dataOffset() + dataBytes);
    setLe32(cut, 4, cut.size() - 8);
    setLe32(cut, riff.dataOffset() - 4, dataBytes);
    return cut;
}

} // namespace tactavo
