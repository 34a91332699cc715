// Opening a large table: a data session opened on a 1,000,000-row SQLite
// table with its first 50 rows read, and the record list (the keyed table
// and its page model) opened on the same table showing its first page of
// 50, each against the anchor: a Qt SQL connection opened on the same file,
// the table's rows counted by one COUNT query and its first 50 rows read
// by one plain SELECT, the same work the open has to do (the session and
// the list both know the number of rows once open). The sides alternate
// within every iteration (the first swapped each time) in one process,
// wall clock each; the ratio is of the sums.
//
// Growth/session_open and Growth/record_list_open open the same kind of
// table at 62,500, 250,000 and 1,000,000 rows (1x, 4x, 16x), each size in a
// child process of its own (benchGrowth.h): an open that reads only what
// its first page shows takes about the same time and memory at every size.
#include "bench/benchAnchor.h"
#include "bench/benchGrowth.h"
#include "bench/benchSessionOpen.h"
#include "data/modDataRegistration.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "platform/ado/adoConnection.h"
#include "records/list/clsRecordPageModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000000;
constexpr int kPage = 50;

const QTemporaryDir& dir()
{
    static QTemporaryDir d;
    return d;
}

// A file of `rows` cardholders, made once per size.
QString database(int64_t rows)
{
    static QMap<int64_t, QString> made;
    if (made.contains(rows))
        return made.value(rows);
    const QString path = dir().filePath(QStringLiteral("cards%1.db").arg(rows));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, LastName TEXT, FirstName TEXT, "
                              "Company TEXT, Expires TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Cardholders (LastName, FirstName, Company, Expires) VALUES (?, ?, ?, ?)"));
        for (int64_t i = 0; i < rows; ++i) {
            q.addBindValue(QStringLiteral("Last%1").arg(i));
            q.addBindValue(QStringLiteral("First%1").arg(i));
            q.addBindValue(QStringLiteral("Company %1").arg(i % 97));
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

// The anchor once: connection opened, the rows counted, the first 50 rows
// read, closed. True when it counted `rows` and read 50.
bool anchorCountsAndReadsFirstPage(const QString& path, int64_t rows)
{
    int n = 0;
    qlonglong count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM Cardholders")) && q.next())
                count = q.value(0).toLongLong();
            q.finish();
            if (q.exec(QStringLiteral("SELECT * FROM Cardholders LIMIT %1").arg(kPage)))
                for (; n < kPage && q.next(); ++n)
                    for (int c = 0; c < 5; ++c)
                        benchmark::DoNotOptimize(q.value(c));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_anchor"));
    return n == kPage && count == rows;
}

// The session once: opened on the table, its first 50 rows read with
// every column, its number of rows known.
bool sessionReadsFirstPage(const QString& path, int64_t rows)
{
    return benchSessionOpen::readsFirstPage(1, path, QStringLiteral("Cardholders"), rows, kPage);
}

// The record list once: a connection and the keyed table opened, its page
// model showing the first page of 50 and the number of pages.
bool listShowsFirstPage(const QString& path, int64_t rows)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=") + path))
        return false;
    bool ok = false;
    {
        clsKeyedTable t(c, QStringLiteral("Cardholders"));
        if (t.open()) {
            clsRecordPageModel model;
            model.setPageSize(kPage);
            model.setTable(&t);
            ok = model.rowCount() == kPage && model.pageCount() == int32_t((rows + kPage - 1) / kPage);
            for (int r = 0; r < model.rowCount(); ++r)
                for (int col = 0; col < model.columnCount(); ++col)
                    benchmark::DoNotOptimize(model.data(model.index(r, col), Qt::DisplayRole));
        }
    }
    c->close();
    return ok;
}

template <class Ours>
void runAgainstAnchor(benchmark::State& state, Ours&& ours)
{
    const QString path = database(kRows);
    QElapsedTimer t;
    qint64 oursNs = 0, anchorNs = 0;
    bool ok = true;
    int64_t round = 0;
    for (auto _ : state) {
        const auto runOurs = [&] {
            t.start();
            ok = ours(path, kRows) && ok;
            oursNs += t.nsecsElapsed();
        };
        const auto runAnchor = [&] {
            t.start();
            ok = anchorCountsAndReadsFirstPage(path, kRows) && ok;
            anchorNs += t.nsecsElapsed();
        };
        if (round++ % 2 == 0) {
            runOurs();
            runAnchor();
        } else {
            runAnchor();
            runOurs();
        }
    }
    if (!ok)
        state.SkipWithError("a side did not count the rows or read its first page");
    state.counters["x_qtsql_count_and_page"] = anchorNs > 0 ? double(oursNs) / double(anchorNs) : 0.0;
    benchAnchor::setTarget(state, "qtsql_count_and_page", 1.3);
}

void BM_SessionOpensAndReadsFirst50(benchmark::State& state) { runAgainstAnchor(state, sessionReadsFirstPage); }
BENCHMARK(BM_SessionOpensAndReadsFirst50)->Unit(benchmark::kMillisecond)->Iterations(8);

void BM_RecordListOpensOnFirstPage(benchmark::State& state) { runAgainstAnchor(state, listShowsFirstPage); }
BENCHMARK(BM_RecordListOpensOnFirstPage)->Unit(benchmark::kMillisecond)->Iterations(8);

const bool growthRegistered =
    (benchGrowth::add("session_open", 62500, "row", {database, sessionReadsFirstPage, {}}),
     benchGrowth::add("record_list_open", 62500, "row", {database, listShowsFirstPage, {}}), true);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const auto child = benchGrowth::runChild())
        return *child;
    return benchAnchor::runSpecified(&argc, argv);
}
