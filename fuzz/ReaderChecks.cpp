/*
 * Recognises the walker's refusals by their text and throws for broken promises.
 */
#include "fuzz/ReaderChecks.h"

#include <cstring>
#include <string>

namespace tactavo {

bool isMalformedImageError(const std::runtime_error& error)
{
    // 27 is the prefix's length; what follows may vary.
    return std::strncmp(error.what(), "Malformed RIFF WAVE image: ", 27) == 0;
}

void requirePromise(bool holds, const char* reader, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string(reader) + ": " + promise);
}

} // namespace tactavo
