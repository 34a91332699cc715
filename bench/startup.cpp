// Start-up of Tessary, each program started as a process and the two
// sides alternating, in the processes' own CPU time (every thread, the
// dynamic loader's work included):
// - to the first painted main window (`tessary --check-window`: application
//   data folder, program databases, company file, preferences, the designer
//   main window shown without the dialogs of its first showing, up to its
//   first frame) against a bare QMainWindow program linked with the same
//   libraries, up to its first frame; x_bare_qmainwindow is the ratio
//   (target: at most 1.2 for the repeated runs). The programs open their
//   rarely used large libraries (OCR, barcode reading, camera, FreeImage,
//   SANE, shapelib, libcups, unixODBC, the keyring) on first use; the
//   anchors link them, as a program linking every library it uses starts;
// - to the end of the check run (`tessary --check`, shut-down included)
//   against a bare QApplication program linked with the same libraries.
// The first runs (a new application data folder, made on the way) are
// reported apart from the repeated ones.
#include "bench/benchAnchor.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double processSeconds = 0; // the whole process, to its end
    double frameSeconds = 0;   // up to the first painted frame, as printed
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
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return run;
    run.processSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    const std::string mark = "painted after ";
    if (const size_t at = printed.find(mark); at != std::string::npos)
        run.frameSeconds = std::strtod(printed.c_str() + at + mark.size(), nullptr);
    run.ok = true;
    return run;
}

enum class Until { FirstFrame, End };

void runStartup(benchmark::State& state, const std::vector<std::string>& arguments, const char* anchor,
                const char* anchorName, Until until, bool first)
{
    QTemporaryDir folder;
    int n = 0;
    const std::string kept = folder.filePath(QStringLiteral("kept")).toStdString();
    if (!first && !runProgram(QUILLORY_TESSARY, arguments, kept).ok) {
        state.SkipWithError("the check run failed");
        return;
    }
    auto seconds = [until](const Run& r) { return until == Until::FirstFrame ? r.frameSeconds : r.processSeconds; };
    double ours = 0, bare = 0, oursWhole = 0;
    bool failed = false;
    for (auto _ : state) {
        // A first run makes its own application data folder.
        const std::string appData =
            first ? folder.filePath(QStringLiteral("new%1").arg(++n)).toStdString() : kept;
        Run o, b;
        if (n % 2) {
            o = runProgram(QUILLORY_TESSARY, arguments, appData);
            b = runProgram(anchor, {}, appData);
        } else {
            b = runProgram(anchor, {}, appData);
            o = runProgram(QUILLORY_TESSARY, arguments, appData);
        }
        ++n;
        failed |= !o.ok || !b.ok || (until == Until::FirstFrame && (o.frameSeconds <= 0 || b.frameSeconds <= 0));
        ours += seconds(o);
        bare += seconds(b);
        oursWhole += o.processSeconds;
        state.SetIterationTime(std::max(seconds(o), 0.0));
    }
    if (failed)
        state.SkipWithError("a run failed");
    benchAnchor::setRatio(state, anchorName, ours, bare);
    if (until == Until::FirstFrame)
        state.counters["process_ms"] = oursWhole / static_cast<double>(state.iterations()) * 1000.0;
}

void BM_StartupToMainWindowFirst(benchmark::State& state)
{
    runStartup(state, {"--check-window"}, QUILLORY_BARE_MAIN_WINDOW, "bare_qmainwindow", Until::FirstFrame, true);
}
void BM_StartupToMainWindow(benchmark::State& state)
{
    runStartup(state, {"--check-window"}, QUILLORY_BARE_MAIN_WINDOW, "bare_qmainwindow", Until::FirstFrame, false);
}
void BM_StartupCheckFirst(benchmark::State& state)
{
    runStartup(state, {"--check"}, QUILLORY_BARE_APPLICATION, "bare_qapplication", Until::End, true);
}
void BM_StartupCheck(benchmark::State& state)
{
    runStartup(state, {"--check"}, QUILLORY_BARE_APPLICATION, "bare_qapplication", Until::End, false);
}

} // namespace

BENCHMARK(BM_StartupToMainWindowFirst)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToMainWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupCheckFirst)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupCheck)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
