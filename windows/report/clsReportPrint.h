#pragma once
// The table report: the rows of a recordset as a ruled table on a printer,
// one line per record and one column per given column, a header on every
// page (printed date and user, the confidential title, "Page n of m"), an
// optional caption row, optional rules, as many pages across as the column
// widths need (optionally repeating the first column) and several copies in
// one job. Lengths are twips from the top-left corner of the printer's
// printable area; the page limits are the paper's width as it lies (its
// orientation) and the printable area's height.
//
// The pages are planned once, before anything is drawn: the column ranges
// across, the records each page holds and so the page count; the job then
// prints exactly that plan, so every "of m" is the number of pages printed.
// Cell texts are measured in one pass and drawn in another; none is kept,
// and the rows are read again for each pass (see infReportRows).
#include "data/session/modZDOExport.h"
#include "windows/report/infReportRows.h"
#include "print/printers/clsPrinter.h"

#include <QFont>
#include <QList>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace ado {
class Recordset;
}

class clsReportPrint {
public:
    // The layout choices of the user's printer options.
    struct Options {
        int32_t fontSize = 9;
        bool captions = true;
        // 0 none, 1 horizontal rules, 2 vertical rules, 3 both.
        int32_t grid = 0;
        bool repeatFirstColumn = true;
        int32_t copies = 1;
    };
    // The pages of one copy: column ranges across (0-based, inclusive, the
    // repeated first column not counted), records per page, pages down.
    struct Plan {
        QList<QPair<int32_t, int32_t>> ranges;
        QList<double> widths;
        double rowHeight = 0;
        double firstRowTop = 0;
        int32_t rowsPerPage = 1;
        int32_t pagesDown = 1;
        int32_t pagesPerCopy() const { return static_cast<int32_t>(ranges.size()) * pagesDown; }
    };

    static constexpr double kTableLeft = 720;
    static constexpr double kTableTop = 720;
    static constexpr double kFirstLine = 770;
    static constexpr double kColumnGap = 300;
    static constexpr double kRuleSpacing = 50;
    static constexpr double kBottomMargin = 1440;
    static constexpr double kPageNumberMargin = 720;
    static constexpr int32_t kHeaderFontSize = 8;
    // Rows measured between two progress reports.
    static constexpr int32_t kMeasureStep = 500;

    // What the job is doing when it reports its progress.
    enum class Stage { measuring, printing };
    // Told the rows measured so far (total 0) and then the pages drawn out
    // of all pages; false cancels the job.
    using Progress = std::function<bool(Stage stage, int32_t done, int32_t total)>;

    // The text a cell shows: blank for Empty, Null and binary values; dates
    // (also a date column's ISO text) as the export writes them, the short
    // date and the long time; numbers in the language's digits.
    static QString cellText(const QVariant& value, int32_t adoType);
    // Plans the pages for columns of those widths (twips) with that row
    // height on paper of that width whose rows may end at the page bottom
    // (twips). A page takes records until one carries the rows past the
    // bottom: that record is still printed there, the next starts a page.
    static Plan makePlan(const QList<double>& widths, double rowHeight, int32_t records, double paperWidth,
                         double pageBottom, const Options& options);

    clsReportPrint();
    ~clsReportPrint();
    // The recordset and printer are borrowed; the recordset is left at its
    // end.
    void initializePrint(ado::Recordset* records, PrinterPtr printer, QList<modZDOExport::Column> columns);
    // The rows are borrowed and give their cells in the order of columns.
    void initializePrint(infReportRows* rows, PrinterPtr printer, QList<modZDOExport::Column> columns);
    void setOptions(const Options& options) { m_options = options; }
    // Asked after every kMeasureStep rows measured and before every page.
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // The logged-in user's printer options (defaults without them).
    void loadPrinterOptions();
    // True when the job ended normally; false (nothing sent) for missing or
    // no rows, a column not in the recordset, rows that cannot be read
    // (lastError says why), a job that does not open or fails, or one the
    // progress cancelled: that job is dropped, so nothing reaches the
    // printer and an earlier PDF file stays as it was.
    bool printReport();
    bool wasCancelled() const { return m_cancelled; }
    const Plan& plan() const { return m_plan; }
    int32_t pagesPrinted() const { return m_pagesPrinted; }
    QString lastError() const { return m_error; }

private:
    // The paper as it lies in the printer: its width and height in twips,
    // turned for landscape.
    QSizeF paperTwips() const;
    // The column widths, row height and record count, in one pass.
    void measureColumns(const QFont& font);
    // The caption row's text of a column: its caption, or its name when
    // the caption is blank.
    QString captionOf(int32_t column) const;
    void printPageHeader(QPainter& p, int32_t page, int32_t total);
    // The cells of m_cells, or the captions.
    double printRow(QPainter& p, double y, int32_t start, int32_t end, bool captions);
    bool nextRow();
    // Asks the progress whether to go on; a cancel ends the job.
    void reportProgress(Stage stage, int32_t done, int32_t total);
    bool rewind();
    void finishPage(QPainter& p, double y, int32_t start, int32_t end);
    QList<int32_t> columnsOfRange(int32_t start, int32_t end) const;

    std::unique_ptr<infReportRows> m_ownRows;
    infReportRows* m_rows = nullptr;
    QVariantList m_cells;
    int32_t m_records = 0;
    PrinterPtr m_printer;
    QList<modZDOExport::Column> m_columns;
    Options m_options;
    Plan m_plan;
    QList<double> m_widths;
    double m_rowHeight = 0;
    QFont m_font;
    QFont m_headerFont;
    QSizeF m_paper;
    int32_t m_pagesPrinted = 0;
    QString m_error;
    Progress m_progress;
    bool m_cancelled = false;
};
