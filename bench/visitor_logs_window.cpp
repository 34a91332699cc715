// The Logs window of the visitor program started headless, over a busy
// desk's company log written through the program's own log store: 250
// visits a day for 380 days, each a check-in (with the visitor's notes) and
// a check-out carrying the visitor's report fields, one visit in eight
// borrowing a laptop (its loan and return), about 214,000 entries; the
// file holds only the indexes the program makes. Both benchmarks press the
// window's own commands and time the user's whole path against an anchor
// doing the same work the plain Qt way, the two sides interleaved in the
// same process.
//
// Find: Find Next for a text no entry holds over the report of every
// entry, as the find box looks before it says the text was not found.
// Anchor: the same report's rows read by one forward-only Qt SQL query in
// the report's order and each shown cell's text made the plain Qt way (a
// date through QVariant::toDateTime and the locale's short pattern, an
// action or result by its shown name, the rest as text), looked in the
// same way. Both sides find nothing in the same rows.
//
// Print: Print... on the report of last month, printed to a PDF file from
// the Print Report dialog (both rules, column headings, the first column
// on each page, 9 points). Anchor: the same month's rows read by one Qt
// SQL query into memory, each column measured on every cell with
// QFontMetricsF, laid out the same way (pages across and down, the page
// header, rules) and drawn with QPainter on a QPdfWriter. The two PDFs
// must hold the same pages and the same text (read back with pdftotext).
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"

#include "app/modMainHalvern.h"
#include "core/helpers/modLocale.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "records/editor/jDBFind.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGDB.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modLogColumnsTable.h"
#include "visitor/logs/modLogDefinitions.h"
#include "visitor/store/modVisitorStores.h"
#include "widgets/controls/jFontSize.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogView.h"
#include "windows/logs/modLogCells.h"
#include "windows/report/frmReportPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDays = 380;
constexpr int kVisitsPerDay = 250;
constexpr int32_t kLocation = 51;
constexpr int32_t kGroup = 31;

const char* const kFirstNames[] = {"Ada", "Bram", "Chioma", "Dmitri", "Elena", "Farid", "Greta", "Hiro",
                                   "Ines", "Jonas", "Kaveh", "Lena", "Mateo", "Nadia", "Oskar", "Priya"};
const char* const kLastNames[] = {"Okafor", "Lindqvist", "Moreau", "Tanaka", "Novak", "Haddad", "Fischer",
                                  "Silva", "Kowalski", "Reyes", "Brennan", "Ivanova", "Mensah"};
const char* const kCompanies[] = {"Northwind Freight", "Harbor Labs", "Blue Fern Catering", "Civic Water Board",
                                  "Meridian Audit", "Oakridge Electric"};
const char* const kNotes[] = {"Escorted to the third floor meeting room", "Delivery for facilities, signed at the dock",
                              "Interview with HR, parking pass given", "Contractor: badge returned at exit",
                              "Visiting the lab; safety briefing done", ""};

// The busy desk's log, written through the log store a step at a time as
// the desk writes it (a day a transaction, so the fill takes seconds);
// false with the reason when a write fails.
bool fillDesk(int32_t userID, int32_t equipmentID, QString* why)
{
    const auto log = modVisitorStores::logs();
    if (!log || !log->isConnected()) {
        *why = QStringLiteral("the log store is not connected");
        return false;
    }
    const auto connection = log->session()->connection();
    const QDate firstDay = QDate::currentDate().addDays(-kDays);
    for (int day = 0; day < kDays; ++day) {
        const QDate date = firstDay.addDays(day);
        struct Step {
            QDateTime at;
            int visit;
            LogAction action;
        };
        QList<Step> steps;
        for (int v = 0; v < kVisitsPerDay; ++v) {
            const QDateTime in(date, QTime(7, 30).addSecs(v * 127 % 34000));
            const QDateTime out = in.addSecs(1800 + (v * 331) % 14400);
            steps.append({in, v, LogAction::CheckIn});
            if (v % 8 == 3) {
                steps.append({in.addSecs(60), v, LogAction::CheckOutEquipment});
                steps.append({out.addSecs(-60), v, LogAction::CheckInEquipment});
            }
            steps.append({out, v, LogAction::CheckOut});
        }
        std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
        if (!connection->beginTransaction()) {
            *why = connection->lastError();
            return false;
        }
        for (const Step& step : steps) {
            const int64_t who = (int64_t(day) * kVisitsPerDay + step.visit) % 40000;
            clsAdminLogPerson entry;
            entry.action = step.action;
            entry.result = LogResult::Succeeded;
            entry.dateOfEvent = step.at;
            entry.userID = userID;
            entry.locationID = kLocation;
            entry.cardSourceID = kGroup;
            entry.cardHolderID = QStringLiteral("V%1").arg(who);
            entry.reportFields[0] = QString::fromLatin1(kFirstNames[who % 16]);
            entry.reportFields[1] = QString::fromLatin1(kLastNames[who % 13]) + QString::number(who);
            entry.reportFields[2] = QString::fromLatin1(kCompanies[who % 6]);
            if (step.action == LogAction::CheckIn)
                entry.comments = QString::fromLatin1(kNotes[(who + day) % 6]);
            QList<clsAdminLogEquipment> items;
            if (step.action == LogAction::CheckOutEquipment || step.action == LogAction::CheckInEquipment) {
                clsAdminLogEquipment item;
                item.equipmentID = equipmentID;
                item.assetID = QStringLiteral("LT-%1").arg(step.visit % 40, 3, 10, QLatin1Char('0'));
                item.name = QStringLiteral("Visitor laptop");
                item.dueDate = QDateTime(date, QTime(18, 0));
                items.append(item);
            }
            if (!log->addPersonLogEntry(entry, items.isEmpty() ? nullptr : &items)) {
                *why = log->lastError();
                connection->rollbackTransaction();
                return false;
            }
        }
        if (!connection->commitTransaction()) {
            *why = connection->lastError();
            return false;
        }
    }
    return true;
}

// The sample company made a busy desk's, once; empty, or why not.
QString deskFailure()
{
    static const QString failure = [] {
        QString why;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchDeskSetup"));
            db.setDatabaseName(modFilePathsCommon::getAdminDBPath());
            if (!db.open())
                return db.lastError().text();
            QSqlQuery q(db);
            for (const char* sql :
                 {"INSERT INTO resLocation (ID, Name) VALUES (51, 'Main Lobby')",
                  "INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (51, -1)",
                  "INSERT INTO resCardSource (ID, Name) VALUES (31, 'Front Desk Visitors')",
                  "INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (31, -1)",
                  "INSERT INTO resEquipment (ID, AssetID, Name, IsInternal) VALUES (900, 'LT', 'Visitor laptop', TRUE)"})
                if (!q.exec(QString::fromLatin1(sql)))
                    return q.lastError().text();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("benchDeskSetup"));
        const double start = benchAnchor::wallNow();
        if (!fillDesk(1, 900, &why))
            return QStringLiteral("the desk's log was not written: ") + why;
        std::printf("the desk's log written in %.1f s\n", benchAnchor::wallNow() - start);
        return QString();
    }();
    return failure;
}

// A Logs window on the desk's lobby and group with a log of that name and
// date choice displayed; null with the reason when it shows no rows.
std::unique_ptr<frmAdminLogView> displayedLog(const QString& name, const clsAdminLogChoiceDate& dates, QString* why)
{
    clsAdminLogDefinition definition;
    definition.setName(name);
    definition.getDateChoice().assignObject(dates);
    const QList<AdminLogDefinitionPtr> held = modLogDefinitions::definitions(0);
    const bool known = std::any_of(held.begin(), held.end(), [&](const AdminLogDefinitionPtr& d) { return d->getName() == name; });
    if (!known && !modLogDefinitions::addLogDefinition(0, definition, why))
        return nullptr;
    auto window = std::make_unique<frmAdminLogView>();
    window->initializeLogView(kGroup, kLocation);
    jLogView* view = window->jLogView1;
    const auto found = view->jAdminLogDefinitionList1->lsvLogs->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) {
        *why = QStringLiteral("the Logs window does not list the log");
        return nullptr;
    }
    view->jAdminLogDefinitionList1->lsvLogs->setCurrentItem(found.first());
    view->cmdDisplayLog->click();
    if (!view->reportModel()->hasRows() || !view->cmdPrint->isEnabled()) {
        *why = QStringLiteral("the log shows no rows");
        return nullptr;
    }
    return window;
}

// The columns the grid shows (all but the hidden group and cardholder
// IDs), in the report's order.
QList<int> shownColumns(const LogReportQuery& query)
{
    QList<int> shown;
    for (int i = 0; i < query.columns.size(); ++i)
        if (query.columns[i] != modLogColumnsTable::kCardSourceColumn
            && query.columns[i] != modLogColumnsTable::kCardHolderColumn)
            shown << i;
    return shown;
}

// A cell's text the plain Qt way: a date through QVariant::toDateTime in
// the locale's short form, an action or result by its shown name, the
// rest as text.
QString plainCellText(const QVariant& v, int32_t column, const QLocale& locale, const QString& dateTimePattern)
{
    if (v.isNull())
        return QString();
    if (modLogCells::isTranslatedColumn(column))
        return modLogCells::shownValue(column, v).toString();
    if (modLogCells::isDateColumn(column))
        return locale.toString(v.toDateTime(), dateTimePattern);
    return v.toString();
}

} // namespace

static void BM_LogsWindowFindNotFound(benchmark::State& state)
{
    if (const QString why = deskFailure(); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    clsAdminLogChoiceDate all;
    all.setDateOption(clsAdminLogChoiceDate::All);
    QString why;
    const auto window = displayedLog(QStringLiteral("Every entry"), all, &why);
    if (!window) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    jLogView* view = window->jLogView1;
    const QString text = QStringLiteral("Zzyzx");
    view->jDBFind1->txtFindWhat->setText(text);
    const LogReportQuery query = view->reportModel()->query();
    const QList<int> shown = shownColumns(query);
    const qint64 total = view->reportModel()->totalRows();
    clsRecordingMessageBox& messages = modMessageBox::recorder();

    qint64 anchorRows = 0;
    bool anchorFound = true;
    const auto anchor = [&] {
        anchorRows = 0;
        const QLocale locale;
        const QString pattern = modLocale::shortDateTimeFormat(locale);
        QSqlQuery q(view->reportModel()->connection()->database());
        q.setForwardOnly(true);
        q.prepare(query.orderedSql());
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        q.exec();
        bool found = false;
        while (q.next() && !found) {
            for (const int c : shown) {
                if (plainCellText(q.value(c), query.columns[c], locale, pattern).contains(text, Qt::CaseInsensitive)) {
                    found = true;
                    break;
                }
            }
            ++anchorRows;
        }
        anchorFound = found;
    };
    bool oursSaidNotFound = true;
    const auto ours = [&] {
        messages.clear();
        view->jDBFind1->cmdFindNext->click();
        oursSaidNotFound = oursSaidNotFound && messages.shown().size() == 1
                           && messages.last().text == modMSGDB::getMessageSearchTextNotFound(text);
    };
    benchAnchor::Interleaved sides;
    for (auto _ : state) {
        const double before = sides.ours;
        sides.batch(0, 1, [&](size_t) { ours(); }, [&](size_t) { anchor(); });
        state.SetIterationTime(sides.ours - before);
    }
    if (!benchAnchor::sameOutput(state, oursSaidNotFound && !anchorFound && anchorRows == total,
                                 "the two sides did not look in the same rows or one found the text"))
        return;
    state.counters["rows"] = static_cast<double>(total);
    benchAnchor::setRatio(state, "qtsql_every_cell", sides.ours, sides.anchor);
    // The window's whole path (its button, its message) holds to the 1.3x
    // the other window paths hold to; the store's own search alone holds
    // to 1.0x in bench_visitor_logs.
    benchAnchor::setTarget(state, "qtsql_every_cell", 1.3);
}
BENCHMARK(BM_LogsWindowFindNotFound)->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();

namespace {

// The Logs window's print options for the anchor's layout.
constexpr int kFontPoints = 9;
constexpr int kHeaderPoints = 8;
constexpr double kTwipsPerInch = 1440;
constexpr double kLeft = 720;
constexpr double kTop = 720;
constexpr double kFirstLine = 770;
constexpr double kGap = 300;
constexpr double kRuleSpacing = 50;

QFont twipsFont(int points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(points * 20);
    return font;
}

// The month's report drawn the plain way to a PDF file: the rows read
// whole, every cell measured, pages across while the columns fit the
// paper's width (the first column on each), rows down to an inch above the
// paper's bottom; the number of pages.
int plainReport(const LogReportQuery& query, const QSqlDatabase& db, const QStringList& captions, const QString& pdf)
{
    const QList<int> shown = shownColumns(query);
    const QLocale locale;
    // The report prints a date at midnight as the date alone.
    const auto text = [&](const QVariant& v, int32_t column) -> QString {
        if (v.isNull())
            return QString();
        if (modLogCells::isTranslatedColumn(column))
            return modLogCells::shownValue(column, v).toString();
        if (modLogCells::isDateColumn(column)) {
            const QDateTime d = v.toDateTime();
            return d.time() == QTime(0, 0) ? modLocale::shortDate(locale, d.date()) : modLocale::shortDateTime(locale, d);
        }
        return v.toString();
    };
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(query.orderedSql());
    for (const QVariant& v : query.values)
        q.addBindValue(v);
    q.exec();
    QList<QStringList> rows;
    QList<bool> numbers;
    for (const int c : shown)
        numbers << (query.columns[c] == 0);
    while (q.next()) {
        QStringList row;
        row.reserve(shown.size());
        for (const int c : shown)
            row << text(q.value(c), query.columns[c]);
        rows << row;
    }
    const QFont font = twipsFont(kFontPoints);
    const QFont headerFont = twipsFont(kHeaderPoints);
    const QFontMetricsF metrics(font);
    const QFontMetricsF headerMetrics(headerFont);
    const int n = static_cast<int>(shown.size());
    QList<double> widths(n, 0.0);
    for (int c = 0; c < n; ++c) {
        widths[c] = std::round(metrics.horizontalAdvance(captions.value(c)));
        for (const QStringList& row : rows)
            widths[c] = std::max(widths[c], std::round(metrics.horizontalAdvance(row[c])));
    }
    const double rowHeight = std::round(metrics.height()) + 2 * kRuleSpacing;
    const QSizeF paper(8.5 * kTwipsPerInch, 11 * kTwipsPerInch);
    // Pages across: the first column on each, then as many as fit.
    QList<QList<int>> ranges;
    const double usable = paper.width() - 2 * kLeft - kGap / 2;
    for (int start = 1; start < n;) {
        QList<int> range{0, start};
        double line = widths[0] + kGap + widths[start];
        int end = start;
        while (end + 1 < n && line + kGap + widths[end + 1] <= usable) {
            line += kGap + widths[++end];
            range << end;
        }
        ranges << range;
        start = end + 1;
    }
    const double firstRowTop = kFirstLine + rowHeight;
    const int rowsPerPage = static_cast<int>(std::floor((paper.height() - kTwipsPerInch - firstRowTop) / rowHeight)) + 1;
    const int pagesDown = std::max(1, static_cast<int>((rows.size() + rowsPerPage - 1) / rowsPerPage));
    const int total = static_cast<int>(ranges.size()) * pagesDown;

    QPdfWriter writer(pdf);
    writer.setResolution(600);
    writer.setTitle(modCaptionsCommon::getCaptionConfidentialReportTitle());
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(612, 792), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter p(&writer);
    p.scale(600 / kTwipsPerInch, 600 / kTwipsPerInch);
    p.setPen(QPen(QColor(128, 128, 128), 15));
    const QString printedBy = modCaptionsCommon::getCaptionPrintedByLine();
    const QString title = modCaptionsCommon::getCaptionConfidentialReportTitle();
    const double headerBaseline = headerMetrics.height() + kRuleSpacing + headerMetrics.ascent();
    int page = 0;
    for (const QList<int>& range : std::as_const(ranges)) {
        double right = kLeft;
        for (const int c : range)
            right += widths[c] + kGap;
        for (int down = 0; down < pagesDown; ++down) {
            if (page > 0)
                writer.newPage();
            ++page;
            p.setFont(headerFont);
            p.drawText(QPointF(kLeft, headerBaseline), printedBy);
            p.drawText(QPointF((paper.width() - headerMetrics.horizontalAdvance(title)) / 2, headerBaseline), title);
            const QString number = modCaptionsCommon::getCaptionPageOfPages(page, total);
            p.drawText(QPointF(paper.width() - kLeft - headerMetrics.horizontalAdvance(number), headerBaseline), number);
            p.setFont(font);
            double y = kFirstLine;
            const auto line = [&](const QStringList& cells, bool captionRow) {
                double x = kLeft + kGap / 2;
                for (const int c : range) {
                    QString cell = cells.value(c);
                    if (!captionRow && numbers[c] && !cell.isEmpty())
                        cell = u' ' + cell + u' ';
                    if (!cell.isEmpty())
                        p.drawText(QPointF(x, y + metrics.ascent()), cell);
                    x += widths[c] + kGap;
                }
                y += rowHeight;
                p.drawLine(QPointF(kLeft, y - kRuleSpacing), QPointF(x - kGap / 2, y - kRuleSpacing));
            };
            line(captions, true);
            const qsizetype first = qsizetype(down) * rowsPerPage;
            for (qsizetype r = first; r < std::min<qsizetype>(first + rowsPerPage, rows.size()); ++r)
                line(rows[r], false);
            double e = kLeft;
            p.drawLine(QPointF(e, kTop), QPointF(e, y - kRuleSpacing));
            for (const int c : range) {
                e += widths[c] + kGap;
                p.drawLine(QPointF(e, kTop), QPointF(e, y - kRuleSpacing));
            }
            p.drawLine(QPointF(kLeft, kTop), QPointF(right, kTop));
        }
    }
    p.end();
    return page;
}

// The words of a PDF's text, page by page, as pdftotext reads them.
QList<QStringList> pdfWords(const QString& pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    reader.waitForFinished(-1);
    QList<QStringList> pages;
    for (const QString& page : QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f')) {
        QStringList words = page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        words.sort();
        pages << words;
    }
    return pages;
}

} // namespace

static void BM_LogsWindowPrintMonth(benchmark::State& state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        state.SkipWithError("pdftotext (poppler-utils) is not installed; scripts/setup installs it");
        return;
    }
    if (const QString why = deskFailure(); !why.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QDate inLastMonth = QDate::currentDate().addMonths(-1);
    clsAdminLogChoiceDate month;
    month.setDateOption(clsAdminLogChoiceDate::Custom);
    month.setStartDate(QDateTime(QDate(inLastMonth.year(), inLastMonth.month(), 1), QTime(0, 0)));
    month.setEndDate(QDateTime(QDate(inLastMonth.year(), inLastMonth.month(), inLastMonth.daysInMonth()), QTime(23, 59, 59)));
    QString why;
    const auto window = displayedLog(QStringLiteral("Last month"), month, &why);
    if (!window) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    jLogView* view = window->jLogView1;
    const LogReportQuery query = view->reportModel()->query();
    QStringList captions;
    for (const int c : shownColumns(query))
        captions << view->reportModel()->headerData(c, Qt::Horizontal).toString();
    QTemporaryDir dir;
    const QString oursPdf = dir.filePath(QStringLiteral("ours.pdf"));
    const QString anchorPdf = dir.filePath(QStringLiteral("anchor.pdf"));
    bool printed = true;
    const auto ours = [&] {
        // Print in the Print Report dialog once it is up, to the PDF file.
        bool dialog = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<frmReportPrint*>(top); d && d->isVisible()) {
                    dialog = true;
                    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
                    printer->setOutputFileName(oursPdf);
                    d->printerSettings()->setPrinterObject(printer);
                    d->cboLineOptions->setCurrentIndex(3);
                    d->chkPrintColumnCaptions->setChecked(true);
                    d->chkPrintFirstColumn->setChecked(true);
                    d->jFontSize1->setFontSize(kFontPoints);
                    d->jSpinNumCopies->setValue(1);
                    d->cmdPrint->click();
                    printed = printed && d->isPrinted();
                    return;
                }
        });
        view->cmdPrint->click();
        printed = printed && dialog;
    };
    int anchorPages = 0;
    const auto anchor = [&] {
        anchorPages = plainReport(query, view->reportModel()->connection()->database(), captions, anchorPdf);
    };
    benchAnchor::Interleaved sides;
    for (auto _ : state) {
        const double before = sides.ours;
        sides.batch(0, 1, [&](size_t) { ours(); }, [&](size_t) { anchor(); });
        state.SetIterationTime(sides.ours - before);
    }
    if (!benchAnchor::sameOutput(state, printed, "the Print Report dialog did not print the report"))
        return;
    const QList<QStringList> oursText = pdfWords(oursPdf);
    const QList<QStringList> anchorText = pdfWords(anchorPdf);
    if (!benchAnchor::sameOutput(state, oursText.size() > 2 && oursText == anchorText,
                                 "the two PDFs differ in their pages or text"))
        return;
    state.counters["rows"] = static_cast<double>(view->reportModel()->totalRows());
    state.counters["pages"] = anchorPages;
    benchAnchor::setRatio(state, "qpdfwriter", sides.ours, sides.anchor);
    benchAnchor::setTarget(state, "qpdfwriter", 1.3);
}
BENCHMARK(BM_LogsWindowPrintMonth)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv, modMainHalvern::registerProgram); }
