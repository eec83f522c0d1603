#pragma once
// What a piece of work cost the process: its CPU time (the machine's other work left out) and how
// far the process's peak resident size grew. The readers' bound on any input within their limits
// is 2 s and 300 MB (BoundCpuMs, BoundPeakGrowthKb). The process's peak is set back to what it
// holds now before the work begins, so the peak measured is the work's own, whatever the process
// (earlier inputs of a replay, earlier cases of a test) reached before.

#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vz::support {

inline constexpr long BoundCpuMs = 2000;
inline constexpr long BoundPeakGrowthKb = 300 * 1024;

struct WorkCost {
    long cpuMs;
    long peakGrowthKb;
};

// Sets the process's peak resident size back to its present size (Linux: "5" into clear_refs).
inline void resetPeak()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t put = ::write(fd, "5", 1);
    ::close(fd);
}

// The process's peak resident size in KB as the memory map keeps it (VmHWM), which the reset sets
// back; getrusage's figure keeps the peak of every thread that has ended, and is not set back.
inline long peakKb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

template <class F>
WorkCost costOf(F&& f)
{
    resetPeak();
    const long peakBefore = peakKb();
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    f();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    const auto ms = [](const rusage& r) {
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000L + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000L;
    };
    return {ms(after) - ms(before), peakKb() - peakBefore};
}

} // namespace vz::support
