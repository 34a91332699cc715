// A log report printed in steps: the rows come a page at a time by the
// report's key, in the report's order (entries without a date first), the
// same rows on every pass, never more than a page held; printed to PDF the
// pages read "Page n of m" with m the pages the file holds and every entry
// on them once.
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/clsLogReportRows.h"
#include "windows/logs/modLogCells.h"
#include "core/helpers/modLocale.h"
#include "windows/report/clsReportPrint.h"
#include "print/printers/clsPrinter.h"
#include "testsupport/pdfPages.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminQueriesLog.h"
#include "visitor/store/modCompanySchema.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ctime>

namespace {

class LogReportRows : public ::testing::Test {
protected:
    // A company of `rows` person-log entries, every seventh without a date.
    void makeCompany(int rows)
    {
        const QString path = dir.filePath(QStringLiteral("company.kvn"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        session = std::make_shared<clsDBSession>();
        session->setFilePath(path);
        QString failure;
        ASSERT_TRUE(session->synchronize());
        ASSERT_TRUE(modCompanySchema::createCompanyTables(*session, &failure)) << failure.toStdString();
        ASSERT_TRUE(session->execute(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')")));
        ASSERT_TRUE(session->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")));
        const QString insert = QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, CardHolderID, "
            "RF1, FlagID) SELECT 1, 1, CASE WHEN i % 7 = 0 THEN NULL ELSE "
            "strftime('%Y-%m-%dT%H:%M:%S.000', '2026-01-01', '+' || ((%1 - i) * 60 % 3600) || ' seconds') END, "
            "1, 1, 1, 'C' || i, 'Visitor' || i, 0 FROM n");
        ASSERT_TRUE(session->execute(insert.arg(rows))) << session->readErrorMessage().toStdString();
        LogQueryContext context;
        context.locationID = 1;
        context.cardSourceID = 1;
        context.userID = 1;
        context.reportFieldNames = {QStringLiteral("Name"), QString(), QString(), QString(),
                                    QString(),              QString(), QString(), QString()};
        clsAdminLogDefinition definition;
        definition.setID(1);
        definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
        query = modAdminQueriesLog::eventLogQuery(definition, context, QString(),
                                                  ado::Dialect(session->connection()->driver()));
        ASSERT_FALSE(query.isEmpty());
        for (int i = 0; i < query.names.size(); ++i)
            kept << i;
    }

    // The whole report in one query, the cells handed out.
    QList<QVariantList> wholeReport() const
    {
        QList<QVariantList> out;
        QSqlQuery q(session->connection()->database());
        q.prepare(query.orderedSql());
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec());
        while (q.next()) {
            QVariantList row;
            for (int k : kept)
                row << q.value(k);
            out << row;
        }
        return out;
    }

    QTemporaryDir dir;
    DBSessionPtr session;
    LogReportQuery query;
    QList<int> kept;
};

TEST_F(LogReportRows, EveryPassReadsTheWholeReportInOrderAPageAtATime)
{
    makeCompany(53);
    const QList<QVariantList> expected = wholeReport();
    ASSERT_EQ(expected.size(), 53);
    clsLogReportRows rows(query, session->connection(), kept, 5);
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        QString error;
        ASSERT_TRUE(rows.rewind(&error));
        QList<QVariantList> read;
        QVariantList cells;
        while (rows.next(cells, &error))
            read << cells;
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_EQ(read, expected);
    }
    EXPECT_EQ(rows.mostRowsHeld(), 5);

    // A report whose query fails says why and gives no row.
    LogReportQuery broken = query;
    broken.sql.replace(QStringLiteral("logPerson"), QStringLiteral("noSuchTable"));
    clsLogReportRows failing(broken, session->connection(), kept, 5);
    QString error;
    QVariantList cells;
    ASSERT_TRUE(failing.rewind(&error));
    EXPECT_FALSE(failing.next(cells, &error));
    EXPECT_FALSE(error.isEmpty());
}

// The grid's pages: a page reached by a jump (its start found from the row
// before it, here among the entries without a date, and across the edge
// between them and the dated ones, many at the same minute) or by turning
// on from the page before holds the rows at its place in the report.
TEST_F(LogReportRows, EveryPageOfTheGridHoldsTheRowsAtItsPlaceHoweverItIsReached)
{
    constexpr int kEntries = 8000;
    makeCompany(kEntries);
    const QList<QVariantList> expected = wholeReport();
    ASSERT_EQ(expected.size(), kEntries);
    const auto pageOf = [&](const clsLogReportModel& model) {
        QList<QVariantList> rows;
        for (int r = 0; r < model.rowCount(); ++r)
            rows << model.rowAt(r).mid(0, kept.size());
        return rows;
    };
    constexpr int kPage = clsLogReportModel::kPageSize;
    clsLogReportModel model;
    ASSERT_TRUE(model.setReport(query, session->connection(), query.names));
    EXPECT_EQ(model.totalRows(), kEntries);
    EXPECT_EQ(model.pageCount(), kEntries / kPage);
    // Jumps first (5: the last undated entries and the first dated ones),
    // then turning on and back.
    for (const int page : {5, 39, 20, 21, 22, 19, 0, 6}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(model.showPage(page)) << model.lastError().toStdString();
        EXPECT_EQ(model.currentPage(), page);
        EXPECT_EQ(pageOf(model), expected.mid(page * kPage, kPage));
    }
    // Past the last page is the last page.
    ASSERT_TRUE(model.showPage(99));
    EXPECT_EQ(model.currentPage(), kEntries / kPage - 1);

    // A search going back reads on from a known start to a page far ahead,
    // then each page before it.
    clsLogReportModel searched;
    ASSERT_TRUE(searched.setReport(query, session->connection(), query.names));
    for (const int page : {30, 29, 12}) {
        SCOPED_TRACE(page);
        QList<QVariantList> rows;
        ASSERT_TRUE(searched.readPageAt(page, rows, true)) << searched.lastError().toStdString();
        for (QVariantList& row : rows)
            row = row.mid(0, kept.size());
        EXPECT_EQ(rows, expected.mid(page * kPage, kPage));
    }
    EXPECT_EQ(searched.currentPage(), 0) << "the page shown stays";
}

// Each entry's date shows as the desk's local time writes it, on every day:
// in a zone whose clock changes (Paris), a time the spring change skips
// as the local clock has it (no time of that day), a time of the autumn
// change's repeated hour, midnight and the last millisecond of a day as
// stored, and a value in another form or not a date as the value reads.
TEST_F(LogReportRows, EveryDateShowsAsTheLocalClockReadsItOnTheDaysTheClockChanges)
{
    const QByteArray zoneBefore = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Paris");
    tzset();
    const auto restoreZone = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zoneBefore);
        else
            qunsetenv("TZ");
        tzset();
    });
    makeCompany(1);
    ASSERT_TRUE(session->execute(QStringLiteral("DELETE FROM logPerson")));
    const QStringList stored = {
        QStringLiteral("2026-03-29T02:30:00.000"), QStringLiteral("2026-03-29T01:59:59.999"),
        QStringLiteral("2026-03-29T03:00:00.000"), QStringLiteral("2026-10-25T02:30:00.000"),
        QStringLiteral("2026-10-25T03:30:00.000"), QStringLiteral("2026-06-01T00:00:00.000"),
        QStringLiteral("2026-06-01T23:59:59.999"), QStringLiteral("2026-06-02T12:34:56"),
        QStringLiteral("2026-06-03 12:34:56"),     QStringLiteral("2026-06-04T12:34:56Z"),
        QStringLiteral("2026-02-30T10:00:00.000"), QStringLiteral("2026-06-05T24:00:00.000"),
        QStringLiteral("2026-06-06T12:3x:00.000"), QStringLiteral("2026-12-31T23:00:00.000"),
    };
    for (const QString& when : stored) {
        QSqlQuery insert(session->connection()->database());
        ASSERT_TRUE(insert.prepare(QStringLiteral(
            "INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, CardHolderID, "
            "RF1, FlagID) VALUES (4, 1, ?, 1, 1, 1, 'C1', 'Visitor', 0)")));
        insert.addBindValue(when);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    int dateColumn = -1;
    for (int i = 0; i < query.columns.size(); ++i)
        if (modLogCells::isDateColumn(query.columns[i]))
            dateColumn = i;
    ASSERT_GE(dateColumn, 0);
    const QString pattern = modLocale::shortDateTimeFormat(QLocale());
    clsLogReportModel model;
    ASSERT_TRUE(model.setReport(query, session->connection(), query.names));
    ASSERT_EQ(model.rowCount(), stored.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int r = 0; r < model.rowCount(); ++r) {
            const QVariant value = model.rowAt(r).value(dateColumn);
            SCOPED_TRACE(value.toString().toStdString());
            const QDateTime local = value.toDateTime();
            const QString expected = local.isValid() ? QLocale().toString(local, pattern) : value.toString();
            EXPECT_EQ(model.displayText(model.rowAt(r), dateColumn), expected);
            EXPECT_EQ(model.data(model.index(r, dateColumn)).toString(), expected);
        }
    }
    // The skipped half hour is no time of the local clock: it never shows
    // as the clock face 02:30 of that day.
    const QString clockFace = QLocale().toString(QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::UTC), pattern);
    bool sawSkipped = false;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.rowAt(r).value(dateColumn).toString() == QStringLiteral("2026-03-29T02:30:00.000")) {
            EXPECT_NE(model.displayText(model.rowAt(r), dateColumn), clockFace);
            sawSkipped = true;
        }
    EXPECT_TRUE(sawSkipped);
}

// The same on each engine the company file may live on: entries without a
// date, then dated ones ten to a minute (on a server some a fraction of a
// millisecond apart); a page reached by a jump starts after the row before
// it, whichever side of the edge that row is on.
class LogReportPages : public storetest::CompanyStoreTest {};
STORE_TEST_ENGINES(LogReportPages);

TEST_P(LogReportPages, APageReachedByAJumpHoldsTheRowsAtItsPlace)
{
    addVisitorsLobbyAndDock();
    constexpr int kEntries = 1800;
    constexpr int kUndated = 1100;
    QStringList rows;
    QVariantList values;
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < kEntries; ++i) {
        rows << QStringLiteral("(1, 1, ?, 1, 1, 1, ?, ?, 0)");
        values << (i < kUndated ? QVariant() : QVariant(start.addSecs(60 * (i % 10)))) << QStringLiteral("C%1").arg(i)
               << QStringLiteral("Visitor %1").arg(i);
    }
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, "
                                         "CardSourceID, CardHolderID, RF1, FlagID) VALUES ")
                              + rows.join(u','),
                          values));
    if (GetParam() == storetest::Engine::PostgreSQL)
        ASSERT_TRUE(desk->run(QStringLiteral("UPDATE logPerson SET DateOfEvent = DateOfEvent + INTERVAL '123 microseconds' "
                                             "WHERE ID % 3 = 0")));
    const auto connection = desk->session()->connection();
    LogQueryContext context;
    context.locationID = 1;
    context.cardSourceID = 1;
    context.userID = 1;
    context.reportFieldNames = {QStringLiteral("Name"), QString(), QString(), QString(),
                                QString(),              QString(), QString(), QString()};
    clsAdminLogDefinition definition;
    definition.setID(1);
    definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
    const LogReportQuery query =
        modAdminQueriesLog::eventLogQuery(definition, context, QString(), ado::Dialect(connection->driver()));
    ASSERT_FALSE(query.isEmpty());
    // The report's keys in its order, in one query.
    QList<qlonglong> expected;
    QSqlQuery whole(connection->database());
    ASSERT_TRUE(whole.prepare(query.orderedSql()));
    for (const QVariant& v : query.values)
        whole.addBindValue(v);
    ASSERT_TRUE(whole.exec()) << whole.lastError().text().toStdString();
    while (whole.next())
        expected << whole.value(static_cast<int>(query.names.size())).toLongLong();
    ASSERT_EQ(expected.size(), kEntries);

    clsLogReportModel model;
    ASSERT_TRUE(model.setReport(query, connection, query.names));
    EXPECT_EQ(model.totalRows(), kEntries);
    constexpr int kPage = clsLogReportModel::kPageSize;
    // 5 starts after an entry without a date and holds the edge; 8 after a
    // dated one; 6 and 7 turn on from 5.
    for (const int page : {5, 8, 6, 7, 0}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(model.showPage(page)) << model.lastError().toStdString();
        QList<qlonglong> keys;
        for (int r = 0; r < model.rowCount(); ++r)
            keys << model.rowAt(r).value(query.names.size()).toLongLong();
        EXPECT_EQ(keys, expected.mid(page * kPage, kPage));
    }
}

TEST_F(LogReportRows, ThePrintedReportNumbersItsPagesAndHoldsEveryEntryOnce)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    constexpr int kEntries = 260;
    makeCompany(kEntries);
    QList<modZDOExport::Column> columns;
    for (int i = 0; i < query.names.size(); ++i)
        columns.append({query.names[i], query.names[i], 202});
    clsLogReportRows rows(query, session->connection(), kept, 40);
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsReportPrint report;
    report.initializePrint(&rows, printer, columns);
    clsReportPrint::Options options;
    options.repeatFirstColumn = false;
    report.setOptions(options);
    ASSERT_TRUE(report.printReport()) << report.lastError().toStdString();
    EXPECT_LE(rows.mostRowsHeld(), 40);

    const QStringList pages = pdfPageTexts(pdf);
    const int32_t total = report.plan().pagesPerCopy();
    ASSERT_GT(report.plan().pagesDown, 1) << "the fixture spans pages";
    ASSERT_EQ(pages.size(), total);
    const QRegularExpression pageOf(QStringLiteral("Page (\\d+) of (\\d+)"));
    const QRegularExpression visitor(QStringLiteral("\\bVisitor(\\d+)\\b"));
    QList<int> seen(kEntries + 1, 0);
    for (int i = 0; i < pages.size(); ++i) {
        const auto m = pageOf.match(pages[i]);
        ASSERT_TRUE(m.hasMatch()) << "page " << i + 1;
        EXPECT_EQ(m.captured(1).toInt(), i + 1);
        EXPECT_EQ(m.captured(2).toInt(), total);
        for (auto it = visitor.globalMatch(pages[i]); it.hasNext();)
            ++seen[it.next().captured(1).toInt()];
    }
    for (int id = 1; id <= kEntries; ++id)
        ASSERT_EQ(seen[id], 1) << "entry " << id;
}

} // namespace
