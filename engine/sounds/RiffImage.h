#pragma once

#include <cstddef>
#include <span>

namespace tactavo {

// Where the samples of a RIFF WAVE image lie. The chunks are walked from the header to
// the "data" chunk; an image that cannot be walked safely (truncated, a chunk running past
// the end, a format chunk too short to describe PCM, no format or data chunk) throws
// std::runtime_error before anything outside the image is read.
class RiffImage {
public:
    explicit RiffImage(std::span<const char> image);

    std::size_t dataOffset() const { return dataOffset_; }
    std::size_t dataBytes() const { return dataBytes_; }

private:
    std::size_t dataOffset_ = 0;
    std::size_t dataBytes_ = 0;
};

} // namespace tactavo
