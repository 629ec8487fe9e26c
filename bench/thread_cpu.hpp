#pragma once
// The calling thread's CPU time, for benchmarks that report CPU rather than wall time.

#include <ctime>

namespace bench {

// This thread's CPU time in milliseconds.
inline double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace bench
