// Where the visible parts of a grid lie, column widths and the merged
// message row.
#include "widgets/grid/modFlexGrid.h"

#include "core/helpers/modMeasurements.h"
#include "core/helpers/modNumericHandler.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/ctlPictureBox.h"
#include "graphics/modSystemMetrics.h"
#include "objects/richtext/modFontRendering.h"
#include "platform/rtf/rtfDocument.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "widgets/controls/modTwips.h"
#include "widgets/grid/jFlexGrid.h"

#include <algorithm>
#include <cmath>

namespace modFlexGrid {

namespace {

constexpr int32_t kTwipsUnit = 10; // the twips row of the measuring units
constexpr int32_t kMinimumStringWidth = 300;
// Takes effect only when measuring fails and gives 0, because a measured width is already at least
// kMinimumStringWidth.
constexpr int32_t kMinimumFittedWidth = 200;
// Rows 0 to 25, header rows included; a longer text further down does not count.
constexpr int32_t kRowsMeasured = 26;

int32_t rounded(double v)
{
    return rt::roundToInt32(v);
}

// The two directions of a grid, so that each rows procedure serves its
// columns twin too.
struct Axis {
    // Pointers to the grid's getters, called as (grid->*axis.count)(). A new entry must be filled
    // in for both kRows and kCols, in the order declared here.
    int32_t (jFlexGrid::*count)() const;
    int32_t (jFlexGrid::*fixed)() const;
    int32_t (jFlexGrid::*first)() const;
    int32_t (jFlexGrid::*size)(int32_t) const;
    // Start of a cell inside the border, whereas extent is the outer size; code that mixes the two
    // has to take off both borders.
    int32_t (jFlexGrid::*pos)(int32_t) const;
    int32_t (jFlexGrid::*extent)() const;
    int32_t barWhenNone; // ScrollBars value that shows no bar on this axis besides 0
    bool vertical;
};

// ScrollBars 1 rules out the vertical bar and 2 the horizontal one, hence 1 here and 2 in kCols.
// Any other value except 0 leaves the answer to the cell sizes.
constexpr Axis kRows{&jFlexGrid::getRows, &jFlexGrid::getFixedRows, &jFlexGrid::getTopRow, &jFlexGrid::getRowHeight,
                     &jFlexGrid::getRowPos, &jFlexGrid::getHeight, 1, true};
constexpr Axis kCols{&jFlexGrid::getCols, &jFlexGrid::getFixedCols, &jFlexGrid::getLeftCol, &jFlexGrid::getColWidth,
                     &jFlexGrid::getColPos, &jFlexGrid::getWidth, 2, false};

const Axis& other(const Axis& axis)
{
    return axis.vertical ? kCols : kRows;
}

float border(const jFlexGrid* grid, const Axis& axis)
{
    // Thickness of one side only; callers double it. The edge and the border line add up when the
    // grid has both.
    float thickness = 0.0f;
    if (grid->getAppearance() == 1)
        thickness += axis.vertical ? modSystemMetrics::getEdgeHeightInTwips() : modSystemMetrics::getEdgeWidthInTwips();
    if (grid->getBorderStyle() == 1)
        thickness += axis.vertical ? modSystemMetrics::getBorderHeightInTwips() : modSystemMetrics::getBorderWidthInTwips();
    return thickness;
}

void clampRange(const jFlexGrid* grid, const Axis& axis, int32_t& first, int32_t& last)
{
    modNumericHandler::clampRange(first, last, 0, (grid->*axis.count)() - 1);
}

int32_t fixedRangeSize(const jFlexGrid* grid, const Axis& axis, int32_t first, int32_t last)
{
    const int32_t fixed = (grid->*axis.fixed)();
    // A range wholly past the fixed cells has no fixed part. The test for no fixed cells also
    // keeps the clamp below from getting an upper limit of -1, which callers asking for 0 to fixed
    // - 1 would cause.
    if ((first > fixed - 1 && last > fixed - 1) || fixed <= 0)
        return 0;
    // Cuts the range to its fixed part: with 2 fixed rows of 240 twips, the range 1 to 8 becomes 1
    // to 1 and gives 240.
    modNumericHandler::clampRange(first, last, 0, fixed - 1);
    int32_t sum = 0;
    for (int32_t i = first; i <= last; ++i)
        sum += (grid->*axis.size)(i);
    return sum;
}

// The room the bar across this axis takes: the horizontal bar's height for
// rows, the vertical bar's width for columns.
float crossBarSize(const Axis& axis)
{
    return axis.vertical ? modSystemMetrics::getHorizontalScrollBarHeightInTwips()
                         : modSystemMetrics::getVerticalScrollBarWidthInTwips();
}

// Is the bar that scrolls along this axis shown (the vertical bar for rows)?
bool barVisible(const jFlexGrid* grid, const Axis& axis, bool checkOther)
{
    const int32_t bars = grid->getScrollBars();
    if (bars == 0 || bars == axis.barWhenNone)
        return false;
    const int32_t fixed = (grid->*axis.fixed)();
    const int32_t first = (grid->*axis.first)();
    // A first scrollable cell other than the one after the fixed cells means the grid is scrolled,
    // so the bar is there without any measuring.
    if (first != fixed)
        return true;
    const int32_t extent = (grid->*axis.extent)();
    // Kept as a double because the borders are fractions of twips; rounding them early could tip a
    // close comparison.
    double running = 2.0 * border(grid, axis) + fixedRangeSize(grid, axis, 0, fixed - 1);
    const int32_t count = (grid->*axis.count)();
    for (int32_t i = first; i < count; ++i) {
        const int32_t size = (grid->*axis.size)(i);
        // Stops at the first cell that passes the edge, so a long grid is not summed to its end.
        // Cells that end exactly on the edge still fit.
        if (extent < running + size)
            return true;
        running += size;
    }
    // Everything fits so far, but the other bar may take the room. With an extent of 3000, a sum
    // of 2960 fits; a bar of 255 makes it 3215, so this bar shows too. The inner call passes
    // false, which keeps the two axes from calling each other without end.
    if (checkOther && barVisible(grid, other(axis), false)) {
        running += crossBarSize(axis);
        return extent < running;
    }
    return false;
}

int32_t wholeVisible(const jFlexGrid* grid, const Axis& axis, int32_t first, int32_t last)
{
    // The room already used up before the first scrollable cell: both borders, the fixed cells
    // and, if shown, the bar across this axis.
    double running = 2.0 * border(grid, axis) + fixedRangeSize(grid, axis, 0, (grid->*axis.fixed)() - 1);
    if (barVisible(grid, other(axis), true))
        running += crossBarSize(axis);
    clampRange(grid, axis, first, last);
    const int32_t top = (grid->*axis.first)();
    // The whole range is scrolled off above or to the left, or consists of fixed cells, which are
    // not counted here.
    if (first < top && last < top)
        return 0;
    const int32_t extent = (grid->*axis.extent)();
    int32_t count = 0;
    // Starts at the top cell rather than at first, because the cells between them use room too.
    // With an extent of 2000, 300 used, cells of 400, top 5 and range 7 to 20, the sum reaches
    // 700, 1100, 1500 and 1900; the next passes the edge. Only 7 and 8 are counted, so the result
    // is 2.
    for (int32_t i = top; i <= last; ++i) {
        running += (grid->*axis.size)(i);
        if (extent < running)
            break;
        if (i >= first)
            ++count;
    }
    return count;
}

int32_t visibleStart(const jFlexGrid* grid, const Axis& axis, int32_t first, int32_t last)
{
    clampRange(grid, axis, first, last);
    if (first == 0)
        return 0;
    // Fixed cells do not scroll, so their own position holds whatever the top cell is.
    if (first < (grid->*axis.fixed)())
        return (grid->*axis.pos)(first);
    const int32_t top = (grid->*axis.first)();
    // A range begun above the top cell is seen from the top cell on. A range scrolled off entirely
    // falls through to 0, the same value as for a range that starts at cell 0.
    if (last >= top)
        return (grid->*axis.pos)(std::max(top, first));
    return 0;
}

int32_t visibleLength(const jFlexGrid* grid, const Axis& axis, int32_t first, int32_t last, bool partly)
{
    clampRange(grid, axis, first, last);
    // Adds up the fixed part of the range, then its n whole scrollable cells from start on. A
    // range that spans both skips the cells scrolled away between them.
    int32_t result = fixedRangeSize(grid, axis, first, last);
    const int32_t n = wholeVisible(grid, axis, first, last);
    const int32_t start = std::max((grid->*axis.first)(), first);
    for (int32_t i = start; i < start + n; ++i)
        result += (grid->*axis.size)(i);
    // First cell after the whole ones. For a range scrolled off entirely it lies past last, so no
    // cut cell is added.
    const int32_t next = start + n;
    if (partly && next <= std::min((grid->*axis.count)() - 1, last)) {
        // The next cell is cut by the edge: the length runs to the edge.
        result = rounded((grid->*axis.extent)() - (grid->*axis.pos)(next) - 2.0 * border(grid, axis) + result);
        // The edge computed above ignores the bar across this axis, so its room comes off here.
        if (barVisible(grid, other(axis), true))
            result = rounded(result - crossBarSize(axis));
    }
    return result;
}

} // namespace

float getGridBorderHeight(const jFlexGrid* grid)
{
    return grid ? border(grid, kRows) : 0.0f;
}

float getGridBorderWidth(const jFlexGrid* grid)
{
    return grid ? border(grid, kCols) : 0.0f;
}

int32_t getGridFixedRowsHeight(const jFlexGrid* grid)
{
    return grid ? fixedRangeSize(grid, kRows, 0, grid->getFixedRows() - 1) : 0;
}

int32_t getGridFixedColsWidth(const jFlexGrid* grid)
{
    return grid ? fixedRangeSize(grid, kCols, 0, grid->getFixedCols() - 1) : 0;
}

int32_t getGridFixedRowsRangeHeight(const jFlexGrid* grid, int32_t first, int32_t last)
{
    return grid ? fixedRangeSize(grid, kRows, first, last) : 0;
}

int32_t getGridFixedColsRangeWidth(const jFlexGrid* grid, int32_t first, int32_t last)
{
    return grid ? fixedRangeSize(grid, kCols, first, last) : 0;
}

bool isGridVerticalScrollBarVisible(const jFlexGrid* grid, bool checkOther)
{
    return grid && barVisible(grid, kRows, checkOther);
}

bool isGridHorizontalScrollBarVisible(const jFlexGrid* grid, bool checkOther)
{
    return grid && barVisible(grid, kCols, checkOther);
}

int32_t getGridNonFixedRowsRangeVisible(const jFlexGrid* grid, int32_t first, int32_t last)
{
    return grid ? wholeVisible(grid, kRows, first, last) : 0;
}

int32_t getGridNonFixedColsRangeVisible(const jFlexGrid* grid, int32_t first, int32_t last)
{
    return grid ? wholeVisible(grid, kCols, first, last) : 0;
}

int32_t getGridRowsRangeVisibleTop(const jFlexGrid* grid, int32_t first, int32_t last)
{
    return grid ? visibleStart(grid, kRows, first, last) : 0;
}

int32_t getGridColsRangeVisibleLeft(const jFlexGrid* grid, int32_t first, int32_t last)
{
    return grid ? visibleStart(grid, kCols, first, last) : 0;
}

int32_t getGridRowsRangeVisibleHeight(const jFlexGrid* grid, int32_t first, int32_t last, bool partlyVisible)
{
    return grid ? visibleLength(grid, kRows, first, last, partlyVisible) : 0;
}

int32_t getGridColsRangeVisibleWidth(const jFlexGrid* grid, int32_t first, int32_t last, bool partlyVisible)
{
    return grid ? visibleLength(grid, kCols, first, last, partlyVisible) : 0;
}

std::shared_ptr<clsBoundingBox> getGridAreaBoundingBoxForRowColRange(const jFlexGrid* grid, int32_t firstRow,
                                                                    int32_t lastRow, int32_t firstCol,
                                                                    int32_t lastCol, bool partlyVisibleRows,
                                                                    bool partlyVisibleCols)
{
    if (!grid)
        return nullptr;
    // One pixel inside the cells' outline on every side.
    const double pixel = modTwips::twipsPerPixel();
    auto box = std::make_shared<clsBoundingBox>();
    // Moving the start in by one pixel takes two pixels off the length, so that the far side moves
    // in by one as well. With 15 twips to a pixel, a start of 0 and a width of 1000 give 15 and
    // 970, ending at 985.
    box->setX(rounded(pixel + getGridColsRangeVisibleLeft(grid, firstCol, lastCol)));
    box->setY(rounded(pixel + getGridRowsRangeVisibleTop(grid, firstRow, lastRow)));
    box->setWidth(rounded(getGridColsRangeVisibleWidth(grid, firstCol, lastCol, partlyVisibleCols) - 2.0 * pixel));
    box->setHeight(rounded(getGridRowsRangeVisibleHeight(grid, firstRow, lastRow, partlyVisibleRows) - 2.0 * pixel));
    return box;
}

std::shared_ptr<clsBoundingBox> getGridBoundingBox(const jFlexGrid* grid, bool partlyVisibleRows,
                                                  bool partlyVisibleCols, bool fromFirstCell)
{
    if (!grid)
        return nullptr;
    // Starting at the top row and left column leaves the fixed cells out, since they lie before
    // both; starting at 0 takes them in.
    const int32_t firstRow = fromFirstCell ? 0 : grid->getTopRow();
    const int32_t firstCol = fromFirstCell ? 0 : grid->getLeftCol();
    return getGridAreaBoundingBoxForRowColRange(grid, firstRow, grid->getRows() - 1, firstCol, grid->getCols() - 1,
                                                partlyVisibleRows, partlyVisibleCols);
}

bool isPointInsideGrid(const jFlexGrid* grid, int32_t x, int32_t y, bool partlyVisibleRows, bool partlyVisibleCols,
                       bool fromFirstCell)
{
    const auto box = getGridBoundingBox(grid, partlyVisibleRows, partlyVisibleCols, fromFirstCell);
    // A null grid gives no box, which counts as outside. The point must be in the box's units and
    // origin: twips, from inside the grid's border.
    return box && box->isPointInsideBoundingBox(x, y);
}

bool isPointInsideGridRowColRange(const jFlexGrid* grid, int32_t x, int32_t y, int32_t firstRow, int32_t lastRow,
                                  int32_t firstCol, int32_t lastCol, bool partlyVisibleRows, bool partlyVisibleCols)
{
    const auto box = getGridAreaBoundingBoxForRowColRange(grid, firstRow, lastRow, firstCol, lastCol,
                                                          partlyVisibleRows, partlyVisibleCols);
    return box && box->isPointInsideBoundingBox(x, y);
}

int32_t getGridVisibleRowCount(const jFlexGrid* grid)
{
    if (!grid)
        return 0;
    const double fixed = 2.0 * border(grid, kRows) + getGridFixedRowsHeight(grid);
    const int32_t height = grid->getHeight();
    // Every row is taken to be as high as row 0. A row of no height would
    // never fill the grid, so the first row that has a height stands in;
    // when none has one, every scrollable row fits.
    int32_t step = grid->getRowHeight(0);
    // Runs only while no height has been found, so a usable row 0 skips it. It also makes sure
    // that the division below never has a zero step.
    for (int32_t row = 1; step <= 0 && row < grid->getRows(); ++row)
        step = grid->getRowHeight(row);
    if (step <= 0)
        return grid->getRows() - grid->getFixedRows();
    // The fixed rows and borders fill the height. The result is -1 rather than 0, so callers must
    // not take it for a plain count.
    if (fixed >= height)
        return -1;
    // Starts just below the quotient to save counting from 0; the loop then finds the smallest n
    // whose rows reach the bottom edge, and one less is returned. With a height of 3000, 300 fixed
    // and a step of 250, the quotient 10.8 starts n at 9, the loop stops at 11 (3050), and the
    // result is 10.
    int64_t n = std::max<int64_t>(0, static_cast<int64_t>((height - fixed) / step) - 1);
    while (fixed + double(n) * step < height)
        ++n;
    return static_cast<int32_t>(n - 1);
}

int32_t getGridColumnWidthForString(const jFlexGrid* grid, const QString& text)
{
    if (!grid)
        return kMinimumStringWidth;
    int32_t widthMils = 0;
    if (!text.isEmpty()) {
        rtf::CharFormat format;
        const QFont font = grid->font();
        format.fontName = font.family();
        // Qt gives a point size of -1 for a font sized in pixels, so a fixed size stands in.
        format.points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
        format.bold = font.bold();
        const rtf::Document document = rtf::Document::fromPlainText(text, format);
        ctlPictureBox scratch;
        int32_t heightMils = 0;
        if (!modFontRendering::measureRichText(scratch.target(), document, 0.0, 1.0, widthMils, heightMils)) {
            // The 0 returned after the report lies below the minimum width, so a caller can tell a
            // failure from a narrow text.
            modCLShare::reportError(QStringLiteral("modFlexGrid.getGridColumnWidthForString"), rt::errInvalidCall);
            return 0;
        }
    }
    // A mil is a thousandth of an inch, so 1000 mils are 1440 twips, and with 120 added the column
    // gets 1560. An empty text stays at 0 mils, comes to 120 and is raised to 300.
    const int32_t width = rounded(modMeasurements::convertFromMils(widthMils, kTwipsUnit) + 120.0);
    return std::max(width, kMinimumStringWidth);
}

void fitGridColumnWidthsToContents(jFlexGrid* grid)
{
    if (!grid)
        return;
    for (int32_t col = 0; col < grid->getCols(); ++col) {
        // Texts are read through the current cell, which therefore moves and is not put back: it
        // ends on the last cell read.
        grid->setCol(col);
        QString longest;
        const int32_t lastRow = std::min(grid->getRows() - 1, kRowsMeasured - 1);
        for (int32_t row = 0; row <= lastRow; ++row) {
            grid->setRow(row);
            const QString text = grid->getText();
            // Compares numbers of characters, so only one text per column has to be measured. Of
            // equally long texts the first is kept. Without any text the column gets the minimum
            // width.
            if (text.length() > longest.length())
                longest = text;
        }
        grid->setColWidth(col, std::max(getGridColumnWidthForString(grid, longest), kMinimumFittedWidth));
    }
}

void stretchLastGridColumn(jFlexGrid* grid)
{
    if (!grid || grid->getCols() < 1)
        return;
    // The first step is the column's own width, read before the extra column is added.
    int32_t step = grid->getColWidth(grid->getCols() - 1);
    // A column past the last one tells whether there is room left.
    if (!grid->setCols(grid->getCols() + 1))
        return;
    const int32_t probe = grid->getCols() - 1;
    const int32_t last = probe - 1;
    grid->setColWidth(probe, 500);
    // The extra column is already out of sight, so there is nothing to fill. It must be removed on
    // this way out too, or the grid would keep it.
    if (!grid->getColIsVisible(probe)) {
        grid->setCols(probe);
        return;
    }
    // Widens by the same step while the extra column stays visible, else undoes the step and
    // halves it. From 1000, with the limit at 2700, the width goes to 2000, 2500, 2625 and 2687;
    // then steps of 62, 31 and 16 fail, and 8 ends the loop. Halving also guarantees an end when
    // the width does not change.
    while (step > 15) {
        const int32_t before = grid->getColWidth(last);
        grid->setColWidth(last, before + step);
        // A step the screen cannot show would widen nothing: take a smaller
        // one rather than try it again.
        if (grid->getColWidth(last) != before && grid->getColIsVisible(probe))
            continue;
        grid->setColWidth(last, before);
        step = static_cast<int32_t>(rt::roundHalfEven(step / 2.0));
    }
    // Gives back 15 twips, so the column stops short of the limit found: 2687 becomes 2672. Then
    // the extra column goes.
    grid->setColWidth(last, grid->getColWidth(last) - 15);
    grid->setCols(probe);
}

void mergeColumnsForMessageInFlexGrid(jFlexGrid* grid, int32_t row, bool merge)
{
    if (!grid)
        return;
    // The caller may have painting off already, so the former state is restored at the end instead
    // of simply switching it on.
    const bool redraw = grid->getRedraw();
    setGridRedraw(grid, false);
    bool ok = true;
    if (merge) {
        ok = grid->setMergeCells(2);
    } else {
        // The alignment is undone before merging is switched off, the reverse of the merge path,
        // which centres the cell after the merge is set up.
        setGridCellAlignment(grid, 1, 0, 1);
        ok = grid->setMergeCells(0);
    }
    // The call stands before "&& ok", so a refused column does not keep the later ones from being
    // written. Failures are gathered into one report after the loop, and painting is restored even
    // then.
    for (int32_t col = grid->getFixedCols(); col < grid->getCols(); ++col)
        ok = grid->setMergeCol(col, merge) && ok;
    ok = grid->setMergeRow(row, merge) && ok;
    if (merge)
        setGridCellAlignment(grid, 1, 0, 4);
    if (!ok)
        modCLShare::reportError(QStringLiteral("modFlexGrid.mergeColumnsForMessageInFlexGrid"), rt::errSubscript);
    setGridRedraw(grid, redraw);
}

} // namespace modFlexGrid
