// Changes in the Print dialog on a document bound to 100,000 records whose
// copies come from a quantity column: a change of copies or of the start
// cell recomputes the page count without reading the quantities again.
// Anchor: reading every record's quantity once (what opening the dialog or
// choosing another quantity column costs), in the same process.
#include "app/modAppRoot.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "windows/print/frmPrint.h"

#include <QApplication>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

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

// One change of the named spin box, alternating between two values.
void benchChange(benchmark::State& state, const char* box, void (frmPrint::*validate)())
{
    QTemporaryDir dir;
    Bound b = bind(makeDatabase(dir.path()));
    frmPrint dialog;
    dialog.setDocument(b.document);
    auto* spin = dialog.findChild<QSpinBox*>(QLatin1String(box));
    if (!spin) {
        state.SkipWithError("the dialog has no such box");
        return;
    }
    // Both sides in each iteration, the first swapped between iterations.
    double anchor = 0;
    benchAnchor::runPaired(
        state, "read_quantities",
        [&](size_t i) {
            spin->setValue(i % 2 == 0 ? 3 : 2);
            (dialog.*validate)();
        },
        [&](size_t) {
            const double start = benchAnchor::cpuNow();
            b.session->synchronizeDBQuantity();
            anchor += benchAnchor::secondsSince(start);
        });
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double ratio = state.counters["x_read_quantities"].value;
    std::printf("%s: %.3g ms per change, reading the quantities %.3g ms\n", box,
                ratio * anchor / n * 1000, anchor / n * 1000);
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
