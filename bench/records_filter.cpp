// Ok in Select Filter on a custom filter (visits >= 3) over 100,000 SQLite
// records: the editor's checks, the command's read-only trial and the
// trial on the record list, then the choice written. Anchor: the trial
// query, the filter's SELECT that can return no row ("... AND (1 = 0)"),
// run alone through Qt SQL over the same table in the same process. For
// scale the count of the rows the filter keeps is printed beside it.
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
            q.addBindValue(id % 7);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchFilter"));
    return path;
}

} // namespace

static void BM_SelectFilterOk(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = makeDatabase(dir.path());
    clsZDOSession session;
    clsZDOAddress address;
    address.setDBType(10);
    address.setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=") + path);
    session.setAddress(&address);
    session.synchronize(false);
    session.getCommand()->setLinkedTable(QStringLiteral("people"));
    const auto table = clsRecordsWindow::sessionTable(&session);
    if (!table) {
        state.SkipWithError("the table did not open");
        return;
    }
    clsZDOFilterCriteria criterion;
    criterion.setColumnName(QStringLiteral("visits"));
    criterion.setCompareMethod(5);
    clsZDOColumnValue three;
    three.setValue(QStringLiteral("3"));
    criterion.setColumnValue(&three);
    criterion.setLogicalOperation(1);
    clsZDOFilter filter;
    filter.setFilterOption(1);
    filter.getFilterCriteriaList()->addFilterCriteria(&criterion);
    clsZDOSelectFilterChoice choice;
    choice.setObject(&filter);
    choice.setFilterChoice(1);

    frmZDOSelectFilterChoice dialog;
    dialog.setUIData(session.getCommand(), &choice, false);
    dialog.dOZFilter1->setTrial(modRecordsQuery::tableTrial(session.getCommand(), table.get()));

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchFilterAnchor"));
    db.setDatabaseName(path);
    db.open();
    const auto timed = [&](const QString& sql) {
        return benchAnchor::meanSeconds([&] {
            QSqlQuery q(db);
            q.prepare(sql);
            q.addBindValue(3);
            q.exec();
            benchmark::DoNotOptimize(q.next());
        });
    };
    const double anchor = timed(QStringLiteral("SELECT * FROM people WHERE (visits >= ?) AND (1 = 0)"));
    const double count = timed(QStringLiteral("SELECT COUNT(*) FROM people WHERE visits >= ?"));
    const benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        dialog.cmdOK->click();
        benchmark::DoNotOptimize(dialog.getExitStatus());
    }
    benchAnchor::setRatio(state, "trial_query", timer.perIteration(state), anchor);
    std::printf("Ok in Select Filter: %.3g ms, the trial query alone %.3g ms, ratio %.2f "
                "(counting the filter's rows: %.3g ms)\n",
                timer.perIteration(state) * 1000, anchor * 1000, timer.perIteration(state) / anchor, count * 1000);
    if (!dialog.getExitStatus())
        state.SkipWithError("Ok did not accept the filter");
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("benchFilterAnchor"));
}
BENCHMARK(BM_SelectFilterOk)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
