#include "engine/sounds/ZeroedBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace tactavo {

// calloc, not a zero-filled new: the C library maps a large block afresh and knows its
// pages are zeros already, where the filling would write every one of them.
ZeroedBuffer::ZeroedBuffer(std::size_t size)
    : bytes_(static_cast<char*>(std::calloc(std::max<std::size_t>(size, 1), 1))), size_(size)
{
    if (!bytes_)
        throw std::bad_alloc();
}

std::span<const char> ZeroedBuffer::first(std::size_t count) const
{
    return {bytes_.get(), std::min(count, size_)};
}

void ZeroedBuffer::Release::operator()(char* bytes) const noexcept
{
    std::free(bytes);
}

} // namespace tactavo
