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

Signal clave(std::size_t n, double fundamental, double held, uint64_t seed)
{
    // A free bar's modes (1 : 2.756 : 5.404 : 8.933); held at its nodes, the first rings
    // on, the next sits 15 to 20 dB down. The cupped hand lets the bar ring at its full
    // length for a moment and then closes on it, so the ring holds and dies at once.
    static const std::vector<Ratio> ratios = {{1.0, 0}, {2.756, -17}, {5.404, -26}, {8.933, -32}};
    Signal s = ringModes(n, modesAt(fundamental, ratios, 400));
    for (std::size_t i = 0; i < n; ++i)
        s[i] *= std::exp(-std::pow(timeOf(i) / held, 2.0));
    addInto(s, noiseBurst(n, seed, Biquad::highPass(2 * fundamental, 0.7), 0.0003), 0.8);
    return s;
}

Signal mechanicalClick(std::size_t n, uint64_t seed)
{
    // The escapement's steel parts, at the ratios of a recorded mechanical click's modes,
    // damped so hard that they are over within some 10 ms, and the snap of the pallet on
    // the wheel over them.
    static const std::vector<Ratio> tick = {
        {1.0, 0},    {1.39, -20}, {1.82, -6},  {2.52, -18}, {2.94, -14}, {3.30, -20}, {3.82, -8},
        {4.17, -19}, {4.85, -15}, {5.62, -14}, {6.79, -16}, {8.41, -20}, {9.50, -20}, {12.3, -8},
    };
    Signal s = ringModes(n, modesAt(2000, tick, 40));
    addInto(s, noiseBurst(n, seed, Biquad::highPass(2500, 0.7), 0.0008), 1.0);
    // The hollow wooden case takes up the tick and knocks back, bright and dry, for some
    // tens of milliseconds: what carries a mechanical metronome's tick across a room. Its
    // thin walls have many modes, close together from 1.2 to 10 kHz.
    Noise noise(seed + 1);
    std::vector<BodyMode> walls;
    for (int k = 0; k < 40; ++k) {
        const double place = (k + 0.5 + 0.45 * noise.next()) / 40.0;
        walls.push_back({1200.0 * std::pow(10000.0 / 1200.0, place), -12.0 - 8.0 * noise.unit(), 250});
    }
    addInto(s, ringModes(n, walls), 1.0);
    return s;
}

Signal electronicClick(std::size_t n, double pitch, uint64_t seed)
{
    // A pulse into a small speaker: its cone rings at pitch and breaks up into a few
    // higher modes, all gone within some 10 ms, over the pulse's own sharp edge. The
    // plastic case hums softly after it.
    Signal s = ringModes(n,
                         {{pitch, 0, 24},
                          {1.58 * pitch, 0, 36},
                          {2.39 * pitch, -2, 40},
                          {3.48 * pitch, -4, 50},
                          {4.61 * pitch, -6, 60}});
    addInto(s, noiseBurst(n, seed, Biquad::highPass(5000, 0.7), 0.0004), 0.5);
    addInto(s, ringModes(n, {{3600, -24, 900}, {5400, -26, 1200}}), 1.0);
    return s;
}

Signal closedHat(std::size_t n, uint64_t seed)
{
    // A cymbal's modes are too dense to list one by one: 240 partials spread over the
    // logarithm of frequency from 1.5 to 20 kHz, each a little off its place, of random
    // strength and each with a ring of its own. The two cymbals pressed together choke the
    // ring ever faster, so that it holds on after the chick and then dies within a few tens
    // of milliseconds instead of fading slowly as one free cymbal would.
    Noise noise(seed);
    std::vector<BodyMode> partials;
    for (int k = 0; k < 240; ++k) {
        const double place = (k + 0.5 + 0.45 * noise.next()) / 240.0;
        const double freq = 1500.0 * std::pow(20000.0 / 1500.0, place);
        // Strongest from 3 to 9 kHz and above; the metal gives little below 3 kHz.
        const double below = freq < 3000.0 ? 12.0 * std::log2(3000.0 / freq) : 0.0;
        const double above = freq > 12000.0 ? 6.0 * std::log2(freq / 12000.0) : 0.0;
        const double ring = 0.025 + 0.03 * noise.unit();
        partials.push_back({freq, -10.0 * noise.unit() - below - above, std::numbers::pi * freq * ring});
    }
    Signal s = ringModes(n, partials);
    for (std::size_t i = 0; i < n; ++i)
        s[i] *= std::exp(-std::pow(timeOf(i) / 0.07, 2.0));
    // The chick: the cymbals' edges meeting, a few milliseconds of bright noise; and the
    // stick's knock far below the metal.
    addInto(s, noiseBurst(n, seed + 1, Biquad::highPass(2500, 0.6), 0.004), 3.0);
    addInto(s, noiseBurst(n, seed + 2, Biquad::bandPass(450, 0.8), 0.002), 2.0);
    return s;
}

} // namespace tactavo
