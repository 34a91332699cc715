// Opening a data session on a 100,000-row SQLite table and reading the
// first 50 rows, against the anchor: a Qt SQL connection opened on the
// same file and the table's SELECT read to its 50th row, the same work and
// the same rows. The sides alternate within every iteration (the first
// swapped each time) in one process, wall clock each; the ratio is of the
// sums.
#include "data/modDataRegistration.h"
#include "data/session/clsZDOSession.h"
#include "data/session/clsZDORecordset.h"
#include "platform/ado/adoConnection.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <benchmark/benchmark.h>

namespace {

const QTemporaryDir& dir()
{
    static QTemporaryDir d;
    return d;
}

QString database()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    path = dir().filePath(QStringLiteral("cards.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_fill"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, LastName TEXT, FirstName TEXT, "
                              "Company TEXT, Expires TEXT)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Cardholders (LastName, FirstName, Company, Expires) VALUES (?, ?, ?, ?)"));
        for (int i = 0; i < 100000; ++i) {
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
    return path;
}

// The anchor once: connection opened, the first 50 rows read, closed.
bool anchorReadsFirst50(const QString& path)
{
    int n = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.exec(QStringLiteral("SELECT * FROM Cardholders")))
                for (; n < 50 && q.next(); ++n)
                    benchmark::DoNotOptimize(q.value(1));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_anchor"));
    return n == 50;
}

// Ours once: the session opened on the table, its first 50 rows read.
bool sessionReadsFirst50(const QString& path)
{
    clsZDOSession s;
    s.getAddress()->setDBType(1);
    s.getAddress()->setConnectionSettings(path);
    s.getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    if (!s.synchronize(true))
        return false;
    infZDORecordset* rs = s.getRecordset();
    auto* plain = dynamic_cast<clsZDORecordset*>(rs);
    if (!plain || !rs->moveToFirstRecord())
        return false;
    int n = 0;
    for (; n < 50 && plain->rows().hasCurrentRecord(); ++n) {
        benchmark::DoNotOptimize(rs->getFieldValue(QStringLiteral("LastName")));
        plain->rows().moveNext();
    }
    return n == 50;
}

void BM_SessionOpensAndReadsFirst50(benchmark::State& state)
{
    modDataRegistration::registerClasses();
    const QString path = database();
    QElapsedTimer t;
    qint64 ours = 0, anchor = 0;
    bool ok = true;
    int64_t round = 0;
    for (auto _ : state) {
        const auto runOurs = [&] {
            t.start();
            ok = sessionReadsFirst50(path) && ok;
            ours += t.nsecsElapsed();
        };
        const auto runAnchor = [&] {
            t.start();
            ok = anchorReadsFirst50(path) && ok;
            anchor += t.nsecsElapsed();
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
        state.SkipWithError("a side did not read 50 rows");
    state.counters["ratio_to_qtsql_read"] = anchor > 0 ? double(ours) / double(anchor) : 0.0;
}

BENCHMARK(BM_SessionOpensAndReadsFirst50)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
