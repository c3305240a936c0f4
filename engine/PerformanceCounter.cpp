/*
 * Supplies a default `now` that reads the steady clock in nanoseconds.
 */
#include "PerformanceCounter.h"

#include <chrono>

PerformanceCounter::PerformanceCounter()
    : now([] {
          return std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch()).count();
      })
{
}
