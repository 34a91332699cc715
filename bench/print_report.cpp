// The table report of a log printed to PDF at 5,000 and 50,000 rows of 12
// columns: pages per second and the peak memory the printing adds (the
// rows themselves are the caller's recordset, read before). The smaller
// report is the anchor, printed in the same process before the larger one
// on its own file: the ratio of the peaks shows whether the report's memory
// grows with its rows (it should stay within 1.2x). The anchor is this
// program's own report with fewer rows: the ratio measures growth, not
// speed, which is given as pages per second with no target.
//
// The Logs window's path: the same logs printed from rows read a page at a
// time by key (clsLogReportRows), so the peak counts the reading of the
// rows as well, and must still not grow with them.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "windows/logs/clsLogReportRows.h"
#include "windows/report/clsReportPrint.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

QString makeLog(const QString& folder, int rows)
{
    const QString path = folder + QStringLiteral("/log%1.db").arg(rows);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchReport"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE Log (ID INTEGER PRIMARY KEY, Action TEXT, Result TEXT, Location TEXT, "
                              "Operator TEXT, Grp TEXT, Card TEXT, First TEXT, Last TEXT, Comments TEXT, Desk TEXT, "
                              "Amount REAL)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO Log VALUES (?, 'Print Record', 'Succeeded', 'Lobby', 'ann', 'Staff', ?, "
                                 "'Ann', ?, 'ok', 'D1', ?)"));
        for (int id = 1; id <= rows; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("C%1").arg(id));
            q.addBindValue(QStringLiteral("Lee%1").arg(id));
            q.addBindValue(id * 1.25);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchReport"));
    return path;
}

struct Run {
    double seconds = 0;
    double peak = 0;
    int32_t pages = 0;
};

// Prints the log once, asking the progress when one is given; the
// recordset is opened before the measured part.
Run printLogWith(const QString& database, const QString& pdf, const clsReportPrint::Progress& progress)
{
    auto connection = std::make_shared<ado::Connection>();
    connection->open(QStringLiteral("Data Source=") + database);
    ado::Recordset records;
    records.open(connection, QStringLiteral("SELECT * FROM Log ORDER BY ID"));
    QList<modZDOExport::Column> columns;
    for (const QString& name : records.fieldNames())
        columns.append({name, name, name == QLatin1String("Amount") ? 5 : 202});
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    clsReportPrint report;
    report.initializePrint(&records, printer, columns);
    clsReportPrint::Options options;
    options.grid = 3;
    report.setOptions(options);
    report.setProgress(progress);
    Run run;
    const double start = benchAnchor::cpuNow();
    run.peak = benchAnchor::peakBytes([&] {
        if (!report.printReport())
            std::fprintf(stderr, "the report did not print: %s\n", qPrintable(report.lastError()));
    });
    run.seconds = benchAnchor::secondsSince(start);
    run.pages = report.pagesPrinted();
    return run;
}

Run printLog(const QString& database, const QString& pdf) { return printLogWith(database, pdf, {}); }

// Prints the log from rows read in pages of 1,000 by ID, as the Logs window
// does; the reading is part of the measured run.
Run printLogInSteps(const QString& database, const QString& pdf)
{
    auto connection = std::make_shared<ado::Connection>();
    connection->open(QStringLiteral("Data Source=") + database);
    // The engine's page cache fills as the file is read, up to its fixed
    // bound (2 MB), whatever the report: it is filled here, before the
    // measured run, so the peak is the report's own.
    {
        QSqlQuery scan(connection->database());
        scan.exec(QStringLiteral("SELECT COUNT(Comments), MAX(Last) FROM Log"));
        scan.next();
    }
    const QStringList names{QStringLiteral("ID"),   QStringLiteral("Action"),   QStringLiteral("Result"),
                            QStringLiteral("Location"), QStringLiteral("Operator"), QStringLiteral("Grp"),
                            QStringLiteral("Card"), QStringLiteral("First"),    QStringLiteral("Last"),
                            QStringLiteral("Comments"), QStringLiteral("Desk"),     QStringLiteral("Amount")};
    LogReportQuery query;
    query.sql = QStringLiteral("SELECT %1, ID AS ReportRowKey FROM Log WHERE 1 = 1").arg(names.join(QStringLiteral(", ")));
    query.names = names;
    query.keyColumn = QStringLiteral("ID");
    QList<int> kept;
    QList<modZDOExport::Column> columns;
    for (int i = 0; i < names.size(); ++i) {
        kept << i;
        columns.append({names[i], names[i], names[i] == QLatin1String("Amount") ? 5 : 202});
    }
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    Run run;
    const double start = benchAnchor::cpuNow();
    run.peak = benchAnchor::peakBytes([&] {
        clsLogReportRows rows(query, connection, kept, 1000);
        clsReportPrint report;
        report.initializePrint(&rows, printer, columns);
        clsReportPrint::Options options;
        options.grid = 3;
        report.setOptions(options);
        if (!report.printReport())
            std::fprintf(stderr, "the report did not print: %s\n", qPrintable(report.lastError()));
        run.pages = report.pagesPrinted();
    });
    run.seconds = benchAnchor::secondsSince(start);
    return run;
}

} // namespace

// Both sizes printed one way, the smaller first; label names the way in
// the printed line.
static void compareSizes(benchmark::State& state, Run (*print)(const QString&, const QString&), const char* label)
{
    QTemporaryDir dir;
    const QString small = makeLog(dir.path(), 5000);
    const QString large = makeLog(dir.path(), 50000);
    // Fonts and the PDF writer load once, before either measured run.
    print(makeLog(dir.path(), 50), dir.filePath(QStringLiteral("warm.pdf")));
    Run five;
    Run fifty;
    for (auto _ : state) {
        five = print(small, dir.filePath(QStringLiteral("small.pdf")));
        fifty = print(large, dir.filePath(QStringLiteral("large.pdf")));
    }
    state.counters["pages_per_s_5k"] = five.seconds > 0 ? five.pages / five.seconds : 0;
    state.counters["pages_per_s_50k"] = fifty.seconds > 0 ? fifty.pages / fifty.seconds : 0;
    state.counters["peak_MB_5k"] = five.peak / 1048576.0;
    state.counters["peak_MB_50k"] = fifty.peak / 1048576.0;
    state.counters["x_peak_5k"] = five.peak > 0 ? fifty.peak / five.peak : 0;
    std::printf("%s5,000 rows: %d pages, %.1f pages/s, peak %.1f MB; 50,000 rows: %d pages, %.1f pages/s, "
                "peak %.1f MB\n",
                label, five.pages, five.pages / five.seconds, five.peak / 1048576.0, fifty.pages,
                fifty.pages / fifty.seconds, fifty.peak / 1048576.0);
}

static void BM_ReportPrintFiftyThousandRows(benchmark::State& state) { compareSizes(state, printLog, ""); }
BENCHMARK(BM_ReportPrintFiftyThousandRows)->Iterations(1)->Unit(benchmark::kSecond);

static void BM_LogReportPrintInSteps(benchmark::State& state) { compareSizes(state, printLogInSteps, "in steps: "); }
BENCHMARK(BM_LogReportPrintInSteps)->Iterations(1)->Unit(benchmark::kSecond);

// The Logs window's print runs in its progress window: the report asks the
// progress before every page and every 500 rows measured, and the window
// takes its events there so it repaints and Cancel can be pressed. Anchor:
// the same logs printed with no progress, to the same PDF output, the two
// sides interleaved over four distinct logs of 20,000 rows. Both sides are
// this program's report, so the ratio measures what the progress window
// adds to the print, not the print itself (a slowness of the report's own
// measuring or drawing cancels out of it); the time of the print alone
// stands in BM_ReportPrintFiftyThousandRows's pages per second.
static void BM_LogReportPrintInItsProgressWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    std::vector<QString> logs;
    for (int extra = 0; extra < 4; ++extra)
        logs.push_back(makeLog(dir.path(), 20000 + extra));
    printLog(makeLog(dir.path(), 50), dir.filePath(QStringLiteral("warm.pdf")));
    int32_t asked = 0;
    const clsReportPrint::Progress pumpEvents = [&asked](clsReportPrint::Stage, int32_t, int32_t) {
        ++asked;
        QCoreApplication::processEvents();
        return true;
    };
    benchAnchor::runInterleaved(
        state, "no_progress", logs.size(), 1, true,
        [&](size_t i) { printLogWith(logs[i], dir.filePath(QStringLiteral("ours.pdf")), pumpEvents); },
        [&](size_t i) { printLog(logs[i], dir.filePath(QStringLiteral("anchor.pdf"))); });
    benchAnchor::setTarget(state, "no_progress", 1.3);
    benchAnchor::setSelfRelative(state, "no_progress");
    state.counters["progress_calls"] = asked;
}
BENCHMARK(BM_LogReportPrintInItsProgressWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
