#include "windows/report/clsReportPrint.h"
#include "data/types/modADODataTypes.h"

#include "platform/ado/adoRecordset.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiSurface.h"

#include <QDate>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QSet>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kFirstTextOffset = clsReportPrint::kColumnGap / 2;

bool isBinaryType(int32_t adoType) { return adoType == 128 || adoType == 204 || adoType == 205; }

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Fonts are sized in twips: the painter draws in twips.
QFont reportFont(int32_t points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(points * kTwipsPerPoint));
    return font;
}

// The rules take the system's grey-text colour.
QColor ruleColour()
{
    constexpr uint32_t kGrayTextOleColor = 0x80000011u;
    return gdi::toQColor(modColor::translateOleColor(kGrayTextOleColor, gdi::fromQColor(QColor(128, 128, 128))));
}

// Thrown when the progress cancels the job; ends it without an error.
struct Cancelled {};

// A recordset's rows: the given columns' fields of each record, by name.
class clsRecordsetRows : public infReportRows {
public:
    clsRecordsetRows(ado::Recordset* records, const QList<modZDOExport::Column>& columns)
        : m_records(records), m_columns(columns)
    {
    }

    bool rewind(QString*) override
    {
        if (!m_records || !m_records->isOpen() || m_records->recordCount() <= 0)
            return false;
        m_fieldIndex.clear();
        for (const auto& column : std::as_const(m_columns)) {
            const int index = m_records->fieldIndex(column.name);
            if (index < 0)
                return false;
            m_fieldIndex << index;
        }
        m_started = false;
        return m_records->moveFirst() || m_records->isEOF();
    }

    bool next(QVariantList& cells, QString*) override
    {
        if (m_started)
            m_records->moveNext();
        m_started = true;
        if (m_records->isEOF())
            return false;
        cells.resize(m_fieldIndex.size());
        for (qsizetype c = 0; c < m_fieldIndex.size(); ++c)
            cells[c] = m_records->value(m_fieldIndex[c]);
        return true;
    }

private:
    ado::Recordset* m_records;
    QList<modZDOExport::Column> m_columns;
    QList<int> m_fieldIndex;
    bool m_started = false;
};

} // namespace

clsReportPrint::clsReportPrint() = default;
clsReportPrint::~clsReportPrint() = default;

QString clsReportPrint::cellText(const QVariant& value, int32_t adoType)
{
    if (!value.isValid() || value.isNull() || isBinaryType(adoType))
        return QString();
    // A date prints as the export of the same log writes it: in the
    // regional forms of the program's language (the log views use them,
    // not the machine's own settings), the short date and the long time,
    // also where the file keeps its dates as text (SQLite).
    if (modADODataTypes::isDateTimeDataType(adoType) || value.typeId() == QMetaType::QDateTime
        || value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QTime)
        if (const QVariant date = modZDOExport::dateValue(value); date.isValid())
            return modZDOExport::valueText(date, adoType);
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QString();
    case QMetaType::Double:
    case QMetaType::Float:
        return QLocale().toString(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

clsReportPrint::Plan clsReportPrint::makePlan(const QList<double>& widths, double rowHeight, int32_t records,
                                              double paperWidth, double pageBottom, const Options& options)
{
    Plan plan;
    plan.widths = widths;
    plan.rowHeight = rowHeight;
    const int32_t n = static_cast<int32_t>(widths.size());
    if (n == 0)
        return plan;
    const double usable = paperWidth - 1440 - kFirstTextOffset;
    const bool repeat = options.repeatFirstColumn && n > 1;
    const double fixed = repeat ? widths[0] + kColumnGap : 0;
    // Each page takes its first own column whatever its width, then the next
    // while the row still fits the usable width.
    for (int32_t start = repeat ? 1 : 0; start < n;) {
        double line = fixed + widths[start];
        int32_t end = start;
        while (end + 1 < n && line + kColumnGap + widths[end + 1] <= usable) {
            line += kColumnGap + widths[end + 1];
            ++end;
        }
        plan.ranges.append({start, end});
        start = end + 1;
    }
    if (plan.ranges.isEmpty())
        plan.ranges.append({0, 0});
    plan.firstRowTop = options.captions ? kFirstLine + rowHeight : kFirstLine;
    // The record whose row ends past the bottom is the page's last: every
    // row that starts at or above the bottom is printed on the page.
    const double room = pageBottom - plan.firstRowTop;
    plan.rowsPerPage = room < 0 ? 1 : static_cast<int32_t>(std::floor(room / rowHeight)) + 1;
    plan.pagesDown = std::max(1, (records + plan.rowsPerPage - 1) / plan.rowsPerPage);
    return plan;
}

void clsReportPrint::initializePrint(ado::Recordset* records, PrinterPtr printer, QList<modZDOExport::Column> columns)
{
    m_ownRows = records ? std::make_unique<clsRecordsetRows>(records, columns) : nullptr;
    initializePrint(m_ownRows.get(), std::move(printer), std::move(columns));
}

void clsReportPrint::initializePrint(infReportRows* rows, PrinterPtr printer, QList<modZDOExport::Column> columns)
{
    m_rows = rows;
    m_printer = std::move(printer);
    m_columns = std::move(columns);
}

// The next row into m_cells; a row that cannot be read stops the job.
bool clsReportPrint::nextRow()
{
    QString error;
    if (m_rows->next(m_cells, &error))
        return true;
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    return false;
}

void clsReportPrint::reportProgress(Stage stage, int32_t done, int32_t total)
{
    if (m_progress && !m_progress(stage, done, total)) {
        m_cancelled = true;
        throw Cancelled{};
    }
}

void clsReportPrint::loadPrinterOptions()
{
    const auto user = modApp::getPrdUser();
    const auto stored = user ? user->getOptionsPrinter() : nullptr;
    const clsOptionsPrinter defaults;
    const clsOptionsPrinter& o = stored ? *stored : defaults;
    m_options.fontSize = o.getPrinterFontSize();
    m_options.captions = o.getPrintColumnCaptions();
    m_options.grid = o.getGridLineOption();
    m_options.repeatFirstColumn = o.getReprintFirstCol();
    m_options.copies = std::max(1, o.getNumberOfCopies());
}

QSizeF clsReportPrint::paperTwips() const
{
    QSizeF twips;
    if (m_printer) {
        // The size the printer gives its paper number (a queue's own papers
        // too), else the standard size of that number.
        const QList<int16_t> numbers = m_printer->paperNumbers();
        const QList<QSizeF> sizes = m_printer->paperSizes();
        const qsizetype at = numbers.indexOf(m_printer->paperSize());
        if (at >= 0 && at < sizes.size() && !sizes[at].isEmpty())
            twips = QSizeF(std::round(sizes[at].width() * 1.44), std::round(sizes[at].height() * 1.44));
    }
    if (twips.isEmpty()) {
        QPageSize paper(QPageSize::id(m_printer ? m_printer->paperSize() : 1));
        if (!paper.isValid())
            paper = QPageSize(QPageSize::Letter);
        const QSizeF inches = paper.size(QPageSize::Inch);
        twips = QSizeF(std::round(inches.width() * 1440), std::round(inches.height() * 1440));
    }
    return m_printer && m_printer->orientation() != 1 ? twips.transposed() : twips;
}

QString clsReportPrint::captionOf(int32_t column) const
{
    const modZDOExport::Column& c = m_columns[column];
    return c.caption.trimmed().isEmpty() ? c.name : c.caption;
}

// One pass over the records: each column is as wide as its widest cell (and
// its caption, with the caption row on).
void clsReportPrint::measureColumns(const QFont& font)
{
    const QFontMetricsF metrics(font);
    QList<double> widths(m_columns.size(), 0.0);
    if (m_options.captions)
        for (qsizetype c = 0; c < m_columns.size(); ++c)
            widths[c] = std::round(metrics.horizontalAdvance(captionOf(static_cast<int32_t>(c))));
    // A log repeats its texts (a handful of actions, results, operators):
    // each distinct text of a column is measured once. A column of mostly
    // distinct texts (times, numbers) lets its short list go when it is
    // full, which only measures a text again: the memory of the report
    // does not grow with its rows.
    constexpr qsizetype kMostKept = 256;
    std::vector<QSet<QString>> measured(size_t(m_columns.size()));
    int32_t records = 0;
    while (nextRow()) {
        if (++records % kMeasureStep == 0)
            reportProgress(Stage::measuring, records, 0);
        for (qsizetype c = 0; c < m_columns.size() && c < m_cells.size(); ++c) {
            QString text = cellText(m_cells[c], m_columns[c].type);
            QSet<QString>& seen = measured[size_t(c)];
            if (seen.contains(text))
                continue;
            const double w = std::round(metrics.horizontalAdvance(text));
            if (w > widths[c])
                widths[c] = w;
            if (seen.size() >= kMostKept)
                seen.clear();
            seen.insert(std::move(text));
        }
    }
    m_rowHeight = std::round(metrics.height()) + 2 * kRuleSpacing;
    m_widths = widths;
    m_records = records;
}

QList<int32_t> clsReportPrint::columnsOfRange(int32_t start, int32_t end) const
{
    QList<int32_t> columns;
    if (m_options.repeatFirstColumn && m_columns.size() > 1)
        columns << 0;
    for (int32_t c = start; c <= end; ++c)
        columns << c;
    return columns;
}

void clsReportPrint::printPageHeader(QPainter& p, int32_t page, int32_t total)
{
    p.setFont(m_headerFont);
    const QFontMetricsF metrics(m_headerFont);
    const double baseline = metrics.height() + kRuleSpacing + metrics.ascent();
    p.drawText(QPointF(kTableLeft, baseline), modCaptionsCommon::getCaptionPrintedByLine());
    const QString title = modCaptionsCommon::getCaptionConfidentialReportTitle();
    p.drawText(QPointF((m_paper.width() - metrics.horizontalAdvance(title)) / 2, baseline), title);
    const QString number = modCaptionsCommon::getCaptionPageOfPages(page, total);
    p.drawText(QPointF(m_paper.width() - kPageNumberMargin - metrics.horizontalAdvance(number), baseline), number);
    p.setFont(m_font);
}

// One row at y (its top): the captions or the current record's cells,
// then the rule under it. Returns the next row's top.
double clsReportPrint::printRow(QPainter& p, double y, int32_t start, int32_t end, bool captions)
{
    const double baseline = y + QFontMetricsF(m_font).ascent();
    double x = kTableLeft + kFirstTextOffset;
    for (int32_t c : columnsOfRange(start, end)) {
        const QVariant value = captions || c >= m_cells.size() ? QVariant() : m_cells[c];
        QString text = captions ? captionOf(c) : cellText(value, m_columns[c].type);
        // A number prints with a blank before it for its sign and one after
        // it; its column is as wide as the number itself.
        if (!text.isEmpty() && isNumber(value))
            text = u' ' + text + u' ';
        if (!text.isEmpty())
            p.drawText(QPointF(x, baseline), text);
        x += m_plan.widths[c] + kColumnGap;
    }
    const double next = y + m_plan.rowHeight;
    if (m_options.grid == 1 || m_options.grid == 3)
        p.drawLine(QPointF(kTableLeft, next - kRuleSpacing), QPointF(x - kFirstTextOffset, next - kRuleSpacing));
    return next;
}

bool clsReportPrint::rewind()
{
    m_cells.clear();
    return m_rows->rewind(&m_error);
}

// The vertical rules end at the last row's rule; the top rule spans the
// table.
void clsReportPrint::finishPage(QPainter& p, double y, int32_t start, int32_t end)
{
    double right = kTableLeft;
    for (int32_t c : columnsOfRange(start, end))
        right += m_plan.widths[c] + kColumnGap;
    const double last = y - kRuleSpacing;
    if (m_options.grid == 2 || m_options.grid == 3) {
        double e = kTableLeft;
        p.drawLine(QPointF(e, kTableTop), QPointF(e, last));
        for (int32_t c : columnsOfRange(start, end)) {
            e += m_plan.widths[c] + kColumnGap;
            p.drawLine(QPointF(e, kTableTop), QPointF(e, last));
        }
    }
    if (m_options.grid == 1 || m_options.grid == 3)
        p.drawLine(QPointF(kTableLeft, kTableTop), QPointF(right, kTableTop));
}

bool clsReportPrint::printReport()
{
    m_pagesPrinted = 0;
    m_error.clear();
    m_cancelled = false;
    if (!m_rows || !m_printer)
        return false;
    // The painter whose page state is saved; restored before a job is
    // dropped so the painter ends balanced.
    QPainter* saved = nullptr;
    const auto dropJob = [&] {
        if (saved)
            saved->restore();
        if (m_printer->isJobOpen())
            m_printer->abortDoc();
    };
    try {
        m_paper = paperTwips();
        m_font = reportFont(m_options.fontSize);
        m_headerFont = reportFont(kHeaderFontSize);
        if (!rewind())
            return false;
        measureColumns(m_font);
        if (m_records == 0)
            return false;
        if (m_columns.isEmpty())
            return true;
        if (!m_printer->startDoc(modCaptionsCommon::getCaptionConfidentialReportTitle(), m_paper.width() / 1.44,
                                 m_paper.height() / 1.44)) {
            m_error = m_printer->lastError();
            m_printer->abortDoc();
            return false;
        }
        QPainter* p = m_printer->target() ? m_printer->target()->hdc()->painter() : nullptr;
        if (!p) {
            m_printer->abortDoc();
            return false;
        }
        const QColor rules = ruleColour();
        const auto prepare = [this, &saved, rules](QPainter* painter) {
            painter->save();
            saved = painter;
            painter->resetTransform();
            const QPaintDevice* device = painter->device();
            painter->scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
            painter->setPen(QPen(rules, 15));
            painter->setFont(m_font);
        };
        prepare(p);
        // The rows end 1440 twips above the printable area's bottom; the
        // widths are laid out on the paper's width.
        const QPaintDevice* device = p->device();
        const double printableHeight = std::round(device->height() * 1440.0 / device->logicalDpiY());
        m_plan = makePlan(m_widths, m_rowHeight, m_records, m_paper.width(), printableHeight - kBottomMargin,
                          m_options);
        const int32_t total = m_plan.pagesPerCopy();
        const int32_t allPages = total * m_options.copies;
        bool firstPage = true;
        const auto newPage = [&] {
            reportProgress(Stage::printing, m_pagesPrinted, allPages);
            if (!firstPage) {
                p->restore();
                saved = nullptr;
                if (!m_printer->newPage())
                    throw std::runtime_error(m_printer->lastError().toStdString());
                p = m_printer->target()->hdc()->painter();
                prepare(p);
            }
            firstPage = false;
            ++m_pagesPrinted;
        };
        for (int32_t copy = 1; copy <= m_options.copies; ++copy) {
            int32_t page = 0;
            for (const auto& [start, end] : std::as_const(m_plan.ranges)) {
                if (!rewind())
                    throw std::runtime_error(m_error.toStdString());
                bool more = nextRow();
                for (int32_t down = 0; down < m_plan.pagesDown; ++down) {
                    newPage();
                    printPageHeader(*p, ++page, total);
                    double y = kFirstLine;
                    if (m_options.captions)
                        y = printRow(*p, y, start, end, true);
                    for (int32_t row = 0; row < m_plan.rowsPerPage && more; ++row) {
                        y = printRow(*p, y, start, end, false);
                        more = nextRow();
                    }
                    finishPage(*p, y, start, end);
                }
            }
        }
        reportProgress(Stage::printing, m_pagesPrinted, allPages);
        p->restore();
        saved = nullptr;
        if (!m_printer->endDoc()) {
            m_error = m_printer->lastError();
            return false;
        }
        return true;
    } catch (const Cancelled&) {
        dropJob();
        return false;
    } catch (const std::exception& e) {
        if (m_error.isEmpty())
            m_error = QString::fromStdString(e.what());
        modCLShare::reportCaught(QStringLiteral("clsReportPrint.printReport"), &e);
        dropJob();
        return false;
    }
}
