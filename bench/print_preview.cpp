// Page changes in the print preview of a 30-up sheet bound to cardholders
// with a photo each (every record's photo is its own), against an anchor
// that shares nothing with our engine: the page's 30 records read through
// Qt SQL, each photo decoded by QImage and drawn by QPainter, scaled into
// its label's place, into an image of the preview's size. That is the work
// a page of the preview has to do (read, decode, scale, draw), done by the
// plain libraries. The two are interleaved in one run over pages neither
// has drawn before, and timed by the wall clock, since the preview may
// draw on other threads than this one.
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
#include "objects/images/clsDBImage.h"
#include "windows/print/jPrintPreview.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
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
    auto* session = document->getZDOSession().get();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(database);
    session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    session->synchronize(true);
    const auto designs = clsCollDesigns::ofDocument(*document);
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
    QSqlDatabase anchor;
};

Sheet& sheet()
{
    static QTemporaryDir dir;
    static Sheet* s = [] {
        auto* made = new Sheet;
        const QString database = makeDatabase(dir.path());
        made->document = makeSheet(database);
        made->anchor = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchSheetAnchor"));
        made->anchor.setDatabaseName(database);
        made->anchor.open();
        made->preview = new jPrintPreview;
        made->preview->setDocument(made->document);
        made->size = made->preview->pageImage().size();
        return made;
    }();
    return *s;
}

// Page i + 1 drawn by Qt alone: its records' photos read, decoded and
// drawn, scaled, into the labels' places of an image of the preview's
// size (the sheet's layout: 3 columns 125 mils apart from 187 mils, 10
// rows from 500 mils, the photo 700 by 900 mils at 50, 50 in its label).
bool qtPage(size_t i)
{
    Sheet& s = sheet();
    QImage page(s.size, QImage::Format_RGB32);
    page.fill(Qt::white);
    const double pixelsPerMil = static_cast<double>(s.size.width()) / 8500.0;
    QSqlQuery q(s.anchor);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT Photo FROM Cardholders WHERE ID BETWEEN ? AND ? ORDER BY ID"));
    const int firstRecord = static_cast<int>(i) * kPerSheet + 1;
    q.addBindValue(firstRecord);
    q.addBindValue(firstRecord + kPerSheet - 1);
    if (!q.exec())
        return false;
    QPainter painter(&page);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int label = 0;
    for (; q.next(); ++label) {
        const QImage photo = QImage::fromData(q.value(0).toByteArray(), "JPEG");
        if (photo.isNull())
            return false;
        const double x = 187 + (label % 3) * (2625 + 125) + 50;
        const double y = 500 + (label / 3) * 1000 + 50;
        painter.drawImage(QRectF(x * pixelsPerMil, y * pixelsPerMil, 700 * pixelsPerMil, 900 * pixelsPerMil), photo);
    }
    painter.end();
    benchmark::DoNotOptimize(page.constBits());
    return label == kPerSheet;
}

void previewPageChange(benchmark::State& state, bool first)
{
    Sheet& s = sheet();
    if (s.preview->pageCount() != kPages) {
        state.SkipWithError("the sheet does not have the expected pages");
        return;
    }
    if (!s.anchor.isOpen()) {
        state.SkipWithError("the anchor's connection did not open");
        return;
    }
    bool ok = true, anchorOk = true;
    // The preview shows page 1 already: it starts on the second page, the
    // anchor with it.
    benchAnchor::runInterleaved(
        state, "qt_page", kPages - 1, 11, first,
        [&](size_t i) { ok = s.preview->goToPage(static_cast<int32_t>(i) + 2) && !s.preview->isPageFailed() && ok; },
        [&](size_t i) { anchorOk = qtPage(i + 1) && anchorOk; }, benchAnchor::Clock::Wall);
    benchAnchor::setTarget(state, "qt_page", 1.3);
    if (!ok || !anchorOk) {
        state.SkipWithError(ok ? "the anchor did not draw a page" : "a page failed to render");
        return;
    }
    std::printf("%s: %d-up sheet, %d pages, a photo per label: preview / Qt alone = %.2f\n",
                first ? "first" : "again", kPerSheet, kPages, state.counters["x_qt_page"].value);
}

const bool registered =
    (benchAnchor::registerFirstAndRepeated("PreviewPageChange", "30up_photos", previewPageChange), true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
