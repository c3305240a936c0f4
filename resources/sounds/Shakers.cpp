#include "Shakers.h"

#include "Biquad.h"
#include "Noise.h"

#include <cmath>

namespace tactavo {

Signal maracas(std::size_t n, uint64_t seed)
{
    // Grains come at a rate that swells to its most at swellPeak and then thins out: a
    // Poisson process with that rate, drawn by thinning one of the highest rate.
    constexpr double swellPeak = 0.012;
    constexpr double mostPerSecond = 4500.0;
    const auto rate = [](double t) { return t / swellPeak * std::exp(1.0 - t / swellPeak); };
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
    addGrain(0.0001, 0.7);
    addGrain(0.0004, 0.5);
    for (double t = 0.0; t < timeOf(n);) {
        t += -std::log(1.0 - noise.unit()) / mostPerSecond;
        const double r = rate(t);
        if (noise.unit() < r)
            addGrain(t, (0.3 + 0.7 * noise.unit()) * (0.4 + 0.6 * r));
    }
    // The gourd passes its brightest kilohertz: a gentle high-pass.
    return Biquad::highPass(3000, 0.5).run(s);
}

} // namespace tactavo
