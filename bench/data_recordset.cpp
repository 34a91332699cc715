// Filters, sorts and finds in a session's recordset over 10,000, 100,000
// and 1,000,000 SQLite cardholders (the argument), against the anchor: the
// same SELECT run directly through Qt SQL. A filter and a sort are chosen
// on an open session, timed until the first record of the filtered or
// sorted rows is read, against the work a recordset must do for them done
// by Qt SQL on an open connection, interleaved (see runOpen, wall clock);
// a find searches the
// open recordset for a name, against SQLite running the same search (see
// runFind); a walk visits every sorted record as the print loop does,
// against every row of the query read once (CPU time).
#include "benchAnchor.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"

#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

const QTemporaryDir& dir()
{
    static QTemporaryDir d;
    return d;
}

QString database(int rows)
{
    static QMap<int, QString> made;
    if (made.contains(rows))
        return made.value(rows);
    const QString path = dir().filePath(QStringLiteral("cards%1.db").arg(rows));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, LastName TEXT, Company TEXT, "
                              "Expires TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Cardholders (LastName, Company, Expires) VALUES (?, ?, ?)"));
        for (int i = 0; i < rows; ++i) {
            q.addBindValue(QStringLiteral("Last%1").arg(i));
            q.addBindValue(QStringLiteral("Company %1").arg(i % 997));
            q.addBindValue(QStringLiteral("2030-01-01"));
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fill"));
    made.insert(rows, path);
    return path;
}

// One run of the anchor, its CPU seconds.
double anchorOnce(const QString& path, const QString& sql)
{
    const double start = benchAnchor::cpuNow();
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
            db.setDatabaseName(path);
            db.open();
            {
                QSqlQuery q(db);
                q.setForwardOnly(true);
                q.exec(sql);
                while (q.next())
                    benchmark::DoNotOptimize(q.value(1));
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench_anchor"));
    }
    return benchAnchor::secondsSince(start);
}

std::unique_ptr<clsZDOSession> session(const QString& path)
{
    modDataRegistration::registerClasses();
    auto s = std::make_unique<clsZDOSession>();
    s->getAddress()->setDBType(1);
    s->getAddress()->setConnectionSettings(path);
    s->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    return s;
}

void setFilter(clsZDOSession& s)
{
    auto* st = s.getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(1);
    auto* f = dynamic_cast<clsZDOFilter*>(st->getSelectFilterChoice()->getFilterObject());
    f->setFilterOption(1);
    clsZDOFilterCriteria company, name;
    company.setColumnName(QStringLiteral("Company"));
    company.setCompareMethod(15);
    company.getColumnValue()->setValue(QStringLiteral("Company 5"));
    company.setLogicalOperation(2);
    name.setColumnName(QStringLiteral("LastName"));
    name.setCompareMethod(12);
    name.getColumnValue()->setValue(QStringLiteral("Last1"));
    name.setLogicalOperation(1);
    f->getFilterCriteriaList()->addFilterCriteria(&company);
    f->getFilterCriteriaList()->addFilterCriteria(&name);
    s.getCommand()->synchronize();
}

void setSort(clsZDOSession& s)
{
    auto* st = s.getCommand()->getSelectStatement();
    st->getSelectSortChoice()->setSortChoice(1);
    auto* sort = dynamic_cast<clsZDOSort*>(st->getSelectSortChoice()->getSortObject());
    sort->setSortOption(1);
    clsZDOSortCriteria c;
    c.setColumnName(QStringLiteral("Company"));
    c.setSortOrder(2);
    sort->getSortCriteriaList()->addSortCriteria(&c);
    s.getCommand()->synchronize();
}

// A filter or a sort chosen on an open session, timed until the first
// record of the new rows can be read, against an anchor run by Qt SQL on a
// connection opened before the loop (as the session's own opening is not
// timed). The sides alternate within every iteration, the one that goes
// first swapped each time, wall clock each. Both sides must find the same
// first record and the same count, or the benchmark fails.
//
// The anchor does the work the recordset must do for its rows. Filtered,
// it must know every matching record (their count, the positions a user
// moves to, the print selection): the filtered query's keys read to the
// end (anchorSql), then the first row's columns read by its key
// (x_qtsql_keys). Sorted, the table's rows are all its records: the first
// page of the sorted rows read (anchorSql, bounded by LIMIT: SQLite keeps
// the page's rows alone as it passes over the table, rather than sorting
// them all) and the table's rows counted (x_qtsql_first_page_and_count).
// Apart, the ratio to the query read to its first row alone (firstRowSql)
// is kept as x_qtsql_first_row_floor: a floor that does less than a
// recordset must, printed without a target.
enum class Anchor { Keys, FirstPageAndCount };

void runOpen(benchmark::State& state, void (*prepare)(clsZDOSession&), const QString& firstRowSql,
             Anchor kind, const QString& anchorSql)
{
    const QString path = database(int(state.range(0)));
    double total = 0, reference = 0, keysReference = 0;
    bool failed = false, same = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
        db.setDatabaseName(path);
        db.open();
        const auto wall = [] { return std::chrono::steady_clock::now(); };
        const auto since = [](auto start) {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        int64_t round = 0;
        for (auto _ : state) {
            auto s = session(path);
            if (!s->synchronize(true)) {
                state.SkipWithError("the session did not open");
                break;
            }
            double spent = 0;
            QVariant oursFirst, anchorFirst;
            int32_t oursCount = 0, anchorCount = 0;
            const auto ours = [&] {
                const auto start = wall();
                prepare(*s);
                failed |= !s->synchronize(true) || !s->getRecordset()->moveToFirstRecord();
                oursFirst = s->getRecordset()->getFieldValue(QStringLiteral("ID"));
                benchmark::DoNotOptimize(s->getRecordset()->getFieldValue(QStringLiteral("LastName")));
                spent = since(start);
                oursCount = s->getRecordset()->getRecordCount();
            };
            const auto floor = [&] {
                const auto start = wall();
                {
                    QSqlQuery q(db);
                    q.setForwardOnly(true);
                    failed |= !q.exec(firstRowSql) || !q.next();
                    benchmark::DoNotOptimize(q.value(1));
                }
                reference += since(start);
            };
            const auto keysAnchor = [&] {
                const auto start = wall();
                {
                    QSqlQuery rows(db);
                    rows.setForwardOnly(true);
                    int n = 0;
                    failed |= !rows.exec(anchorSql);
                    QVariant firstKey;
                    QVariantList values;
                    while (rows.next()) {
                        if (n == 0)
                            firstKey = rows.value(0);
                        if (kind == Anchor::FirstPageAndCount)
                            for (int c = 0; c < 4; ++c)
                                values << rows.value(c);
                        benchmark::DoNotOptimize(rows.value(0));
                        ++n;
                    }
                    QSqlQuery q(db);
                    q.setForwardOnly(true);
                    if (kind == Anchor::Keys) {
                        q.prepare(QStringLiteral("SELECT * FROM Cardholders WHERE ID = ?"));
                        q.addBindValue(firstKey);
                        failed |= n == 0 || !q.exec() || !q.next();
                        anchorFirst = q.value(0);
                        benchmark::DoNotOptimize(q.value(1));
                        anchorCount = n;
                    } else {
                        failed |= n == 0 || !q.exec(QStringLiteral("SELECT COUNT(*) FROM Cardholders")) || !q.next();
                        anchorFirst = firstKey;
                        anchorCount = q.value(0).toInt();
                        benchmark::DoNotOptimize(values);
                    }
                }
                keysReference += since(start);
            };
            if (round++ % 2 == 0) {
                ours();
                floor();
                keysAnchor();
            } else {
                keysAnchor();
                floor();
                ours();
            }
            same = same && oursCount == anchorCount && oursFirst.toLongLong() == anchorFirst.toLongLong();
            total += spent;
            state.SetIterationTime(spent);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_anchor"));
    if (failed)
        state.SkipWithError("a side did not reach its first record");
    benchAnchor::sameOutput(state, same, "the recordset and its anchor found another first record or count");
    benchAnchor::setRatio(state, "qtsql_first_row_floor", total, reference);
    const std::string anchorName = kind == Anchor::Keys ? "qtsql_keys" : "qtsql_first_page_and_count";
    benchAnchor::setRatio(state, anchorName, total, keysReference);
    benchAnchor::setTarget(state, anchorName, 1.3);
}

void BM_RecordsetFilter(benchmark::State& state)
{
    runOpen(state, setFilter,
            QStringLiteral("SELECT * FROM Cardholders WHERE (Company = 'Company 5') AND (LastName LIKE 'Last1%')"),
            Anchor::Keys, QStringLiteral("SELECT ID FROM Cardholders WHERE (Company = 'Company 5') AND (LastName LIKE 'Last1%')"));
}

void BM_RecordsetSort(benchmark::State& state)
{
    runOpen(state, setSort, QStringLiteral("SELECT * FROM Cardholders ORDER BY Company DESC LIMIT 1"),
            Anchor::FirstPageAndCount, QStringLiteral("SELECT * FROM Cardholders ORDER BY Company DESC LIMIT 50"));
}

// Finds of a name among the rows (a different name each time, spread over
// the table), interleaved with the same search run by SQLite on its own:
// the first row whose name matches (a bound value, compared without regard
// to ASCII case, in the rows' order) and its place among the rows, which a
// find lands on (the record a window then shows as "n of N"); both sides
// must land on the same place. The first find of a freshly opened session
// (its opening not timed; a large table opens with its first page's keys
// only, so this find also reads the keys of the other rows, which the open
// no longer does) and, apart, finds in a session that has found before
// (its first find not timed).
void runFind(benchmark::State& state, bool first)
{
    const int rows = int(state.range(0));
    const QString path = database(rows);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_find"));
    db.setDatabaseName(path);
    db.open();
    {
        // The table's rows in the order of their keys, the recordset's.
        QSqlQuery same(db), place(db);
        same.prepare(QStringLiteral("SELECT ID FROM Cardholders WHERE LastName = ? COLLATE NOCASE ORDER BY ID LIMIT 1"));
        place.prepare(QStringLiteral("SELECT COUNT(*) FROM Cardholders WHERE ID <= ?"));
        std::unique_ptr<clsZDOSession> s;
        benchAnchor::Interleaved sides;
        size_t i = 0;
        bool failed = false, landed = true;
        for (auto _ : state) {
            if (first || !s) {
                state.PauseTiming();
                s = session(path);
                failed |= !s->synchronize(true);
                // Finds after the first: the session has found once before
                // the loop, as the first find is timed apart.
                if (!first)
                    if (auto* r = dynamic_cast<clsZDORecordset*>(s->getRecordset()))
                        failed |= !r->moveToMatchingRecord(QStringLiteral("LastName"), QStringLiteral("Last0"), 1, 1, false);
                state.ResumeTiming();
            }
            // Names from the last quarter of the table, a different one each time.
            const QString name = QStringLiteral("Last%1").arg(rows - 1 - int((i * 7919) % size_t(rows / 4)));
            auto* r = dynamic_cast<clsZDORecordset*>(s->getRecordset());
            const double before = sides.ours;
            int32_t ours = 0, anchor = 0;
            sides.batch(i++, 1, [&](size_t) {
                failed |= !r || !r->moveToMatchingRecord(QStringLiteral("LastName"), name, 1, 1, false);
                ours = r ? r->getAbsolutePosition() : 0;
            }, [&](size_t) {
                same.addBindValue(name);
                failed |= !same.exec() || !same.next();
                place.addBindValue(same.value(0));
                same.finish();
                failed |= !place.exec() || !place.next();
                anchor = place.value(0).toInt();
                place.finish();
            });
            landed = landed && ours == anchor;
            state.SetIterationTime(sides.ours - before);
        }
        if (failed)
            state.SkipWithError("a name was not found");
        benchAnchor::sameOutput(state, landed, "the find and its anchor landed on other places");
        benchAnchor::setRatio(state, "sqlite", sides.ours, sides.anchor);
        benchAnchor::setTarget(state, "sqlite", 1.3);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench_find"));
}

void BM_RecordsetFindFirst(benchmark::State& state) { runFind(state, true); }
void BM_RecordsetFind(benchmark::State& state) { runFind(state, false); }

// Every record of the sorted rows visited in order and one field read, as
// the print loop does: the rows are read a page at a time.
void BM_RecordsetWalk(benchmark::State& state)
{
    const QString path = database(int(state.range(0)));
    const QString anchorSql = QStringLiteral("SELECT * FROM Cardholders ORDER BY Company DESC");
    // The anchor runs in each iteration, before the walk in odd ones and
    // after it in even ones.
    double reference = 0;
    double total = 0;
    int64_t iteration = 0;
    for (auto _ : state) {
        const bool anchorFirst = iteration++ % 2 == 1;
        if (anchorFirst)
            reference += anchorOnce(path, anchorSql);
        auto s = session(path);
        setSort(*s);
        if (!s->synchronize(true)) {
            state.SkipWithError("the session did not open");
            break;
        }
        infZDORecordset* r = s->getRecordset();
        const double start = benchAnchor::cpuNow();
        int32_t n = 0;
        for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord()) {
            benchmark::DoNotOptimize(r->getFieldValue(QStringLiteral("LastName")));
            ++n;
        }
        const double spent = benchAnchor::secondsSince(start);
        if (n != r->getRecordCount()) {
            state.SkipWithError("not every record was visited");
            break;
        }
        total += spent;
        state.SetIterationTime(spent);
        if (!anchorFirst)
            reference += anchorOnce(path, anchorSql);
    }
    benchAnchor::setRatio(state, "qtsql", total, reference);
    benchAnchor::setTarget(state, "qtsql", 1.3);
}

} // namespace

// A walk of 10,000 rows takes about 6 ms: as with the filter below, three
// rounds of it are within one burst of the machine's other work.
BENCHMARK(BM_RecordsetWalk)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();
BENCHMARK(BM_RecordsetWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
// A filter or a sort of 10,000 rows takes a third of a millisecond: three
// rounds of it are one burst of the machine's other work from another
// ratio, thirty are not.
BENCHMARK(BM_RecordsetFilter)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();
BENCHMARK(BM_RecordsetFilter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_RecordsetSort)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30)->UseManualTime();
BENCHMARK(BM_RecordsetSort)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
// A first find takes a few milliseconds in 100,000 rows: five rounds of
// it were one burst of other work from another ratio, fifteen are not.
BENCHMARK(BM_RecordsetFindFirst)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(15)->UseManualTime();
BENCHMARK(BM_RecordsetFind)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
