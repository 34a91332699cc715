/*
 * Drives a grid's current cell, selection, scroll position, texts and formats through a jFlexGrid
 * pointer that may be null. The grid holds all the state; nothing is kept here between calls.
 * Formats are written to the grid's current cell, so formatting one cell means moving there,
 * writing and moving back, while a reset of all formats selects a block and fills it with single
 * writes. Selections are built in a fixed order: the current cell first, then the far ends.
 */
#include "widgets/grid/modFlexGrid.h"

#include "core/helpers/modNumericHandler.h"
#include "widgets/grid/jFlexGrid.h"

#include <QPixmap>

namespace modFlexGrid {

void setGridRow(jFlexGrid* grid, int32_t row)
{
    if (grid && grid->getRow() != row)
        grid->setRow(row);
}

void setGridCol(jFlexGrid* grid, int32_t col)
{
    if (grid && grid->getCol() != col)
        grid->setCol(col);
}

void setGridRowSel(jFlexGrid* grid, int32_t row)
{
    if (grid && grid->getRowSel() != row)
        grid->setRowSel(row);
}

void setGridColSel(jFlexGrid* grid, int32_t col)
{
    if (grid && grid->getColSel() != col)
        grid->setColSel(col);
}

void setGridLeftCol(jFlexGrid* grid, int32_t col)
{
    if (grid && grid->getLeftCol() != col)
        grid->setLeftCol(col);
}

void setGridColumnWidth(jFlexGrid* grid, int32_t col, int32_t width)
{
    if (grid && grid->getColWidth(col) != width)
        grid->setColWidth(col, width);
}

void setGridColumnAlignment(jFlexGrid* grid, int32_t col, int16_t alignment)
{
    if (grid && grid->getColAlignment(col) != alignment)
        grid->setColAlignment(col, alignment);
}

void setGridTextStyleFixed(jFlexGrid* grid, int32_t style)
{
    if (grid)
        grid->setTextStyleFixed(style);
}

void setGridTopRow(jFlexGrid* grid, int32_t row)
{
    // A row that is already on top ends the call here, before the test for whether all rows fit.
    if (!grid || grid->getTopRow() == row)
        return;
    const int32_t fixedRows = grid->getFixedRows();
    // With 10 rows, 1 of them fixed, and room for 12, the 9 scrollable rows fit, so a request for
    // row 5 becomes row 1 and no blank space opens below the last row. A count of -1, given when
    // the fixed rows fill the height, leaves the row as asked.
    if (row > fixedRows && grid->getRows() - fixedRows <= getGridVisibleRowCount(grid))
        row = fixedRows;
    grid->setTopRow(row);
}

void setGridRedraw(jFlexGrid* grid, bool on)
{
    if (!grid || grid->getRedraw() == on)
        return;
    // Both positions must be read before the switch, because they are what is compared and written
    // back after it. If the switch leaves them alone, the two calls below write nothing.
    const int32_t leftCol = grid->getLeftCol();
    const int32_t topRow = grid->getTopRow();
    grid->setRedraw(on);
    setGridLeftCol(grid, leftCol);
    setGridTopRow(grid, topRow);
}

namespace {

// Makes the cell current for one format write, then the former cell again.
template <class Fn>
void formatCell(jFlexGrid* grid, int32_t row, int32_t col, Fn write)
{
    // Reads the grid at once, so callers test for null first. The row and column are saved before
    // the move because the grid has only one current cell, and the write acts on whichever cell
    // that is.
    const int32_t oldRow = grid->getRow();
    const int32_t oldCol = grid->getCol();
    setGridRow(grid, row);
    setGridCol(grid, col);
    write();
    setGridRow(grid, oldRow);
    setGridCol(grid, oldCol);
}

} // namespace

void setGridCellAlignment(jFlexGrid* grid, int32_t row, int32_t col, int16_t alignment)
{
    if (grid)
        formatCell(grid, row, col, [&] { grid->setCellAlignment(alignment); });
}

void setGridCellPictureAlignment(jFlexGrid* grid, int32_t row, int32_t col, int16_t alignment)
{
    if (grid)
        formatCell(grid, row, col, [&] { grid->setCellPictureAlignment(alignment); });
}

void setGridCellPicture(jFlexGrid* grid, int32_t row, int32_t col, const QPixmap* picture)
{
    // A default QPixmap is a null pixmap, which stands for no picture.
    if (grid)
        formatCell(grid, row, col, [&] { grid->setCellPicture(picture ? *picture : QPixmap()); });
}

void setGridCellText(jFlexGrid* grid, int32_t row, int32_t col, const QString& text)
{
    if (grid)
        grid->setTextMatrix(row, col, text);
}

QString getGridCellText(const jFlexGrid* grid, int32_t row, int32_t col)
{
    return grid ? grid->getTextMatrix(row, col) : QString();
}

void setGridCellNumber(jFlexGrid* grid, int32_t row, int32_t col, int32_t value)
{
    // QString::number ignores the locale: 1234567 becomes "1234567", without group separators.
    setGridCellText(grid, row, col, QString::number(value));
}

void setGridColumnHeader(jFlexGrid* grid, int32_t col, const QString& text)
{
    setGridCellText(grid, 0, col, text);
}

void setGridRowData(jFlexGrid* grid, int32_t row, int32_t value)
{
    if (grid)
        grid->setRowData(row, value);
}

void setGridColData(jFlexGrid* grid, int32_t col, int32_t value)
{
    if (grid)
        grid->setColData(col, value);
}

void removeGridRow(jFlexGrid* grid, int32_t row)
{
    if (!grid)
        return;
    // The row goes to the end first, because lowering the row count cuts from the end. Of 5 rows,
    // removing row 2 moves it to 4, old rows 3 and 4 become 2 and 3, and a count of 4 drops it.
    // The count falls whatever the move did, so the row must exist.
    grid->setRowPosition(row, grid->getRows() - 1);
    grid->setRows(grid->getRows() - 1);
}

void clearGrid(jFlexGrid* grid)
{
    if (!grid)
        return;
    grid->clearCells();
    grid->setCols(2);
    grid->setRows(2);
}

void resetGridCellFormats(jFlexGrid* grid, int16_t alignment)
{
    if (!grid)
        return;
    // Everything changed below is saved first, since the formatting works by moving the current
    // cell and the selection.
    const int32_t topRow = grid->getTopRow();
    const int32_t leftCol = grid->getLeftCol();
    const int32_t row = grid->getRow();
    const int32_t col = grid->getCol();
    const int32_t rowSel = grid->getRowSel();
    const int32_t colSel = grid->getColSel();
    const int32_t fillStyle = grid->getFillStyle();

    // With FillStyle 1 a cell format write reaches the whole selection, so one call per property
    // is enough for the block from the first scrollable cell to the last cell.
    grid->setFillStyle(1);
    grid->setRow(grid->getFixedRows());
    grid->setCol(grid->getFixedCols());
    grid->setRowSel(grid->getRows() - 1);
    grid->setColSel(grid->getCols() - 1);

    const QFont font = grid->font();
    grid->setCellAlignment(alignment);
    grid->setCellForeColor(grid->getForeColor());
    grid->setCellFontBold(font.bold());
    grid->setCellFontItalic(font.italic());
    grid->setCellFontName(font.family());
    grid->setCellFontSize(font.pointSizeF());
    grid->setCellFontStrikeThrough(font.strikeOut());
    grid->setCellFontUnderline(font.underline());
    grid->setCellBackColor(grid->getBackColor());
    grid->setCellTextStyle(grid->getTextStyle());
    grid->setCellPicture(QPixmap());

    // FillStyle goes back before anything else, so that later format writes fill as the caller had
    // set. The selection's ends follow the current cell, and the scroll position comes last, so no
    // earlier write can leave the grid scrolled elsewhere.
    grid->setFillStyle(fillStyle);
    grid->setRow(row);
    grid->setCol(col);
    grid->setRowSel(rowSel);
    grid->setColSel(colSel);
    grid->setTopRow(topRow);
    grid->setLeftCol(leftCol);
}

void clampGridRowRange(const jFlexGrid* grid, int32_t& first, int32_t& last)
{
    if (grid)
        modNumericHandler::clampRange(first, last, 0, grid->getRows() - 1);
}

void clampGridColRange(const jFlexGrid* grid, int32_t& first, int32_t& last)
{
    if (grid)
        modNumericHandler::clampRange(first, last, 0, grid->getCols() - 1);
}

void selectGridRange(jFlexGrid* grid, int32_t firstRow, int32_t lastRow, int32_t firstCol, int32_t lastCol)
{
    if (!grid)
        return;
    // The ends are clamped in local copies, so the caller's values stay. In a grid of 10 rows, 12
    // and -3 become 9 and 0, then 0 and 9.
    clampGridRowRange(grid, firstRow, lastRow);
    clampGridColRange(grid, firstCol, lastCol);
    setGridRow(grid, firstRow);
    setGridCol(grid, firstCol);
    setGridRowSel(grid, lastRow);
    setGridColSel(grid, lastCol);
}

void selectGridRow(jFlexGrid* grid, int32_t row, int32_t firstCol, int32_t lastCol)
{
    selectGridRange(grid, row, row, firstCol, lastCol);
}

void selectGridColumn(jFlexGrid* grid, int32_t firstRow, int32_t lastRow, int32_t col)
{
    selectGridRange(grid, firstRow, lastRow, col, col);
}

void selectGridCell(jFlexGrid* grid, int32_t row, int32_t col)
{
    if (!grid)
        return;
    // Unlike selectGridRange, this does not clamp: the values go to the grid as they are. Writing
    // the ends equal to the cell shrinks a larger selection to it.
    setGridRow(grid, row);
    setGridCol(grid, col);
    setGridRowSel(grid, row);
    setGridColSel(grid, col);
}

void selectGridCellOrCurrent(jFlexGrid* grid, int32_t& row, int32_t& col)
{
    if (!grid)
        return;
    // Row 0 counts as no cell, but column 0 is valid. One unusable value replaces both: row 4 with
    // column -1 gives the current row too, not row 4.
    if (row <= 0 || col < 0) {
        row = grid->getRow();
        col = grid->getCol();
    }
    selectGridCell(grid, row, col);
}

} // namespace modFlexGrid
