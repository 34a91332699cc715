// Exporting 100,000 cardholder records to CSV (quoted text, numbers,
// dates, formula guard), from rows in memory and from an SQLite recordset,
// and reading the CSV back as a text data source. Each export prints its
// ratio to the anchor: writing the same bytes to a file without any
// formatting.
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

// Seconds to write the bytes of the finished export with no formatting.
double anchorSeconds(const QString& path)
{
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const auto start = std::chrono::steady_clock::now();
    QFile out(dir().filePath(QStringLiteral("anchor.csv")));
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.close();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

static void BM_ExportRows100k(benchmark::State& state)
{
    rows();
    const QString path = dir().filePath(QStringLiteral("rows.csv"));
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        modZDOExport::exportRows(path, columns(), rows(), QStringLiteral(","), QStringLiteral("\""), true, nullptr);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio_to_raw_write"] = seconds / state.iterations() / anchorSeconds(path);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ExportRows100k)->Unit(benchmark::kMillisecond);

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
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        modZDOExport::exportRecordset(path, columns(), rs, QStringLiteral(","), QStringLiteral("\""), true, nullptr);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio_to_raw_write"] = seconds / state.iterations() / anchorSeconds(path);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ExportRecordset100k)->Unit(benchmark::kMillisecond);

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
