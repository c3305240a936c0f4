#pragma once

#include <stdexcept>

// Root of the audio error family; a handler that catches it catches them all.
class EACMError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
