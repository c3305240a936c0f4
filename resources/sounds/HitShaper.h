#pragma once

#include "Signal.h"

#include <cstdint>
#include <vector>

namespace tactavo {

// Shapes a raw hit, whose timbre and own decay the instrument gives, into one of the bank:
// a master decay exp(-t / tau) is searched so that the hit falls to 1 % of its peak after
// hitSeconds, the peak is scaled to peak, what is left fades over 3 ms into exact zeros,
// and the samples are rounded to 16 bits, half to even. Throws when the raw hit dies
// before hitSeconds even without a master decay.
std::vector<int16_t> shapeHit(const Signal& raw, double hitSeconds, double peak);

} // namespace tactavo
