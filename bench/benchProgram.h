#pragma once
// Runs the benchmarks inside the Tessary program started headless, as its
// check run starts it, or over the assembled layers alone; the photos the
// database benchmarks store and the CR80 card they print.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "app/modProgramMain.h"
#include "bench/benchGrowth.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace benchProgram {

// A JPEG photo of the given size whose pattern differs for every index
// (the blue channel tells apart indexes 256 apart).
inline QByteArray photo(int index, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb((x + index * 37) & 0xFF, (y * 2 + index * 11) & 0xFF,
                          ((x ^ y) + index * 5 + (index >> 8) * 53) & 0xFF);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return jpeg;
}

// The program is Tessary unless another program registers itself.
inline int runInProgram(int argc, char** argv, void (*registerProgram)() = modMainTessarySuite::registerProgram)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir appData;
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QApplication app(argc, argv);
    modAppRoot::assemble(modMainCommon::mainWindow);
    registerProgram();
    modProgramMain::startHeadless();
    if (!modMainCommon::startup()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    // A child of a growth benchmark runs its one job and ends.
    if (const auto child = benchGrowth::runChild()) {
        modMainCommon::shutdown(QString());
        return *child;
    }
    const int result = benchAnchor::runSpecified(&argc, argv);
    modMainCommon::shutdown(QString());
    return result;
}

// A one-up CR80 card bound to the "Cardholders" table of the database.
inline std::shared_ptr<clsDocument> boundCard(const QString& database)
{
    auto document = std::make_shared<clsDocument>();
    auto tpl = std::make_shared<clsTemplateInfo>();
    tpl->setPageWidth(3375);
    tpl->setPageHeight(2125);
    tpl->setRows(1);
    tpl->setColumns(1);
    tpl->getOutlineObject()->setLabelWidth(3375);
    tpl->getOutlineObject()->setLabelHeight(2125);
    document->getPageSettings()->setTemplateInfo(tpl);
    const auto session = document->getZDOSession();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(database);
    session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    session->synchronize(true);
    return document;
}

// Runs the benchmarks over the assembled layers, with no program started;
// `before` installs what a benchmark needs beyond them.
inline int runAssembled(int argc, char** argv, const std::function<void()>& before = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir appData;
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QApplication app(argc, argv);
    modAppRoot::assemble([] { return static_cast<QWidget*>(nullptr); });
    modAppRoot::useHeadlessChoices();
    if (before)
        before();
    if (const auto child = benchGrowth::runChild())
        return *child;
    return benchAnchor::runSpecified(&argc, argv);
}

} // namespace benchProgram
