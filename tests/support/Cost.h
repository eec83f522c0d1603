#pragma once
// What a piece of work cost the process: its CPU time (the machine's other work left out) and how
// far the process's peak resident size grew. The readers' bound on any input within their limits
// is 2 s and 300 MB (BoundCpuMs, BoundPeakGrowthKb); each test case runs as a process of its own,
// so the peak is the work's.

#include <sys/resource.h>

namespace vz::support {

inline constexpr long BoundCpuMs = 2000;
inline constexpr long BoundPeakGrowthKb = 300 * 1024;

struct WorkCost {
    long cpuMs;
    long peakGrowthKb;
};

template <class F>
WorkCost costOf(F&& f)
{
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    f();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const auto ms = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000L + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000L;
    };
    return {ms(after) - ms(before), after.ru_maxrss - before.ru_maxrss};
}

} // namespace vz::support
