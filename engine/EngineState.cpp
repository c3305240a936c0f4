/*
 * Holds the process's single state object and the integer rounding behind a beat's byte count.
 */
#include "EngineState.h"

EngineState& engineState()
{
    static EngineState state;
    return state;
}

int64_t divRoundHalfEven(int64_t num, int64_t den)
{
    const bool negative = num < 0;
    const int64_t n = negative ? -num : num;
    int64_t q = n / den;
    const int64_t twiceRest = 2 * (n % den);
    // 5 / 2 leaves an exact half and q = 2 is even, so it stays 2; 7 / 2 goes from 3 to 4.
    if (twiceRest > den || (twiceRest == den && (q % 2) != 0))
        ++q;
    return negative ? -q : q;
}

int32_t beatBytesForTempo(int32_t tempo)
{
    return static_cast<int32_t>(divRoundHalfEven(int64_t{120} * 44100, tempo));
}
