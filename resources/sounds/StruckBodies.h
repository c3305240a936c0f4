#pragma once

#include "Signal.h"

#include <cstdint>

namespace tactavo {

// Hits of hard bodies: ringing modes at the body's own ratios, one quality factor for
// all of them, and the noise of the strike on top. Each returns n samples of a raw hit
// for shapeHit, whose master decay sets the final length.

// A slit or temple wood block: a hard stick's knock and a hollow, quickly fading ring.
Signal woodBlock(std::size_t n, double fundamental, uint64_t seed);

// A clave struck by its partner: one strong bar mode and the free bar's upper ones, rung
// until the hand that holds it closes on it, in about held seconds.
Signal clave(std::size_t n, double fundamental, double held, uint64_t seed);

// A mechanical metronome's tick: the escapement's sharp click, and its case knocking back.
Signal mechanicalClick(std::size_t n, uint64_t seed);

// An electronic metronome's click: a small speaker's cone struck by a pulse, a bright tick
// with a pitch, then its case humming softly.
Signal electronicClick(std::size_t n, double pitch, uint64_t seed);

// A closed hi-hat: a dense cluster of inharmonic metal partials, strongest from 3 kHz up,
// ringing on after the noise of the two cymbals' chick, and the stick's knock far below.
Signal closedHat(std::size_t n, uint64_t seed);

} // namespace tactavo
