// Opening a log report on "This Year" over 1,000,000 person-log rows of
// this year in an SQLite company file: the definition's query built and
// its first page read into the log viewer's model, as the Logs window does
// when Display is pressed; anchor: the query of the first page's dated
// rows run alone through Qt SQL, reading every value.
#include "bench/benchAnchor.h"

#include "desk/logs/clsLogReportModel.h"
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
        const QString path = dir.filePath(QStringLiteral("company.kvn"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.close();
        auto s = std::make_shared<clsDBSession>();
        s->setFilePath(path);
        const QString year = QString::number(QDate::currentDate().year());
        // Every row this year, one every 31 seconds from 1 January.
        const QString rows = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, CardHolderID, "
            "RF1, FlagID) SELECT i % 12, 1 + i % 2, strftime('%Y-%m-%dT%H:%M:%S.000', '%2-01-01', '+' || (i * 31 % 31536000) "
            "|| ' seconds'), 1, 1, 1, 'C' || (i % 100000), 'Name ' || i, 0 FROM n");
        if (!s->synchronize() || !modCompanySchema::createCompanyTables(*s, &failure)
            || !s->execute(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')"))
            || !s->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')"))
            || !s->execute(rows.arg(kLogRows).arg(year)) || !s->execute(QStringLiteral("ANALYZE"))) {
            if (failure.isEmpty())
                failure = s->readErrorMessage();
        } else {
            session = new DBSessionPtr(s);
        }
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

    const auto anchor = [&] {
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        q.prepare(query.sql + QStringLiteral(" AND logPerson.DateOfEvent IS NOT NULL ORDER BY logPerson.DateOfEvent, "
                                             "logPerson.ID LIMIT %1").arg(clsLogReportModel::kPageSize));
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        q.exec();
        const int columns = q.record().count();
        while (q.next())
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(q.value(c));
    };
    const double anchorSeconds = benchAnchor::meanSeconds(anchor);
    clsLogReportModel model;
    benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        const LogReportQuery q = modAdminQueriesLog::eventLogQuery(definition, context, QString(), dialect);
        model.setReport(q, connection, QStringList());
        benchmark::DoNotOptimize(model.rowCount());
    }
    if (model.rowCount() != clsLogReportModel::kPageSize)
        state.SkipWithError("the first page is not full");
    benchAnchor::setRatio(state, "qtsql_first_page", timer.perIteration(state), anchorSeconds);
}

} // namespace

BENCHMARK(BM_LogReportThisYearFirstPage)->Unit(benchmark::kMillisecond)->MinTime(1.0);
