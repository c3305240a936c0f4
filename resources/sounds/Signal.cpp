/*
 * Builds raw sounds as sample buffers. On the tonal side, modesAt turns ratios to a fundamental
 * into modes, ringModes sums them as decaying sines, and struck smooths a signal with a contact
 * pulse. On the noise side, white noise is filtered and then decays; equal seeds repeat it
 * exactly.
 */
#include "Signal.h"

#include "Biquad.h"
#include "Noise.h"

#include <cmath>

namespace tactavo {

double fromDb(double db)
{
    return std::pow(10.0, db / 20.0);
}

Signal whiteNoise(std::size_t n, uint64_t seed)
{
    Noise noise(seed);
    Signal s(n);
    for (double& v : s)
        v = noise.next();
    return s;
}

void addInto(Signal& to, const Signal& from, double gain)
{
    for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
        to[i] += gain * from[i];
}

Signal ringModes(std::size_t n, const std::vector<BodyMode>& modes)
{
    Signal s(n, 0.0);
    for (const BodyMode& m : modes) {
        if (m.freq > 20000.0)
            continue; // unheard, and it would fold back below the Nyquist frequency
        const double gain = fromDb(m.level);
        // A higher q rings longer: 1000 Hz at q 50 gives about 63 per second, a fall to 1/e in
        // some 16 ms.
        const double rate = std::numbers::pi * m.freq / m.q;
        double phase = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = timeOf(i);
            s[i] += gain * std::sin(phase) * std::exp(-rate * t);
            // Summing the phase step by step lets the frequency glide without jumps in the wave.
            phase += TwoPi * m.freq * (1.0 + m.glide * std::exp(-t / m.glideTime)) / Rate;
        }
    }
    return s;
}

Signal struck(const Signal& modes, double contactSeconds)
{
    // The extra sample keeps the pulse from being empty: a contact of 0 gives one sample of weight
    // 1, which leaves the modes unchanged.
    const auto length = static_cast<std::size_t>(contactSeconds * Rate) + 1;
    Signal pulse(length);
    double sum = 0.0;
    for (std::size_t k = 0; k < length; ++k)
        sum += pulse[k] = std::sin(std::numbers::pi * (static_cast<double>(k) + 0.5) / static_cast<double>(length));
    Signal out(modes.size(), 0.0);
    for (std::size_t i = 0; i < modes.size(); ++i)
        for (std::size_t k = 0; k < length && k <= i; ++k)
            out[i] += pulse[k] / sum * modes[i - k];
    return out;
}

std::vector<BodyMode> modesAt(double fundamental, const std::vector<Ratio>& ratios, double q)
{
    std::vector<BodyMode> modes;
    for (const Ratio& r : ratios)
        modes.push_back({fundamental * r.ratio, r.level, q});
    return modes;
}

Signal noiseBurst(std::size_t n, uint64_t seed, const Biquad& filter, double decay)
{
    Signal s = filter.run(whiteNoise(n, seed));
    for (std::size_t i = 0; i < n; ++i)
        s[i] *= std::exp(-timeOf(i) / decay);
    return s;
}

} // namespace tactavo
