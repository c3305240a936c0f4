#pragma once

#include "TextPrinter.h"

namespace tactavo::artwork {

// The printer of the program's own pictures (Artwork.h): it stamps the prints built into
// the program, registering them on its first use.
const TextPrinter& builtInTextPrinter();

} // namespace tactavo::artwork
