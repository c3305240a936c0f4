#include "StruckBodies.h"

#include "Biquad.h"
#include "Noise.h"

#include <cmath>

namespace tactavo {

Signal woodBlock(std::size_t n, double fundamental, uint64_t seed)
{
    // Measured on recordings of a high and a low wood block, which agree within 2 %: a
    // doublet around the lowest mode, then a dense set of inharmonic modes up to 9 times it.
    // The hollow's two lowest modes ring on; the rest share a lower q and die within
    // milliseconds, which gives the block its fast first fall.
    static const std::vector<Ratio> hollow = {{0.885, -8}, {1.0, 0}};
    static const std::vector<Ratio> upper = {
        {1.18, -14}, {1.36, -10}, {1.96, -3}, {2.18, 0},  {2.82, -6}, {3.35, -9},  {3.90, -4},  {4.23, -6},
        {4.77, -4},  {5.54, -3},  {6.02, -9}, {6.50, -7}, {7.30, -9}, {8.10, -10}, {9.00, -11}, {10.2, -13},
    };
    Signal s = ringModes(n, modesAt(fundamental, hollow, 110));
    addInto(s, ringModes(n, modesAt(fundamental, upper, 55)), 1.6);
    // The stick's knock: a millisecond of noise around a few kHz.
    addInto(s, noiseBurst(n, seed, Biquad::bandPass(3 * fundamental, 0.6), 0.0012), 2.0);
    return s;
}

Signal clave(std::size_t n, double fundamental, uint64_t seed)
{
    // A free bar's modes (1 : 2.756 : 5.404 : 8.933); held at its nodes, the first rings
    // on, the next sits 15 to 20 dB down.
    static const std::vector<Ratio> ratios = {{1.0, 0}, {2.756, -17}, {5.404, -26}, {8.933, -32}};
    Signal s = ringModes(n, modesAt(fundamental, ratios, 150));
    addInto(s, noiseBurst(n, seed, Biquad::highPass(2 * fundamental, 0.7), 0.0003), 0.8);
    return s;
}

Signal mechanicalClick(std::size_t n, uint64_t seed)
{
    // The tick's modes as measured on a recorded mechanical click around 1 kHz; metal and
    // hard wood, heavily damped, so that the tick is over in a few milliseconds.
    static const std::vector<Ratio> tick = {
        {1.0, 0},    {1.39, -20}, {1.82, -6},  {2.52, -18}, {2.94, -14}, {3.30, -20}, {3.82, -8},
        {4.17, -19}, {4.85, -15}, {5.62, -14}, {6.79, -16}, {8.41, -20}, {9.50, -20}, {12.3, -8},
    };
    Signal s = ringModes(n, modesAt(1000, tick, 12));
    addInto(s, noiseBurst(n, seed, Biquad::highPass(2500, 0.7), 0.0008), 1.5);
    // The wooden case answers the tick long after it, far below it.
    addInto(s, ringModes(n, {{410, -26, 300}, {1090, -30, 300}, {1670, -34, 300}}), 1.0);
    return s;
}

Signal clickTrackTone(std::size_t n, double pitch, uint64_t seed)
{
    // A sine with three overtones that fade within the first 10 ms: bright on the beat,
    // then a plain tone, with no glide to blur where the beat is.
    Signal s = ringModes(n, {{pitch, 0, 2000}, {2 * pitch, -2, 40}, {3 * pitch, -6, 40}, {5.04 * pitch, -12, 40}});
    addInto(s, noiseBurst(n, seed, Biquad::highPass(4000, 0.7), 0.0002), 0.6);
    return s;
}

Signal closedHat(std::size_t n, uint64_t seed)
{
    // Sixty partials spread evenly over the logarithm of frequency, each a little off its
    // place, of random strength: a cymbal's modes are too dense to list one by one.
    Noise noise(seed);
    std::vector<Mode> partials;
    for (int k = 0; k < 60; ++k) {
        const double place = (k + 0.5 + 0.45 * noise.next()) / 60.0;
        partials.push_back({3000.0 * std::pow(16000.0 / 3000.0, place), -12.0 * noise.unit(), 700});
    }
    Signal s = ringModes(n, partials);
    addInto(s, noiseBurst(n, seed + 1, Biquad::highPass(1500, 0.6), 0.015), 14.0);
    addInto(s, noiseBurst(n, seed + 2, Biquad::bandPass(450, 0.8), 0.003), 8.0);
    return s;
}

} // namespace tactavo
