/*
 * Supplies a default `now` in steady-clock nanoseconds, the unit the default frequency counts in.
 */
#include "engine/TapClock.h"

#include <chrono>

namespace tactavo {

TapClock::TapClock()
    : now([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      })
{
}

} // namespace tactavo
