#include "Shakers.h"

#include "Biquad.h"
#include "Noise.h"

#include <cmath>

namespace tactavo {

Signal maracas(std::size_t n, uint64_t seed)
{
    // Grains come at a rate that swells to its most at swellPeak within swellRise and thins
    // out more slowly, over swellFall: a Poisson process with that rate, drawn by thinning
    // one of the highest rate. The peak stays within the 19 ms between the closest tuplet
    // clicks.
    constexpr double swellPeak = 0.013;
    constexpr double swellRise = 0.006;
    constexpr double swellFall = 0.012;
    constexpr double mostPerSecond = 4500.0;
    const auto rate = [](double t) {
        return std::exp(-0.5 * std::pow((t - swellPeak) / (t < swellPeak ? swellRise : swellFall), 2.0));
    };
    Noise noise(seed);
    Signal s(n, 0.0);
    const auto addGrain = [&](double start, double gain) {
        const double freq = 4500.0 + 10000.0 * noise.unit();
        const double decay = 0.00015 + 0.0003 * noise.unit();
        for (auto i = static_cast<std::size_t>(start * Rate); i < n; ++i) {
            const double t = timeOf(i) - start;
            if (t > 10 * decay)
                break;
            s[i] += gain * std::sin(TwoPi * freq * t) * std::exp(-t / decay);
        }
    };
    // The first seeds strike with the hand's move, so the hit starts at once.
    addGrain(0.0001, 0.35);
    addGrain(0.0004, 0.25);
    for (double t = 0.0; t < timeOf(n);) {
        t += -std::log(1.0 - noise.unit()) / mostPerSecond;
        const double r = rate(t);
        if (noise.unit() < r)
            addGrain(t, (0.5 + 0.5 * noise.unit()) * (0.15 + 0.85 * r));
    }
    // The shell radiates little below 3 kHz: a gentle high-pass.
    return Biquad::highPass(3000, 0.5).run(s);
}

} // namespace tactavo
