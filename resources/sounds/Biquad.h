#pragma once

#include "Signal.h"

namespace tactavo {

// Second-order filter from the usual cookbook formulas, direct form I.
class Biquad {
public:
    static Biquad bandPass(double freq, double q);
    static Biquad highPass(double freq, double q);
    static Biquad lowPass(double freq, double q);

    Signal run(const Signal& in) const;

private:
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
};

} // namespace tactavo
