/*
 * Shows token/value pairs in a two-column grid and lets the user pick a value from a single combo
 * box laid over the cell. initializeFieldMapping() fills the grid and the combo from a copy of the
 * pairs; from then on the cell texts hold the mapping, and readValuesFromUI() builds the pairs
 * from them. The event filter and the scroll signals open and close the combo, and m_currentRow
 * remembers which row a choice is written to. The event queue is locked while the combo is being
 * placed, so that its own scrolling is not taken for the user's.
 */
#include "windows/admin/jFieldMapping.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "data/catalog/modFieldMapping.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

jFieldMapping::jFieldMapping(QWidget* parent) : QWidget(parent), m_eventQueue(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("jFieldMapping"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    msgFieldMapping = new QTableWidget(0, 2, this);
    msgFieldMapping->setObjectName(QStringLiteral("msgFieldMapping"));
    // The grid's cells are data, never translated; its own headers are in
    // the user's language until the host names its columns.
    msgFieldMapping->setHorizontalHeaderLabels(
        {modL10::getLocalizedString(QStringLiteral("Field")), modCaptionsCommon::getCaptionMappedTo()});
    msgFieldMapping->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Two equal columns that leave room for the scroll bar when it shows.
    msgFieldMapping->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    msgFieldMapping->verticalHeader()->hide();
    msgFieldMapping->setSelectionMode(QAbstractItemView::SingleSelection);
    msgFieldMapping->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, not round the cells.
    msgFieldMapping->setTabKeyNavigation(false);
    modL10::setDoNotTranslate(msgFieldMapping);
    layout->addWidget(msgFieldMapping);
    // As a child of the viewport the combo uses the same coordinates as visualItemRect(), so a
    // cell's rectangle can be its geometry unchanged.
    cboMappableFields = new QComboBox(msgFieldMapping->viewport());
    cboMappableFields->setObjectName(QStringLiteral("cboMappableFields"));
    modL10::setDoNotTranslate(cboMappableFields);
    cboMappableFields->hide();
    // Three objects are watched because mouse events arrive at the viewport, the opening keys at
    // the table, and focus loss and Escape at the combo.
    msgFieldMapping->viewport()->installEventFilter(this);
    msgFieldMapping->installEventFilter(this);
    cboMappableFields->installEventFilter(this);
    // activated fires only on a user's choice, even of the entry already current. So
    // setCurrentIndex() in code never writes to a cell, and picking the same entry again still
    // closes the list.
    connect(cboMappableFields, &QComboBox::activated, this, &jFieldMapping::cboMappableFields_Click);
    connect(msgFieldMapping->verticalScrollBar(), &QScrollBar::valueChanged, this, &jFieldMapping::msgFieldMapping_Scroll);
    connect(msgFieldMapping->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &jFieldMapping::msgFieldMapping_Scroll);
}

// A scrolled grid drops the open list: its cell moved away.
void jFieldMapping::msgFieldMapping_Scroll()
{
    // showMappingList() scrolls its cell into view under the lock. Without this test, a combo
    // still open from another cell would be closed and hand its focus to the grid halfway through
    // the move.
    if (!m_eventQueue->areEventsLocked())
        setMappingListVisible(false);
}

// A left click on a mapped-to cell opens the list over it; any other click closes it.
void jFieldMapping::msgFieldMapping_MouseUp(const QMouseEvent& mouse)
{
    // The event comes from the viewport, so its position is already in the coordinates indexAt()
    // expects. Below the last row the index is invalid, and the list closes.
    const QModelIndex index = msgFieldMapping->indexAt(mouse.position().toPoint());
    if (mouse.button() == Qt::LeftButton && index.isValid() && index.column() == 1)
        showMappingList(index.row());
    else
        setMappingListVisible(false);
}

void jFieldMapping::cboMappableFields_LostFocus(const QFocusEvent& focus)
{
    // Its own drop-down taking the focus keeps the list.
    if (focus.reason() != Qt::PopupFocusReason)
        setMappingListVisible(false);
}

void jFieldMapping::setColumnHeaders(const QString& fieldHeader, const QString& mappedHeader)
{
    msgFieldMapping->setHorizontalHeaderLabels({fieldHeader, mappedHeader});
}

void jFieldMapping::initializeFieldMapping(const clsTokenValuePairList& mapping, const QStringList& mappableFields,
                                           bool autoMap)
{
    clsTokenValuePairList copy;
    copy.assignObject(mapping);
    // Automatic mapping changes only the copy. The caller's pairs stay as they are until it asks
    // for the result with readValuesFromUI().
    if (autoMap)
        modFieldMapping::autoMapFields(&copy, &mappableFields);
    writeValuesToUI(copy, mappableFields);
}

void jFieldMapping::fillMappableFields(const QStringList& names)
{
    cboMappableFields->clear();
    // The empty entry lets the user unmap a field, and must stay at index 0, where
    // showMappingList() falls back to. With two names the combo holds three entries, the names at
    // 1 and 2.
    cboMappableFields->addItem(QString());
    cboMappableFields->addItems(names);
    cboMappableFields->setCurrentIndex(0);
}

void jFieldMapping::writeValuesToUI(const clsTokenValuePairList& mapping, const QStringList& mappableFields)
{
    // An open list belongs to a row of the old content, which may not exist after the refill, so
    // it is closed first.
    setMappingListVisible(false);
    fillMappableFields(mappableFields);
    msgFieldMapping->setUpdatesEnabled(false);
    const int32_t count = mapping.getNumberOfTokenValuePairs();
    msgFieldMapping->setRowCount(count);
    // Pairs count from 1 and rows from 0: of three pairs, pair 1 goes to row 0 and pair 3 to row
    // 2.
    for (int32_t i = 1; i <= count; ++i) {
        auto* field = new QTableWidgetItem(mapping.getTokenAtIndex(i));
        field->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* mapped = new QTableWidgetItem(mapping.getValueAtIndex(i).toString());
        mapped->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (QTableWidgetItem* cell : {field, mapped})
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The table takes ownership of the items and deletes those they replace, so nothing needs
        // freeing on a refill.
        msgFieldMapping->setItem(i - 1, 0, field);
        msgFieldMapping->setItem(i - 1, 1, mapped);
    }
    msgFieldMapping->setUpdatesEnabled(true);
}

void jFieldMapping::readValuesFromUI(clsTokenValuePairList& mapping) const
{
    mapping.clearTokenValuePairs();
    // Rows are passed on in grid order. An unmapped field is not skipped; it is added with an
    // empty value.
    for (int row = 0; row < msgFieldMapping->rowCount(); ++row) {
        const QTableWidgetItem* field = msgFieldMapping->item(row, 0);
        const QTableWidgetItem* mapped = msgFieldMapping->item(row, 1);
        mapping.addTokenValuePair(field ? field->text() : QString(), mapped ? mapped->text() : QString());
    }
}

void jFieldMapping::showMappingList(int row)
{
    QTableWidgetItem* cell = msgFieldMapping->item(row, 1);
    if (!cell)
        return;
    clsEventLock lock(m_eventQueue);
    m_currentRow = row;
    msgFieldMapping->setCurrentCell(row, 1);
    msgFieldMapping->scrollToItem(cell);
    // Measured after scrolling, since before it the rectangle could lie outside the visible area.
    cboMappableFields->setGeometry(msgFieldMapping->visualItemRect(cell));
    // A value the database no longer offers stays in the cell until another
    // field is chosen; the list then starts on its empty entry.
    cboMappableFields->setCurrentIndex(std::max(0, cboMappableFields->findText(cell->text())));
    // Shown first, because a hidden widget can't take the focus yet. Having the focus matters:
    // losing it is what closes the list when the user goes elsewhere.
    cboMappableFields->show();
    cboMappableFields->setFocus();
}

void jFieldMapping::setMappingListVisible(bool visible)
{
    if (cboMappableFields->isVisible() == visible)
        return;
    // Read before hiding, which takes the focus away. The grid gets it back only if the combo had
    // it, so a control the user has just moved to keeps its focus.
    const bool hadFocus = cboMappableFields->hasFocus();
    cboMappableFields->setVisible(visible);
    if (!visible && hadFocus)
        msgFieldMapping->setFocus();
}

void jFieldMapping::cboMappableFields_Click(int index)
{
    if (m_eventQueue->areEventsLocked() || index < 0)
        return;
    // If the row no longer has a cell the choice is dropped, but the list still closes.
    if (QTableWidgetItem* cell = msgFieldMapping->item(m_currentRow, 1))
        cell->setText(cboMappableFields->itemText(index));
    setMappingListVisible(false);
}

bool jFieldMapping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msgFieldMapping->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Not consumed, so the table handles the release as well.
        msgFieldMapping_MouseUp(*static_cast<QMouseEvent*>(event));
    } else if (watched == msgFieldMapping && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool opens = key == Qt::Key_F4 || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        // Without a current cell the row is -1, and column 0 is not editable; in both cases the
        // key goes on to the table. A key that opens the list is consumed, so the table doesn't
        // act on it too.
        if (opens && msgFieldMapping->currentColumn() == 1 && msgFieldMapping->currentRow() >= 0) {
            showMappingList(msgFieldMapping->currentRow());
            return true;
        }
    } else if (watched == cboMappableFields && event->type() == QEvent::FocusOut) {
        cboMappableFields_LostFocus(*static_cast<QFocusEvent*>(event));
    } else if (watched == cboMappableFields && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Closes the list without writing to the cell. The key is consumed so that a surrounding
        // dialog doesn't take Escape as its own cancel.
        setMappingListVisible(false);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
