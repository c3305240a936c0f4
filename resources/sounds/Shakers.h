#pragma once

#include "Signal.h"

#include <cstdint>

namespace tactavo {

// A shake of maracas: the seeds land on the shell as many short grains, the first ones at
// once and most of them some 10 to 15 ms later, each a brief high ring of the shell.
// Returns n samples of a raw hit for shapeHit.
Signal maracas(std::size_t n, uint64_t seed);

} // namespace tactavo
