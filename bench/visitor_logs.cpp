// Opening a log report on "This Year" over 1,000,000 person-log rows of
// this year in an SQLite company file: the definition's query built and
// its first page read into the log viewer's model, as the Logs window does
// when Display is pressed; anchor: the query of the first page's dated
// rows run alone through Qt SQL, interleaved with ours. Both sides end with
// the same output, the page's rows held as values for the list to show
// (the anchor keeps its rows as the model does until the next page), so
// what the ratio shows is the report's own work: building the definition's
// query, the page's keyset and the cursor it leaves for the next page.
#include "bench/benchAnchor.h"
#include "bench/benchCompany.h"

#include "windows/logs/clsLogReportModel.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminQueriesLog.h"
#include "visitor/store/modCompanySchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

constexpr int kLogRows = 1000000;

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_visitor_logs";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

// The company file, kept to the end of the process (Qt's SQL connections
// are gone by the time static objects are destroyed).
DBSessionPtr company(QString* why)
{
    app();
    static QTemporaryDir dir;
    static DBSessionPtr* session = nullptr;
    static QString failure;
    if (!session && failure.isEmpty()) {
        // Actions of every kind.
        if (auto s = benchCompany::makeLogCompany(dir.filePath(QStringLiteral("company.kvn")), kLogRows,
                                                  QStringLiteral("i % 12"), QStringLiteral("Name "), &failure))
            session = new DBSessionPtr(s);
    }
    *why = failure;
    return session ? *session : nullptr;
}

void BM_LogReportThisYearFirstPage(benchmark::State& state)
{
    QString why;
    const DBSessionPtr session = company(&why);
    if (!session) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const auto connection = session->connection();
    const ado::Dialect dialect(connection->driver());
    LogQueryContext context;
    context.locationID = 1;
    context.cardSourceID = 1;
    context.userID = 1;
    context.reportFieldNames = {QStringLiteral("Name"), QString(), QString(), QString(),
                                QString(),              QString(), QString(), QString()};
    clsAdminLogDefinition definition;
    definition.setID(1);
    definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::ThisYear);
    const LogReportQuery query = modAdminQueriesLog::eventLogQuery(definition, context, QString(), dialect);

    QList<QVariantList> anchorRows;
    const auto anchor = [&] {
        anchorRows.clear();
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        q.prepare(query.sql + QStringLiteral(" AND logPerson.DateOfEvent IS NOT NULL ORDER BY logPerson.DateOfEvent, "
                                             "logPerson.ID LIMIT %1").arg(clsLogReportModel::kPageSize));
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        q.exec();
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(q.value(c));
            anchorRows.append(std::move(row));
        }
        benchmark::DoNotOptimize(anchorRows.size());
    };
    clsLogReportModel model;
    const auto ours = [&] {
        const LogReportQuery q = modAdminQueriesLog::eventLogQuery(definition, context, QString(), dialect);
        model.setReport(q, connection, QStringList());
        benchmark::DoNotOptimize(model.rowCount());
    };
    // Each iteration runs both sides, the one going first swapped from one
    // iteration to the next, so a load on the machine falls on both.
    benchAnchor::Interleaved sides;
    for (auto _ : state) {
        const double before = sides.ours;
        sides.batch(0, 1, [&](size_t) { ours(); }, [&](size_t) { anchor(); });
        state.SetIterationTime(sides.ours - before);
    }
    if (model.rowCount() != clsLogReportModel::kPageSize || anchorRows.size() != model.rowCount())
        state.SkipWithError("the first page is not full, or the two sides read different pages");
    benchAnchor::setRatio(state, "qtsql_first_page", sides.ours, sides.anchor);
    benchAnchor::setTarget(state, "qtsql_first_page", 1.3);
}

} // namespace

BENCHMARK(BM_LogReportThisYearFirstPage)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();
