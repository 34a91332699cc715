#pragma once
// Growth benchmarks: the same job over 1x, 4x and 16x of its input, each
// size run in a fresh child process of the benchmark program, so that no
// size finds the heap, the caches or the open connections another size
// left. The child times the job by the wall clock (the job's threads and
// its database work count) and measures the peak memory the job adds: the
// kernel's peak mark (VmHWM) is reset just before the job and read just
// after it, over the resident memory before it (benchAnchor::peakBytes);
// the child's whole peak (start-up included) is reported beside. Both are
// read from the child's own /proc/self/status: getrusage's ru_maxrss of a
// child keeps the peak of the parent it was forked from.
//
// Each size reports ms_per_<item> and x_per_item_vs_1x (its time per item
// over the 1x run's: 1 means linear time), peak_MB and x_peak_vs_1x (its
// added peak over the 1x run's: 1 means memory that does not grow with
// the input), and process_peak_MB. The inputs are made by the parent once
// per size (a file whose path the child is handed) and are distinct from
// size to size, as real jobs have them. A job that fails, or a child that
// ends without its result, ends the benchmark with an error.
#include "bench/benchAnchor.h"

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace benchGrowth {

// The case, the size and the input the child runs, tab separated.
constexpr const char* kChildVariable = "QUILLORY_BENCH_GROWTH_CHILD";

struct Case {
    // Made in the parent, once per size: the path of the input.
    std::function<QString(int64_t size)> prepare;
    // Run in the child on that input; false when the job failed.
    std::function<bool(const QString& input, int64_t size)> run;
    // Checks, after the job and outside its time and memory, what it made;
    // false when it is not what the job was to make. None: nothing to check.
    std::function<bool(const QString& input, int64_t size)> check;
};

inline std::map<std::string, Case>& cases()
{
    static std::map<std::string, Case> all;
    return all;
}

struct Reference {
    double perItem = 0;
    double peak = 0;
};

inline std::map<std::string, Reference>& references()
{
    static std::map<std::string, Reference> all;
    return all;
}

inline double wallNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The child's side: when this process was started by a growth benchmark,
// runs its one case and prints "growth-result <ok> <seconds> <peak bytes>
// <process peak KB>"; the exit code to end with. nullopt in the parent.
inline std::optional<int> runChild()
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        return std::nullopt;
    const QStringList parts = qEnvironmentVariable(kChildVariable).split(QLatin1Char('\t'));
    if (parts.size() != 3)
        return 2;
    const auto found = cases().find(parts[0].toStdString());
    if (found == cases().end())
        return 2;
    bool ok = false;
    double seconds = 0;
    // The peak of the start-up, before the job's mark is reset.
    const long started = benchAnchor::statusKb("VmHWM");
    const double peak = benchAnchor::peakBytes([&] {
        const double start = wallNow();
        ok = found->second.run(parts[2], parts[1].toLongLong());
        seconds = wallNow() - start;
    });
    const long process = std::max(started, benchAnchor::statusKb("VmHWM"));
    if (ok && found->second.check)
        ok = found->second.check(parts[2], parts[1].toLongLong());
    std::printf("growth-result %d %.6f %.0f %ld\n", ok ? 1 : 0, seconds, peak, process);
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// Registers "Growth/<name>/<size>" for the sizes base, 4 base and 16 base,
// in that order (the 1x run is the reference of the others); `item` names
// what the size counts ("card", "row", "line").
inline void add(const std::string& name, int64_t base, const std::string& item, Case c)
{
    cases()[name] = std::move(c);
    benchmark::RegisterBenchmark(("Growth/" + name).c_str(), [name, base, item](benchmark::State& state) {
        const int64_t size = state.range(0);
        const Case& job = cases().at(name);
        const QString input = job.prepare(size);
        if (input.isEmpty()) {
            state.SkipWithError("the input was not made");
            return;
        }
        double seconds = 0, peak = 0, processKb = 0;
        bool ok = false;
        for (auto _ : state) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChildVariable),
                       QStringLiteral("%1\t%2\t%3").arg(QString::fromStdString(name)).arg(size).arg(input));
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), {});
            // The child's complete result, however long the job takes.
            child.waitForFinished(-1);
            const QByteArray out = child.readAllStandardOutput();
            const qsizetype at = out.lastIndexOf("growth-result ");
            if (at < 0)
                break;
            const QList<QByteArray> fields = out.mid(at).trimmed().split(' ');
            if (fields.size() < 5)
                break;
            ok = fields[1] == "1" && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
            seconds = fields[2].toDouble();
            peak = fields[3].toDouble();
            processKb = fields[4].toDouble();
            state.SetIterationTime(seconds);
        }
        if (!ok) {
            state.SkipWithError("the job failed or the child gave no result");
            return;
        }
        const double perItem = seconds / static_cast<double>(size);
        Reference& reference = references()[name];
        if (size == base)
            reference = {perItem, peak};
        state.counters["ms_per_" + item] = perItem * 1000.0;
        state.counters["x_per_item_vs_1x"] = reference.perItem > 0 ? perItem / reference.perItem : 0.0;
        state.counters["peak_MB"] = peak / 1048576.0;
        state.counters["x_peak_vs_1x"] = reference.peak > 0 ? peak / reference.peak : 0.0;
        state.counters["process_peak_MB"] = processKb / 1024.0;
        state.SetItemsProcessed(size);
        std::printf("%s %lld %ss (%lldx): %.4f ms a %s (%.2f x the 1x run's), peak %.1f MB added (%.2f x the 1x "
                    "run's), process peak %.0f MB\n",
                    name.c_str(), static_cast<long long>(size), item.c_str(), static_cast<long long>(size / base),
                    perItem * 1000.0, item.c_str(), reference.perItem > 0 ? perItem / reference.perItem : 0.0,
                    peak / 1048576.0, reference.peak > 0 ? peak / reference.peak : 0.0, processKb / 1024.0);
    })
        ->Arg(base)
        ->Arg(base * 4)
        ->Arg(base * 16)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace benchGrowth
