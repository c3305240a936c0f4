#pragma once

#include <stdexcept>

namespace tactavo {

// Root of the audio error family; a handler that catches it catches them all.
class AudioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tactavo
