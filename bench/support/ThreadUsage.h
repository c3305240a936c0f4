#pragma once

#include <cstdint>
#include <vector>

// What the threads of this process have used so far, all but the measuring ones:
// processor time and the times they were woken.
struct ThreadUsage {
    double cpuSeconds = 0;
    int64_t wakeups = 0;

    static ThreadUsage now(const std::vector<int>& excluded);
    // The threads the process has now.
    static std::vector<int> threads();
};
