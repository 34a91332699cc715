// The Logs window's export and the log cull run at shut-down, over an
// SQLite company file of person-log rows of this year.
//
// Export: 100,000 rows of a log report written to a CSV file in the
// window's batches. The anchor is a plain exporter of the same report with
// Qt alone (benchPlainCsv.h): the same query with the same values run by a
// forward-only QSqlQuery on a connection of its own to the same file, each
// value written as a text cell (quoted, quotes doubled, the formula guard)
// through a QSaveFile, the same atomic replace as ours. Its file must be
// byte for byte ours, or the benchmark fails: x_plain_export is the cost of
// the same export through our writer. Both run in each iteration, the
// first swapped between iterations, by the wall clock (the file is the
// kernel's work as much as ours).
//
// Cull: the company keeps its newest entries and the oldest go; 50,000 and
// then 100,000 of 1,000,000 rows removed from a fresh copy of the file each
// time, so the two times show how the cull grows with the rows removed.
#include "bench/benchAnchor.h"
#include "bench/benchCompany.h"
#include "bench/benchPlainCsv.h"

#include "windows/logs/clsLogExport.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/logs/modAdminQueriesLog.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/store/modCompanySchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_visitor_logs_export";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A company file of `rows` log entries this year, built once per size and
// kept to the end of the process; empty with the reason when it fails.
QString companyFile(int rows, QString* why)
{
    app();
    static QMap<int, QString> files;
    if (files.contains(rows))
        return files.value(rows);
    const QString path = folder().filePath(QStringLiteral("company%1.kvn").arg(rows));
    // Nothing left open (the actions are all check-outs), so the cull may
    // remove every old entry.
    const auto s = benchCompany::makeLogCompany(path, rows, QStringLiteral("1"), QStringLiteral("Name, "), why);
    if (!s)
        return QString();
    s->close();
    files.insert(rows, path);
    return path;
}

DBSessionPtr openCompany(const QString& path, QString* why)
{
    auto s = std::make_shared<clsDBSession>();
    s->setFilePath(path);
    if (!s->synchronize()) {
        *why = s->readErrorMessage();
        return nullptr;
    }
    return s;
}

void BM_LogExport100kRowsToCsv(benchmark::State& state)
{
    constexpr int kRows = 100000;
    QString why;
    const QString path = companyFile(kRows, &why);
    const DBSessionPtr session = path.isEmpty() ? nullptr : openCompany(path, &why);
    if (!session) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const auto connection = session->connection();
    LogQueryContext context;
    context.locationID = 1;
    context.cardSourceID = 1;
    context.userID = 1;
    context.reportFieldNames = {QStringLiteral("Name"), QString(), QString(), QString(),
                                QString(),              QString(), QString(), QString()};
    clsAdminLogDefinition definition;
    definition.setID(1);
    definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisYear);
    const LogReportQuery query =
        modAdminQueriesLog::eventLogQuery(definition, context, QString(), ado::Dialect(connection->driver()));
    QList<int> kept;
    QList<modZDOExport::Column> columns;
    for (int i = 0; i < query.names.size(); ++i) {
        kept << i;
        columns.append({query.names[i], query.names[i], 202});
    }
    const QString csv = folder().filePath(QStringLiteral("export.csv"));

    const QString plainCsv = folder().filePath(QStringLiteral("plain.csv"));
    const QString plainConnection = QStringLiteral("benchPlainLogExport");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), plainConnection);
        db.setDatabaseName(path);
        db.open();
    }
    bool anchorFailed = false;
    const auto anchor = [&] {
        QSqlQuery q(QSqlDatabase::database(plainConnection));
        q.setForwardOnly(true);
        q.prepare(query.orderedSql());
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        if (!q.exec()) {
            anchorFailed = true;
            return;
        }
        benchPlainCsv::Writer out(plainCsv);
        out.row();
        for (const modZDOExport::Column& c : columns)
            out.text(c.caption);
        while (q.next()) {
            out.row();
            for (const int c : kept)
                out.text(benchPlainCsv::valueText(q.value(c)));
        }
        anchorFailed = !out.finish() || anchorFailed;
    };
    const auto ours = [&] {
        clsLogExport out(query, connection, kept);
        QString error;
        out.open(csv, columns, &error);
        while (!out.atEnd() && out.step(2000, &error)) {
        }
        out.commit(&error);
        return out.written();
    };
    const auto fileBytes = [](const QString& file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    qint64 written = ours();
    anchor();
    bool same = fileBytes(csv) == fileBytes(plainCsv);
    // Both sides in each iteration, the first swapped between iterations.
    if (same && written == kRows && !anchorFailed) {
        benchAnchor::runPaired(
            state, "plain_export",
            [&](size_t) {
                if (const qint64 n = ours(); n != kRows)
                    written = n;
            },
            [&](size_t) { anchor(); }, benchAnchor::Clock::Wall);
        benchAnchor::setTarget(state, "plain_export", 1.3);
        same = fileBytes(csv) == fileBytes(plainCsv);
    }
    QSqlDatabase::removeDatabase(plainConnection);
    if (written != kRows || anchorFailed)
        state.SkipWithError(anchorFailed ? "the anchor's export failed" : "not every row was exported");
    else if (!same)
        state.SkipWithError("the plain exporter wrote other bytes than the export");
}

// The shut-down cull keeping the newest (1,000,000 - removed) entries.
void BM_LogCullAtShutDown(benchmark::State& state)
{
    constexpr int kRows = 1000000;
    const int removed = static_cast<int>(state.range(0));
    QString why;
    const QString source = companyFile(kRows, &why);
    if (source.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QString copy = folder().filePath(QStringLiteral("cull.kvn"));
    clsOptionsHVGlobal options;
    options.setCullLogsByTotalEntries(true);
    options.setCullLogsMaxEntries(kRows - removed);
    int deleted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(source, copy);
        auto holder = std::make_shared<clsAdminDB>();
        holder->setZDOSession(openCompany(copy, &why));
        clsAdminDBILog logs;
        logs.setOwnerQuery([h = holder.get()] { return h; });
        // No user signs in here: the store's look-up of the closing user's
        // right (one row read) is left out, the rows deleted timed alone.
        logs.setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
        const auto count = [&] {
            QSqlQuery q(holder->getZDOSession()->connection()->database());
            q.exec(QStringLiteral("SELECT COUNT(*) FROM logPerson"));
            return q.next() ? q.value(0).toInt() : -1;
        };
        const int before = count();
        state.ResumeTiming();
        const bool ok = modAdminDBILog::cullLogs(logs, options, QDateTime::currentDateTime());
        state.PauseTiming();
        deleted = before - count();
        logs.setOwnerQuery(nullptr);
        holder.reset();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError(logs.lastError().toStdString().c_str());
            return;
        }
    }
    state.counters["rows_removed"] = deleted;
    state.counters["time_per_row_removed"] =
        benchmark::Counter(static_cast<double>(deleted), benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_LogExport100kRowsToCsv)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_LogCullAtShutDown)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
