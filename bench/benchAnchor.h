#pragma once
// Helpers shared by the benchmarks: the time of an anchor (the same work
// done by a reference library on the same bytes) measured in the same run,
// the ratio of a benchmark's own time to it as an "x_<anchor>" counter, and
// the peak memory of an operation as counters. Both sides of a ratio are
// timed in the process's CPU time, so a busy machine (other processes
// taking the cores) moves them alike.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace benchAnchor {

inline double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double secondsSince(double start) { return cpuNow() - start; }

// The mean time of f, in seconds, after one run to warm up: f is run for
// at least a fifth of a second and at least `runs` times, the way the
// benchmark's own loop is timed, so both sides of a ratio are means.
template <class F>
double meanSeconds(F&& f, int runs = 3)
{
    f();
    const double start = cpuNow();
    int n = 0;
    do {
        f();
        ++n;
    } while (n < runs || secondsSince(start) < 0.2);
    return secondsSince(start) / n;
}

// Times the benchmark loop so the ratio uses the same clock as the anchor.
class LoopTimer {
public:
    LoopTimer() : m_start(cpuNow()) {}
    double perIteration(const benchmark::State& state) const
    {
        return state.iterations() ? secondsSince(m_start) / static_cast<double>(state.iterations()) : 0.0;
    }

private:
    double m_start;
};

inline void setRatio(benchmark::State& state, const std::string& anchor, double ours, double anchorSeconds)
{
    state.counters["x_" + anchor] = anchorSeconds > 0 ? ours / anchorSeconds : 0.0;
}

// Kilobytes of a field of /proc/self/status ("VmRSS", "VmHWM").
inline long statusKb(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// The peak resident memory an operation adds, in bytes: the kernel's peak
// mark is reset before it runs. Large blocks are kept out of the heap's
// free lists (a fixed mmap threshold), so what one run frees goes back to
// the system and does not hide the next run's peak.
template <class F>
double peakBytes(F&& f)
{
    static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    (void)fixedThreshold;
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    f();
    const long peak = statusKb("VmHWM");
    return static_cast<double>(std::max(0L, peak - before)) * 1024.0;
}

inline void setPeak(benchmark::State& state, double peak, double textBytes)
{
    state.counters["peak_MB"] = peak / 1048576.0;
    if (textBytes > 0)
        state.counters["peak_per_text"] = peak / textBytes;
}

} // namespace benchAnchor
