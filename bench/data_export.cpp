// Exporting 100,000 cardholder records to CSV (quoted text, numbers,
// dates, formula guard), from rows in memory and from an SQLite recordset,
// and reading the CSV back as a text data source. Each export prints its
// ratio to the anchor: writing the same bytes to a file without any
// formatting, interleaved with the export run by run. Both are timed by
// the wall clock: writing a file is the kernel's work as much as ours.
#include "bench/benchAnchor.h"
#include "data/session/modZDOExport.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"

#include <QDate>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kRows = 100000;

const QList<modZDOExport::Column>& columns()
{
    static const QList<modZDOExport::Column> c = {{QStringLiteral("ID"), QStringLiteral("ID"), 3},
                                                  {QStringLiteral("Name"), QStringLiteral("Name"), 202},
                                                  {QStringLiteral("Company"), QStringLiteral("Company"), 202},
                                                  {QStringLiteral("Issued"), QStringLiteral("Issued"), 133},
                                                  {QStringLiteral("Balance"), QStringLiteral("Balance"), 5}};
    return c;
}

const QList<QVariantList>& rows()
{
    static const QList<QVariantList> r = [] {
        QList<QVariantList> out;
        out.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            out << QVariantList{i + 1, QStringLiteral("Person %1, \"Jr\"").arg(i),
                                i % 50 == 0 ? QStringLiteral("=SUM(A1)") : QStringLiteral("Company %1").arg(i % 97),
                                QDate(2020, 1, 1).addDays(i % 1500), 1234.5 + i};
        return out;
    }();
    return r;
}

QTemporaryDir& dir()
{
    static QTemporaryDir d;
    return d;
}

// The bytes of a finished export, read back.
QByteArray exported(const QString& path)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll();
}

// The anchor: the same bytes written to a file with no formatting; false
// when they were not all written.
bool writeRaw(const QByteArray& bytes)
{
    QFile out(dir().filePath(QStringLiteral("anchor.csv")));
    const bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    out.close();
    return ok;
}

// The export against the raw write of its bytes, both in each iteration,
// the first swapped between iterations.
template <class Export>
void againstRawWrite(benchmark::State& state, const QString& path, Export&& exportOnce)
{
    exportOnce();
    const QByteArray bytes = exported(path);
    bool ok = !bytes.isEmpty();
    benchAnchor::runPaired(
        state, "raw_write", [&](size_t) { ok = exportOnce() && ok; }, [&](size_t) { ok = writeRaw(bytes) && ok; },
        benchAnchor::Clock::Wall);
    if (!ok || exported(path) != bytes)
        state.SkipWithError("the export failed or wrote other bytes than before");
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

static void BM_ExportRows100k(benchmark::State& state)
{
    rows();
    const QString path = dir().filePath(QStringLiteral("rows.csv"));
    againstRawWrite(state, path, [&] {
        return modZDOExport::exportRows(path, columns(), rows(), QStringLiteral(","), QStringLiteral("\""), true,
                                        nullptr);
    });
}
BENCHMARK(BM_ExportRows100k)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_ExportRecordset100k(benchmark::State& state)
{
    auto c = std::make_shared<ado::Connection>();
    c->open(QStringLiteral("Data Source=:memory:"));
    ado::Command(c, QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Company TEXT, Issued DATE, "
                                   "Balance DOUBLE)"))
        .execute();
    QSqlDatabase db = c->database();
    db.transaction();
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO People VALUES (?, ?, ?, ?, ?)"));
        for (const QVariantList& r : rows()) {
            for (int i = 0; i < r.size(); ++i)
                q.bindValue(i, r[i]);
            q.exec();
        }
    }
    db.commit();
    ado::Recordset rs;
    rs.open(c, QStringLiteral("SELECT * FROM People"));
    const QString path = dir().filePath(QStringLiteral("recordset.csv"));
    againstRawWrite(state, path, [&] {
        return modZDOExport::exportRecordset(path, columns(), rs, QStringLiteral(","), QStringLiteral("\""), true,
                                             nullptr);
    });
}
BENCHMARK(BM_ExportRecordset100k)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_ImportCsv100k(benchmark::State& state)
{
    const QString path = dir().filePath(QStringLiteral("import.csv"));
    modZDOExport::exportRows(path, columns(), rows(), QStringLiteral(","), QStringLiteral("\""), true, nullptr);
    for (auto _ : state) {
        ado::Connection c;
        c.open(QStringLiteral("Data Source=:memory:"));
        benchmark::DoNotOptimize(modZDOFileImport::importTextFile(path, c, nullptr));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ImportCsv100k)->Unit(benchmark::kMillisecond);
