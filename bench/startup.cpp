// Start-up of Tessary to the end of its check run (`tessary --check`:
// application data folder, program databases, company file, preferences,
// shut-down) against a bare QApplication program linked with the same
// libraries, each started as a process, the two alternating. Times are the
// processes' own CPU time (user and system). The first runs (a new
// application data folder, made on the way) are reported apart from the
// repeated ones; x_bare_qapplication is the ratio (target: at most 1.2 for
// the repeated runs).
#include "bench/benchAnchor.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// The CPU seconds of one run of the program, or a negative number when it
// did not end well.
double runSeconds(const char* program, const std::vector<std::string>& arguments, const std::string& appData)
{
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
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

void runStartup(benchmark::State& state, bool first)
{
    QTemporaryDir folder;
    int n = 0;
    const std::string kept = folder.filePath(QStringLiteral("kept")).toStdString();
    if (!first && runSeconds(QUILLORY_TESSARY, {"--check"}, kept) < 0) {
        state.SkipWithError("the check run failed");
        return;
    }
    double ours = 0, bare = 0;
    bool failed = false;
    for (auto _ : state) {
        // A first run makes its own application data folder.
        const std::string appData =
            first ? folder.filePath(QStringLiteral("new%1").arg(++n)).toStdString() : kept;
        double o = 0, b = 0;
        if (n % 2) {
            o = runSeconds(QUILLORY_TESSARY, {"--check"}, appData);
            b = runSeconds(QUILLORY_BARE_APPLICATION, {}, appData);
        } else {
            b = runSeconds(QUILLORY_BARE_APPLICATION, {}, appData);
            o = runSeconds(QUILLORY_TESSARY, {"--check"}, appData);
        }
        ++n;
        failed |= o < 0 || b < 0;
        ours += o;
        bare += b;
        state.SetIterationTime(std::max(o, 0.0));
    }
    if (failed)
        state.SkipWithError("a run failed");
    benchAnchor::setRatio(state, "bare_qapplication", ours, bare);
}

void BM_StartupCheckFirst(benchmark::State& state) { runStartup(state, true); }
void BM_StartupCheck(benchmark::State& state) { runStartup(state, false); }

} // namespace

BENCHMARK(BM_StartupCheckFirst)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupCheck)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
