#pragma once
// Helpers shared by the benchmarks: the time of an anchor (the same work
// done by a reference library on the same bytes) measured in the same run,
// the ratio of a benchmark's own time to it as an "x_<anchor>" counter, and
// the peak memory of an operation as counters. Both sides of a ratio are
// timed by the same clock: the process's CPU time where all the work runs
// on the calling thread, so a busy machine (other processes taking the
// cores) moves them alike; the wall clock where the work runs on other
// threads or in a server process, whose time the CPU clock would not see.
//
// The counters bench/run's summary reads:
//   x_<anchor>         our time over the anchor's (setRatio);
//   target_x_<anchor>  the ratio that benchmark holds to (setTarget): the
//                      summary prints each ratio with its target and marks
//                      the ones over it; a ratio without one is printed as
//                      having no target. Both are set after the timing,
//                      e.g. setRatio(state, "zint", ...) then
//                      setTarget(state, "zint", 1.3).
// A ratio named x_<anchor>_floor is to a floor that does less than the
// benchmark must (printed as a floor, never with a target); x_*_vs_1x is a
// growth case's figure against its smallest size (benchGrowth.h).
//   self_x_<anchor>    set (setSelfRelative) where the anchor is this
//                      program's own work without the part measured: the
//                      summary prints that ratio apart from the speed ratios.
// An anchor does the same work as its side, on the same inputs, with the
// same output: a benchmark checks the two outputs and stops with
// state.SkipWithError when they differ (sameOutput), which fails the run.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace benchAnchor {

inline double cpuNow()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double secondsSince(double start) { return cpuNow() - start; }

inline double wallNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

enum class Clock { Cpu, Wall };

inline double now(Clock clock) { return clock == Clock::Wall ? wallNow() : cpuNow(); }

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

// Our side and the anchor over the same distinct inputs, in batches: a
// batch of inputs run by one side, then the same batch by the other, the
// side that goes first swapped from batch to batch, so neither always finds
// the caches the other left. Each side's time is summed apart.
struct Interleaved {
    double ours = 0;
    double anchor = 0;
    size_t batches = 0;
    Clock clock = Clock::Cpu;

    // ours(i) and anchor(i) for i in [first, first + count).
    template <class Ours, class Anchor>
    void batch(size_t first, size_t count, Ours&& oursSide, Anchor&& anchorSide)
    {
        const auto run = [&](auto& side) {
            const double start = now(clock);
            for (size_t i = first; i < first + count; ++i)
                side(i);
            return now(clock) - start;
        };
        if (batches++ % 2 == 0) {
            ours += run(oursSide);
            anchor += run(anchorSide);
        } else {
            anchor += run(anchorSide);
            ours += run(oursSide);
        }
    }
};

inline void setRatio(benchmark::State& state, const std::string& anchor, double ours, double anchorSeconds);

// One iteration's two sides, ours first on even n and the anchor first on
// odd n; what ours returns.
template <class Ours, class Anchor>
auto inTurn(size_t n, Ours&& ours, Anchor&& anchor)
{
    if (n % 2 == 0) {
        auto result = ours();
        anchor();
        return result;
    }
    anchor();
    return ours();
}

// Both sides over `inputs` distinct inputs in batches of `batch` (a
// divisor of inputs): a repeated run takes one batch per iteration, cycling
// over the set; a first run (one iteration) goes once over all of them.
// The benchmark's time is ours (manual time); x_<anchor> is the ratio.
// Clock::Wall where either side's work runs on other threads or in a
// server.
template <class Ours, class Anchor>
void runInterleaved(benchmark::State& state, const std::string& anchorName, size_t inputs, size_t batch, bool first,
                    Ours&& ours, Anchor&& anchor, Clock clock = Clock::Cpu)
{
    Interleaved sides;
    sides.clock = clock;
    size_t next = 0, items = 0;
    for (auto _ : state) {
        const double before = sides.ours;
        if (first) {
            for (size_t b = 0; b < inputs; b += batch)
                sides.batch(b, batch, ours, anchor);
            items += inputs;
        } else {
            sides.batch(next, batch, ours, anchor);
            next = (next + batch) % inputs;
            items += batch;
        }
        state.SetIterationTime(sides.ours - before);
    }
    state.SetItemsProcessed(static_cast<int64_t>(items));
    setRatio(state, anchorName, sides.ours, sides.anchor);
}

// Both sides once per iteration, the side that goes first swapped from one
// iteration to the next: ours(i) and anchor(i), i the iteration's number,
// so each side can take the iteration's own input. The benchmark's time is
// ours (manual time: register with UseManualTime); x_<anchor> the ratio.
template <class Ours, class Anchor>
void runPaired(benchmark::State& state, const std::string& anchorName, Ours&& ours, Anchor&& anchor,
               Clock clock = Clock::Cpu)
{
    Interleaved sides;
    sides.clock = clock;
    size_t i = 0;
    for (auto _ : state) {
        const double before = sides.ours;
        sides.batch(i++, 1, ours, anchor);
        state.SetIterationTime(sides.ours - before);
    }
    setRatio(state, anchorName, sides.ours, sides.anchor);
}

// Registers run(state, first) as "<kind>First/<name>" (one iteration over
// inputs never seen before) and "<kind>/<name>" (repeated), both timed by
// runInterleaved.
template <class F>
void registerFirstAndRepeated(const std::string& kind, const std::string& name, F run)
{
    benchmark::RegisterBenchmark((kind + "First/" + name).c_str(), [run](benchmark::State& s) { run(s, true); })
        ->Iterations(1)
        ->UseManualTime();
    benchmark::RegisterBenchmark((kind + "/" + name).c_str(), [run](benchmark::State& s) { run(s, false); })
        ->UseManualTime();
}

inline void setRatio(benchmark::State& state, const std::string& anchor, double ours, double anchorSeconds)
{
    state.counters["x_" + anchor] = anchorSeconds > 0 ? ours / anchorSeconds : 0.0;
}

// The ratio to that anchor the benchmark holds to.
inline void setTarget(benchmark::State& state, const std::string& anchor, double target)
{
    state.counters["target_x_" + anchor] = target;
}

// x_<anchor>_median: the median of the rounds' own ratios, ours[i] to
// anchor[i] (the two sides of a round run back to back). On a loaded
// machine a side that shares its processor with other work for a round
// takes about twice as long: with a few rounds that moves the ratio of the
// sums (x_<anchor>) by much, the median hardly.
inline void setMedianRatio(benchmark::State& state, const std::string& anchor, const std::vector<double>& ours,
                           const std::vector<double>& anchorSeconds)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < ours.size() && i < anchorSeconds.size(); ++i)
        if (anchorSeconds[i] > 0)
            ratios.push_back(ours[i] / anchorSeconds[i]);
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    const size_t m = ratios.size();
    state.counters["x_" + anchor + "_median"] = m % 2 ? ratios[m / 2] : (ratios[m / 2 - 1] + ratios[m / 2]) / 2;
}

// Marks the ratio to that anchor as self-relative: the anchor is this
// program's own work without the part measured (a dialog without its
// controls, a job without its rule), so the ratio tells what the part adds,
// not how fast the work is against another program's. The summary prints
// such ratios apart from the speed ratios.
inline void setSelfRelative(benchmark::State& state, const std::string& anchor)
{
    state.counters["self_x_" + anchor] = 1;
}

// Stops the benchmark with an error unless the two sides gave the same
// output; what says what differed. The result is same.
inline bool sameOutput(benchmark::State& state, bool same, const char* what)
{
    if (!same && !state.error_occurred())
        state.SkipWithError(what);
    return same;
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

// The console report, counting the runs that ended with an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
                ++errors;
        ConsoleReporter::ReportRuns(runs);
    }
    int errors = 0;
};

// Runs the benchmarks the command line names; 1 when any of them ended
// with an error (a failed job, a wrong result, a server that did not
// start), so a script that runs them sees the failure.
inline int runSpecified(int* argc, char** argv)
{
    benchmark::Initialize(argc, argv);
    ErrorCountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors)
        std::fprintf(stderr, "%d benchmark run(s) ended with an error\n", reporter.errors);
    return reporter.errors ? 1 : 0;
}

} // namespace benchAnchor
