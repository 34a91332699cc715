#pragma once
// Runs the benchmarks inside the Tessary program started headless, as its
// check run starts it.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace benchProgram {

inline int runInProgram(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir appData;
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QApplication app(argc, argv);
    modAppRoot::assemble(modMainCommon::mainWindow);
    modAppRoot::useHeadlessChoices();
    modMainTessarySuite::registerProgram();
    modMainCommon::ShellServices services;
    services.showLoginDialog = [] { return false; };
    services.showSplashScreen = [] {};
    modMainCommon::setShellServices(std::move(services));
    if (!modMainCommon::startup()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    modMainCommon::shutdown(QString());
    return 0;
}

} // namespace benchProgram
