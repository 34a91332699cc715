// Start-up of Tessary and Halvern, each program started as a process
// against anchors of its own, the two sides alternating run by run:
// - to the first painted main window (`<program> --check-window`:
//   application data folder, program databases, company file, preferences,
//   the main window shown without the dialogs of its first showing, up to
//   its first frame) against a bare QMainWindow of the same size, up to its
//   first frame; x_bare_qmainwindow_wall is the ratio of the time the user
//   waits (target: at most 1.2 for the repeated runs), x_bare_qmainwindow
//   the ratio of CPU time. The programs fill Qt's font database on a thread
//   of their own while they open their databases (modFontDatabaseWarmUp),
//   so their wall time is below their CPU time; the anchor fills it on its
//   main thread when its window first needs a font, as a plain Qt program
//   does;
// - to the end of the check run (`<program> --check`, shut-down included)
//   against a bare QApplication program that ends at once
//   (x_bare_qapplication).
// The anchors are fair: each links exactly the shared libraries its program
// links (the build reads the program's NEEDED list, links the anchor with
// it and fails when the anchor's list differs), so both sides pay the same
// dynamic loading; what a program opens only on first use (loadable
// modules) neither side loads. What the ratio shows is then the programs'
// own work before the first frame.
// Each side is timed twice: in the process's CPU time (every thread, the
// dynamic loader's work included; the benchmark's time and x_<anchor>) and
// in wall time from the spawn (wall_ms, anchor_wall_ms, x_<anchor>_wall),
// which also holds waiting on the disk and on other threads. The first runs
// (a new application data folder, its databases made on the way) are
// reported apart from the repeated ones. x_bare_qmainwindow_wall_median is
// the median of the rounds' own wall-clock ratios (each round runs both
// sides back to back): a burst of the machine's other work that slows one
// round moves the mean of the rounds but hardly their median.
#include "bench/benchAnchor.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

double monotonicNow()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Run {
    bool ok = false;
    double processSeconds = 0; // CPU time of the whole process, to its end
    double processWall = 0;    // wall time from the spawn to its end
    double frameSeconds = 0;   // CPU time up to the first painted frame, as printed
    double frameWall = 0;      // wall time from the spawn to the first painted frame
    std::string windowSize;    // "<width>x<height>" of the painted window, as printed
};

// One run of the program in the application data folder.
Run runProgram(const char* program, const std::vector<std::string>& arguments, const std::string& appData)
{
    Run run;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QUILLORY_APPDATA=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QUILLORY_APPDATA=" + appData);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp, argv;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name(program);
    argv.push_back(name.data());
    std::vector<std::string> args = arguments;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const double spawnedAt = monotonicNow();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string printed;
    char buffer[512];
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (spawned != 0)
        return run;
    int status = 0;
    rusage usage{};
    const pid_t ended = wait4(pid, &status, 0, &usage);
    run.processWall = monotonicNow() - spawnedAt;
    if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    run.processSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    // "main window <w>x<h> painted after <cpu> s of CPU time, monotonic clock <t> s"
    if (const size_t at = printed.find("main window "); at != std::string::npos) {
        int width = 0, height = 0;
        double cpu = 0, clock = 0;
        if (std::sscanf(printed.c_str() + at, "main window %dx%d painted after %lf s of CPU time, monotonic clock %lf",
                        &width, &height, &cpu, &clock) == 4) {
            run.windowSize = std::to_string(width) + "x" + std::to_string(height);
            run.frameSeconds = cpu;
            run.frameWall = clock - spawnedAt;
        }
    }
    run.ok = true;
    return run;
}

struct Program {
    const char* name;
    const char* file;
    const char* bareApplication;
    const char* bareMainWindow;
};

const Program programs[] = {
    {"tessary", QUILLORY_TESSARY, QUILLORY_BARE_APPLICATION_TESSARY, QUILLORY_BARE_MAIN_WINDOW_TESSARY},
    {"halvern", QUILLORY_HALVERN, QUILLORY_BARE_APPLICATION_HALVERN, QUILLORY_BARE_MAIN_WINDOW_HALVERN},
};

enum class Until { FirstFrame, End };

void runStartup(benchmark::State& state, const Program& program, Until until, bool first)
{
    const bool toFrame = until == Until::FirstFrame;
    const std::vector<std::string> arguments{toFrame ? "--check-window" : "--check"};
    const char* anchor = toFrame ? program.bareMainWindow : program.bareApplication;
    const std::string anchorName = toFrame ? "bare_qmainwindow" : "bare_qapplication";
    QTemporaryDir folder;
    // A run ahead, in a folder of its own: the folder the repeated runs
    // reuse, and the size of the program's main window for the anchor's.
    const std::string kept = folder.filePath(QStringLiteral("kept")).toStdString();
    const Run ahead = runProgram(program.file, arguments, kept);
    if (!ahead.ok || (toFrame && ahead.windowSize.empty())) {
        state.SkipWithError("the check run failed");
        return;
    }
    std::vector<std::string> anchorArguments;
    if (toFrame)
        anchorArguments.push_back(ahead.windowSize);
    const auto cpu = [toFrame](const Run& r) { return toFrame ? r.frameSeconds : r.processSeconds; };
    const auto wall = [toFrame](const Run& r) { return toFrame ? r.frameWall : r.processWall; };
    double ours = 0, bare = 0, oursWall = 0, bareWall = 0, oursWhole = 0;
    std::vector<double> roundRatios;
    bool failed = false;
    int n = 0;
    for (auto _ : state) {
        // A first run makes its own application data folder.
        const std::string appData = first ? folder.filePath(QStringLiteral("new%1").arg(n)).toStdString() : kept;
        Run o, b;
        if (n % 2) {
            o = runProgram(program.file, arguments, appData);
            b = runProgram(anchor, anchorArguments, appData);
        } else {
            b = runProgram(anchor, anchorArguments, appData);
            o = runProgram(program.file, arguments, appData);
        }
        ++n;
        failed |= !o.ok || !b.ok || (toFrame && (o.frameSeconds <= 0 || b.frameSeconds <= 0));
        ours += cpu(o);
        bare += cpu(b);
        oursWall += wall(o);
        bareWall += wall(b);
        oursWhole += o.processSeconds;
        if (wall(b) > 0)
            roundRatios.push_back(wall(o) / wall(b));
        state.SetIterationTime(std::max(cpu(o), 0.0));
    }
    if (failed) {
        state.SkipWithError("a run failed");
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    benchAnchor::setRatio(state, anchorName, ours, bare);
    benchAnchor::setRatio(state, anchorName + "_wall", oursWall, bareWall);
    if (!roundRatios.empty()) {
        std::sort(roundRatios.begin(), roundRatios.end());
        const size_t m = roundRatios.size();
        state.counters["x_" + anchorName + "_wall_median"] =
            m % 2 ? roundRatios[m / 2] : (roundRatios[m / 2 - 1] + roundRatios[m / 2]) / 2;
    }
    // The wait for the first frame: within 1.2x of the bare window on a
    // repeated start, within 2x on a first start.
    if (toFrame) {
        const double target = first ? 2.0 : 1.2;
        benchAnchor::setTarget(state, anchorName + "_wall", target);
        benchAnchor::setTarget(state, anchorName + "_wall_median", target);
    }
    state.counters["anchor_ms"] = bare / runs * 1000.0;
    state.counters["wall_ms"] = oursWall / runs * 1000.0;
    state.counters["anchor_wall_ms"] = bareWall / runs * 1000.0;
    if (toFrame)
        state.counters["process_ms"] = oursWhole / runs * 1000.0;
}

// "StartupToMainWindowFirst/<program>", "StartupToMainWindow/<program>",
// "StartupCheckFirst/<program>", "StartupCheck/<program>".
const bool registered = [] {
    struct Kind {
        const char* name;
        Until until;
        bool first;
        int runs;
    };
    const Kind kinds[] = {{"StartupToMainWindowFirst", Until::FirstFrame, true, 6},
                          {"StartupToMainWindow", Until::FirstFrame, false, 20},
                          {"StartupCheckFirst", Until::End, true, 6},
                          {"StartupCheck", Until::End, false, 20}};
    for (const Kind& kind : kinds)
        for (const Program& program : programs)
            benchmark::RegisterBenchmark((std::string(kind.name) + "/" + program.name).c_str(),
                                         [&program, kind](benchmark::State& s) {
                                             runStartup(s, program, kind.until, kind.first);
                                         })
                ->Iterations(kind.runs)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
