// Changes in the Print dialog on a document bound to 100,000 records whose
// copies come from a quantity column: a change of copies or of the start
// cell recomputes the page count without reading the quantities again.
//
// The anchor is a plain Qt panel doing the same on the same change: the
// same spin boxes for copies, the start cell and the page range, an "all
// pages" box and a label; the records' quantities read once from the same
// SQLite file by a QSqlQuery and summed (as the dialog holds them once
// read); on a change, the page count of that many labels from the start
// cell on a page of eight, the page boxes' range and values and the
// label's text set. Both page counts are compared after every change, and
// the benchmark fails when they differ: x_plain_panel is the cost of a
// change through our dialog over the same widget work done directly. The
// two run in turn in each iteration, by the CPU clock (all on this
// thread). What rereading the quantities costs, the work a change avoids,
// is reported apart as reread_ms.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "windows/print/frmPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kRecords = 100000;

QString makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/quantities.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchQuantities"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, Name TEXT, Qty INTEGER)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Cardholders VALUES (?, ?, ?)"));
        for (int id = 1; id <= kRecords; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Holder %1").arg(id));
            q.addBindValue(id % 4 + 1);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchQuantities"));
    return path;
}

struct Bound {
    std::shared_ptr<clsDocument> document;
    clsZDOSession* session = nullptr;
};

Bound bind(const QString& database)
{
    Bound b;
    b.document = std::make_shared<clsDocument>();
    auto tpl = std::make_shared<clsTemplateInfo>();
    tpl->setPageWidth(8500);
    tpl->setPageHeight(11000);
    tpl->setRows(4);
    tpl->setColumns(2);
    tpl->getOutlineObject()->setLabelWidth(3375);
    tpl->getOutlineObject()->setLabelHeight(2125);
    b.document->getPageSettings()->setTemplateInfo(tpl);
    // A text of the record's name makes the document one bound to the
    // records: the dialog counts their labels.
    clsTextField name;
    name.getTextProperties().setTextRTF(
        rtf::write(rtf::Document::fromPlainText(QStringLiteral("<<Name>>"), rtf::CharFormat(), rtf::alignLeft)));
    name.getTextProperties().setCoordinates(250, 250, 2000, 300);
    auto column = std::make_shared<clsVFDatabase>();
    column->setFieldName(QStringLiteral("Name"));
    name.getCompositeField().getVFList()->addVariableField(QStringLiteral("Name"), column);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &name);
    clsCollDesigns::ofDocument(*b.document)
        ->getCurrentDesign()
        ->getLayers(DesignSide::front)
        ->getLayerItem(1)
        ->getObjects()
        ->addObject(object);
    b.session = b.document->getZDOSession().get();
    b.session->getAddress()->setDBType(1);
    b.session->getAddress()->setConnectionSettings(database);
    b.session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    b.session->synchronize(true);
    b.session->getPrintSelection()->clear();
    b.session->getPrintSelection()->addRange(1, kRecords);
    b.session->getDBQuantity()->setQuantityColumn(QStringLiteral("Qty"));
    b.session->getDBQuantity()->setApplyToPrinting(true);
    b.session->synchronizeDBQuantity();
    return b;
}

// The plain panel: the dialog's boxes for the same change, and the page
// count computed from the quantities' total.
struct PlainPanel {
    QWidget panel;
    QSpinBox* copies = new QSpinBox(&panel);
    QSpinBox* startCell = new QSpinBox(&panel);
    QSpinBox* startPage = new QSpinBox(&panel);
    QSpinBox* endPage = new QSpinBox(&panel);
    QCheckBox* all = new QCheckBox(&panel);
    QLabel* pages = new QLabel(&panel);
    qint64 labels = 0;
    int count = 1;

    explicit PlainPanel(const QString& database)
    {
        copies->setRange(1, 9999);
        startCell->setRange(1, 8);
        all->setChecked(true);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchPlainPanel"));
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT Qty FROM Cardholders ORDER BY ID"));
            while (q.next())
                labels += q.value(0).toLongLong();
        }
    }
    ~PlainPanel() { QSqlDatabase::removeDatabase(QStringLiteral("benchPlainPanel")); }

    // Each record prints its quantity of labels, eight to a page.
    void refresh()
    {
        constexpr qint64 perPage = 8;
        count = static_cast<int>(std::max<qint64>(1, (labels + startCell->value() - 1 + perPage - 1) / perPage));
        for (QSpinBox* box : {startPage, endPage}) {
            box->setRange(1, count);
            box->setEnabled(!all->isChecked());
        }
        startPage->setValue(1);
        endPage->setValue(count);
        pages->setText(QString::number(count));
    }
};

// One change of the named spin box, alternating between two values.
void benchChange(benchmark::State& state, const char* box, void (frmPrint::*validate)())
{
    QTemporaryDir dir;
    const QString database = makeDatabase(dir.path());
    Bound b = bind(database);
    frmPrint dialog;
    dialog.setDocument(b.document);
    auto* spin = dialog.findChild<QSpinBox*>(QLatin1String(box));
    auto* endPage = dialog.findChild<QSpinBox*>(QStringLiteral("jSpinText_EndPage"));
    if (!spin || !endPage) {
        state.SkipWithError("the dialog has no such box");
        return;
    }
    PlainPanel plain(database);
    QSpinBox* plainSpin = QLatin1String(box) == QLatin1String("jSpinText_Copies") ? plain.copies : plain.startCell;
    // Both sides in each iteration, the first swapped between iterations.
    bool same = true;
    benchAnchor::runPaired(
        state, "plain_panel",
        [&](size_t i) {
            spin->setValue(i % 2 == 0 ? 3 : 2);
            (dialog.*validate)();
        },
        [&](size_t i) {
            plainSpin->setValue(i % 2 == 0 ? 3 : 2);
            plain.refresh();
            same = same && plain.count == endPage->maximum();
        });
    benchAnchor::setTarget(state, "plain_panel", 1.3);
    if (!same) {
        state.SkipWithError("the plain panel counted other pages than the dialog");
        return;
    }
    // What a change would cost if it read the quantities again.
    std::vector<double> rereads;
    for (int n = 0; n < 5; ++n) {
        const double start = benchAnchor::cpuNow();
        b.session->synchronizeDBQuantity();
        rereads.push_back(benchAnchor::secondsSince(start));
    }
    std::sort(rereads.begin(), rereads.end());
    state.counters["reread_ms"] = rereads[rereads.size() / 2] * 1000;
    state.counters["pages"] = plain.count;
}

} // namespace

static void BM_PrintDialogCopiesChange(benchmark::State& state)
{
    benchChange(state, "jSpinText_Copies", &frmPrint::jSpinText_Copies_Validate);
}
BENCHMARK(BM_PrintDialogCopiesChange)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();

static void BM_PrintDialogStartCellChange(benchmark::State& state)
{
    benchChange(state, "jSpinText_StartPrintingAt", &frmPrint::jSpinText_StartPrintingAt_Validate);
}
BENCHMARK(BM_PrintDialogStartCellChange)->Unit(benchmark::kMillisecond)->Iterations(300)->UseManualTime();

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
