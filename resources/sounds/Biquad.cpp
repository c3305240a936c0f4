/*
 * Designs second-order band-pass, high-pass and low-pass filters and runs signals through them.
 * Each kind takes its pole terms from frequency and q and divides its coefficients by a0, so run
 * needs no output scaling.
 */
#include "Biquad.h"

#include <cmath>

namespace tactavo {
namespace {

struct Poles {
    double cosW, alpha, a0;
};

Poles polesOf(double freq, double q)
{
    const double w = TwoPi * freq / Rate;
    const double alpha = std::sin(w) / (2.0 * q);
    return {std::cos(w), alpha, 1.0 + alpha};
}

} // namespace

Biquad Biquad::bandPass(double freq, double q)
{
    const Poles p = polesOf(freq, q);
    Biquad f;
    // b1_ stays 0 and b2_ mirrors b0_, so a constant input is cancelled.
    f.b0_ = p.alpha / p.a0;
    f.b2_ = -f.b0_;
    f.a1_ = -2.0 * p.cosW / p.a0;
    f.a2_ = (1.0 - p.alpha) / p.a0;
    return f;
}

Biquad Biquad::highPass(double freq, double q)
{
    const Poles p = polesOf(freq, q);
    Biquad f;
    f.b0_ = (1.0 + p.cosW) / 2.0 / p.a0;
    f.b1_ = -(1.0 + p.cosW) / p.a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * p.cosW / p.a0;
    f.a2_ = (1.0 - p.alpha) / p.a0;
    return f;
}

Biquad Biquad::lowPass(double freq, double q)
{
    const Poles p = polesOf(freq, q);
    Biquad f;
    f.b0_ = (1.0 - p.cosW) / 2.0 / p.a0;
    f.b1_ = (1.0 - p.cosW) / p.a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * p.cosW / p.a0;
    f.a2_ = (1.0 - p.alpha) / p.a0;
    return f;
}

Signal Biquad::run(const Signal& in) const
{
    Signal out(in.size());
    // The history is local and starts from silence, so one filter can process several signals
    // independently.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double y = b0_ * in[i] + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
        // The older values must move first, or both would hold the newest sample.
        x2 = x1;
        x1 = in[i];
        y2 = y1;
        y1 = y;
        out[i] = y;
    }
    return out;
}

} // namespace tactavo
