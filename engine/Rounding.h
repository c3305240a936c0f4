#pragma once

#include <cstdint>

namespace tactavo {

// Rounds to the nearest integer, an exact half going to the even neighbour, for the
// exact quotient num / den (den > 0). Every real-to-integer conversion of the engine
// uses this rule.
constexpr int64_t divRoundHalfEven(int64_t num, int64_t den)
{
    const bool negative = num < 0;
    const int64_t n = negative ? -num : num;
    int64_t q = n / den;
    const int64_t twiceRest = 2 * (n % den);
    if (twiceRest > den || (twiceRest == den && (q % 2) != 0))
        ++q;
    return negative ? -q : q;
}

} // namespace tactavo
