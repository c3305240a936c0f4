#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// How loud a hit is to a listener, for the measuring tool and the bank's tests alike; in a
// header of its own, so that both take it without linking anything of the generator's.

namespace tactavo {

// ITU-R BS.1770 K-weighting: a high shelf for the head, then the RLB high-pass, both
// derived for the samples' own rate from their analogue prototypes.
inline std::vector<double> kWeighted(const std::vector<double>& x, double rate)
{
    struct Stage {
        double b0, b1, b2, a1, a2;
    };
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double q1 = 0.7071752369554196, vh = std::pow(10.0, 3.999843853973347 / 20),
                 vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q1 + k * k;
    const Stage shelf{(vh + vb * k / q1 + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q1 + k * k) / a0,
                      2 * (k * k - 1) / a0, (1 - k / q1 + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double q2 = 0.5003270373238773;
    a0 = 1 + k / q2 + k * k;
    const Stage highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q2 + k * k) / a0};
    std::vector<double> y = x;
    for (const Stage& s : {shelf, highPass}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : y) {
            const double out = s.b0 * v + s.b1 * x1 + s.b2 * x2 - s.a1 * y1 - s.a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = out;
            v = out;
        }
    }
    return y;
}

// The loudest 400 ms window (momentary loudness) of samples at full scale 1, in LUFS; a
// hit shorter than the window counts with the silence after it, as a listener hears a
// beat among silence.
inline double momentaryLoudness(const std::vector<double>& samples, double rate)
{
    std::vector<double> y = kWeighted(samples, rate);
    const auto window = static_cast<std::size_t>(0.4 * rate), hop = static_cast<std::size_t>(0.01 * rate);
    y.resize(std::max(y.size(), window), 0.0);
    double best = 0;
    for (std::size_t from = 0; from + window <= y.size(); from += hop) {
        double sum = 0;
        for (std::size_t i = from; i < from + window; ++i)
            sum += y[i] * y[i];
        best = std::max(best, sum / static_cast<double>(window));
    }
    return -0.691 + 10 * std::log10(best);
}

} // namespace tactavo
