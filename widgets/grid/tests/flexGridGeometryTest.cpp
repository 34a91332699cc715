// Where the visible parts of a grid lie, scroll bars, boxes and point
// tests, column widths, the merged message row and the column-resize watch
// on the grid control.
#include "widgets/grid/jFlexGrid.h"
#include "widgets/grid/modFlexGrid.h"

#include "core/collections/infFlexGrid.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/modSystemMetrics.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Pixels of the fixture: every row 20 high, the fixed column 40 and the
// others 60 wide, edge 2 and border 1 (a border of 3 each side). At 96
// dots per inch a pixel is 15 twips.
constexpr int kRow = 20;
constexpr int kFixedCol = 40;
constexpr int kCol = 60;
// An inch has 1440 twips, so 96 dots per inch give 1440 / 96 = 15 twips per pixel.
constexpr int kTwips = 15;
// The border of one side, 3 x 15 = 45 twips; a grid loses twice that, 6 pixels, from its height
// and from its width.
constexpr int kBorder = 3 * kTwips;

// Replaces the screen resolution and the system metrics by fixed ones, so the expected twips hold
// on any display. The scroll bar size alone is taken from the running style, because the tests
// compare the calculated bars with the ones Qt really lays out.
class FlexGridGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        modMeasurements::setScreenDpiProvider([] { return 96.0; });
        scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const int bar = scrollBar;
        // The size is captured by value, so the function does not depend on the fixture object it
        // was made in.
        modSystemMetrics::setMetricProvider([bar](int32_t metric) {
            switch (metric) {
            case modSystemMetrics::smCxEdge:
            case modSystemMetrics::smCyEdge: return 2;
            case modSystemMetrics::smCxBorder:
            case modSystemMetrics::smCyBorder: return 1;
            case modSystemMetrics::smCxVScroll:
            case modSystemMetrics::smCyHScroll: return bar;
            default: return 0;
            }
        });
    }
    void TearDown() override
    {
        // Both providers are set for the whole program and not for this fixture, so they have to
        // be taken out again before other tests run.
        modSystemMetrics::setMetricProvider({});
        modMeasurements::setScreenDpiProvider({});
    }

    // Builds a grid with the fixture's row and column sizes. Events are processed after showing
    // it, so layout and scroll bars have settled before a test measures anything.
    std::unique_ptr<jFlexGrid> grid(int32_t rows, int32_t cols, int width, int height)
    {
        auto g = std::make_unique<jFlexGrid>();
        g->setRows(rows);
        g->setCols(cols);
        for (int32_t r = 0; r < rows; ++r)
            g->setRowHeight(r, kRow * kTwips);
        g->setColWidth(0, kFixedCol * kTwips);
        for (int32_t c = 1; c < cols; ++c)
            g->setColWidth(c, kCol * kTwips);
        g->resize(width, height);
        g->show();
        QApplication::processEvents();
        return g;
    }

    int scrollBar = 0;
};

} // namespace

TEST_F(FlexGridGeometry, BordersAndFixedParts)
{
    auto g = grid(10, 4, 300, 136);
    // Edge 2 and border 1 make 3 pixels, 45 twips, for one side.
    EXPECT_FLOAT_EQ(modFlexGrid::getGridBorderHeight(g.get()), kBorder);
    EXPECT_FLOAT_EQ(modFlexGrid::getGridBorderWidth(g.get()), kBorder);
    EXPECT_EQ(g->frameWidth(), 3) << "the frame is as thick as the procedures count";
    EXPECT_EQ(modFlexGrid::getGridFixedRowsHeight(g.get()), kRow * kTwips);
    EXPECT_EQ(modFlexGrid::getGridFixedColsWidth(g.get()), kFixedCol * kTwips);
    EXPECT_EQ(modFlexGrid::getGridFixedRowsRangeHeight(g.get(), 3, 5), 0);
    // Bounds may be reversed and lie outside the grid: 5 to -2 covers row 0, the one fixed row,
    // while 3 to 5 above covers no fixed row and gives 0.
    EXPECT_EQ(modFlexGrid::getGridFixedRowsRangeHeight(g.get(), 5, -2), kRow * kTwips);

    // Without the 3D appearance only the border line of one pixel is left, and without a border
    // style nothing; the frame Qt draws has to follow both times.
    g->setAppearance(0);
    EXPECT_FLOAT_EQ(modFlexGrid::getGridBorderHeight(g.get()), kTwips);
    EXPECT_EQ(g->frameWidth(), 1);
    g->setBorderStyle(0);
    EXPECT_FLOAT_EQ(modFlexGrid::getGridBorderHeight(g.get()), 0);
    EXPECT_EQ(g->frameWidth(), 0);
    g->setFixedCols(0);
    EXPECT_EQ(modFlexGrid::getGridFixedColsWidth(g.get()), 0);
    EXPECT_FLOAT_EQ(modFlexGrid::getGridBorderHeight(nullptr), 0);
}

TEST_F(FlexGridGeometry, ScrollBarsAsTheGridShowsThem)
{
    // 2 borders + header + 5 rows = 126 pixels: five scrollable rows fill it.
    struct Case {
        const char* what;
        int32_t rows, cols, scrollBars, topRow;
        int height;
        // The first answer looks at the rows alone. The second also takes off the height of a
        // horizontal bar, if one is needed.
        bool vertical, verticalCheckingOther;
    };
    // 126 less 6 for the borders is 120 pixels, exactly six rows of 20; at 125 one pixel is
    // missing and the bar appears. In the last case eight columns need 40 + 7 x 60 = 460 of 294
    // pixels, so a horizontal bar appears and takes room the six rows needed.
    const Case cases[] = {
        {"rows fill the height exactly", 6, 4, 3, 1, 126, false, false},
        {"one pixel more of rows", 6, 4, 3, 1, 125, true, true},
        {"scrolled down", 40, 4, 3, 5, 126, true, true},
        {"vertical bar switched off", 40, 4, 1, 1, 126, false, false},
        {"the horizontal bar takes the room", 6, 8, 3, 1, 126, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = grid(c.rows, c.cols, 300, c.height);
        g->setScrollBars(c.scrollBars);
        g->setTopRow(c.topRow);
        // The bars are laid out anew after the switch and the scrolling; the check against Qt's
        // own bar needs that finished.
        QApplication::processEvents();
        EXPECT_EQ(modFlexGrid::isGridVerticalScrollBarVisible(g.get(), false), c.vertical);
        EXPECT_EQ(modFlexGrid::isGridVerticalScrollBarVisible(g.get(), true), c.verticalCheckingOther);
        // Compared with the second answer, since the real bar also depends on whether the
        // horizontal one takes up room.
        EXPECT_EQ(g->verticalScrollBar()->isVisible(), c.verticalCheckingOther) << "the grid agrees";
    }

    // The columns' twin: 40 + 7 x 60 pixels do not fit into 300.
    auto g = grid(4, 8, 300, 136);
    EXPECT_TRUE(modFlexGrid::isGridHorizontalScrollBarVisible(g.get(), true));
    EXPECT_TRUE(g->horizontalScrollBar()->isVisible());
    // Setting 2 leaves only the vertical bar and setting 1 only the horizontal one; 3 allows both.
    g->setScrollBars(2);
    EXPECT_FALSE(modFlexGrid::isGridHorizontalScrollBarVisible(g.get(), true));
}

TEST_F(FlexGridGeometry, VisibleRowsTopsAndHeights)
{
    // 136 pixels: five whole scrollable rows, and 4 pixels of a sixth.
    auto g = grid(40, 4, 300, 136);
    // "partly" decides whether the height includes a row cut by the lower edge. The count is of
    // whole scrollable rows in either case, and top and height are in twips.
    struct Case {
        int32_t first, last;
        bool partly;
        int32_t visible, top, height;
    };
    // The client height is 136 - 6 = 130 pixels; header and five rows take 120. Rows 3 to 39 start
    // at 20 + 2 x 20 = 60 pixels, 900 twips, and three whole rows are 900 high; with the cut row
    // the last 10 pixels add 150. Rows 2 to 3 end above the edge, so "partly" adds nothing there.
    const Case unscrolled[] = {
        {1, 39, false, 5, 300, 1500},
        {0, 39, false, 5, 0, 1800},
        {0, 39, true, 5, 0, 1950}, // the client height, 130 pixels
        {3, 39, false, 3, 900, 900},
        {3, 39, true, 3, 900, 1050},
        {2, 3, true, 2, 600, 600},
        {39, 3, false, 3, 900, 900}, // given in reverse
    };
    for (const Case& c : unscrolled) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last << (c.partly ? " partly" : ""));
        EXPECT_EQ(modFlexGrid::getGridNonFixedRowsRangeVisible(g.get(), c.first, c.last), c.visible);
        EXPECT_EQ(modFlexGrid::getGridRowsRangeVisibleTop(g.get(), c.first, c.last), c.top);
        EXPECT_EQ(modFlexGrid::getGridRowsRangeVisibleHeight(g.get(), c.first, c.last, c.partly), c.height);
    }

    g->setTopRow(10);
    // With row 10 on top, rows 10 to 14 are whole. Of 8 to 12 only 10, 11 and 12 show, starting
    // right under the header at 300 twips. A range that includes row 0 starts at 0 and adds the
    // header's 300 to the 900.
    const Case scrolled[] = {
        {2, 5, false, 0, 0, 0},       // wholly above the top row
        {8, 12, false, 3, 300, 900},  // from the top row on
        {0, 12, false, 3, 0, 1200},   // the fixed row and rows 10 to 12
    };
    for (const Case& c : scrolled) {
        SCOPED_TRACE(testing::Message() << "scrolled " << c.first << ".." << c.last);
        EXPECT_EQ(modFlexGrid::getGridNonFixedRowsRangeVisible(g.get(), c.first, c.last), c.visible);
        EXPECT_EQ(modFlexGrid::getGridRowsRangeVisibleTop(g.get(), c.first, c.last), c.top);
        EXPECT_EQ(modFlexGrid::getGridRowsRangeVisibleHeight(g.get(), c.first, c.last, c.partly), c.height);
    }

    // The columns' twin: 4 whole columns, and the client width with the cut one.
    auto wide = grid(4, 8, 300, 136);
    // The client width is 294 pixels. The fixed column and four others take 40 + 4 x 60 = 280,
    // which is 4200 twips; with the cut fifth column it is all 294, or 4410.
    EXPECT_EQ(modFlexGrid::getGridNonFixedColsRangeVisible(wide.get(), 1, 7), 4);
    EXPECT_EQ(modFlexGrid::getGridColsRangeVisibleLeft(wide.get(), 2, 7), (kFixedCol + kCol) * kTwips);
    EXPECT_EQ(modFlexGrid::getGridColsRangeVisibleWidth(wide.get(), 0, 7, false), 4200);
    EXPECT_EQ(modFlexGrid::getGridColsRangeVisibleWidth(wide.get(), 0, 7, true), 4410);
}

TEST_F(FlexGridGeometry, BoxesAndPointTests)
{
    auto g = grid(4, 8, 300, 136);
    // The last argument decides whether the fixed row and column belong to the box.
    const auto inner = modFlexGrid::getGridBoundingBox(g.get(), true, true, false);
    ASSERT_TRUE(inner);
    // Rows 1 to 3 and columns 1 to 7, one pixel inside: the header row and
    // column are left out.
    EXPECT_EQ(inner->getX(), 615);
    // The header's 20 pixels and one more make 21, or 315 twips. The width is 294 - 40 - 2 = 252
    // pixels, 3780 twips, and the height three rows less 2, 58 pixels or 870 twips.
    EXPECT_EQ(inner->getY(), 315);
    EXPECT_EQ(inner->getWidth(), 3780);
    EXPECT_EQ(inner->getHeight(), 870);
    const auto whole = modFlexGrid::getGridBoundingBox(g.get(), true, true, true);
    ASSERT_TRUE(whole);
    // With the fixed parts the box starts one pixel from the client corner and ends one before the
    // far side: 292 pixels wide and, for four rows, 78 high.
    EXPECT_EQ(whole->getX(), 15);
    EXPECT_EQ(whole->getY(), 15);
    EXPECT_EQ(whole->getWidth(), 4380);
    EXPECT_EQ(whole->getHeight(), 1170);
    EXPECT_FALSE(modFlexGrid::getGridBoundingBox(nullptr, true, true, true));

    struct Point {
        int32_t x, y;
        bool inner, whole;
    };
    // The whole box ends at 15 + 4380 = 4395 twips, so x = 4600 is outside both boxes. The first
    // point is within the whole box but left of 615, where the inner one starts.
    const Point points[] = {
        {300, 150, false, true},  // on the header cell
        {615, 315, true, true},   // the inner box's corner counts as inside
        {2000, 600, true, true},
        {4600, 600, false, false}, // past the right edge
    };
    for (const Point& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_EQ(modFlexGrid::isPointInsideGrid(g.get(), p.x, p.y, true, true, false), p.inner);
        EXPECT_EQ(modFlexGrid::isPointInsideGrid(g.get(), p.x, p.y, true, true, true), p.whole);
    }
    // The layers window asks for the rows of one column.
    EXPECT_TRUE(modFlexGrid::isPointInsideGridRowColRange(g.get(), 300, 600, 1, 3, 0, 0, true, true));
    // Only column 0 is asked for, and it ends at 40 pixels, 600 twips; x = 300 above lies in it
    // and x = 1000 does not.
    EXPECT_FALSE(modFlexGrid::isPointInsideGridRowColRange(g.get(), 1000, 600, 1, 3, 0, 0, true, true));
    EXPECT_FALSE(modFlexGrid::isPointInsideGrid(nullptr, 0, 0, true, true, true));
}

TEST_F(FlexGridGeometry, VisibleRowCountEndsWhateverTheRowHeights)
{
    struct Case {
        const char* what;
        int height;
        int32_t headerHeight; // pixels
        int32_t rowHeight;    // pixels, of every scrollable row
        int32_t want;
    };
    // A row that ends exactly on the lower edge is not counted: 120 pixels hold the header and
    // five rows and give 4, while 130 give 5. A client height of 14 cannot hold the header and
    // gives -1. Where no row has a height the count must still end, at the nine scrollable rows.
    const Case cases[] = {
        {"five rows fill the grid", 126, kRow, kRow, 4},
        {"a sixth row is cut", 136, kRow, kRow, 5},
        {"not even the header fits", 20, kRow, kRow, -1},
        {"a header of no height counts with the first row", 126, 0, kRow, 5},
        {"no row has a height: every row fits", 126, 0, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = grid(10, 4, 300, c.height);
        // The header gets its height apart from the other rows, as two of the cases turn on it
        // alone.
        g->setRowHeight(0, c.headerHeight * kTwips);
        for (int32_t r = 1; r < 10; ++r)
            g->setRowHeight(r, c.rowHeight * kTwips);
        EXPECT_EQ(modFlexGrid::getGridVisibleRowCount(g.get()), c.want);
    }
    EXPECT_EQ(modFlexGrid::getGridVisibleRowCount(nullptr), 0);
}

TEST_F(FlexGridGeometry, ColumnWidthsFitTheTexts)
{
    auto g = grid(40, 5, 600, 300);
    // 300 twips is the width for having nothing to measure, be it no grid or no text.
    EXPECT_EQ(modFlexGrid::getGridColumnWidthForString(nullptr, QStringLiteral("x")), 300);
    EXPECT_EQ(modFlexGrid::getGridColumnWidthForString(g.get(), QString()), 300);
    const QString text = QStringLiteral("Cardholder photograph column");
    const int32_t plain = modFlexGrid::getGridColumnWidthForString(g.get(), text);
    const double advance = QFontMetrics(g->font()).horizontalAdvance(text) * double(kTwips);
    // The exact width depends on the font installed, so it is held between the text's own width
    // and a quarter more plus 200 twips.
    EXPECT_GE(plain, advance) << "the text fits its column";
    EXPECT_LE(plain, advance * 1.25 + 200);
    QFont bold = g->font();
    bold.setBold(true);
    g->setFont(bold);
    // The measuring must use the grid's font: the same text in bold has to come out wider.
    EXPECT_GT(modFlexGrid::getGridColumnWidthForString(g.get(), text), plain);
    g->setFont(QApplication::font());

    // Column 1 holds a long text; column 2 nothing; column 3 equal lengths
    // (the first kept); column 4 its longest text only past row 25.
    g->setTextMatrix(5, 1, text);
    // Texts are compared by their number of characters and not by their drawn width. "iii" and
    // "WWW" both have three, so the first one sets the width although the second is wider.
    g->setTextMatrix(3, 3, QStringLiteral("iii"));
    g->setTextMatrix(4, 3, QStringLiteral("WWW"));
    g->setTextMatrix(2, 4, QStringLiteral("ab"));
    // Row 30 is not looked at, so this long text must leave the width of column 4 to "ab".
    g->setTextMatrix(30, 4, text);
    modFlexGrid::fitGridColumnWidthsToContents(g.get());
    EXPECT_NEAR(g->getColWidth(1), modFlexGrid::getGridColumnWidthForString(g.get(), text), kTwips);
    // A column without any text gets the width of an empty string.
    EXPECT_NEAR(g->getColWidth(2), 300, kTwips);
    EXPECT_NEAR(g->getColWidth(3), modFlexGrid::getGridColumnWidthForString(g.get(), QStringLiteral("iii")), kTwips);
    EXPECT_NEAR(g->getColWidth(4), modFlexGrid::getGridColumnWidthForString(g.get(), QStringLiteral("ab")), kTwips);
    // Fitting leaves the current cell on the last one it looked at, so a caller that needs its
    // position has to keep it beforehand.
    EXPECT_EQ(g->getRow(), 25);
    EXPECT_EQ(g->getCol(), 4);
}

TEST_F(FlexGridGeometry, TheLastColumnStretchesToTheRightEdge)
{
    // Four rows take 80 pixels and need no bar; forty do, and the bar narrows the viewport that
    // the last column has to fill.
    for (const int32_t rows : {4, 40}) { // without and with a vertical bar
        SCOPED_TRACE(rows);
        auto g = grid(rows, 4, 300, 136);
        modFlexGrid::stretchLastGridColumn(g.get());
        EXPECT_EQ(g->getCols(), 4);
        // Table column 2 is grid column 3, the last one. Its right edge may fall up to two pixels
        // short of the viewport but must not pass it, or a horizontal bar would be needed.
        const int right = g->columnViewportPosition(2) + g->columnWidth(2);
        EXPECT_LE(right, g->viewport()->width());
        EXPECT_GE(right, g->viewport()->width() - 2);
        EXPECT_EQ(g->getColWidth(1), kCol * kTwips);
    }

    // Columns that already reach past the edge stay as they are.
    auto wide = grid(4, 8, 300, 136);
    // These columns are 460 pixels wide in a client width of 294, so there is no room left to give
    // away and the last column must not shrink either.
    modFlexGrid::stretchLastGridColumn(wide.get());
    EXPECT_EQ(wide->getCols(), 8);
    EXPECT_EQ(wide->getColWidth(7), kCol * kTwips);
}

namespace {

// Takes the place of the message service: it keeps the texts and answers OK at once, so no dialog
// waits for a user during the test.
class RecordingBox : public infMessageBox {
public:
    int32_t show(const QString& text, int32_t, const QString&) override
    {
        shown.append(text);
        return mb::OK;
    }
    QStringList shown;
};

// The mean column of the dark pixels of a band of rows of an image.
double inkCentre(const QImage& image, int top, int bottom)
{
    // Finds where a text was drawn without knowing its font: the column numbers of all dark pixels
    // in the band are averaged.
    double sum = 0;
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                sum += x;
                ++count;
            }
    // Without a dark pixel there is no mean; -1 is no column of an image, so an undrawn message
    // fails the comparison.
    return count ? sum / count : -1;
}

} // namespace

TEST_F(FlexGridGeometry, MessageRowMergesAcrossTheColumnsAndCentres)
{
    // The user list: no fixed column, one row for the message.
    auto g = grid(5, 4, 300, 136);
    // Without a fixed column, column 0 scrolls like the rest and the merged cell can span all
    // four. Two rows then leave the header and row 1 for the message.
    g->setFixedCols(0);
    g->setRows(2);
    g->setRedraw(true);
    modFlexGrid::mergeColumnsForMessageInFlexGrid(g.get(), 1, true);
    const QString message = QStringLiteral("No users");
    // Every column gets the same text, and the span counted from column 0 must then reach all
    // four.
    for (int32_t c = 0; c < g->getCols(); ++c) {
        modFlexGrid::setGridCellText(g.get(), 1, c, message);
        modFlexGrid::setGridCellPicture(g.get(), 1, c, nullptr);
    }
    EXPECT_EQ(g->getMergeCells(), 2);
    EXPECT_EQ(g->mergedColSpan(1, 0), 4);
    EXPECT_TRUE(g->getRedraw());

    // The message is drawn once, in the middle of the merged row (with the
    // selection on the header, so no highlight darkens the row).
    g->setRow(0);
    const QImage image = g->viewport()->grab().toImage();
    // The table does not count the header, so its row 0 is grid row 1, the message row.
    const int rowTop = g->rowViewportPosition(0);
    const double centre = inkCentre(image, rowTop, rowTop + g->rowHeight(0));
    // With no fixed column, table column 3 is grid column 3, and its right edge is the width of
    // the whole span.
    const int spanWidth = g->columnViewportPosition(3) + g->columnWidth(3);
    // The shapes of the letters shift the mean a little from the true middle, so 12 pixels either
    // way are allowed.
    EXPECT_NEAR(centre, spanWidth / 2.0, 12.0);
    g->setRow(1);
    g->setCol(0);
    EXPECT_EQ(g->getCellAlignment(), 4);

    // Redraw is switched off before this call and on before the others, so a procedure that simply
    // ends with Redraw on would fail here.
    g->setRedraw(false);
    modFlexGrid::mergeColumnsForMessageInFlexGrid(g.get(), 1, false);
    EXPECT_EQ(g->getMergeCells(), 0);
    EXPECT_EQ(g->mergedColSpan(1, 0), 1);
    EXPECT_FALSE(g->getRedraw()) << "the redraw switch is put back";
    g->setRow(1);
    g->setCol(0);
    // Undoing the merge also takes back the centring: alignment 4 becomes 1 again.
    EXPECT_EQ(g->getCellAlignment(), 1);

    // A row the grid does not have is reported, and Redraw still comes back.
    auto box = std::make_shared<RecordingBox>();
    modMessageBox::setService(box);
    g->setRedraw(true);
    modFlexGrid::mergeColumnsForMessageInFlexGrid(g.get(), 7, true);
    // The box is taken out before the checks, so it does not stay in place for later tests
    // whatever their result.
    modMessageBox::setService(nullptr);
    EXPECT_EQ(box->shown.size(), 1);
    EXPECT_TRUE(g->getRedraw());
}

namespace {

// The least an owner of a watched grid needs: it counts the calls about resized columns and keeps
// the number of its watch. The grid is not owned and has to outlive this object; in the test it is
// declared first and so destroyed last.
class GridOwner : public infFlexGrid {
public:
    explicit GridOwner(jFlexGrid* grid) : m_grid(grid) {}
    void columnResized() override { ++resized; }
    // Zero means that no watch is set. The value is what lets a second subclassing find the first
    // and what unsubclassing puts back to 0.
    int32_t getOriginalWinProc() const override { return m_watch; }
    void setOriginalWinProc(int32_t value) override { m_watch = value; }
    QAbstractItemView* getMSFlexGrid() const override { return m_grid; }
    int resized = 0;

private:
    jFlexGrid* m_grid;
    int32_t m_watch = 0;
};

// Delivers the event at once, without the event queue. "button" is the one that changed and
// "buttons" are those held down afterwards, so a move passes NoButton with the left one held, and
// a release passes the left one with none held.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(FlexGridGeometry, DraggingAColumnBorderTellsTheGridsOwnerOnce)
{
    auto g = grid(5, 4, 300, 136);
    GridOwner owner(g.get());
    modFlexGrid::subclassFlexGrid(&owner);
    const int32_t watch = owner.getOriginalWinProc();
    // A second watch would report one drag twice, so the number has to stay the same here and the
    // count below has to be one.
    modFlexGrid::subclassFlexGrid(&owner);
    EXPECT_EQ(owner.getOriginalWinProc(), watch) << "watched once";

    QHeaderView* header = g->horizontalHeader();
    QWidget* viewport = header->viewport();
    // The last pixel of the first section, close enough to its border for the header to take the
    // press as the start of a resize. Section 0 is grid column 1.
    const int divider = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->height() / 2;
    const int32_t before = g->getColWidth(1);
    sendMouse(viewport, QEvent::MouseButtonPress, {divider, y}, Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, {divider + 30, y}, Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, {divider + 30, y}, Qt::LeftButton, Qt::NoButton);
    // Gives a notice that waits for the event loop its turn before the calls are counted.
    QApplication::processEvents();
    EXPECT_GT(g->getColWidth(1), before) << "the grid procedures see the new width";
    // The owner hears of the drag once, not for each mouse event in it.
    EXPECT_EQ(owner.resized, 1);

    // A click that resizes nothing tells nothing.
    sendMouse(viewport, QEvent::MouseButtonPress, {5, y}, Qt::LeftButton, Qt::LeftButton);
    // Five pixels from the left of the first section is away from its right border, so press and
    // release there drag nothing.
    sendMouse(viewport, QEvent::MouseButtonRelease, {5, y}, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(owner.resized, 1);

    modFlexGrid::unsubclassFlexGrid(&owner);
    EXPECT_EQ(owner.getOriginalWinProc(), 0);
    // Ending a watch that has already ended must simply do nothing.
    modFlexGrid::unsubclassFlexGrid(&owner);
}
