#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace tactavo {

// Bytes that start as zeros and take no memory until they are written: a block this
// large comes from the system's zero pages, so silence that is only ever read, or a block
// made only once it is first asked for, costs nothing before.
class ZeroedBuffer {
public:
    explicit ZeroedBuffer(std::size_t size);

    char* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    // The first `count` bytes, or all of them if there are fewer.
    std::span<const char> first(std::size_t count) const;

private:
    struct Release {
        void operator()(char* bytes) const noexcept;
    };

    std::unique_ptr<char[], Release> bytes_;
    std::size_t size_;
};

} // namespace tactavo
