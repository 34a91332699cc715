// The current cell, selection, scrolling, cell texts and formats of the
// grid, through the grid procedures and through the keyboard and mouse.
#include "widgets/grid/jFlexGrid.h"
#include "widgets/grid/modFlexGrid.h"

#include "widgets/controls/modTwips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown grid of rows x cols (one fixed row and column) whose cells hold
// "r,c" and whose rows keep their number in RowData.
std::unique_ptr<jFlexGrid> filledGrid(int32_t rows, int32_t cols, QSize size = QSize(320, 160))
{
    // Rows and columns are set before the loop because a text written outside the grid is dropped,
    // so a later setRows would leave the cells empty.
    auto grid = std::make_unique<jFlexGrid>();
    grid->setRows(rows);
    grid->setCols(cols);
    for (int32_t r = 0; r < rows; ++r) {
        // With the row's number kept in RowData, a test that removes rows can tell which original
        // row moved where.
        grid->setRowData(r, r);
        for (int32_t c = 0; c < cols; ++c)
            grid->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    }
    grid->resize(size);
    grid->show();
    return grid;
}

// All four numbers count the fixed row and column. The first pair is the current cell and the
// second the opposite corner of the selection; for a single selected cell the pairs are equal.
struct Cell {
    int32_t row, col, rowSel, colSel;
};

Cell cellOf(const jFlexGrid& grid)
{
    return {grid.getRow(), grid.getCol(), grid.getRowSel(), grid.getColSel()};
}

// The four checks are EXPECTs, so one failure still reports the other numbers; the callers'
// SCOPED_TRACE tells which case it was.
void expectCell(const jFlexGrid& grid, Cell want)
{
    const Cell got = cellOf(grid);
    EXPECT_EQ(got.row, want.row);
    EXPECT_EQ(got.col, want.col);
    EXPECT_EQ(got.rowSel, want.rowSel);
    EXPECT_EQ(got.colSel, want.colSel);
}

// The table model leaves out the fixed row and column, so grid cell 2,2 is model index 1,1. The
// point is in viewport coordinates, which is why clicks must be sent to the viewport and not to
// the grid.
QPoint cellCentre(const jFlexGrid& grid, int32_t row, int32_t col)
{
    return grid.visualRect(grid.model()->index(row - grid.getFixedRows(), col - grid.getFixedCols())).center();
}

} // namespace

TEST(FlexGridCells, FixedCellsAreTheHeadersAndTextsRoundTrip)
{
    auto grid = filledGrid(4, 3);
    // Four rows less one fixed row leave three table rows, and three columns leave two. Table and
    // header indexes below are therefore one less than the grid's.
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->columnCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("0,2"));
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), QStringLiteral("3,0"));
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1,1"));
    // The corner cell belongs to neither header, so its text can be checked only through the
    // grid's own numbering.
    EXPECT_EQ(modFlexGrid::getGridCellText(grid.get(), 0, 0), QStringLiteral("0,0"));

    // The procedures count the fixed column, so column 2 here is header item 1 below.
    modFlexGrid::setGridColumnHeader(grid.get(), 2, QStringLiteral("Name"));
    modFlexGrid::setGridCellNumber(grid.get(), 3, 2, -42);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
    EXPECT_EQ(modFlexGrid::getGridCellText(grid.get(), 3, 2), QStringLiteral("-42"));
    // Out of range reads give an empty text; writes change nothing.
    EXPECT_EQ(modFlexGrid::getGridCellText(grid.get(), 9, 0), QString());
    modFlexGrid::setGridCellText(grid.get(), 9, 0, QStringLiteral("x"));
    EXPECT_EQ(grid->getRows(), 4);
    EXPECT_EQ(modFlexGrid::getGridCellText(nullptr, 1, 1), QString());

    // Turning the fixed row off makes the header the first scrollable row.
    ASSERT_TRUE(grid->setFixedRows(0));
    EXPECT_EQ(grid->rowCount(), 4);
    // Only the row offset has gone: grid cell 0,2 is now table item 0,1, since the fixed column
    // still takes one off the column.
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Name"));
    EXPECT_EQ(grid->getTextMatrix(0, 0), QStringLiteral("0,0"));
    // Going back must carry the texts into the header again, including the changed "Name" and the
    // corner cell that no header item holds.
    ASSERT_TRUE(grid->setFixedRows(1));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Name"));
    EXPECT_EQ(grid->getTextMatrix(0, 0), QStringLiteral("0,0"));
    // A refused number of fixed rows is told by the return value alone.
    EXPECT_FALSE(grid->setFixedRows(2));
}

TEST(FlexGridCells, SettersWriteOnlyWhatDiffers)
{
    auto grid = filledGrid(6, 4);
    // The spies are attached after the grid is filled, so signals raised while filling do not
    // enter the counts.
    QSignalSpy moves(grid.get(), &jFlexGrid::rowColChange);
    QSignalSpy selections(grid.get(), &jFlexGrid::selChange);
    // The grid already stands at 1,1 with only that cell selected. These four calls ask for what
    // is there and must raise neither signal.
    modFlexGrid::setGridRow(grid.get(), 1);
    modFlexGrid::setGridCol(grid.get(), 1);
    modFlexGrid::setGridRowSel(grid.get(), 1);
    modFlexGrid::setGridColSel(grid.get(), 1);
    EXPECT_EQ(moves.count(), 0);
    EXPECT_EQ(selections.count(), 0);
    modFlexGrid::setGridRow(grid.get(), 3);
    EXPECT_EQ(moves.count(), 1);
    EXPECT_EQ(grid->getRow(), 3);

    // The width is derived from the present one, so the call always asks for a change. The
    // tolerance of one pixel in twips allows for rounding to whole pixels.
    const int32_t width = grid->getColWidth(2) + 300;
    modFlexGrid::setGridColumnWidth(grid.get(), 2, width);
    EXPECT_NEAR(grid->getColWidth(2), width, modTwips::twipsPerPixel());
    modFlexGrid::setGridColumnAlignment(grid.get(), 2, 7);
    EXPECT_EQ(grid->getColAlignment(2), 7);
    // 77 differs from the 2 that filling stored for this row, so the value read back can come only
    // from this write.
    modFlexGrid::setGridRowData(grid.get(), 2, 77);
    modFlexGrid::setGridColData(grid.get(), 3, 8);
    EXPECT_EQ(grid->getRowData(2), 77);
    EXPECT_EQ(grid->getColData(3), 8);

    // A null grid is passed over by every procedure.
    modFlexGrid::setGridRow(nullptr, 1);
    // There is nothing to compare for a null grid; the calls pass by returning.
    modFlexGrid::selectGridRange(nullptr, 0, 1, 0, 1);
    modFlexGrid::resetGridCellFormats(nullptr, 1);
    modFlexGrid::clearGrid(nullptr);
}

TEST(FlexGridCells, SelectionsAreClampedOrderedAndShown)
{
    // The bounds are listed rows first, then columns, but the wanted Cell goes row, col, rowSel,
    // colSel. Keep the two orders apart when adding a case.
    struct Case {
        const char* what;
        int32_t firstRow, lastRow, firstCol, lastCol;
        Cell want;
    };
    // The grid has rows 0 to 4 and columns 0 to 2. In the second case rows 10 and -3 are clamped
    // to 4 and 0 and put in order, and columns 2 and 0 are swapped, which gives 0,0 to 4,2.
    const Case cases[] = {
        {"in range", 1, 3, 1, 2, {1, 1, 3, 2}},
        {"reversed and beyond", 10, -3, 2, 0, {0, 0, 4, 2}},
        {"one cell", 2, 2, 2, 2, {2, 2, 2, 2}},
        {"fixed row included", 0, 2, 1, 1, {0, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new grid for each case keeps the selection of one case from hiding a failure in the
        // next.
        auto grid = filledGrid(5, 3);
        modFlexGrid::selectGridRange(grid.get(), c.firstRow, c.lastRow, c.firstCol, c.lastCol);
        expectCell(*grid, c.want);
    }

    auto grid = filledGrid(5, 4);
    modFlexGrid::selectGridRow(grid.get(), 2, 1, 3);
    expectCell(*grid, {2, 1, 2, 3});
    // The table shows the scrollable part: row 2, columns 1 to 3.
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    // An ASSERT, because the lines below read the first range and an empty list has none.
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges[0].topRow(), 1);
    EXPECT_EQ(ranges[0].leftColumn(), 0);
    EXPECT_EQ(ranges[0].rightColumn(), 2);
    EXPECT_EQ(grid->currentRow(), 1);

    // The rows come as 4 and 1 and the column last; the rows are put in order, so the current cell
    // is the upper end, 1,2.
    modFlexGrid::selectGridColumn(grid.get(), 4, 1, 2);
    expectCell(*grid, {1, 2, 4, 2});
    modFlexGrid::selectGridCell(grid.get(), 3, 3);
    expectCell(*grid, {3, 3, 3, 3});

    // Row and column are passed by reference and written back. Row 0 is the fixed row and cannot
    // be taken, so the current cell 3,3 comes back in both variables, even though column 2 alone
    // would do.
    int32_t row = 0;
    int32_t col = 2;
    modFlexGrid::selectGridCellOrCurrent(grid.get(), row, col);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 3);
    // The same with the column at fault: a good row does not save a column below the grid.
    row = 2;
    col = -1;
    modFlexGrid::selectGridCellOrCurrent(grid.get(), row, col);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 3);
    // Both numbers now name a scrollable cell, so the selection moves there from 3,3.
    row = 2;
    col = 1;
    modFlexGrid::selectGridCellOrCurrent(grid.get(), row, col);
    expectCell(*grid, {2, 1, 2, 1});
}

TEST(FlexGridCells, TopRowScrollsOnlyWhenRowsDoNotFit)
{
    struct Case {
        const char* what;
        int32_t rows;
        int32_t asked;
        int32_t want;
    };
    // Forty rows do not fit into 160 pixels, so row 10 can be brought to the top. Four rows do
    // fit, so asking for row 3 leaves the first scrollable row, 1, at the top. Asking for the
    // fixed row 0 leaves it at 1 too.
    const Case cases[] = {
        {"many rows", 40, 10, 10},
        {"every row fits", 4, 3, 1},
        {"fixed row asked", 40, 1, 1},
        {"row 0 is refused by the grid", 40, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto grid = filledGrid(c.rows, 3);
        modFlexGrid::setGridTopRow(grid.get(), c.asked);
        EXPECT_EQ(grid->getTopRow(), c.want);
    }
}

TEST(FlexGridCells, RedrawSwitchKeepsTheScrollPosition)
{
    // Twelve columns in 200 pixels and forty rows in 160 make the grid scroll both ways; otherwise
    // the positions set below could not be reached.
    auto grid = filledGrid(40, 12, QSize(200, 160));
    modFlexGrid::setGridTopRow(grid.get(), 7);
    modFlexGrid::setGridLeftCol(grid.get(), 3);
    // Redraw off must also stop the widget's own updates, and switching it on again must not send
    // the view back to the first row or column.
    modFlexGrid::setGridRedraw(grid.get(), false);
    EXPECT_FALSE(grid->getRedraw());
    EXPECT_FALSE(grid->updatesEnabled());
    modFlexGrid::setGridRedraw(grid.get(), true);
    EXPECT_TRUE(grid->updatesEnabled());
    EXPECT_EQ(grid->getTopRow(), 7);
    EXPECT_EQ(grid->getLeftCol(), 3);
}

TEST(FlexGridCells, CellFormatsGoToOneCellAndTheCurrentCellStays)
{
    auto grid = filledGrid(5, 4);
    // The current cell is put away from 3,2, so a format procedure that moves there and does not
    // return is noticed.
    modFlexGrid::selectGridCell(grid.get(), 1, 1);
    modFlexGrid::setGridCellAlignment(grid.get(), 3, 2, 4);
    modFlexGrid::setGridCellPictureAlignment(grid.get(), 3, 2, 4);
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    modFlexGrid::setGridCellPicture(grid.get(), 3, 2, &picture);
    expectCell(*grid, {1, 1, 1, 1});

    // The cell format getters take no row or column but read the current cell, so the test has to
    // move before each reading.
    grid->setRow(3);
    grid->setCol(2);
    EXPECT_EQ(grid->getCellAlignment(), 4);
    EXPECT_EQ(grid->getCellPictureAlignment(), 4);
    EXPECT_FALSE(grid->getCellPicture().isNull());
    // Table item 2,1 is grid cell 3,2; alignment 4 reaches Qt as centred both ways.
    EXPECT_EQ(grid->item(2, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    grid->setRow(3);
    grid->setCol(3);
    EXPECT_EQ(grid->getCellAlignment(), 9) << "other cells keep the column's alignment";

    // A null picture takes the cell's picture away instead of being passed over as a null grid is.
    modFlexGrid::setGridCellPicture(grid.get(), 3, 2, nullptr);
    grid->setRow(3);
    grid->setCol(2);
    EXPECT_TRUE(grid->getCellPicture().isNull());
}

TEST(FlexGridCells, RemovingRowsMovesTheRestUp)
{
    auto grid = filledGrid(5, 3);
    modFlexGrid::removeGridRow(grid.get(), 2);
    EXPECT_EQ(grid->getRows(), 4);
    // Of the original rows 0 to 4 number 2 is gone, so grid rows 2 and 3 now hold the texts of
    // rows 3 and 4.
    const char* const firstColumn[] = {"0,1", "1,1", "3,1", "4,1"};
    for (int32_t r = 0; r < 4; ++r)
        EXPECT_EQ(grid->getTextMatrix(r, 1), QString::fromLatin1(firstColumn[r])) << r;
    // RowData travels with its row: grid row 2 now carries the 3 it was filled with, and the row
    // header moves along as well.
    EXPECT_EQ(grid->getRowData(2), 3);
    EXPECT_EQ(grid->getRowData(3), 4);
    EXPECT_EQ(grid->verticalHeaderItem(1)->text(), QStringLiteral("3,0"));

    // The last row only lowers Rows.
    modFlexGrid::removeGridRow(grid.get(), 3);
    EXPECT_EQ(grid->getRows(), 3);
    // The rows left are the original 0, 1 and 3, so grid row 2 still shows "3,2".
    EXPECT_EQ(grid->getTextMatrix(2, 2), QStringLiteral("3,2"));

    // A cleared grid is not without cells: two rows and two columns stay, all empty, the fixed
    // ones included.
    modFlexGrid::clearGrid(grid.get());
    EXPECT_EQ(grid->getRows(), 2);
    EXPECT_EQ(grid->getCols(), 2);
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 2; ++c)
            EXPECT_TRUE(grid->getTextMatrix(r, c).isEmpty());
}

TEST(FlexGridCells, ResettingFormatsKeepsPositionSelectionAndFixedCells)
{
    // The size is small enough for 30 rows and 8 columns to scroll both ways, so the kept position
    // can differ from the start.
    auto grid = filledGrid(30, 8, QSize(240, 160));
    // Formats to undo, on a scrollable cell and on a header cell.
    grid->setRow(2);
    grid->setCol(2);
    grid->setCellForeColor(0x0000FF);
    grid->setCellFontBold(true);
    grid->setCellAlignment(7);
    grid->setRow(0);
    grid->setCol(3);
    grid->setCellForeColor(0x00FF00);

    modFlexGrid::setGridTopRow(grid.get(), 6);
    // The top row 6 and left column 2 differ from the selection's corner 8,3, so putting back one
    // in place of the other would show.
    modFlexGrid::setGridLeftCol(grid.get(), 2);
    modFlexGrid::selectGridRange(grid.get(), 8, 10, 3, 4);
    grid->setFillStyle(0);
    // This is 8,3 to 10,4. The reset has to visit other cells, and the selection must look
    // untouched afterwards.
    const Cell before = cellOf(*grid);

    modFlexGrid::resetGridCellFormats(grid.get(), 1);
    expectCell(*grid, before);
    EXPECT_EQ(grid->getTopRow(), 6);
    EXPECT_EQ(grid->getLeftCol(), 2);
    EXPECT_EQ(grid->getFillStyle(), 0);

    grid->setRow(2);
    grid->setCol(2);
    // A reset cell shows the grid's own text colour, and its alignment becomes the number given to
    // the reset, 1, not the 7 set above.
    EXPECT_EQ(grid->getCellForeColor(), grid->getForeColor());
    EXPECT_FALSE(grid->getCellFontBold());
    EXPECT_EQ(grid->getCellAlignment(), 1);
    // Rows run to 29 and columns to 7, so this is the far corner, which a loop ending one too
    // early would miss.
    grid->setRow(29);
    grid->setCol(7);
    EXPECT_EQ(grid->getCellAlignment(), 1) << "the last cell is reset too";
    grid->setRow(0);
    grid->setCol(3);
    EXPECT_EQ(grid->getCellForeColor(), 0x00FF00) << "fixed cells keep their format";
}

TEST(FlexGridCells, FillStyleRepeatFormatsEverySelectedCell)
{
    auto grid = filledGrid(6, 5);
    // Rows 2 to 3 and columns 2 to 4 are six cells.
    modFlexGrid::selectGridRange(grid.get(), 2, 3, 2, 4);
    // With fill style 1 a single write of a cell format reaches the whole selection; with 0 it
    // goes to the current cell.
    grid->setFillStyle(1);
    grid->setCellBackColor(0x00FFFF);
    grid->setFillStyle(0);
    for (int32_t r = 1; r <= 4; ++r) {
        for (int32_t c = 1; c <= 4; ++c) {
            grid->setRow(r);
            grid->setCol(c);
            // The right bound needs no test because the loop ends at column 4, the selection's
            // last.
            const bool inside = r >= 2 && r <= 3 && c >= 2;
            EXPECT_EQ(grid->getCellBackColor() == 0x00FFFF, inside) << r << "," << c;
        }
    }
}

TEST(FlexGridCells, KeyboardAndMouseMoveTheCurrentCellAndSelection)
{
    auto grid = filledGrid(40, 6, QSize(360, 200));
    grid->activateWindow();
    grid->setFocus();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(*grid, 2, 2));
    expectCell(*grid, {2, 2, 2, 2});

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Cell want;
    };
    // The steps build on each other, each starting where the last one ended. After the Shift steps
    // the far corner is at 3,4, but the plain Up starts from the current cell 3,3 and lands on 2,3
    // with a single cell selected.
    const Step steps[] = {
        {Qt::Key_Down, Qt::NoModifier, {3, 2, 3, 2}},
        {Qt::Key_Right, Qt::NoModifier, {3, 3, 3, 3}},
        // Shift moves the selection's far corner; the current cell stays.
        {Qt::Key_Down, Qt::ShiftModifier, {3, 3, 4, 3}},
        {Qt::Key_Right, Qt::ShiftModifier, {3, 3, 4, 4}},
        {Qt::Key_Up, Qt::ShiftModifier, {3, 3, 3, 4}},
        {Qt::Key_Up, Qt::NoModifier, {2, 3, 2, 3}},
        {Qt::Key_Left, Qt::NoModifier, {2, 2, 2, 2}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        QTest::keyClick(grid.get(), s.key, s.modifiers);
        expectCell(*grid, s.want);
    }

    // Paging down scrolls the rows; the procedures see the new top row.
    const int32_t top = grid->getTopRow();
    QTest::keyClick(grid.get(), Qt::Key_PageDown);
    // How far a page goes depends on the room the style leaves for rows, so only the direction is
    // checked.
    EXPECT_GT(grid->getTopRow(), top);
    EXPECT_GT(grid->getRow(), 3);
    // The scroll bar counts scrollable rows from 0 and the grid counts its fixed row, hence the
    // one added.
    EXPECT_EQ(grid->getTopRow(), grid->verticalScrollBar()->value() + 1);

    // A selection made in code is what the keyboard extends.
    modFlexGrid::setGridTopRow(grid.get(), 1);
    // The top row was put back to 1 first, so the cells clicked further down are in view again
    // after paging.
    modFlexGrid::selectGridCell(grid.get(), 5, 1);
    QTest::keyClick(grid.get(), Qt::Key_Right, Qt::ShiftModifier);
    expectCell(*grid, {5, 1, 5, 2});
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    ASSERT_EQ(ranges.size(), 1);
    // Both cells lie in one range; two ranges of one column each would mean the key had started a
    // selection of its own.
    EXPECT_EQ(ranges[0].columnCount(), 2);

    // A click with Shift selects from the current cell to the clicked one.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(*grid, 2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(*grid, 4, 3));
    expectCell(*grid, {2, 1, 4, 3});
}
