#pragma once

#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tactavo {

class Biquad;

constexpr double Rate = 44100.0;
constexpr double TwoPi = 2.0 * std::numbers::pi;

using Signal = std::vector<double>;

inline double timeOf(std::size_t i)
{
    return static_cast<double>(i) / Rate;
}

// An amplitude from a level in decibels.
double fromDb(double db);

Signal whiteNoise(std::size_t n, uint64_t seed);
void addInto(Signal& to, const Signal& from, double gain);

// One mode of a struck body: it rings at freq with an amplitude of level dB and loses its
// energy at a rate set by its quality factor, exp(-pi freq t / q), so that with one q for
// every mode (constant-Q damping) the higher modes die sooner, as in wood and skin. A
// strike stretches a skin: glide raises the pitch by that fraction at first, falling back
// with the time constant glideTime (s).
struct BodyMode {
    double freq;
    double level;
    double q;
    double glide = 0.0;
    double glideTime = 0.01;
};

// The modes' sum, each a sine from phase 0 as a body answers a short strike.
Signal ringModes(std::size_t n, const std::vector<BodyMode>& modes);

// The body's answer to a strike whose force rises and falls over contactSeconds, as a
// hand or a felt beater does: the modes it drives come in together over that time
// instead of at one sample, and those far above 1 / contactSeconds are barely driven.
Signal struck(const Signal& modes, double contactSeconds);

// The modes of one body from a table of ratios to its fundamental, with one q for all.
struct Ratio {
    double ratio;
    double level;
};
std::vector<BodyMode> modesAt(double fundamental, const std::vector<Ratio>& ratios, double q);

// Noise coloured by filter, fading from full level with the time constant decay (s): the
// contact noise of a strike, a slap, a click.
Signal noiseBurst(std::size_t n, uint64_t seed, const Biquad& filter, double decay);

} // namespace tactavo
