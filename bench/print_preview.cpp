// Page changes in the print preview of a 30-up sheet bound to cardholders
// with photos, against the print engine drawing the same pages into an
// image of the same size (the anchor, run in the same process on other
// pages of the job).
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "graphics/clsDrawTarget.h"
#include "objects/images/clsDBImage.h"
#include "operator/print/jPrintPreview.h"
#include "print/engine/clsPrintEngine.h"

#include <QBuffer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRecords = 3000;
constexpr int kPhotos = 10;
constexpr int kPerSheet = 30;

QString makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/sheet.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchSheet"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, Photo BLOB)"));
        db.transaction();
        std::vector<QByteArray> photos;
        for (int i = 0; i < kPhotos; ++i)
            photos.push_back(benchProgram::photo(i, 240, 300));
        q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?)"));
        for (int id = 1; id <= kRecords; ++id) {
            q.addBindValue(id);
            q.addBindValue(photos[static_cast<size_t>(id % kPhotos)]);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchSheet"));
    return path;
}

// A letter sheet of 3 by 10 labels, each with its record's photo.
std::shared_ptr<clsDocument> makeSheet(const QString& database)
{
    auto document = std::make_shared<clsDocument>();
    auto tpl = std::make_shared<clsTemplateInfo>();
    tpl->setPageWidth(8500);
    tpl->setPageHeight(11000);
    tpl->setRows(10);
    tpl->setColumns(3);
    tpl->setLeftMargin(187);
    tpl->setTopMargin(500);
    tpl->setColumnSeparation(125);
    tpl->getOutlineObject()->setLabelWidth(2625);
    tpl->getOutlineObject()->setLabelHeight(1000);
    document->getPageSettings()->setTemplateInfo(tpl);
    auto* session = dynamic_cast<clsZDOSession*>(document->getZDOSession().get());
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(database);
    session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    session->synchronize(true);
    const auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document->getDesigns());
    clsDBImage image;
    image.setDBText(QStringLiteral("<<Photo>>"));
    image.reshape(50, 50, 700, 900);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otDBImage, &image);
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
    session->getPrintSelection()->clear();
    session->getPrintSelection()->addRange(1, kRecords);
    return document;
}

} // namespace

static void BM_PreviewPageChange(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto document = makeSheet(makeDatabase(dir.path()));
    jPrintPreview preview;
    preview.setDocument(document);
    const int pages = preview.pageCount();
    const QSize size = preview.pageImage().size();
    // The anchor draws the pages of the job's second half; the preview
    // walks through its first half.
    int anchorPage = pages / 2;
    const double anchor = benchAnchor::meanSeconds([&] {
        anchorPage = anchorPage + 1 > pages ? pages / 2 + 1 : anchorPage + 1;
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        page.setDotsPerMeterX(3937);
        page.setDotsPerMeterY(3937);
        auto target = std::make_shared<clsDrawTarget>(&page);
        clsPrintEngine engine;
        engine.previewCurrentPage(target, document, document->getSessionRecordset(), anchorPage, PrintSide::front,
                                  false, false);
        target->hdc()->end();
    });
    int page = 1;
    bool ok = true;
    const benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        page = page + 1 > pages / 2 ? 1 : page + 1;
        ok = preview.goToPage(page) && !preview.isPageFailed() && ok;
    }
    benchAnchor::setRatio(state, "engine_page", timer.perIteration(state), anchor);
    if (!ok)
        state.SkipWithError("a page failed to render");
    std::printf("%d-up sheet, %d pages: %.3g ms per page change, the engine alone %.3g ms\n", kPerSheet, pages,
                timer.perIteration(state) * 1000, anchor * 1000);
}
BENCHMARK(BM_PreviewPageChange)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
