/*
 * Copies bytes in and out of one vector at a single position that reading and writing share and
 * both advance.
 */
#include "engine/sounds/WaveStream.h"

#include "engine/sounds/RiffImage.h"

#include <algorithm>
#include <cstring>

namespace tactavo {

std::size_t WaveStream::read(char* dest, std::size_t n)
{
    if (position_ >= bytes_.size())
        return 0;
    const std::size_t count = std::min(n, bytes_.size() - position_);
    std::memcpy(dest, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

void WaveStream::write(const char* src, std::size_t n)
{
    // Returns before the resize, so an empty write at a position past the end does not grow the
    // stream.
    if (n == 0)
        return;
    if (position_ + n > bytes_.size())
        bytes_.resize(position_ + n);
    std::memcpy(bytes_.data() + position_, src, n);
    position_ += n;
}

// In one pass: clearing and writing would zero the memory before copying over it.
void WaveStream::fillFrom(std::span<const char> image)
{
    bytes_.assign(image.begin(), image.end());
    // A read straight after this returns 0 until setPosition moves back.
    position_ = bytes_.size();
}

std::size_t WaveStream::dataOffset() const
{
    return RiffImage(bytes_).dataOffset();
}

} // namespace tactavo
