// Exporting 100,000 cardholder records to CSV (quoted text, doubled
// quotes, numbers, dates, the formula guard), from rows in memory and from
// an SQLite recordset. (Reading a CSV file as a text data source is
// measured by data_csvopen.cpp, against a plain reader.)
//
// Each export is compared with a plain exporter (benchPlainCsv.h) doing
// the same job with Qt alone: it formats every value by its column's type
// the way a CSV for a spreadsheet needs it (text always quoted, quotes
// doubled, a leading apostrophe before a text that a spreadsheet would run
// as a formula, numbers in their shortest exact form, dates in the
// locale's short form, from the rows or from the date text SQLite holds)
// with plain QString work and writes the lines,
// as UTF-8 behind a byte-order mark, through a QSaveFile: the same atomic
// replace of an older file as ours. From rows in memory it reads the same
// rows; from the database it reads the same rows of the same SQLite file
// with one forward-only QSqlQuery of its own (ours walks a recordset
// opened on the file beforehand, as the window that exports has it open,
// and reads the rows from the file as it goes). Its file must be byte for
// byte ours, or the benchmark fails: the ratio x_plain_export is then the
// cost of doing that same work through our export. The two run in turn in
// each iteration, by the wall clock: writing a file is the kernel's work
// as much as ours.
#include "bench/benchAnchor.h"
#include "bench/benchPlainCsv.h"
#include "data/session/modZDOExport.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

// The plain exporter's line of one record: an integer, two texts, a date's
// text and a double.
void plainRow(benchPlainCsv::Writer& csv, qlonglong id, const QString& name, const QString& company,
              const QString& issued, double balance)
{
    csv.row();
    csv.plain(QString::number(id));
    csv.text(name);
    csv.text(company);
    csv.plain(issued);
    csv.plain(benchPlainCsv::number(balance));
}

benchPlainCsv::Writer& withHeader(benchPlainCsv::Writer& csv)
{
    csv.row();
    for (const char* caption : {"ID", "Name", "Company", "Issued", "Balance"})
        csv.text(QString::fromLatin1(caption));
    return csv;
}

// The rows in memory, exported by the plain exporter.
bool plainExportRows(const QString& path)
{
    benchPlainCsv::Writer csv(path);
    withHeader(csv);
    // The dates in the locale's short form, its pattern looked up once.
    const QLocale locale;
    const QString dateForm = locale.dateFormat(QLocale::ShortFormat);
    for (const QVariantList& r : rows())
        plainRow(csv, r[0].toLongLong(), r[1].toString(), r[2].toString(), locale.toString(r[3].toDate(), dateForm),
                 r[4].toDouble());
    return csv.finish();
}

// The table's rows read by one forward-only query, exported by the plain
// exporter. SQLite holds the dates as ISO text; a column declared as a date
// is written in the locale's short form, as the rows in memory are.
bool plainExportQuery(const QString& connection, const QString& path)
{
    QSqlQuery q(QSqlDatabase::database(connection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ID, Name, Company, Issued, Balance FROM People")))
        return false;
    benchPlainCsv::Writer csv(path);
    withHeader(csv);
    const QLocale locale;
    const QString dateForm = locale.dateFormat(QLocale::ShortFormat);
    while (q.next())
        plainRow(csv, q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                 locale.toString(QDate::fromString(q.value(3).toString(), Qt::ISODate), dateForm),
                 q.value(4).toDouble());
    return csv.finish();
}

// Our export against the plain exporter, both in each iteration, the first
// swapped between iterations; fails unless both succeed every time and
// write the same bytes.
template <class Export, class Plain>
void againstPlainExport(benchmark::State& state, const QString& path, Export&& exportOnce, Plain&& plainOnce)
{
    const QString plainPath = dir().filePath(QStringLiteral("plain.csv"));
    bool ok = exportOnce() && plainOnce(plainPath);
    const QByteArray bytes = exported(path);
    if (!ok || bytes.isEmpty() || exported(plainPath) != bytes) {
        state.SkipWithError("the plain exporter wrote other bytes than the export");
        return;
    }
    benchAnchor::runPaired(
        state, "plain_export", [&](size_t) { ok = exportOnce() && ok; },
        [&](size_t) { ok = plainOnce(plainPath) && ok; }, benchAnchor::Clock::Wall);
    if (!ok || exported(path) != bytes || exported(plainPath) != bytes)
        state.SkipWithError("an export failed or wrote other bytes than before");
    benchAnchor::setTarget(state, "plain_export", 1.3);
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

static void BM_ExportRows100k(benchmark::State& state)
{
    rows();
    const QString path = dir().filePath(QStringLiteral("rows.csv"));
    againstPlainExport(
        state, path,
        [&] {
            return modZDOExport::exportRows(path, columns(), rows(), QStringLiteral(","), QStringLiteral("\""), true,
                                            nullptr);
        },
        plainExportRows);
}
BENCHMARK(BM_ExportRows100k)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

static void BM_ExportRecordset100k(benchmark::State& state)
{
    // The SQLite file both sides read, written once by Qt SQL.
    const QString database = dir().filePath(QStringLiteral("people.db"));
    const QString plainConnection = QStringLiteral("benchPlainExport");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), plainConnection);
        db.setDatabaseName(database);
        if (!db.open()) {
            state.SkipWithError("the database could not be made");
            return;
        }
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Company TEXT, Issued DATE, "
                              "Balance DOUBLE)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO People VALUES (?, ?, ?, ?, ?)"));
        for (const QVariantList& r : rows()) {
            for (int i = 0; i < r.size(); ++i)
                q.bindValue(i, r[i]);
            q.exec();
        }
        db.commit();
    }
    {
        auto c = std::make_shared<ado::Connection>();
        ado::Recordset rs;
        if (!c->open(QStringLiteral("Data Source=") + database) || !rs.open(c, QStringLiteral("SELECT * FROM People"))) {
            state.SkipWithError("the recordset did not open");
        } else {
            const QString path = dir().filePath(QStringLiteral("recordset.csv"));
            againstPlainExport(
                state, path,
                [&] {
                    return modZDOExport::exportRecordset(path, columns(), rs, QStringLiteral(","),
                                                         QStringLiteral("\""), true, nullptr);
                },
                [&](const QString& plainPath) { return plainExportQuery(plainConnection, plainPath); });
        }
    }
    QSqlDatabase::removeDatabase(plainConnection);
}
BENCHMARK(BM_ExportRecordset100k)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
