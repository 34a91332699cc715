// A print job whose record view has a printing rule (a count of cards
// printed, written into each record after its card) against the same job
// without the rule: 1,000 SQLite-bound cards to PDF each side, the two
// jobs interleaved in one process, the side that goes first swapped from
// round to round, wall clock (the counter writes to the database file).
// The anchor is the same print with nothing counted, so the ratio is the
// price of the rule alone, 1 when counting costs nothing: both sides are
// this program's print, so a slowness of the print itself cancels out.
//
// The rule is set as the Column Format window sets it: on the record
// view's own attributes of the column, which the print engine reads the
// rules from. After each job the table is read back: a job with the rule
// must have counted every card, the job without must have counted none;
// otherwise the benchmark ends with an error.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kCards = 1000;

QString makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/counted.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCounted"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, Last TEXT, Cards INTEGER DEFAULT 0)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Cardholders (ID, Last) VALUES (?, ?)"));
        for (int id = 1; id <= kCards; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Lee%1").arg(id));
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCounted"));
    return path;
}

// The record view's attributes of the column named `name` (table part
// aside); nullptr when the view has none.
clsZDOColumnAttributesList::Entry viewAttributes(clsZDORecordView& view, const QString& name)
{
    if (auto entry = view.getColumnAttributes(name))
        return entry;
    const clsZDOColumnAttributesList& list = view.getColumnAttributesList();
    for (int32_t i = 1; i <= list.getNumberOfItems(); ++i)
        if (auto entry = list.getColumnAttriubtesAtIndex(i);
            entry && entry->getColumnName().section(QLatin1Char('.'), -1).compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return nullptr;
}

// The card bound to the database; with `counting`, the Cards column of
// the record view adds 1 to the record for every card printed. Null when
// the record view has no such column.
std::shared_ptr<clsDocument> makeCard(const QString& database, const QString& pdf, int cards, bool counting)
{
    auto document = benchProgram::boundCard(database);
    const auto session = document->getZDOSession();
    if (counting) {
        auto* view = dynamic_cast<clsZDORecordView*>(session->getRecordView());
        const auto counted = view ? viewAttributes(*view, QStringLiteral("Cards")) : nullptr;
        if (!counted)
            return nullptr;
        counted->getAutoFieldUpdate().setUpdateOnAction(clsZDOAutoFieldUpdate::Printed);
        counted->getAutoFieldUpdate().setFormula(clsZDOAutoFieldUpdate::AddNumber);
        counted->getAutoFieldUpdate().setValue(QStringLiteral("1"));
    }

    clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = 9;
    clsTextField field;
    field.getTextProperties().setTextRTF(rtf::write(rtf::Document::fromPlainText(QStringLiteral("<<Last>>"), f, rtf::alignLeft)));
    field.getTextProperties().setCoordinates(250, 250, 2000, 300);
    auto last = std::make_shared<clsVFDatabase>();
    last->setFieldName(QStringLiteral("Last"));
    field.getCompositeField().getVFList()->addVariableField(QStringLiteral("Last"), last);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &field);
    design.getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);

    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
    const auto records = document->getSessionRecordset();
    records->getSelectionList()->clear();
    records->getSelectionList()->addRange(1, cards);
    return document;
}

double wallNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The sum of the Cards column; -1 when it cannot be read.
int countedCards(const QString& database)
{
    int counted = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchCheck"));
        db.setDatabaseName(database);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT SUM(Cards) FROM Cardholders")) && q.next())
                counted = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchCheck"));
    return counted;
}

// One job of kCards, wall clock; `ok` turns false when the job fails or
// the cards it counted are not the cards it printed.
double printSeconds(const QString& database, const QString& pdf, bool counting, bool& ok)
{
    auto document = makeCard(database, pdf, kCards, counting);
    if (!document) {
        ok = false;
        return 0;
    }
    const int before = countedCards(database);
    const double start = wallNow();
    clsPrintEngine engine;
    ok = engine.printPages(document, 1, kCards, PrintSide::front, false, 300, false, false) && ok;
    const double seconds = wallNow() - start;
    document.reset();
    const int after = countedCards(database);
    ok = ok && before >= 0 && after - before == (counting ? kCards : 0);
    return seconds;
}

} // namespace

static void BM_PrintWithAutoUpdate(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString database = makeDatabase(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("counted.pdf"));
    bool ok = true;
    double withRule = 0;
    double without = 0;
    int runs = 0;
    std::vector<double> ratios;
    for (auto _ : state) {
        double with = 0, plain = 0;
        if (runs % 2 == 0) {
            with = printSeconds(database, pdf, true, ok);
            plain = printSeconds(database, pdf, false, ok);
        } else {
            plain = printSeconds(database, pdf, false, ok);
            with = printSeconds(database, pdf, true, ok);
        }
        withRule += with;
        without += plain;
        if (plain > 0)
            ratios.push_back(with / plain);
        ++runs;
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios.empty() ? 0.0
        : ratios.size() % 2 ? ratios[ratios.size() / 2]
                            : (ratios[ratios.size() / 2 - 1] + ratios[ratios.size() / 2]) / 2;
    const int counted = countedCards(database);
    const double perCardWith = withRule / (runs * kCards);
    const double perCardWithout = without / (runs * kCards);
    state.counters["ms_per_card"] = perCardWith * 1000;
    state.counters["cards_counted"] = counted;
    // The median of the rounds' ratios.
    state.counters["x_job_without_rule"] = median;
    benchAnchor::setTarget(state, "job_without_rule", 1.3);
    benchAnchor::setSelfRelative(state, "job_without_rule");
    if (!ok)
        state.SkipWithError("a print job failed or did not count exactly the cards it printed");
    std::printf("%d cards: with the rule %.3f ms per card, without %.3f ms per card (median of rounds %.2f x); "
                "%d cards counted\n",
                kCards, perCardWith * 1000, perCardWithout * 1000, median, counted);
}
// Twelve rounds: on a shared machine one job's time varies by a third from
// round to round, and with four rounds one slow round moved the median.
BENCHMARK(BM_PrintWithAutoUpdate)->Unit(benchmark::kSecond)->Iterations(12)->UseRealTime();

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
