#pragma once

#include <cstdint>
#include <functional>

namespace tactavo {

// A monotonic clock with sub-millisecond resolution for timing taps. Tests replace
// `now` to tap at exact moments.
struct TapClock {
    TapClock();

    int64_t frequency = 1'000'000'000; // ticks per second
    std::function<int64_t()> now;      // ticks since an arbitrary origin
};

} // namespace tactavo
