#include "HitShaper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tactavo {
namespace {

struct HitExtent {
    std::size_t lastLoud = 0; // last sample at or above 1 % of the peak
    double peak = 0.0;
};

HitExtent extentOf(const Signal& y)
{
    HitExtent h;
    for (double v : y)
        h.peak = std::max(h.peak, std::abs(v));
    for (std::size_t i = 0; i < y.size(); ++i)
        if (std::abs(y[i]) >= 0.01 * h.peak)
            h.lastLoud = i;
    return h;
}

// The raw signal under a master decay exp(-t / tau), with a 0.25 ms rise so that noise
// does not start on a step.
Signal applyDecay(const Signal& raw, double tau)
{
    const double rise = 0.00025 * Rate;
    const double step = std::exp(-1.0 / (tau * Rate));
    Signal y(raw.size());
    double envelope = 1.0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const double x = static_cast<double>(i);
        const double attack = x < rise ? 0.5 - 0.5 * std::cos(std::numbers::pi * x / rise) : 1.0;
        y[i] = raw[i] * envelope * attack;
        envelope *= step;
    }
    return y;
}

} // namespace

std::vector<int16_t> shapeHit(const Signal& raw, double hitSeconds, double peak)
{
    const auto target = static_cast<std::size_t>(std::lround(hitSeconds * Rate));
    double lo = hitSeconds / 50.0, hi = hitSeconds * 1000.0;
    if (extentOf(applyDecay(raw, hi)).lastLoud < target)
        throw std::runtime_error("a raw hit dies before its length");
    for (int i = 0; i < 60; ++i) {
        const double mid = std::sqrt(lo * hi);
        if (extentOf(applyDecay(raw, mid)).lastLoud < target)
            lo = mid;
        else
            hi = mid;
    }
    // Noise can make the length jump at one decay; take the side that ends nearer the target.
    const Signal shorter = applyDecay(raw, lo), longer = applyDecay(raw, hi);
    const std::size_t shorterEnd = extentOf(shorter).lastLoud, longerEnd = extentOf(longer).lastLoud;
    const Signal& y = target - shorterEnd < longerEnd - target ? shorter : longer;
    const HitExtent h = extentOf(y);
    const double fade = 0.003 * Rate;
    std::vector<int16_t> out(y.size(), 0);
    for (std::size_t i = 0; i < y.size(); ++i) {
        double gain = peak / h.peak;
        if (i > h.lastLoud) {
            const double k = static_cast<double>(i - h.lastLoud) / fade;
            gain = k >= 1.0 ? 0.0 : gain * (0.5 + 0.5 * std::cos(std::numbers::pi * k));
        }
        out[i] = static_cast<int16_t>(std::clamp(std::nearbyint(y[i] * gain), -32768.0, 32767.0));
    }
    return out;
}

} // namespace tactavo
