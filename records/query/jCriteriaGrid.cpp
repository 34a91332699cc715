/*
 * Provides a table whose cells are edited through editors supplied by its host. The host sets
 * makeEditor and commitEditor; the delegate calls the first to open a cell and the second to store
 * the result, normally through setCell. The grid itself handles keys, mouse and focus, so that
 * editing flows from cell to cell and leaves the grid at either end. A host that may be destroyed
 * before the grid must call releaseHost first.
 */
#include "records/query/jCriteriaGrid.h"

#include "texts/modL10.h"
#include "widgets/lists/jHeadingRow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>

namespace {

// Links Qt's editing steps to the grid's callbacks. It reads makeEditor and commitEditor at each
// use, so they may be set after construction or cleared later.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(jCriteriaGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // A null editor means the cell does not open, so a host can refuse a cell by returning
        // nullptr.
        return m_grid->makeEditor ? m_grid->makeEditor(parent, index.row(), index.column()) : nullptr;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = m_grid->cellText(index.row(), index.column());
        if (auto* list = qobject_cast<QComboBox*>(editor))
            jCriteriaGrid::selectText(list, text);
        else if (auto* box = qobject_cast<QLineEdit*>(editor)) {
            box->setText(text);
            box->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        // Nothing is written to the model here; without commitEditor the edit is lost, since the
        // host does the storing.
        if (m_grid->commitEditor)
            m_grid->commitEditor(editor, index.row(), index.column());
    }

    // Escape hides the editor and keeps what was typed or chosen in it;
    // the grid has the focus again. Enter keeps it too and goes on to the
    // next cell's editor, as Tab does (from the last cell, out of the grid),
    // so that a criterion is entered cell after cell with Enter alone.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Commit has to come before close, because closing gives up the editor whose value
                // is read.
                emit commitData(editor);
                emit closeEditor(editor, key == Qt::Key_Escape ? QAbstractItemDelegate::NoHint
                                                               : QAbstractItemDelegate::EditNextItem);
                // Stops the base class from seeing the key; its own handling of Escape closes the
                // editor without committing.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    jCriteriaGrid* m_grid;
};

} // namespace

jCriteriaGrid::jCriteriaGrid(const QStringList& headers, QWidget* parent) : QTableWidget(1, int(headers.size()), parent)
{
    // Its columns fitted to their headings show each heading whole.
    auto* headings = new jHeadingRow(Qt::Horizontal, this);
    headings->setHighlightSections(true);
    setHorizontalHeader(headings);
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionsClickable(false);
    // Mouse events on the header arrive at its viewport, so the filter has to sit there and not on
    // the header.
    horizontalHeader()->viewport()->installEventFilter(this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged opens a cell's editor as soon as the cell becomes current, whether by mouse
    // or by keys.
    setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked
                    | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setItemDelegate(new CellDelegate(this));
    // Field names and values are shown as they are.
    setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
}

QString jCriteriaGrid::cellText(int row, int column) const
{
    // A cell never written has no item and reads as empty text.
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

QVariant jCriteriaGrid::cellStored(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->data(kStoredRole) : QVariant();
}

void jCriteriaGrid::setCell(int row, int column, const QString& text, const QVariant& stored)
{
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        // The table takes ownership of the item, which later calls reuse.
        setItem(row, column, it);
    }
    it->setText(text);
    // Overwritten on every call, so an old stored value cannot outlast the text it belonged to.
    it->setData(kStoredRole, stored);
}

void jCriteriaGrid::setCriteriaRows(int rows)
{
    // setCriteriaRows(0) still leaves one row, so there is a cell to start typing in.
    setRowCount(std::max(1, rows));
}

bool jCriteriaGrid::isRowEmpty(int row) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!cellText(row, c).isEmpty())
            return false;
    return true;
}

void jCriteriaGrid::setStretchColumns(const QList<int>& columns)
{
    // Must be off, or the last column would stretch even when it is not in the list. With {0, 1}
    // of three columns, column 2 is sized to its contents.
    horizontalHeader()->setStretchLastSection(false);
    for (int c = 0; c < columnCount(); ++c)
        horizontalHeader()->setSectionResizeMode(c, columns.contains(c) ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
}

QComboBox* jCriteriaGrid::makeList(QWidget* parent, const QList<std::pair<QString, int32_t>>& entries)
{
    auto* list = new QComboBox(parent);
    list->setProperty(modL10::kTagProperty, modL10::kTagDoNotTranslate);
    for (const auto& [text, data] : entries)
        list->addItem(text, data);
    return list;
}

QComboBox* jCriteriaGrid::makeList(QWidget* parent, const QStringList& texts)
{
    QList<std::pair<QString, int32_t>> entries;
    // Entries made from plain texts all carry 0 as data, so callers must tell them apart by text.
    for (const QString& t : texts)
        entries.append({t, 0});
    return makeList(parent, entries);
}

void jCriteriaGrid::selectText(QComboBox* list, const QString& text)
{
    // Empty or unknown text selects entry 0, so lists should start with a blank entry; otherwise
    // an empty cell would open on a real value and could be committed with it.
    const int at = text.isEmpty() ? 0 : list->findText(text);
    list->setCurrentIndex(at < 0 ? 0 : at);
}

void jCriteriaGrid::keyPressEvent(QKeyEvent* event)
{
    // The keypad modifier is not in the mask, so Enter on the number pad counts as plain too.
    const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (plain && state() != EditingState
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        && currentIndex().isValid()) {
        // The one-argument edit of the base class ends up in the virtual edit below, so
        // editing(true) is still emitted.
        QTableWidget::edit(currentIndex());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// Only the left button picks a cell and opens its list; the others leave
// the grid as it is.
bool jCriteriaGrid::viewportEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        event->accept();
        return true;
    }
    return QTableWidget::viewportEvent(event);
}

void jCriteriaGrid::releaseHost(QObject* host)
{
    // The callbacks may capture the host, and the grid can outlive it for a moment during
    // destruction. Clearing them and the connections keeps late focus or editor events from
    // reaching it.
    makeEditor = nullptr;
    commitEditor = nullptr;
    disconnect(this, nullptr, host, nullptr);
}

// A left click on the header row opens the list of the current cell.
bool jCriteriaGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Skipped while an editor is open or when no cell is current, as there is then nothing to
    // open.
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && isEnabled() && state() != EditingState
        && currentIndex().isValid()) {
        setFocus();
        QTableWidget::edit(currentIndex());
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void jCriteriaGrid::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    emit gridGotFocus();
}

bool jCriteriaGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The base class returns false when no editor opens, for instance when makeEditor gives
    // nullptr; hosts are then not told of any editing.
    const bool opened = QTableWidget::edit(index, trigger, event);
    if (opened)
        emit editing(true);
    return opened;
}

void jCriteriaGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in the last cell's editor (Shift+Tab in the first's) has no cell
    // to move on to: the focus goes on out of the grid.
    const bool onward = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    // Worked out before the base class closes the editor, because that call moves the current cell
    // and the answer would then be about another one.
    const bool leaving =
        onward && !moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier).isValid();
    QTableWidget::closeEditor(editor, hint);
    emit editing(false);
    if (leaving)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

QModelIndex jCriteriaGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex from = currentIndex();
    const QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    // Arrow keys, Home, End and the like keep the base class's result; only the two Tab moves are
    // checked for wrapping.
    if (!from.isValid() || !to.isValid() || (action != MoveNext && action != MovePrevious))
        return to;
    // Tab and Shift+Tab would go round from one end of the grid to the
    // other; there they leave it instead.
    const auto before = [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() < b.row() || (a.row() == b.row() && a.column() < b.column());
    };
    // A real step forward lands later in reading order. With 2 rows of 3 columns, Tab from (0,2)
    // to (1,0) passes, but from (1,2) the base class returns to (0,0), which is not later, so an
    // invalid index is returned. In a one-cell grid both indexes are equal, which also counts as
    // wrapped.
    const bool wrapped = action == MoveNext ? !before(from, to) : !before(to, from);
    return wrapped ? QModelIndex() : to;
}
