#pragma once

#include <cstdint>

namespace tactavo {

// xorshift64*: a small generator whose sequence is the same on every machine, so that
// every build synthesises the same bytes.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}

    double next() // uniform in [-1, 1)
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        const uint64_t r = state_ * 0x2545F4914F6CDD1DULL;
        return static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0;
    }

    double unit() { return 0.5 * (next() + 1.0); } // uniform in [0, 1)

private:
    uint64_t state_;
};

} // namespace tactavo
