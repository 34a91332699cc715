/*
 * Presents a QTableWidget as one grid whose row and column numbers include an optional fixed row
 * and column, which the table's headers play. A grid number minus m_fixedRows or m_fixedCols is
 * the table's index. The current cell and the far corner of the selection are kept here;
 * showCurrentAndSelection writes them to the view and takeSelectionFromView reads user moves back,
 * with m_syncing separating the two. Formats are stored in item roles that the delegate paints.
 * Merging is rebuilt from the texts by remerge, and m_remerging suppresses it during bulk changes.
 */
#include "widgets/grid/jFlexGrid.h"

#include "graphics/modColor.h"
#include "graphics/modSystemMetrics.h"
#include "platform/gdi/gdiColor.h"
#include "widgets/controls/modTwips.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Roles that keep a cell's format in the grid's own terms.
constexpr int kAlignmentRole = Qt::UserRole + 40;
// Codes 0 to 8, laid out like the text alignment; a cell without one has its picture at the top
// left.
constexpr int kPictureAlignmentRole = Qt::UserRole + 41;
// Holds a QPixmap. It has a role of its own so that the delegate can place the picture
// independently of the text.
constexpr int kPictureRole = Qt::UserRole + 42;
// Holds the colour number as the caller gave it. The brush used for painting has a translated
// colour, from which a system colour number could not be read back.
constexpr int kForeColorRole = Qt::UserRole + 43;
constexpr int kBackColorRole = Qt::UserRole + 44;
// When absent, the grid's m_textStyle applies; a stored 0 is a real value and switches the style
// off for that cell.
constexpr int kTextStyleRole = Qt::UserRole + 45;

// In OLE colours the high bit marks an index into the system colours instead of an RGB value. The
// literals exceed the signed range, hence the casts.
constexpr int32_t kDefaultForeColor = static_cast<int32_t>(0x80000008u); // window text
constexpr int32_t kDefaultBackColor = static_cast<int32_t>(0x80000005u); // window
constexpr int16_t kAlignGeneral = 9;

QColor oleToQColor(int32_t color)
{
    return gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(color), 0));
}

// Decides between left and right for the general alignment. The conversion follows the C locale,
// so 1.5 and 1e3 count as numbers, while 1,5 and an empty text do not.
bool isNumberText(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// The codes run down first and then across: the quotient by 3 gives the horizontal place and the
// remainder the vertical one. Code 7 gives 2 and 1, right and vertically centred. Codes outside 0
// to 8, including the general 9, put numbers on the right and other text on the left.
Qt::Alignment toQtAlignment(int16_t code, const QString& text)
{
    if (code < 0 || code > 8)
        return (isNumberText(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    static constexpr Qt::AlignmentFlag horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::AlignmentFlag vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return horizontal[code / 3] | vertical[code % 3];
}

} // namespace

// Draws a cell in its grid format: the alignment of the cell or else of its
// column, the text style, and the picture at its own alignment.
class jFlexGrid::Delegate : public QStyledItemDelegate {
public:
    // The grid is the parent, so it deletes the delegate and m_grid stays valid for as long as the
    // delegate is used.
    explicit Delegate(jFlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // A cell's own code wins over its column's. The column is shifted by the fixed columns
        // because the alignments are stored under grid numbers.
        const QVariant code = index.data(kAlignmentRole);
        const int16_t alignment = code.isValid() ? static_cast<int16_t>(code.toInt())
                                                 : m_grid->getColAlignment(index.column() + m_grid->m_fixedCols);
        opt.displayAlignment = toQtAlignment(alignment, opt.text);
        const QVariant styleValue = index.data(kTextStyleRole);
        const int32_t textStyle = styleValue.isValid() ? styleValue.toInt() : m_grid->m_textStyle;
        const QString text = opt.text;
        // With a text style the style engine draws the cell without its text, that is background,
        // selection and focus; the text follows below in two passes. Leaving it in would paint it
        // a third time.
        if (textStyle != 0)
            opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        // Keeps the font and pen set below from leaking into the next cell.
        painter->save();
        if (textStyle != 0 && !text.isEmpty()) {
            // Raised styles light the upper left, inset styles the lower right.
            const bool raised = textStyle == 1 || textStyle == 3;
            // Styles 3 and 4 have a white shade and styles 1 and 2 a gray one. It is drawn one
            // pixel off and first, so that the real text covers it.
            const QColor shade = (textStyle >= 3) ? QColor(Qt::white) : QColor(Qt::gray);
            painter->setFont(opt.font);
            painter->setPen(shade);
            painter->drawText(textRect.translated(raised ? -1 : 1, raised ? -1 : 1), int(opt.displayAlignment), text);
            painter->setPen(opt.palette.color(QPalette::Text));
            // A colour set on the cell replaces the palette's text colour for the upper pass; the
            // shade does not depend on it.
            const QVariant fore = index.data(Qt::ForegroundRole);
            if (fore.canConvert<QBrush>())
                painter->setPen(fore.value<QBrush>().color());
            painter->drawText(textRect, int(opt.displayAlignment), text);
        }
        const QPixmap picture = index.data(kPictureRole).value<QPixmap>();
        if (!picture.isNull()) {
            const QVariant pictureCode = index.data(kPictureAlignmentRole);
            const Qt::Alignment where = toQtAlignment(
                pictureCode.isValid() ? static_cast<int16_t>(pictureCode.toInt()) : int16_t(0), QString());
            // A picture larger than the cell is squeezed into it, width and height each on their
            // own. The fixed direction keeps right-hand codes on the right in right-to-left
            // layouts.
            const QRect target = QStyle::alignedRect(Qt::LeftToRight, where,
                                                     picture.deviceIndependentSize().toSize().boundedTo(opt.rect.size()),
                                                     opt.rect);
            painter->drawPixmap(target, picture);
        }
        painter->restore();
    }

private:
    jFlexGrid* m_grid;
};

// Starts with one scrollable row and column next to the fixed ones. Blank header items are set
// because a missing item would make the table show its own section numbers.
jFlexGrid::jFlexGrid(QWidget* parent)
    : QTableWidget(parent), m_foreColor(kDefaultForeColor), m_backColor(kDefaultBackColor)
{
    setItemDelegate(new Delegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    // Columns and rows may be as narrow as their owner asks, even 0.
    horizontalHeader()->setMinimumSectionSize(0);
    // Without this, the style's minimum section size would limit what setRowHeight can reach.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setFixedWidth(horizontalHeader()->defaultSectionSize());
    setRowCount(1);
    setColumnCount(1);
    // The data, merge and alignment lists are indexed by grid number, so they count the fixed row
    // and column too: one scrollable plus one fixed makes two.
    m_rowData.resize(2);
    m_mergeRow.resize(2);
    m_colData.resize(2);
    m_mergeCol.resize(2);
    m_colAlignment.fill(kAlignGeneral, 2);
    setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
    applyFrame();
    applyScrollBars();

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { takeCurrentFromView(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { takeSelectionFromView(); });
    // Text and format changes both raise this signal. Rebuilding the spans is costly, so it is
    // skipped unless merging is on and the changed cell stands in a row or column marked for it.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_mergeCells == 0 || m_remerging)
            return;
        const int32_t row = item->row() + m_fixedRows;
        const int32_t col = item->column() + m_fixedCols;
        if ((validRow(row) && m_mergeRow.value(row)) || (validCol(col) && m_mergeCol.value(col)))
            remerge();
    });
    showCurrentAndSelection();
}

jFlexGrid::~jFlexGrid() = default;

// The count includes the fixed row: 10 rows with one fixed give the table 9. A count below the
// fixed rows is refused. New rows start with data 0 and unmerged, and a current row or selection
// end beyond the new last row is pulled back to it.
bool jFlexGrid::setRows(int32_t rows)
{
    if (rows < m_fixedRows || rows < 0)
        return false;
    const int32_t old = getRows();
    setRowCount(rows - m_fixedRows);
    m_rowData.resize(rows);
    m_mergeRow.resize(rows);
    // New rows need a blank header item, or the table would number them.
    for (int32_t r = std::max(old, m_fixedRows); r < rows; ++r)
        setVerticalHeaderItem(r - m_fixedRows, new QTableWidgetItem(QString()));
    m_row = std::min(m_row, std::max(rows - 1, 0));
    m_rowSel = std::min(m_rowSel, std::max(rows - 1, 0));
    showCurrentAndSelection();
    remerge();
    return true;
}

// Works as setRows does, with a column alignment in addition.
bool jFlexGrid::setCols(int32_t cols)
{
    if (cols < m_fixedCols || cols < 0)
        return false;
    const int32_t old = getCols();
    setColumnCount(cols - m_fixedCols);
    m_colData.resize(cols);
    m_mergeCol.resize(cols);
    m_colAlignment.resize(cols);
    // Growing the list fills it with 0, which would mean top left, so new columns are set to the
    // general alignment explicitly.
    for (int32_t c = old; c < cols; ++c)
        m_colAlignment[c] = kAlignGeneral;
    for (int32_t c = std::max(old, m_fixedCols); c < cols; ++c)
        setHorizontalHeaderItem(c - m_fixedCols, new QTableWidgetItem(QString()));
    m_col = std::min(m_col, std::max(cols - 1, 0));
    m_colSel = std::min(m_colSel, std::max(cols - 1, 0));
    showCurrentAndSelection();
    remerge();
    return true;
}

// Turns grid row 0 from a table row into the header or back. The total number of rows and their
// grid numbers stay the same, which is why the row data and merge flags need no shift. Only 0 and
// 1 are possible, as the table has a single header.
bool jFlexGrid::setFixedRows(int32_t fixedRows)
{
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > getRows())
        return false;
    if (fixedRows == m_fixedRows)
        return true;
    const int32_t cols = columnCount();
    if (fixedRows == 1) {
        // The first scrollable row becomes the column header.
        for (int32_t c = 0; c < cols; ++c) {
            // The item itself is moved, so its text and formats go along; taking it also passes
            // its ownership on to the header.
            QTableWidgetItem* cell = takeItem(0, c);
            setHorizontalHeaderItem(c, cell ? cell : new QTableWidgetItem(QString()));
        }
        // With both a fixed row and a fixed column, cell 0,0 has no item and its text lives in
        // m_corner. It is read here because removeRow deletes the row's header item.
        if (m_fixedCols == 1) {
            QTableWidgetItem* head = verticalHeaderItem(0);
            m_corner = head ? head->text() : QString();
        }
        removeRow(0);
        m_fixedRows = 1;
        horizontalHeader()->show();
    } else {
        // The way back: a new first row receives the header's items, and the corner text becomes
        // that row's own header text. The column header is then hidden and filled with blank
        // items.
        insertRow(0);
        setVerticalHeaderItem(0, new QTableWidgetItem(m_corner));
        for (int32_t c = 0; c < cols; ++c) {
            QTableWidgetItem* head = takeHorizontalHeaderItem(c);
            setItem(0, c, head);
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
        }
        m_corner.clear();
        m_fixedRows = 0;
        horizontalHeader()->hide();
    }
    showCurrentAndSelection();
    remerge();
    return true;
}

// Mirrors setFixedRows for grid column 0 and the vertical header.
bool jFlexGrid::setFixedCols(int32_t fixedCols)
{
    if (fixedCols < 0 || fixedCols > 1 || fixedCols > getCols())
        return false;
    if (fixedCols == m_fixedCols)
        return true;
    const int32_t rows = rowCount();
    if (fixedCols == 1) {
        for (int32_t r = 0; r < rows; ++r) {
            QTableWidgetItem* cell = takeItem(r, 0);
            setVerticalHeaderItem(r, cell ? cell : new QTableWidgetItem(QString()));
        }
        // The corner text is read from the column header before removeColumn deletes that item.
        if (m_fixedRows == 1) {
            QTableWidgetItem* head = horizontalHeaderItem(0);
            m_corner = head ? head->text() : QString();
        }
        removeColumn(0);
        m_fixedCols = 1;
        verticalHeader()->show();
    } else {
        // The new first column takes over the row header's items, and the corner text becomes its
        // column header.
        insertColumn(0);
        setHorizontalHeaderItem(0, new QTableWidgetItem(m_corner));
        for (int32_t r = 0; r < rows; ++r) {
            QTableWidgetItem* head = takeVerticalHeaderItem(r);
            setItem(r, 0, head);
            setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
        }
        m_corner.clear();
        m_fixedCols = 0;
        verticalHeader()->hide();
    }
    showCurrentAndSelection();
    remerge();
    return true;
}

void jFlexGrid::refreshLayout() const
{
    // Scroll ranges and the viewport follow row and column changes only at
    // the next layout pass; the geometry answers need them now.
    const_cast<jFlexGrid*>(this)->updateGeometries();
}

// With no row at the top edge rowAt gives -1, and the answer is then the first scrollable row
// number.
int32_t jFlexGrid::getTopRow() const
{
    refreshLayout();
    const int32_t first = rowAt(0);
    return m_fixedRows + std::max(first, 0);
}

bool jFlexGrid::setTopRow(int32_t row)
{
    if (row < m_fixedRows || row >= getRows())
        return false;
    refreshLayout();
    // Scrolling goes by whole items, so the bar's value is a row index. The bar stops at its
    // maximum: a row near the end comes into view without reaching the top, and the result is
    // still true.
    verticalScrollBar()->setValue(row - m_fixedRows);
    return true;
}

int32_t jFlexGrid::getLeftCol() const
{
    refreshLayout();
    const int32_t first = columnAt(0);
    return m_fixedCols + std::max(first, 0);
}

// A fixed column cannot be scrolled to and is refused. The bar's value is a column index, with the
// same limit at the end as for rows.
bool jFlexGrid::setLeftCol(int32_t col)
{
    if (col < m_fixedCols || col >= getCols())
        return false;
    refreshLayout();
    horizontalScrollBar()->setValue(col - m_fixedCols);
    return true;
}

// Moving the current cell by code collapses the selection to that one cell, in both directions.
// The signal is raised even when the row was already current.
bool jFlexGrid::setRow(int32_t row)
{
    if (!validRow(row))
        return false;
    m_row = row;
    m_rowSel = row;
    m_colSel = m_col;
    showCurrentAndSelection();
    emit rowColChange();
    return true;
}

// Collapses the selection like setRow, and also signals when nothing has moved.
bool jFlexGrid::setCol(int32_t col)
{
    if (!validCol(col))
        return false;
    m_col = col;
    m_colSel = col;
    m_rowSel = m_row;
    showCurrentAndSelection();
    emit rowColChange();
    return true;
}

// Moves just the far corner of the selection; the current cell stays as the corner where it began.
bool jFlexGrid::setRowSel(int32_t row)
{
    if (!validRow(row))
        return false;
    m_rowSel = row;
    showCurrentAndSelection();
    emit selChange();
    return true;
}

bool jFlexGrid::setColSel(int32_t col)
{
    if (!validCol(col))
        return false;
    m_colSel = col;
    showCurrentAndSelection();
    emit selChange();
    return true;
}

// Writes the stored cell and selection to the view. m_syncing makes the view's answering signals
// be ignored, and auto scroll is off so that setting the current cell does not move the visible
// part.
void jFlexGrid::showCurrentAndSelection()
{
    QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return;
    m_syncing = true;
    const bool scroll = hasAutoScroll();
    setAutoScroll(false);
    // A current cell in the fixed row or column has no table index; the view then gets no current
    // cell while the grid still remembers its own.
    const bool scrollableCell = m_row >= m_fixedRows && m_col >= m_fixedCols && m_row < getRows() && m_col < getCols();
    selection->setCurrentIndex(scrollableCell ? model()->index(m_row - m_fixedRows, m_col - m_fixedCols) : QModelIndex(),
                               QItemSelectionModel::NoUpdate);
    // The selection is clipped to the scrollable cells. With one fixed row, rows 0 to 3 become
    // table rows 0 to 2. Row 0 alone gives 0 to -1, an empty range, and the view's selection is
    // cleared.
    const int32_t r1 = std::max(std::min(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int32_t r2 = std::max(m_row, m_rowSel) - m_fixedRows;
    const int32_t c1 = std::max(std::min(m_col, m_colSel), m_fixedCols) - m_fixedCols;
    const int32_t c2 = std::max(m_col, m_colSel) - m_fixedCols;
    if (r1 <= r2 && c1 <= c2 && r2 < rowCount() && c2 < columnCount())
        selection->select(QItemSelection(model()->index(r1, c1), model()->index(r2, c2)),
                          QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
    setAutoScroll(scroll);
    m_syncing = false;
}

// Both view signals lead to the same reading. The comparison with the stored state keeps the
// second from reporting a move already taken over.
void jFlexGrid::takeCurrentFromView()
{
    takeSelectionFromView();
}

void jFlexGrid::takeSelectionFromView()
{
    if (m_syncing)
        return;
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid())
        return;
    // The table's current cell is the end the user moves: the far corner.
    // The corner opposite it, where the selection began, is the grid's
    // current cell.
    const int32_t rowSel = current.row() + m_fixedRows;
    const int32_t colSel = current.column() + m_fixedCols;
    int32_t row = rowSel;
    int32_t col = colSel;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.contains(current))
            continue;
        // In each direction the opposite end is wanted. When the user drags from table row 2 to
        // row 5, the current row 5 is not the top, so the top 2 is where it began; dragging
        // upwards, the current row is the top and the bottom is taken.
        row = m_fixedRows + (current.row() == range.top() ? range.bottom() : range.top());
        col = m_fixedCols + (current.column() == range.left() ? range.right() : range.left());
        break;
    }
    // The comparisons are made before the four numbers are stored, and the signals come after, so
    // a slot reads the new state throughout.
    const bool moved = row != m_row || col != m_col;
    const bool selected = moved || rowSel != m_rowSel || colSel != m_colSel;
    m_row = row;
    m_col = col;
    m_rowSel = rowSel;
    m_colSel = colSel;
    if (moved)
        emit rowColChange();
    if (selected)
        emit selChange();
}

// With Shift, a movement key extends the selection from its far corner. The base class would start
// from the view's current cell, which showCurrentAndSelection has set to the near corner. Other
// keys, and a table without cells, go to the base class.
void jFlexGrid::keyPressEvent(QKeyEvent* event)
{
    static const QHash<int, CursorAction> moves = {
        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},         {Qt::Key_Left, MoveLeft},
        {Qt::Key_Right, MoveRight},   {Qt::Key_PageUp, MovePageUp},     {Qt::Key_PageDown, MovePageDown},
        {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd},
    };
    const auto move = moves.constFind(event->key());
    if (!(event->modifiers() & Qt::ShiftModifier) || move == moves.constEnd() || rowCount() == 0
        || columnCount() == 0) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // A far corner in the fixed row starts from the first scrollable one: row 0 with one fixed row
    // gives -1, limited to 0. The clamp needs at least one row and column, which the test above
    // ensures.
    const int32_t fromRow = std::clamp(m_rowSel - m_fixedRows, 0, rowCount() - 1);
    const int32_t fromCol = std::clamp(m_colSel - m_fixedCols, 0, columnCount() - 1);
    m_syncing = true;
    // The view's current cell is moved only so that moveCursor counts from it; m_syncing keeps
    // this step from being taken for a user move.
    selectionModel()->setCurrentIndex(model()->index(fromRow, fromCol), QItemSelectionModel::NoUpdate);
    const QModelIndex next = moveCursor(move.value(), Qt::NoModifier);
    m_syncing = false;
    event->accept();
    if (next.isValid()) {
        m_rowSel = next.row() + m_fixedRows;
        m_colSel = next.column() + m_fixedCols;
        // Puts the view's current cell back on the near corner. Auto scroll is off in there, hence
        // the separate scrollTo.
        showCurrentAndSelection();
        scrollTo(next);
        emit selChange();
    } else {
        showCurrentAndSelection();
    }
}

void jFlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    setUpdatesEnabled(on);
}

// With 0 the cell formats are written to the current cell, with 1 to the whole selection;
// formatTargets applies it.
bool jFlexGrid::setFillStyle(int32_t style)
{
    if (style != 0 && style != 1)
        return false;
    m_fillStyle = style;
    return true;
}

bool jFlexGrid::setScrollBars(int32_t bars)
{
    if (bars < 0 || bars > 3)
        return false;
    m_scrollBars = bars;
    applyScrollBars();
    return true;
}

void jFlexGrid::applyScrollBars()
{
    // The setting is a pair of bits, 1 for the horizontal and 2 for the vertical bar, so 3 allows
    // both and 0 neither. An allowed bar appears when it is needed.
    setHorizontalScrollBarPolicy((m_scrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((m_scrollBars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool jFlexGrid::setAppearance(int32_t appearance)
{
    if (appearance != 0 && appearance != 1)
        return false;
    m_appearance = appearance;
    applyFrame();
    return true;
}

bool jFlexGrid::setBorderStyle(int32_t style)
{
    if (style != 0 && style != 1)
        return false;
    m_borderStyle = style;
    applyFrame();
    return true;
}

void jFlexGrid::applyFrame()
{
    // The frame is as thick as the system's edge and border together, the
    // thickness the geometry procedures take off the control's size.
    const double tpp = modTwips::twipsPerPixel();
    // Each part is rounded to pixels on its own. At 15 twips per pixel, an edge of 30 and a border
    // of 15 give 2 plus 1, a frame 3 pixels wide.
    int lineWidth = 0;
    if (m_appearance == 1)
        lineWidth += static_cast<int>(std::lround(modSystemMetrics::getEdgeHeightInTwips() / tpp));
    if (m_borderStyle == 1)
        lineWidth += static_cast<int>(std::lround(modSystemMetrics::getBorderHeightInTwips() / tpp));
    if (lineWidth == 0) {
        setFrameStyle(QFrame::NoFrame);
        return;
    }
    setFrameStyle(QFrame::Panel | (m_appearance == 1 ? QFrame::Sunken : QFrame::Plain));
    setLineWidth(lineWidth);
}

// Finds the item behind a grid cell in the column header, the row header or the table. The corner
// has none, so the result is null there even with create set. With create, a blank item is made
// and handed to the table, which is why the const is cast away; without it, null can also mean an
// empty cell.
QTableWidgetItem* jFlexGrid::cellItem(int32_t row, int32_t col, bool create) const
{
    if (!validRow(row) || !validCol(col))
        return nullptr;
    auto* self = const_cast<jFlexGrid*>(this);
    if (row < m_fixedRows && col < m_fixedCols)
        return nullptr;
    if (row < m_fixedRows) {
        QTableWidgetItem* item = horizontalHeaderItem(col - m_fixedCols);
        if (!item && create) {
            item = new QTableWidgetItem(QString());
            self->setHorizontalHeaderItem(col - m_fixedCols, item);
        }
        return item;
    }
    if (col < m_fixedCols) {
        QTableWidgetItem* item = verticalHeaderItem(row - m_fixedRows);
        if (!item && create) {
            item = new QTableWidgetItem(QString());
            self->setVerticalHeaderItem(row - m_fixedRows, item);
        }
        return item;
    }
    QTableWidgetItem* item = this->item(row - m_fixedRows, col - m_fixedCols);
    if (!item && create) {
        item = new QTableWidgetItem(QString());
        self->setItem(row - m_fixedRows, col - m_fixedCols, item);
    }
    return item;
}

QString jFlexGrid::getTextMatrix(int32_t row, int32_t col) const
{
    if (!validRow(row) || !validCol(col))
        return QString();
    // The corner text exists only while both a row and a column are fixed.
    if (row < m_fixedRows && col < m_fixedCols)
        return m_corner;
    const QTableWidgetItem* item = cellItem(row, col, false);
    return item ? item->text() : QString();
}

bool jFlexGrid::setTextMatrix(int32_t row, int32_t col, const QString& text)
{
    if (!validRow(row) || !validCol(col))
        return false;
    if (row < m_fixedRows && col < m_fixedCols) {
        m_corner = text;
        return true;
    }
    // Cannot be null here: invalid cells and the corner were handled above, and a missing item is
    // created.
    QTableWidgetItem* item = cellItem(row, col, true);
    // Setting an equal text would still raise itemChanged and could rebuild the merging for
    // nothing.
    if (item->text() != text)
        item->setText(text);
    return true;
}

// Calculated from the size hint and limits instead of the current height, which is out of date
// until the next layout. After setFixedHeight(30) both limits are 30, so the answer is 30 at once.
int32_t jFlexGrid::headerHeightPixels() const
{
    if (m_fixedRows == 0)
        return 0;
    const QHeaderView* header = horizontalHeader();
    return std::min(std::max(header->minimumHeight(), header->sizeHint().height()), header->maximumHeight());
}

// The same calculation for the width of the fixed column, whose limits setColWidth sets.
int32_t jFlexGrid::headerWidthPixels() const
{
    if (m_fixedCols == 0)
        return 0;
    const QHeaderView* header = verticalHeader();
    return std::min(std::max(header->minimumWidth(), header->sizeHint().width()), header->maximumWidth());
}

int32_t jFlexGrid::getColWidth(int32_t col) const
{
    if (!validCol(col))
        return 0;
    if (col < m_fixedCols)
        return modTwips::toTwips(headerWidthPixels());
    return modTwips::toTwips(columnWidth(col - m_fixedCols));
}

// The width is stored in whole pixels, so getColWidth may return a slightly different number of
// twips. Fixed columns take it as the row header's width. Zero is accepted, negative widths are
// not.
bool jFlexGrid::setColWidth(int32_t col, int32_t twips)
{
    if (!validCol(col) || twips < 0)
        return false;
    const int32_t pixels = modTwips::toPixels(twips);
    if (col < m_fixedCols)
        verticalHeader()->setFixedWidth(pixels);
    else
        setColumnWidth(col - m_fixedCols, pixels);
    return true;
}

int32_t jFlexGrid::getRowHeight(int32_t row) const
{
    if (!validRow(row))
        return 0;
    if (row < m_fixedRows)
        return modTwips::toTwips(headerHeightPixels());
    return modTwips::toTwips(rowHeight(row - m_fixedRows));
}

// For the fixed row this pins the column header's height, which headerHeightPixels then reads back
// from its limits.
bool jFlexGrid::setRowHeight(int32_t row, int32_t twips)
{
    if (!validRow(row) || twips < 0)
        return false;
    const int32_t pixels = modTwips::toPixels(twips);
    if (row < m_fixedRows) {
        horizontalHeader()->setFixedHeight(pixels);
    } else {
        QTableWidget::setRowHeight(row - m_fixedRows, pixels);
    }
    return true;
}

// An invalid column answers 0, not the general alignment.
int16_t jFlexGrid::getColAlignment(int32_t col) const
{
    return validCol(col) ? m_colAlignment.value(col, kAlignGeneral) : int16_t(0);
}

bool jFlexGrid::setColAlignment(int32_t col, int16_t alignment)
{
    if (!validCol(col) || alignment < 0 || alignment > kAlignGeneral)
        return false;
    // The delegate looks the code up while painting, so a repaint is enough. Cells with an
    // alignment of their own keep it.
    m_colAlignment[col] = alignment;
    viewport()->update();
    return true;
}

int32_t jFlexGrid::getRowData(int32_t row) const
{
    return validRow(row) ? m_rowData.value(row) : 0;
}

bool jFlexGrid::setRowData(int32_t row, int32_t value)
{
    if (!validRow(row))
        return false;
    m_rowData[row] = value;
    return true;
}

int32_t jFlexGrid::getColData(int32_t col) const
{
    return validCol(col) ? m_colData.value(col) : 0;
}

bool jFlexGrid::setColData(int32_t col, int32_t value)
{
    if (!validCol(col))
        return false;
    m_colData[col] = value;
    return true;
}

// The position is the number the row has after the move: with rows A B C D from 1, moving row 1 to
// 3 gives B C A D. Fixed rows can be neither moved nor displaced.
bool jFlexGrid::setRowPosition(int32_t row, int32_t position)
{
    if (row < m_fixedRows || position < m_fixedRows || !validRow(row) || !validRow(position))
        return false;
    if (row == position)
        return true;
    const int32_t from = row - m_fixedRows;
    const int32_t to = position - m_fixedRows;
    const int32_t cols = columnCount();
    // The items are taken out before removeRow, which would delete those still in the table.
    // Header item, height, data and merge flag are saved for the same reason.
    QVector<QTableWidgetItem*> cells(cols);
    for (int32_t c = 0; c < cols; ++c)
        cells[c] = takeItem(from, c);
    QTableWidgetItem* head = takeVerticalHeaderItem(from);
    const int height = rowHeight(from);
    const int32_t data = m_rowData[row];
    const bool merge = m_mergeRow[row];
    // Putting the items back raises change signals; the flag keeps remerge from running on a
    // half-moved row, and it runs once at the end instead.
    m_remerging = true;
    removeRow(from);
    insertRow(to);
    for (int32_t c = 0; c < cols; ++c)
        if (cells[c])
            setItem(to, c, cells[c]);
    setVerticalHeaderItem(to, head ? head : new QTableWidgetItem(QString()));
    QTableWidget::setRowHeight(to, height);
    m_remerging = false;
    // Removing first and inserting afterwards repeats what was done to the table, so the lists
    // stay in step with the rows.
    m_rowData.remove(row);
    m_rowData.insert(position, data);
    m_mergeRow.remove(row);
    m_mergeRow.insert(position, merge);
    showCurrentAndSelection();
    remerge();
    return true;
}

// Measured in twips from the top of the header. A row scrolled off above gives a smaller or even
// negative position; an invalid row gives 0, as the fixed one does.
int32_t jFlexGrid::getRowPos(int32_t row) const
{
    if (!validRow(row))
        return 0;
    if (row < m_fixedRows)
        return 0;
    refreshLayout();
    return modTwips::toTwips(headerHeightPixels() + rowViewportPosition(row - m_fixedRows));
}

// The horizontal counterpart, measured from the left edge of the row header.
int32_t jFlexGrid::getColPos(int32_t col) const
{
    if (!validCol(col))
        return 0;
    if (col < m_fixedCols)
        return 0;
    refreshLayout();
    return modTwips::toTwips(headerWidthPixels() + columnViewportPosition(col - m_fixedCols));
}

bool jFlexGrid::getColIsVisible(int32_t col) const
{
    if (!validCol(col))
        return false;
    if (col < m_fixedCols)
        return true;
    refreshLayout();
    const int32_t c = col - m_fixedCols;
    const int x = columnViewportPosition(c);
    const int w = columnWidth(c);
    // A partly visible column counts: at x -30 with width 50 its last 20 pixels show, while at x
    // -50 nothing is left. Zero width never counts as visible.
    return !isColumnHidden(c) && w > 0 && x < viewport()->width() && x + w > 0;
}

// remerge only distinguishes 0, no merging, from the other modes, which it treats alike.
bool jFlexGrid::setMergeCells(int32_t mode)
{
    if (mode < 0 || mode > 4)
        return false;
    m_mergeCells = mode;
    remerge();
    return true;
}

bool jFlexGrid::setMergeRow(int32_t row, bool merge)
{
    if (!validRow(row))
        return false;
    m_mergeRow[row] = merge;
    remerge();
    return true;
}

bool jFlexGrid::setMergeCol(int32_t col, bool merge)
{
    if (!validCol(col))
        return false;
    m_mergeCol[col] = merge;
    remerge();
    return true;
}

// Drops the spans and builds them anew from the current texts, so it may be called after any
// change. The flag at the top stops calls that arrive while it runs or while a bulk change holds
// it. Just the scrollable cells are merged; the headers are not visited.
void jFlexGrid::remerge()
{
    if (m_remerging)
        return;
    m_remerging = true;
    clearSpans();
    if (m_mergeCells != 0) {
        const int32_t rows = rowCount();
        const int32_t cols = columnCount();
        auto textAt = [this](int32_t r, int32_t c) {
            const QTableWidgetItem* cell = item(r, c);
            return cell ? cell->text() : QString();
        };
        // Across the columns of every merged row first...
        for (int32_t r = 0; r < rows; ++r) {
            if (!m_mergeRow.value(r + m_fixedRows))
                continue;
            for (int32_t c = 0; c < cols;) {
                const QString text = textAt(r, c);
                // Ends up one past the last cell with the same text: for A A B, the run from 0
                // ends at 2 and spans two cells, and the next run starts at 2. Empty cells never
                // join.
                int32_t end = c + 1;
                while (!text.isEmpty() && end < cols && textAt(r, end) == text)
                    ++end;
                if (end - c > 1)
                    setSpan(r, c, 1, end - c);
                c = end;
            }
        }
        // ...then down every merged column, around cells already merged.
        for (int32_t c = 0; c < cols; ++c) {
            if (!m_mergeCol.value(c + m_fixedCols))
                continue;
            for (int32_t r = 0; r < rows;) {
                const QString text = textAt(r, c);
                int32_t end = r + 1;
                // For a cell inside a span the table reports the size of the covering span, so a
                // value other than 1 marks it as taken by a merged row. Such cells neither start
                // nor continue a downward run, which keeps spans from overlapping.
                const bool free = columnSpan(r, c) == 1 && rowSpan(r, c) == 1;
                while (free && !text.isEmpty() && end < rows && columnSpan(end, c) == 1 && rowSpan(end, c) == 1
                       && textAt(end, c) == text)
                    ++end;
                if (end - r > 1)
                    setSpan(r, c, end - r, 1);
                r = end;
            }
        }
    }
    m_remerging = false;
}

// Fixed and invalid cells answer 1. A cell covered by a merged run answers the width of the whole
// run, not just the run's first cell.
int32_t jFlexGrid::mergedColSpan(int32_t row, int32_t col) const
{
    if (row < m_fixedRows || col < m_fixedCols || !validRow(row) || !validCol(col))
        return 1;
    return columnSpan(row - m_fixedRows, col - m_fixedCols);
}

// Missing items are created, so that an empty cell can carry a format. The corner yields none and
// is left out; a selection consisting of it alone gives an empty list.
QVector<QTableWidgetItem*> jFlexGrid::formatTargets()
{
    QVector<QTableWidgetItem*> targets;
    if (m_fillStyle != 1) {
        if (QTableWidgetItem* item = cellItem(m_row, m_col, true))
            targets.append(item);
        return targets;
    }
    const int32_t r1 = std::min(m_row, m_rowSel);
    const int32_t r2 = std::max(m_row, m_rowSel);
    const int32_t c1 = std::min(m_col, m_colSel);
    const int32_t c2 = std::max(m_col, m_colSel);
    for (int32_t r = r1; r <= r2; ++r)
        for (int32_t c = c1; c <= c2; ++c)
            if (QTableWidgetItem* item = cellItem(r, c, true))
                targets.append(item);
    return targets;
}

// Applies the function to each target and returns false when there is none. The flag matters
// because every setData on a table item raises itemChanged, which could otherwise rebuild the
// merging once per cell.
template <class Fn>
bool jFlexGrid::writeFormat(Fn fn)
{
    const QVector<QTableWidgetItem*> targets = formatTargets();
    if (targets.isEmpty())
        return false;
    m_remerging = true; // formats never change what merges
    for (QTableWidgetItem* item : targets)
        fn(item);
    m_remerging = false;
    return true;
}

// Falls back to the column's alignment, the same order the delegate uses when painting.
int16_t jFlexGrid::getCellAlignment() const
{
    const QTableWidgetItem* item = cellItem(m_row, m_col, false);
    const QVariant code = item ? item->data(kAlignmentRole) : QVariant();
    return code.isValid() ? static_cast<int16_t>(code.toInt()) : getColAlignment(m_col);
}

bool jFlexGrid::setCellAlignment(int16_t alignment)
{
    if (alignment < 0 || alignment > kAlignGeneral)
        return false;
    return writeFormat([&](QTableWidgetItem* item) {
        // Stored twice: the grid's code for the getter and the delegate, which works out the
        // general alignment anew from the text at each paint, and Qt's alignment for header items,
        // which the delegate does not draw.
        item->setData(kAlignmentRole, alignment);
        item->setTextAlignment(toQtAlignment(alignment, item->text()));
    });
}

int16_t jFlexGrid::getCellPictureAlignment() const
{
    const QTableWidgetItem* item = cellItem(m_row, m_col, false);
    return item ? static_cast<int16_t>(item->data(kPictureAlignmentRole).toInt()) : int16_t(0);
}

bool jFlexGrid::setCellPictureAlignment(int16_t alignment)
{
    if (alignment < 0 || alignment > 8)
        return false;
    return writeFormat([&](QTableWidgetItem* item) { item->setData(kPictureAlignmentRole, alignment); });
}

QPixmap jFlexGrid::getCellPicture() const
{
    const QTableWidgetItem* item = cellItem(m_row, m_col, false);
    return item ? item->data(kPictureRole).value<QPixmap>() : QPixmap();
}

bool jFlexGrid::setCellPicture(const QPixmap& picture)
{
    return writeFormat([&](QTableWidgetItem* item) {
        // A null picture stores an empty value, which removes the picture from the cell.
        item->setData(kPictureRole, picture.isNull() ? QVariant() : QVariant::fromValue(picture));
    });
}

// Returns the number as it was set, or the grid's own colour for a cell without one.
int32_t jFlexGrid::getCellForeColor() const
{
    const QTableWidgetItem* item = cellItem(m_row, m_col, false);
    const QVariant color = item ? item->data(kForeColorRole) : QVariant();
    return color.isValid() ? color.toInt() : m_foreColor;
}

bool jFlexGrid::setCellForeColor(int32_t color)
{
    return writeFormat([&](QTableWidgetItem* item) {
        // The number serves the getter and the brush the painting, so both have to be set
        // together.
        item->setData(kForeColorRole, color);
        item->setForeground(oleToQColor(color));
    });
}

int32_t jFlexGrid::getCellBackColor() const
{
    const QTableWidgetItem* item = cellItem(m_row, m_col, false);
    const QVariant color = item ? item->data(kBackColorRole) : QVariant();
    return color.isValid() ? color.toInt() : m_backColor;
}

bool jFlexGrid::setCellBackColor(int32_t color)
{
    return writeFormat([&](QTableWidgetItem* item) {
        item->setData(kBackColorRole, color);
        item->setBackground(oleToQColor(color));
    });
}

// Style 0 is stored like the others and overrides a style set for the whole grid.
bool jFlexGrid::setCellTextStyle(int32_t style)
{
    if (style < 0 || style > 4)
        return false;
    return writeFormat([&](QTableWidgetItem* item) { item->setData(kTextStyleRole, style); });
}

// A cell without a font of its own answers with the grid's.
QFont jFlexGrid::cellFont() const
{
    const QTableWidgetItem* item = cellItem(m_row, m_col, false);
    const QVariant stored = item ? item->data(Qt::FontRole) : QVariant();
    return stored.isValid() ? stored.value<QFont>() : font();
}

// Each cell starts from its own font and has one property changed, so a selection of mixed fonts
// keeps its other differences.
template <class Fn>
bool jFlexGrid::writeFont(Fn fn)
{
    return writeFormat([&](QTableWidgetItem* item) {
        const QVariant stored = item->data(Qt::FontRole);
        QFont f = stored.isValid() ? stored.value<QFont>() : font();
        fn(f);
        item->setFont(f);
    });
}

bool jFlexGrid::getCellFontBold() const { return cellFont().bold(); }

// Concerns the headers, while the style of the scrollable cells is read by the delegate from the
// items or m_textStyle.
bool jFlexGrid::setTextStyleFixed(int32_t style)
{
    if (style < 0 || style > 4)
        return false;
    m_textStyleFixed = style;
    applyTextStyleFixed();
    return true;
}

void jFlexGrid::applyTextStyleFixed()
{
    // Inset headers read as switched off: their text takes the palette's
    // disabled colour, the way the grid looks when its editor is disabled.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        QPalette p = header->palette();
        const bool inset = m_textStyleFixed == 2 || m_textStyleFixed == 4;
        // The colour is taken from the grid's palette each time, not from the header's, so going
        // back from an inset style restores the normal one.
        p.setColor(QPalette::Active, QPalette::ButtonText,
                   inset ? palette().color(QPalette::Disabled, QPalette::ButtonText)
                         : palette().color(QPalette::Active, QPalette::ButtonText));
        // Without this copy the header text would change colour when the window loses the focus.
        p.setColor(QPalette::Inactive, QPalette::ButtonText, p.color(QPalette::Active, QPalette::ButtonText));
        header->setPalette(p);
    }
}


bool jFlexGrid::setCellFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    return writeFont([&](QFont& f) { f.setFamily(name); });
}

bool jFlexGrid::setCellFontSize(double points)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(points > 0.0) || points > 2048.0)
        return false;
    return writeFont([&](QFont& f) { f.setPointSizeF(points); });
}

bool jFlexGrid::setCellFontBold(bool on)
{
    return writeFont([&](QFont& f) { f.setBold(on); });
}

bool jFlexGrid::setCellFontItalic(bool on)
{
    return writeFont([&](QFont& f) { f.setItalic(on); });
}

bool jFlexGrid::setCellFontUnderline(bool on)
{
    return writeFont([&](QFont& f) { f.setUnderline(on); });
}

bool jFlexGrid::setCellFontStrikeThrough(bool on)
{
    return writeFont([&](QFont& f) { f.setStrikeOut(on); });
}

int32_t jFlexGrid::getWidth() const
{
    return modTwips::toTwips(width());
}

int32_t jFlexGrid::getHeight() const
{
    return modTwips::toTwips(height());
}

// Empties the texts and formats of the cells, headers and corner, while the row and column counts,
// sizes, data and merge flags stay.
void jFlexGrid::clearCells()
{
    m_remerging = true;
    // clearContents leaves the headers alone, so these get fresh blank items below, which drops
    // their formats as well.
    clearContents();
    for (int32_t c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int32_t r = 0; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    m_corner.clear();
    m_remerging = false;
    // Runs once after the flag is released; with no text left, it ends with no spans.
    remerge();
}
