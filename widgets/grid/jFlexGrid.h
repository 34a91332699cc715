#pragma once
// The grid control every window's grids are: a QTableWidget that answers the
// flex grid's properties, so the grid procedures (modFlexGrid) read and
// write it the way the windows expect.
//
// Rows and columns count from 0 and include the fixed ones. A fixed row is
// the table's column header and a fixed column its row header, so at most
// one of each (FixedRows and FixedCols are 0 or 1); scrollable row r is the
// table's row r - FixedRows. Row and Col (the current cell) and RowSel and
// ColSel (the other corner of the selection) may name fixed cells too, for
// formatting; the table shows the part of the selection that is scrollable.
// Setting Row or Col makes the current cell the whole selection again.
//
// Lengths are twips; positions (RowPos, ColPos) are measured from the
// top-left corner inside the border, so row 0 starts at 0. Colours are
// 0x00BBGGRR or a system colour (0x80000000 + index). Alignment codes:
// 0 left top, 1 left centre, 2 left bottom, 3 centre top, 4 centre centre,
// 5 centre bottom, 6 right top, 7 right centre, 8 right bottom, 9 general
// (texts left, numbers right). Text styles: 0 flat, 1 raised, 2 inset,
// 3 raised light, 4 inset light.
//
// A value the control cannot take (a row out of range, a negative width)
// is refused: the setter changes nothing and answers False.
#include <QFont>
#include <QPixmap>
#include <QTableWidget>
#include <QVector>
#include <cstdint>

class jFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit jFlexGrid(QWidget* parent = nullptr);
    ~jFlexGrid() override;

    int32_t getRows() const { return m_fixedRows + rowCount(); }
    bool setRows(int32_t rows);
    int32_t getCols() const { return m_fixedCols + columnCount(); }
    bool setCols(int32_t cols);
    int32_t getFixedRows() const { return m_fixedRows; }
    bool setFixedRows(int32_t fixedRows);
    int32_t getFixedCols() const { return m_fixedCols; }
    bool setFixedCols(int32_t fixedCols);

    // First scrollable row and column shown.
    int32_t getTopRow() const;
    bool setTopRow(int32_t row);
    int32_t getLeftCol() const;
    bool setLeftCol(int32_t col);

    int32_t getRow() const { return m_row; }
    bool setRow(int32_t row);
    int32_t getCol() const { return m_col; }
    bool setCol(int32_t col);
    int32_t getRowSel() const { return m_rowSel; }
    bool setRowSel(int32_t row);
    int32_t getColSel() const { return m_colSel; }
    bool setColSel(int32_t col);

    bool getRedraw() const { return m_redraw; }
    void setRedraw(bool on);
    // 0: cell formats change the current cell; 1: every selected cell.
    int32_t getFillStyle() const { return m_fillStyle; }
    bool setFillStyle(int32_t style);
    // 0 none, 1 horizontal, 2 vertical, 3 both (each shown when needed).
    int32_t getScrollBars() const { return m_scrollBars; }
    bool setScrollBars(int32_t bars);
    // 1 three-dimensional edge; BorderStyle 1 adds a single line.
    int32_t getAppearance() const { return m_appearance; }
    bool setAppearance(int32_t appearance);
    int32_t getBorderStyle() const { return m_borderStyle; }
    bool setBorderStyle(int32_t style);

    QString getTextMatrix(int32_t row, int32_t col) const;
    bool setTextMatrix(int32_t row, int32_t col, const QString& text);
    // The current cell's text.
    QString getText() const { return getTextMatrix(m_row, m_col); }
    bool setText(const QString& text) { return setTextMatrix(m_row, m_col, text); }

    int32_t getColWidth(int32_t col) const;
    bool setColWidth(int32_t col, int32_t twips);
    int32_t getRowHeight(int32_t row) const;
    bool setRowHeight(int32_t row, int32_t twips);
    int16_t getColAlignment(int32_t col) const;
    bool setColAlignment(int32_t col, int16_t alignment);
    int32_t getRowData(int32_t row) const;
    bool setRowData(int32_t row, int32_t value);
    int32_t getColData(int32_t col) const;
    bool setColData(int32_t col, int32_t value);
    // Moves a scrollable row, with its cells and data, to another position.
    bool setRowPosition(int32_t row, int32_t position);

    int32_t getRowPos(int32_t row) const;
    int32_t getColPos(int32_t col) const;
    // Any part of the column lies inside the grid's visible area.
    bool getColIsVisible(int32_t col) const;

    // 0 never, 1 free, 2 restrict rows, 3 restrict columns, 4 restrict both:
    // any value but 0 merges neighbouring cells of equal, non-empty text
    // across the columns of a MergeRow row, then down a MergeCol column.
    int32_t getMergeCells() const { return m_mergeCells; }
    bool setMergeCells(int32_t mode);
    bool setMergeRow(int32_t row, bool merge);
    bool setMergeCol(int32_t col, bool merge);

    // Format of the current cell; written to every selected cell under
    // FillStyle 1.
    int16_t getCellAlignment() const;
    bool setCellAlignment(int16_t alignment);
    int16_t getCellPictureAlignment() const;
    bool setCellPictureAlignment(int16_t alignment);
    QPixmap getCellPicture() const;
    bool setCellPicture(const QPixmap& picture); // a null pixmap removes it
    int32_t getCellForeColor() const;
    bool setCellForeColor(int32_t color);
    int32_t getCellBackColor() const;
    bool setCellBackColor(int32_t color);
    bool setCellTextStyle(int32_t style);
    bool setCellFontName(const QString& name);
    bool setCellFontSize(double points);
    bool getCellFontBold() const;
    bool setCellFontBold(bool on);
    bool setCellFontItalic(bool on);
    bool setCellFontUnderline(bool on);
    bool setCellFontStrikeThrough(bool on);

    // The defaults of scrollable cells and the style of fixed cells.
    int32_t getForeColor() const { return m_foreColor; }
    int32_t getBackColor() const { return m_backColor; }
    int32_t getTextStyle() const { return m_textStyle; }
    int32_t getTextStyleFixed() const { return m_textStyleFixed; }
    bool setTextStyleFixed(int32_t style);

    // The control's own size on its form, borders included.
    int32_t getWidth() const;
    int32_t getHeight() const;

    // Empties every cell, fixed ones too, and drops their formats; the
    // rows, columns and their sizes stay.
    void clearCells();

    // The cells merged with a cell, as the table shows them.
    int32_t mergedColSpan(int32_t row, int32_t col) const;

signals:
    // The current cell changed (from code or by the user).
    void rowColChange();
    // The selection changed.
    void selChange();

protected:
    // Shift with a moving key moves the selection's far corner (RowSel,
    // ColSel) and leaves the current cell where it is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Delegate;

    bool validRow(int32_t row) const { return row >= 0 && row < getRows(); }
    bool validCol(int32_t col) const { return col >= 0 && col < getCols(); }
    int32_t headerHeightPixels() const;
    int32_t headerWidthPixels() const;
    void refreshLayout() const;
    void applyFrame();
    void applyScrollBars();
    void applyTextStyleFixed();
    void showCurrentAndSelection();
    void takeCurrentFromView();
    void takeSelectionFromView();
    void remerge();
    // The stored item of a cell; made on demand when create is set.
    QTableWidgetItem* cellItem(int32_t row, int32_t col, bool create) const;
    // The cells a format write reaches: the current one, or the selection.
    QVector<QTableWidgetItem*> formatTargets();
    template <class Fn>
    bool writeFormat(Fn fn);
    QFont cellFont() const;
    template <class Fn>
    bool writeFont(Fn fn);

    int32_t m_fixedRows = 1;
    int32_t m_fixedCols = 1;
    int32_t m_row = 1;
    int32_t m_col = 1;
    int32_t m_rowSel = 1;
    int32_t m_colSel = 1;
    bool m_redraw = true;
    int32_t m_fillStyle = 0;
    int32_t m_scrollBars = 3;
    int32_t m_appearance = 1;
    int32_t m_borderStyle = 1;
    int32_t m_mergeCells = 0;
    int32_t m_foreColor;
    int32_t m_backColor;
    int32_t m_textStyle = 0;
    int32_t m_textStyleFixed = 0;
    QString m_corner;
    QVector<int32_t> m_rowData;
    QVector<int32_t> m_colData;
    QVector<int16_t> m_colAlignment;
    QVector<bool> m_mergeRow;
    QVector<bool> m_mergeCol;
    bool m_syncing = false;
    bool m_remerging = false;
};
