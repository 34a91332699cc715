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
#include "windows/logs/modLogCells.h"
#include "core/helpers/modLocale.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminQueriesLog.h"
#include "visitor/store/modCompanySchema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

constexpr int kLogRows = 1000000;
constexpr int kLargeLogRows = 500000;

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_visitor_logs";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

// A company file of `rows` person-log entries whose actions are `action`
// (over the row number i), kept to the end of the process (Qt's SQL
// connections are gone by the time static objects are destroyed); one file
// a name.
DBSessionPtr company(const QString& name, int rows, const QString& action, QString* why)
{
    app();
    static QTemporaryDir dir;
    static QHash<QString, DBSessionPtr*> sessions;
    static QHash<QString, QString> failures;
    if (!sessions.contains(name) && !failures.contains(name)) {
        QString failure;
        if (auto s = benchCompany::makeLogCompany(dir.filePath(name + QStringLiteral(".kvn")), rows, action,
                                                  QStringLiteral("Name "), &failure))
            sessions.insert(name, new DBSessionPtr(s));
        else
            failures.insert(name, failure);
    }
    *why = failures.value(name);
    return sessions.contains(name) ? *sessions.value(name) : nullptr;
}

// The query of a log definition of the dates given over the first
// cardholder group at the first location, its first report field "Name".
LogReportQuery reportQuery(const ado::Connection& connection, clsAdminLogChoiceDate::Option dates)
{
    LogQueryContext context;
    context.locationID = 1;
    context.cardSourceID = 1;
    context.userID = 1;
    context.reportFieldNames = {QStringLiteral("Name"), QString(), QString(), QString(),
                                QString(),              QString(), QString(), QString()};
    clsAdminLogDefinition definition;
    definition.setID(1);
    definition.getDateChoice().setDateOption(dates);
    return modAdminQueriesLog::eventLogQuery(definition, context, QString(), ado::Dialect(connection.driver()));
}

void BM_LogReportThisYearFirstPage(benchmark::State& state)
{
    QString why;
    // Actions of every kind.
    const DBSessionPtr session = company(QStringLiteral("company"), kLogRows, QStringLiteral("i % 12"), &why);
    if (!session) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const auto connection = session->connection();
    const LogReportQuery query = reportQuery(*connection, clsAdminLogChoiceDate::ThisYear);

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
        const LogReportQuery q = reportQuery(*connection, clsAdminLogChoiceDate::ThisYear);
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

// Find on the Logs tab for a text no entry holds (a misspelt name) over the
// report of every entry: every page of the report read through the log
// viewer's model and each shown column's text looked in, as the find box
// does before it says the text was not found. Anchor: the same report's
// rows read by one Qt SQL query in the report's order and each cell's text
// made the plain Qt way (a date through QVariant::toDateTime and the
// locale's short pattern, the action and result through their shown
// names, the rest as text), looked in the same way; interleaved.
void BM_LogReportFindNotFound(benchmark::State& state)
{
    QString why;
    // Half a million check-ins and check-outs, as a desk keeps a few years'.
    const DBSessionPtr session =
        company(QStringLiteral("large"), kLargeLogRows, QStringLiteral("4 + i % 2"), &why);
    if (!session) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const auto connection = session->connection();
    const LogReportQuery query = reportQuery(*connection, clsAdminLogChoiceDate::All);
    const QString text = QStringLiteral("Zzyzx");
    const int shown = static_cast<int>(query.columns.size());

    qint64 anchorCells = 0;
    const auto anchor = [&] {
        anchorCells = 0;
        const QLocale locale;
        const QString pattern = modLocale::shortDateTimeFormat(locale);
        QSqlQuery q(connection->database());
        q.setForwardOnly(true);
        q.prepare(query.sql + QStringLiteral(" AND logPerson.DateOfEvent IS NOT NULL ORDER BY logPerson.DateOfEvent, "
                                             "logPerson.ID"));
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        q.exec();
        bool found = false;
        while (q.next()) {
            for (int c = 0; c < shown; ++c) {
                const QVariant v = q.value(c);
                const int32_t column = query.columns[c];
                QString cell;
                if (v.isNull())
                    cell = QString();
                else if (modLogCells::isTranslatedColumn(column))
                    cell = modLogCells::shownValue(column, v).toString();
                else if (modLogCells::isDateColumn(column))
                    cell = locale.toString(v.toDateTime(), pattern);
                else
                    cell = v.toString();
                found = found || cell.contains(text, Qt::CaseInsensitive);
                ++anchorCells;
            }
        }
        benchmark::DoNotOptimize(found);
    };
    clsLogReportModel model;
    qint64 ourCells = 0;
    const auto ours = [&] {
        ourCells = 0;
        model.setReport(query, connection, QStringList());
        const int32_t pages = model.pageCount();
        bool found = false;
        for (int32_t page = 0; page < pages; ++page) {
            QList<QVariantList> rows;
            if (!model.readPageAt(page, rows))
                return;
            for (const QVariantList& row : rows)
                for (int c = 0; c < shown; ++c) {
                    found = found || model.displayText(row, c).contains(text, Qt::CaseInsensitive);
                    ++ourCells;
                }
        }
        benchmark::DoNotOptimize(found);
    };
    benchAnchor::Interleaved sides;
    for (auto _ : state) {
        const double before = sides.ours;
        sides.batch(0, 1, [&](size_t) { ours(); }, [&](size_t) { anchor(); });
        state.SetIterationTime(sides.ours - before);
    }
    if (!benchAnchor::sameOutput(state, ourCells == anchorCells && ourCells == qint64(kLargeLogRows) * shown,
                                 "the two sides looked in different cells"))
        return;
    benchAnchor::setRatio(state, "qtsql_every_cell", sides.ours, sides.anchor);
    benchAnchor::setTarget(state, "qtsql_every_cell", 1.0);
}

} // namespace

BENCHMARK(BM_LogReportFindNotFound)->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();
BENCHMARK(BM_LogReportThisYearFirstPage)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();
