#include "Skins.h"

#include "Biquad.h"

#include <cmath>

namespace tactavo {
namespace {

// An ideal circular membrane's modes are at 1 : 1.594 : 2.136 : 2.296 : 2.653 : 2.918 :
// 3.156 : 3.501; the air in and around a drum lowers the first few towards
// 1 : 1.52 : 2.05 : 2.28, as recorded bongos show.
std::vector<BodyMode> membrane(double fundamental, const std::vector<Ratio>& ratios, double q, double glide,
                               double glideTime)
{
    std::vector<BodyMode> modes = modesAt(fundamental, ratios, q);
    for (BodyMode& m : modes) {
        m.glide = glide;
        m.glideTime = glideTime;
    }
    return modes;
}

} // namespace

Signal bongo(std::size_t n, double fundamental, double slap, uint64_t seed)
{
    // Struck with the fingers near the rim, the head's second mode sounds almost as
    // strongly as its first. A small, tight head barely stretches further under a hand, so
    // the pitch hardly glides, and its fundamental rings for some 45 ms whatever its size.
    static const std::vector<Ratio> ratios = {
        {1.0, 0}, {1.52, -2}, {2.05, -8}, {2.28, -7}, {2.62, -14}, {2.90, -15}, {3.14, -18}, {3.50, -20},
    };
    const double q = std::numbers::pi * fundamental * 0.045;
    Signal s = struck(ringModes(n, membrane(fundamental, ratios, q, 0.04, 0.008)), 0.001);
    // The slap: the fingers' noise, bright and a few milliseconds long.
    addInto(s, noiseBurst(n, seed, Biquad::bandPass(3000, 0.7), 0.002), slap);
    return s;
}

Signal snareDrum(std::size_t n, uint64_t seed)
{
    // A centre strike drives the head's rings without a nodal line through the middle
    // (1, 2.296, 3.598) most; the rest follow weaker. The wires damp the head fast.
    static const std::vector<Ratio> ratios = {
        {1.0, 0},     {1.594, -14}, {2.136, -10}, {2.296, -5}, {2.653, -14}, {2.918, -14},
        {3.156, -16}, {3.501, -17}, {3.598, -10}, {4.06, -20}, {4.90, -18},
    };
    Signal s = struck(ringModes(n, membrane(200, ratios, 42, 0.08, 0.01)), 0.0005);
    // The wires: noise from 300 Hz up, falling gently above 6 kHz, set going a moment after
    // the strike and rattling on longer than the head, loud at first and then softer.
    Signal wires = Biquad::lowPass(6000, 0.5).run(Biquad::highPass(300, 0.5).run(whiteNoise(n, seed)));
    for (std::size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        wires[i] *= (1.0 - std::exp(-t / 0.0015)) * (0.6 * std::exp(-t / 0.02) + 0.4 * std::exp(-t / 0.09));
    }
    addInto(s, wires, 1.0);
    addInto(s, noiseBurst(n, seed + 1, Biquad::highPass(1500, 0.7), 0.0004), 0.3);
    return s;
}

Signal kickDrum(std::size_t n, uint64_t seed)
{
    // The body falls from about 150 Hz to 55 Hz within the first 30 ms; the head's next mode
    // dies sooner.
    const double glide = 150.0 / 55.0 - 1.0;
    Signal s = struck(ringModes(n, {{55, 0, 80, glide, 0.012}, {55 * 1.594, -10, 20, glide, 0.012}}), 0.002);
    // The beater: a felt thud and a few milliseconds of noise around 2 kHz.
    addInto(s, noiseBurst(n, seed, Biquad::bandPass(2000, 0.5), 0.004), 0.5);
    addInto(s, noiseBurst(n, seed + 1, Biquad::bandPass(800, 0.7), 0.002), 0.7);
    return s;
}

} // namespace tactavo
