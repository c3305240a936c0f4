#pragma once

#include "Signal.h"

#include <cstdint>

namespace tactavo {

// Hits on stretched skins: a circular membrane's modes, whose pitch falls a little as the
// head stretches less once the strike has passed. Each returns n samples of a raw hit for
// shapeHit, whose master decay sets the final length.

// A bongo played open, with the fingers' slap on the head at slap (1: as loud as the skin).
Signal bongo(std::size_t n, double fundamental, double slap, uint64_t seed);

// A snare drum struck near the centre: the batter head's modes, the stick's click and the
// wires' rattle under the snare side.
Signal snareDrum(std::size_t n, uint64_t seed);

// A bass drum: a body whose pitch falls quickly after the strike and the beater's click.
Signal kickDrum(std::size_t n, uint64_t seed);

} // namespace tactavo
