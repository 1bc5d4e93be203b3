#pragma once
// The processor time the calling thread has used, for budgets of work done: a busy machine that
// keeps the thread waiting for a processor does not count against the code under test.
#include <ctime>

namespace hn::testing {

inline double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace hn::testing
