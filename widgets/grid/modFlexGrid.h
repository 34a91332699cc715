#pragma once
// The procedures through which every window works its grids (jFlexGrid):
// the current cell, the selection, the scroll position and the redraw
// switch, cell texts and formats, removing and clearing rows; and where the
// visible rows and columns lie, whether scroll bars show, boxes and point
// tests for parts of the grid, column widths for texts, fitting and
// stretching columns and a message row merged across the columns. The
// watch that tells a grid's control about column resizes is the core's
// (core/modFlexGrid.h), declared in the same namespace.
//
// Every procedure takes the grid first; a null grid does nothing and gives
// 0, False, an empty text or no box. Cell and selection procedures go on
// past a value the grid refuses, without a report. Lengths are twips,
// positions are measured from the top-left corner inside the grid's border.
// Rows members have column twins that follow from them with the columns'
// counts, widths, positions and the other scroll bar.
#include "core/collections/modFlexGrid.h"

#include <QString>
#include <cstdint>
#include <memory>

class QPixmap;
class clsBoundingBox;
class jFlexGrid;

namespace modFlexGrid {

// Each writes its property only when the value differs from the grid's.
void setGridRow(jFlexGrid* grid, int32_t row);
void setGridCol(jFlexGrid* grid, int32_t col);
void setGridRowSel(jFlexGrid* grid, int32_t row);
void setGridColSel(jFlexGrid* grid, int32_t col);
void setGridLeftCol(jFlexGrid* grid, int32_t col);
void setGridColumnWidth(jFlexGrid* grid, int32_t col, int32_t width);
void setGridColumnAlignment(jFlexGrid* grid, int32_t col, int16_t alignment);

// Writes TextStyleFixed whatever it holds (0 flat when the grid's editor is
// enabled, 4 inset light when it is disabled).
void setGridTextStyleFixed(jFlexGrid* grid, int32_t style);
// Scrolls the row to the top; when every scrollable row fits, any row below
// FixedRows scrolls to FixedRows instead.
void setGridTopRow(jFlexGrid* grid, int32_t row);
// Switches painting, writing back the scroll position read before.
void setGridRedraw(jFlexGrid* grid, bool on);

// Format one cell and make the cell that was current current again.
void setGridCellAlignment(jFlexGrid* grid, int32_t row, int32_t col, int16_t alignment);
void setGridCellPictureAlignment(jFlexGrid* grid, int32_t row, int32_t col, int16_t alignment);
// No picture (nullptr) removes the cell's picture.
void setGridCellPicture(jFlexGrid* grid, int32_t row, int32_t col, const QPixmap* picture);

void setGridCellText(jFlexGrid* grid, int32_t row, int32_t col, const QString& text);
QString getGridCellText(const jFlexGrid* grid, int32_t row, int32_t col);
void setGridCellNumber(jFlexGrid* grid, int32_t row, int32_t col, int32_t value);
// Writes the text into row 0 of the column.
void setGridColumnHeader(jFlexGrid* grid, int32_t col, const QString& text);
void setGridRowData(jFlexGrid* grid, int32_t row, int32_t value);
void setGridColData(jFlexGrid* grid, int32_t col, int32_t value);

// Drops the row; the rows below it move up.
void removeGridRow(jFlexGrid* grid, int32_t row);
// Empties the grid and leaves 2 columns and 2 rows.
void clearGrid(jFlexGrid* grid);
// Gives every scrollable cell the grid's default format with the alignment;
// the scroll position, current cell, selection and FillStyle stay.
void resetGridCellFormats(jFlexGrid* grid, int16_t alignment);

// Each end into 0 .. Rows - 1 (Cols - 1), then the two in order.
void clampGridRowRange(const jFlexGrid* grid, int32_t& first, int32_t& last);
void clampGridColRange(const jFlexGrid* grid, int32_t& first, int32_t& last);

// The range, clamped and ordered, with its top-left cell current.
void selectGridRange(jFlexGrid* grid, int32_t firstRow, int32_t lastRow, int32_t firstCol, int32_t lastCol);
void selectGridRow(jFlexGrid* grid, int32_t row, int32_t firstCol, int32_t lastCol);
void selectGridColumn(jFlexGrid* grid, int32_t firstRow, int32_t lastRow, int32_t col);
// The cell is current and the whole selection.
void selectGridCell(jFlexGrid* grid, int32_t row, int32_t col);
// Row 0 or less, or a negative column, stands for the current cell, whose
// row and column are passed back.
void selectGridCellOrCurrent(jFlexGrid* grid, int32_t& row, int32_t& col);

// Thickness of one border.
float getGridBorderHeight(const jFlexGrid* grid);
float getGridBorderWidth(const jFlexGrid* grid);
int32_t getGridFixedRowsHeight(const jFlexGrid* grid);
int32_t getGridFixedColsWidth(const jFlexGrid* grid);
int32_t getGridFixedRowsRangeHeight(const jFlexGrid* grid, int32_t first, int32_t last);
int32_t getGridFixedColsRangeWidth(const jFlexGrid* grid, int32_t first, int32_t last);

// checkOther: also count the other bar's room when every row (column) fits.
bool isGridVerticalScrollBarVisible(const jFlexGrid* grid, bool checkOther);
bool isGridHorizontalScrollBarVisible(const jFlexGrid* grid, bool checkOther);

// Wholly visible scrollable rows (columns) of the range.
int32_t getGridNonFixedRowsRangeVisible(const jFlexGrid* grid, int32_t first, int32_t last);
int32_t getGridNonFixedColsRangeVisible(const jFlexGrid* grid, int32_t first, int32_t last);
int32_t getGridRowsRangeVisibleTop(const jFlexGrid* grid, int32_t first, int32_t last);
int32_t getGridColsRangeVisibleLeft(const jFlexGrid* grid, int32_t first, int32_t last);
int32_t getGridRowsRangeVisibleHeight(const jFlexGrid* grid, int32_t first, int32_t last, bool partlyVisible);
int32_t getGridColsRangeVisibleWidth(const jFlexGrid* grid, int32_t first, int32_t last, bool partlyVisible);

// The visible part of the cells, one pixel inside their outline.
std::shared_ptr<clsBoundingBox> getGridAreaBoundingBoxForRowColRange(const jFlexGrid* grid, int32_t firstRow,
                                                                    int32_t lastRow, int32_t firstCol,
                                                                    int32_t lastCol, bool partlyVisibleRows,
                                                                    bool partlyVisibleCols);
// From the top row and left column (from the first cell when fromFirstCell:
// the fixed rows and columns included) to the last ones.
std::shared_ptr<clsBoundingBox> getGridBoundingBox(const jFlexGrid* grid, bool partlyVisibleRows,
                                                  bool partlyVisibleCols, bool fromFirstCell);
bool isPointInsideGrid(const jFlexGrid* grid, int32_t x, int32_t y, bool partlyVisibleRows, bool partlyVisibleCols,
                       bool fromFirstCell);
bool isPointInsideGridRowColRange(const jFlexGrid* grid, int32_t x, int32_t y, int32_t firstRow, int32_t lastRow,
                                  int32_t firstCol, int32_t lastCol, bool partlyVisibleRows, bool partlyVisibleCols);

// Rows that fit below the fixed rows, every row taken as high as row 0 (or,
// when row 0 has no height, as the first row that has one).
int32_t getGridVisibleRowCount(const jFlexGrid* grid);

// Width of a column for the text in the grid's font: at least 300 twips,
// 300 for no grid, 0 when the text cannot be measured.
int32_t getGridColumnWidthForString(const jFlexGrid* grid, const QString& text);
// Every column as wide as the longest text of its first 26 rows.
void fitGridColumnWidthsToContents(jFlexGrid* grid);
// Widens the last column up to the grid's right edge.
void stretchLastGridColumn(jFlexGrid* grid);
// Merges the row across every scrollable column (or undoes it); the cell at
// row 1, column 0 is centred while merged and left-aligned after.
void mergeColumnsForMessageInFlexGrid(jFlexGrid* grid, int32_t row, bool merge);

} // namespace modFlexGrid
