// Page changes in the print preview of a 30-up sheet bound to cardholders
// with a photo each (every record's photo is its own), against the print
// engine drawing the same page into an image of the same size (the anchor),
// the two interleaved in one run over pages neither has drawn before.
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
constexpr int kPerSheet = 30;
constexpr int kPages = kRecords / kPerSheet;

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
        q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?)"));
        for (int id = 1; id <= kRecords; ++id) {
            q.addBindValue(id);
            q.addBindValue(benchProgram::photo(id, 240, 300));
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

namespace {

// The sheet and its preview, made once for both runs. They stay until the
// process ends (the widget cannot outlive the application object); the
// folder with the database goes at exit.
struct Sheet {
    std::shared_ptr<clsDocument> document;
    jPrintPreview* preview = nullptr;
    QSize size;
};

Sheet& sheet()
{
    static QTemporaryDir dir;
    static Sheet* s = [] {
        auto* made = new Sheet;
        made->document = makeSheet(makeDatabase(dir.path()));
        made->preview = new jPrintPreview;
        made->preview->setDocument(made->document);
        made->size = made->preview->pageImage().size();
        return made;
    }();
    return *s;
}

// The engine alone on page i + 1, with a job of its own (nothing decoded
// before).
bool enginePage(size_t i)
{
    Sheet& s = sheet();
    QImage page(s.size, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    auto target = std::make_shared<clsDrawTarget>(&page);
    clsPrintEngine engine;
    const bool ok = engine.previewCurrentPage(target, s.document, s.document->getSessionRecordset(),
                                              static_cast<int32_t>(i) + 1, PrintSide::front, false, false);
    target->hdc()->end();
    benchmark::DoNotOptimize(page.constBits());
    return ok;
}

void previewPageChange(benchmark::State& state, bool first)
{
    Sheet& s = sheet();
    if (s.preview->pageCount() != kPages) {
        state.SkipWithError("the sheet does not have the expected pages");
        return;
    }
    bool ok = true;
    // The preview shows page 1 already: it starts on the second page, the
    // anchor with it.
    benchAnchor::runInterleaved(
        state, "engine_page", kPages - 1, 11, first,
        [&](size_t i) { ok = s.preview->goToPage(static_cast<int32_t>(i) + 2) && !s.preview->isPageFailed() && ok; },
        [&](size_t i) { ok = enginePage(i + 1) && ok; });
    if (!ok)
        state.SkipWithError("a page failed to render");
    std::printf("%s: %d-up sheet, %d pages, a photo per label: preview / engine alone = %.2f\n",
                first ? "first" : "again", kPerSheet, kPages, state.counters["x_engine_page"].value);
}

const bool registered =
    (benchAnchor::registerFirstAndRepeated("PreviewPageChange", "30up_photos", previewPageChange), true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
