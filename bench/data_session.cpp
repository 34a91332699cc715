// Opening a data session on a 100,000-row SQLite table and reading the
// first 50 rows, against the anchor: the same query run directly through
// Qt SQL, reading every row once.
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

double anchorSeconds()
{
    static double seconds = 0;
    if (seconds > 0)
        return seconds;
    QElapsedTimer t;
    const int runs = 5;
    t.start();
    for (int r = 0; r < runs; ++r) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_anchor"));
        db.setDatabaseName(database());
        db.open();
        {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            q.exec(QStringLiteral("SELECT * FROM Cardholders"));
            while (q.next())
                benchmark::DoNotOptimize(q.value(1));
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench_anchor"));
    }
    seconds = double(t.nsecsElapsed()) / 1e9 / runs;
    return seconds;
}

void BM_SessionOpensAndReadsFirst50(benchmark::State& state)
{
    modDataRegistration::registerClasses();
    const QString path = database();
    const double anchor = anchorSeconds();
    QElapsedTimer t;
    qint64 total = 0;
    for (auto _ : state) {
        t.start();
        clsZDOSession s;
        s.getAddress()->setDBType(1);
        s.getAddress()->setConnectionSettings(path);
        s.getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        if (!s.synchronize(true)) {
            state.SkipWithError("the session did not open");
            break;
        }
        infZDORecordset* rs = s.getRecordset();
        auto* plain = dynamic_cast<clsZDORecordset*>(rs);
        rs->moveToFirstRecord();
        for (int i = 0; i < 50 && plain && plain->rows().hasCurrentRecord(); ++i) {
            benchmark::DoNotOptimize(rs->getFieldValue(QStringLiteral("LastName")));
            plain->rows().moveNext();
        }
        total += t.nsecsElapsed();
    }
    state.counters["ratio_to_qtsql_read"] = double(total) / 1e9 / state.iterations() / anchor;
}

BENCHMARK(BM_SessionOpensAndReadsFirst50)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
