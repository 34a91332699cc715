// The table report's page plan: the column ranges across a page, the
// records a page holds and the page count that every "Page n of m" uses.
#include "windows/report/clsReportPrint.h"

#include <gtest/gtest.h>

namespace {

// Letter paper printed whole: usable width 10650 twips, page bottom 14400.
constexpr double kLetterWidth = 12240;
constexpr double kLetterBottom = 15840 - 1440;
constexpr double kRow = 300;

TEST(ReportPlan, ColumnRangesAcrossAndPagesDown)
{
    struct Case {
        const char* name;
        QList<double> widths;
        int32_t records;
        bool captions;
        bool repeat;
        QList<QPair<int32_t, int32_t>> ranges;
        int32_t rowsPerPage;
        int32_t pages;
    };
    using R = QPair<int32_t, int32_t>;
    const Case cases[] = {
        // Rows start at 1070 under the caption row: the 45th starts at
        // 14270 and ends past the bottom, so it is a page's last.
        {"two narrow columns, three records", {1000, 1000}, 3, true, true, {R(1, 1)}, 45, 1},
        {"six columns need two ranges, sixty records two pages down", {2000, 2000, 2000, 2000, 2000, 2000}, 60, true,
         false, {R(0, 3), R(4, 5)}, 45, 4},
        {"the repeated first column takes its room on every page", {3000, 3000, 3000, 3000, 3000}, 10, true, true,
         {R(1, 2), R(3, 4)}, 45, 2},
        {"a column wider than the page stands alone", {1000, 20000, 1000}, 1, true, true, {R(1, 1), R(2, 2)}, 45, 2},
        {"a row exactly as wide as the page fits", {5175, 5175}, 1, true, false, {R(0, 1)}, 45, 1},
        {"a full page is one page", {1000}, 45, true, false, {R(0, 0)}, 45, 1},
        {"one record more starts a page", {1000}, 46, true, false, {R(0, 0)}, 45, 2},
        {"without the caption row a page holds one record more", {1000}, 46, false, false, {R(0, 0)}, 46, 1},
        {"a single column is never repeated beside itself", {1000}, 1, true, true, {R(0, 0)}, 45, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsReportPrint::Options options;
        options.captions = c.captions;
        options.repeatFirstColumn = c.repeat;
        const auto plan = clsReportPrint::makePlan(c.widths, kRow, c.records, kLetterWidth, kLetterBottom, options);
        EXPECT_EQ(plan.ranges, c.ranges);
        EXPECT_EQ(plan.rowsPerPage, c.rowsPerPage);
        EXPECT_EQ(plan.pagesPerCopy(), c.pages);
    }
}

TEST(ReportPlan, CellTexts)
{
    struct Case {
        const char* name;
        QVariant value;
        int32_t adoType;
        bool blank;
    };
    const Case cases[] = {
        {"Empty", QVariant(), 202, true},
        {"Null", QVariant(QMetaType::fromType<QString>()), 202, true},
        {"binary column", QVariant(QByteArray("\x01\x02")), 128, true},
        {"bytes in a text column", QVariant(QByteArray("abc")), 202, true},
        {"text", QVariant(QStringLiteral("Lobby")), 202, false},
        {"number", QVariant(12.5), 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clsReportPrint::cellText(c.value, c.adoType).isEmpty(), c.blank);
    }
    // Dates take the short date and the long time of the program's
    // language (the default locale, whatever the machine's), as the export
    // writes them, with the year whole, and no time at midnight.
    const QLocale was;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QDateTime midnight(QDate(2026, 3, 4), QTime(0, 0));
    EXPECT_EQ(clsReportPrint::cellText(midnight, 135), QStringLiteral("04/03/2026"));
    // A date column whose file keeps dates as text, with "T" or a blank.
    EXPECT_EQ(clsReportPrint::cellText(QStringLiteral("2026-03-04T12:30:05.000"), 135),
              QStringLiteral("04/03/2026 12:30:05"));
    EXPECT_EQ(clsReportPrint::cellText(QStringLiteral("2026-03-04 12:30:05"), 135),
              QStringLiteral("04/03/2026 12:30:05"));
    EXPECT_EQ(clsReportPrint::cellText(QStringLiteral("12:30:05"), 134), QStringLiteral("12:30:05"));
    QLocale::setDefault(QLocale(QLocale::Hindi, QLocale::India));
    EXPECT_EQ(clsReportPrint::cellText(QDateTime(QDate(2026, 3, 4), QTime(21, 5, 9)), 135),
              QStringLiteral("4/3/2026 9:05:09 pm"));
    QLocale::setDefault(was);
    EXPECT_EQ(clsReportPrint::cellText(QStringLiteral("2026-03-04T12:30:00.000"), 202),
              QStringLiteral("2026-03-04T12:30:00.000"));
}

} // namespace
