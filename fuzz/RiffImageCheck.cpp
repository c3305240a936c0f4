/*
 * Runs the RIFF walker over the input and, when it accepts, reads the header fields again
 * independently to confirm the offset and length it reported. A refusal has to carry the walker's
 * own message.
 */
#include "fuzz/ReaderChecks.h"

#include "engine/sounds/RiffImage.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tactavo {

namespace {

// Header, a format chunk of the smallest size read, then the data chunk's header.
constexpr std::size_t SmallestDataOffset = 12 + 8 + 14 + 8;

void require(bool holds, const char* promise)
{
    requirePromise(holds, "RIFF walker", promise);
}

uint32_t le32At(std::span<const char> bytes, std::size_t at)
{
    uint32_t value = 0;
    // Goes from the highest byte down, shifting each time: 04 03 00 00 gives 0x304, or 772.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

ReaderOutcome checkRiffImage(std::span<const char> input)
{
    std::size_t offset = 0;
    std::size_t bytes = 0;
    try {
        const RiffImage image(input);
        offset = image.dataOffset();
        bytes = image.dataBytes();
    } catch (const std::runtime_error& e) {
        require(isMalformedImageError(e), "refusal without its message");
        return ReaderOutcome::Rejected;
    }
    // Comes first because later checks read eight and four bytes before the offset, which must not
    // fall ahead of the image.
    require(offset >= SmallestDataOffset, "samples inside the headers");
    require(bytes <= input.size() - offset, "samples past the end of the image");
    require(std::memcmp(input.data(), "RIFF", 4) == 0 && std::memcmp(input.data() + 8, "WAVE", 4) == 0,
            "accepted an image that is not RIFF WAVE");
    require(std::memcmp(input.data() + offset - 8, "data", 4) == 0, "samples not behind a data chunk header");
    require(le32At(input, offset - 4) == bytes, "sample count not the data chunk's own");
    // The announced size excludes the first eight bytes. Widening it before adding them keeps a
    // size near 0xFFFFFFFF from wrapping where size_t has 64 bits.
    require(offset + bytes <= std::size_t{le32At(input, 4)} + 8, "samples past the end the header announces");
    return ReaderOutcome::Accepted;
}

} // namespace tactavo
