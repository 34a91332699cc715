// Ok in Select Filter on a custom filter (visits >= n) over 100,000 SQLite
// records, each Ok on another threshold: the editor's checks,
// the command's read-only trial and the record list's rules, then the
// choice written. Anchor: the trial query, the filter's SELECT that can
// return no row ("... AND (1 = 0)"), run alone through Qt SQL over the same
// table with the same threshold, interleaved with the dialog in one run.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "records/clsRecordsWindow.h"
#include "records/query/dOZFilter.h"
#include "records/query/jCriteriaGrid.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/modRecordsQuery.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRecords = 100000;
constexpr int kThresholds = 990;

QString makeDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/people.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchFilter"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, visits INTEGER)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO people VALUES (?, ?, ?)"));
        for (int id = 1; id <= kRecords; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Person %1").arg(id));
            q.addBindValue(id % 1000);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchFilter"));
    return path;
}

} // namespace

namespace {

// The records window's session over the table, and Select Filter open on a
// custom filter of one criterion, made once for both runs and kept until
// the process ends (the dialog cannot outlive the application object).
struct Setup {
    QString path;
    clsZDOSession session;
    std::shared_ptr<clsKeyedTable> table;
    frmZDOSelectFilterChoice* dialog = nullptr;
    QSqlDatabase anchor;
};

Setup* setup()
{
    static QTemporaryDir dir;
    static Setup* made = [] {
        auto* s = new Setup;
        s->path = makeDatabase(dir.path());
        clsZDOAddress address;
        address.setDBType(10);
        address.setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=") + s->path);
        s->session.setAddress(&address);
        s->session.synchronize(false);
        s->session.getCommand()->setLinkedTable(QStringLiteral("people"));
        s->table = clsRecordsWindow::sessionTable(&s->session);
        if (!s->table)
            return static_cast<Setup*>(nullptr);
        clsZDOFilterCriteria criterion;
        criterion.setColumnName(QStringLiteral("visits"));
        criterion.setCompareMethod(5);
        clsZDOColumnValue value;
        value.setValue(QStringLiteral("0"));
        criterion.setColumnValue(&value);
        criterion.setLogicalOperation(1);
        clsZDOFilter filter;
        filter.setFilterOption(1);
        filter.getFilterCriteriaList()->addFilterCriteria(&criterion);
        clsZDOSelectFilterChoice choice;
        choice.setObject(&filter);
        choice.setFilterChoice(1);
        s->dialog = new frmZDOSelectFilterChoice;
        s->dialog->setUIData(s->session.getCommand(), &choice, false);
        s->dialog->dOZFilter1->setTrial(modRecordsQuery::tableTrial(s->session.getCommand(), s->table.get()));
        s->anchor = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchFilterAnchor"));
        s->anchor.setDatabaseName(s->path);
        s->anchor.open();
        return s;
    }();
    return made;
}

// The threshold of input i: the value cell of the criterion, as the grid's
// editor leaves it, then Ok.
bool okOnThreshold(Setup& s, size_t i)
{
    const QString value = QString::number(i + 1);
    s.dialog->dOZFilter1->msgFilterCriteria->setCell(0, 3, value, value);
    s.dialog->cmdOK->click();
    return s.dialog->getExitStatus();
}

void anchorOnThreshold(Setup& s, size_t i)
{
    QSqlQuery q(s.anchor);
    q.prepare(QStringLiteral("SELECT * FROM people WHERE (visits >= ?) AND (1 = 0)"));
    q.addBindValue(int(i + 1));
    q.exec();
    benchmark::DoNotOptimize(q.next());
}

void selectFilterOk(benchmark::State& state, bool first)
{
    Setup* s = setup();
    if (!s) {
        state.SkipWithError("the table did not open");
        return;
    }
    bool ok = true;
    benchAnchor::runInterleaved(
        state, "trial_query", kThresholds, 10, first, [&](size_t i) { ok = okOnThreshold(*s, i) && ok; },
        [&](size_t i) { anchorOnThreshold(*s, i); });
    if (!ok)
        state.SkipWithError("Ok did not accept the filter");
    std::printf("%s: Ok in Select Filter / the trial query alone = %.2f\n", first ? "first" : "again",
                state.counters["x_trial_query"].value);
}

const bool registered = (benchAnchor::registerFirstAndRepeated("SelectFilterOk", "100k_rows", selectFilterOk), true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
