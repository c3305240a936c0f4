#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tactavo {

// A growable in-memory byte stream with a current position, holding a RIFF WAVE image.
// The data offset and pointer are found afresh from the header on every call, since a
// write may move the stream's memory.
class WaveStream {
public:
    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return position_; }
    void setPosition(std::size_t position) { position_ = position; }

    // Copies up to n bytes from the position to dest, advancing past them; returns how many
    // there were. At or past the end nothing is copied and dest is left unchanged.
    std::size_t read(char* dest, std::size_t n);
    // Writes n bytes at the position, extending the stream when it runs past the end
    // (a gap before the position is zero-filled), and advances.
    void write(const char* src, std::size_t n);
    // Makes the stream exactly the given image, written from offset 0.
    void fillFrom(std::span<const char> image);

    std::span<const char> bytes() const { return bytes_; }
    std::size_t dataOffset() const;
    const char* dataPointer() const { return bytes_.data() + dataOffset(); }
    char* dataPointer() { return bytes_.data() + dataOffset(); }

private:
    std::vector<char> bytes_;
    std::size_t position_ = 0;
};

} // namespace tactavo
