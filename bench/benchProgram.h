#pragma once
// Runs the benchmarks inside the Tessary program started headless, as its
// check run starts it; the photos the database benchmarks store.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace benchProgram {

// A JPEG photo of the given size whose pattern differs for every index.
inline QByteArray photo(int index, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x + index * 37) & 0xFF, (y * 2 + index * 11) & 0xFF, ((x ^ y) + index * 5) & 0xFF);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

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
