#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace tactavo {

// A RIFF WAVE image with only the first dataBytes of its samples, its RIFF and data sizes
// made to agree: a short valid image cut from a real one. Throws what RiffImage throws
// for a malformed image; dataBytes must not exceed the image's.
std::string shortenedImage(std::span<const char> image, std::size_t dataBytes);

} // namespace tactavo
