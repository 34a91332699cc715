/*
 * Keeps an own clsItemDescList and a one-column tree in step: the row at index n shows the entry
 * at position n + 1, so lookups go by position, not by name. Add, Edit and Delete first ask the
 * host through a signal, and only when it sets succeeded do they rebuild the rows, restore a
 * selection and announce the result. Mouse clicks and key moves meet in lsvItemDescs_Click, which
 * hands the entry to the host. A lock on m_eventQueue, held while the rows are rebuilt, makes the
 * click and button handlers return at once.
 */
#include "widgets/lists/jItemDescList.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "graphics/modSystemMetrics.h"
#include "texts/modL10.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/controls/modTwips.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/clsFocusFramedRows.h"
#include "widgets/modClassesWidgets.h"

#include <QEvent>
#include <algorithm>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QString localized(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

// A row reached with the arrow keys (or by typing its first letters) is
// selected as a clicked one is: the host shows its details, as for a click.
class KeySelectedRows : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QTreeWidgetItem* before = currentItem();
        const QList<QTreeWidgetItem*> selectedBefore = selectedItems();
        QTreeWidget::keyPressEvent(event);
        // Moved onto a row, or the current row selected with Space.
        QTreeWidgetItem* now = currentItem();
        // A key that changes neither the current row nor the selection, such as Up on the first
        // row, emits nothing, so the host does not get the same entry again. The emitted
        // itemClicked takes the same path as a mouse click.
        if (now && now->isSelected() && (now != before || selectedItems() != selectedBefore))
            emit itemClicked(now, 0);
    }
};

} // namespace

jItemDescList::jItemDescList(QWidget* parent)
    : QWidget(parent), m_itemDescList(std::make_shared<clsItemDescList>()),
      m_eventQueue(std::make_shared<clsEventQueue>())
{
    using modTwips::toPixels;
    // Empty, it shows the focus on its frame (the programs' style).
    lsvItemDescs = new KeySelectedRows(this);
    lsvItemDescs->setObjectName(QStringLiteral("lsvItemDescs"));
    lsvItemDescs->setColumnCount(1);
    lsvItemDescs->setHeaderLabels({localized(modWidgets::key::placeholderColumnText)});
    lsvItemDescs->setRootIsDecorated(false);
    lsvItemDescs->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvItemDescs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The selected row looks the same with the focus as without: the
    // current row is framed while the list has it.
    lsvItemDescs->setItemDelegate(new clsFocusFramedRows(lsvItemDescs));
    fraButtons = new QFrame(this);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    // The buttons grow with their captions, so every language fits.
    auto* strip = new QHBoxLayout(fraButtons);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(toPixels(85));
    const auto button = [&](const char* name, QStringView caption, QStringView tip) {
        auto* b = modWindowKit::button(fraButtons, name, localized(caption), modWindowKit::Enter::Takes, localized(tip));
        // At least the designed width, and never narrower than the caption
        // (an explicit minimum would otherwise let a layout squeeze it).
        b->setMinimumSize(std::max(toPixels(920), b->sizeHint().width()), toPixels(kStripHeightTwips));
        strip->addWidget(b);
        return b;
    };
    cmdAdd = button("cmdAdd", modWidgets::key::addEllipsis, modWidgets::key::addPlaceholder);
    cmdEdit = button("cmdEdit", modWidgets::key::editEllipsis, modWidgets::key::placeholderProperties);
    cmdDelete = button("cmdDelete", modWidgets::key::deleteCommand, modWidgets::key::removePlaceholder);
    // The stretch takes the spare width, so the buttons keep to the leading side instead of
    // spreading over the strip.
    strip->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(toPixels(kGapTwips));
    // With stretch factor 1 the list takes all spare height, and the strip keeps the height of its
    // buttons.
    layout->addWidget(lsvItemDescs, 1);
    layout->addWidget(fraButtons);
    connect(cmdAdd, &QPushButton::clicked, this, &jItemDescList::createItem);
    connect(cmdEdit, &QPushButton::clicked, this, &jItemDescList::editSelectedItem);
    connect(cmdDelete, &QPushButton::clicked, this, &jItemDescList::deleteSelectedItem);
    connect(lsvItemDescs, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { lsvItemDescs_Click(item); });
    // An item view gets its mouse events on the viewport, so a filter on the list itself would not
    // see the click on an empty area.
    lsvItemDescs->viewport()->installEventFilter(this);
    connect(lsvItemDescs, &QTreeWidget::itemDoubleClicked, this, [this] { lsvItemDescs_DblClick(); });
    setMinimumHeight(4 * toPixels(kStripHeightTwips));
    resize(toPixels(kStripWidthTwips), toPixels(2925 + kGapTwips + kStripHeightTwips));
    // Comes last because it uses the list, the buttons, m_itemDescList and m_eventQueue, all of
    // which must exist by now.
    fillListView();
}

jItemDescList::~jItemDescList() = default;

// The list object stays the same and only its content is replaced, so a pointer got earlier from
// getItemDescList still refers to the list shown. Null empties it. The rebuild drops the selection
// and emits none of this control's signals.
void jItemDescList::setItemDescList(const clsItemDescList* list)
{
    const clsItemDescList empty;
    m_itemDescList->assignObject(list ? *list : empty);
    fillListView();
}

void jItemDescList::setColumnHeaderText(const QString& text) { lsvItemDescs->setHeaderLabels({text}); }
void jItemDescList::setAddCaption(const QString& text) { cmdAdd->setText(text); }
void jItemDescList::setEditCaption(const QString& text) { cmdEdit->setText(text); }
void jItemDescList::setDeleteCaption(const QString& text) { cmdDelete->setText(text); }
void jItemDescList::setAddTooltip(const QString& text) { cmdAdd->setToolTip(text); }
void jItemDescList::setEditTooltip(const QString& text) { cmdEdit->setToolTip(text); }
void jItemDescList::setDeleteTooltip(const QString& text) { cmdDelete->setToolTip(text); }

bool jItemDescList::containsItems() const
{
    return m_itemDescList->getNumberOfItemDescs() > 0;
}

ItemDescPtr jItemDescList::getSelectedItem() const
{
    // By its row: two entries may bear the same name (two items of
    // equipment called "Laptop"), and the one chosen is the one meant.
    const int32_t position = getSelectedIndex();
    return position > 0 ? m_itemDescList->getItemDescAtPosition(position) : nullptr;
}

// Returns a position counted from 1, as clsItemDescList counts, with 0 for no selection: the third
// row has index 2 and gives 3.
int32_t jItemDescList::getSelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = lsvItemDescs->selectedItems();
    if (selected.isEmpty())
        return 0;
    return lsvItemDescs->indexOfTopLevelItem(selected.first()) + 1;
}

void jItemDescList::setEnabledState(bool enabled)
{
    lsvItemDescs->setEnabled(enabled);
    cmdAdd->setEnabled(enabled);
    cmdEdit->setEnabled(enabled);
    cmdDelete->setEnabled(enabled);
    // Enabling switched on all three buttons, so Edit and Delete must be switched off again if the
    // list has no rows.
    if (enabled)
        updateButtonStates();
}

void jItemDescList::setSelectedFromID(int32_t id)
{
    // The entry of that ID, not the first one of its name.
    if (m_itemDescList->getItemDescByID(id))
        selectRow(m_itemDescList->getItemDescPositionByID(id));
}

void jItemDescList::setSelectedFromName(const QString& name)
{
    modClassesWidgets::selectListViewItemByText(lsvItemDescs, name);
}

void jItemDescList::showCommandButtons(bool showAdd, bool showEdit, bool showDelete)
{
    cmdAdd->setVisible(showAdd);
    cmdEdit->setVisible(showEdit);
    cmdDelete->setVisible(showDelete);
}

QList<QWidget*> jItemDescList::getControls() const
{
    return {lsvItemDescs, fraButtons, cmdAdd, cmdEdit, cmdDelete};
}

void jItemDescList::createItem()
{
    if (m_eventQueue->areEventsLocked())
        return;
    // The host receives this pointer by reference and may fill the entry, replace it or reset it,
    // which is why it is tested again before it is added.
    ItemDescPtr item = std::make_shared<clsItemDesc>();
    if (!m_baseName.isEmpty())
        item->setName(m_itemDescList->getUniqueName(m_baseName, false));
    // Stays false when no handler is connected, so the list is then left alone. The handler must
    // run directly within the emit, because the flag is read right after it.
    bool succeeded = false;
    emit addItem(item, succeeded);
    if (!succeeded)
        return;
    if (item && !item->getName().isEmpty())
        m_itemDescList->addItemDesc(item.get());
    fillListView();
    // The row count is also the position of the last row, so with four rows this selects position
    // 4.
    selectRow(lsvItemDescs->topLevelItemCount());
    // The host hears of the selected entry first and of the changed list second; editing keeps the
    // same order.
    announceSelected();
    emit ListChanged();
    updateButtonStates();
}

void jItemDescList::editSelectedItem()
{
    const int32_t position = getSelectedIndex();
    if (m_eventQueue->areEventsLocked() || lsvItemDescs->topLevelItemCount() == 0 || position < 1)
        return;
    // This is a local pointer: the handler can change the entry it points to, but assigning
    // another pointer does not put a different entry into the list.
    ItemDescPtr item = m_itemDescList->getItemDescAtPosition(position);
    bool succeeded = false;
    emit editItem(item, succeeded);
    if (!succeeded)
        return;
    fillListView();
    // The rebuild deleted the old row items and their selection, so the row is found again by the
    // position remembered before the edit.
    selectRow(position);
    announceSelected();
    emit ListChanged();
}

void jItemDescList::deleteSelectedItem()
{
    int32_t position = getSelectedIndex();
    if (m_eventQueue->areEventsLocked() || lsvItemDescs->topLevelItemCount() == 0 || position < 1)
        return;
    ItemDescPtr item = m_itemDescList->getItemDescAtPosition(position);
    bool succeeded = false;
    // The host is asked before the removal, so during its handler the entry is still in the list
    // and its row still selected.
    emit deleteItem(item, succeeded);
    if (!succeeded)
        return;
    m_itemDescList->removeItemDescAtPosition(position);
    fillListView();
    // Selects the entry that moved up into the gap, or the new last one. Deleting position 3 of 3
    // gives 2; deleting the only entry gives 0, which selectRow ignores, and emptyList is emitted
    // instead of selectItem.
    position = std::min(position, static_cast<int32_t>(lsvItemDescs->topLevelItemCount()));
    selectRow(position);
    if (lsvItemDescs->topLevelItemCount() == 0)
        emit emptyList();
    else
        announceSelected();
    emit ListChanged();
    updateButtonStates();
}

bool jItemDescList::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a list without rows still tells the host: nothing selected.
    if (watched == lsvItemDescs->viewport() && event->type() == QEvent::MouseButtonRelease &&
        lsvItemDescs->topLevelItemCount() == 0)
        lsvItemDescs_Click(nullptr);
    // The click is only observed, not consumed, so the list still handles it as usual.
    return QWidget::eventFilter(watched, event);
}

void jItemDescList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitColumnWidth();
}

void jItemDescList::fillListView()
{
    // The lock lives until the function returns, so handlers that test it stay quiet while rows
    // and entries do not match.
    clsEventLock lock(m_eventQueue);
    lsvItemDescs->clear();
    for (int32_t position = 1; position <= m_itemDescList->getNumberOfItemDescs(); ++position) {
        const ItemDescPtr desc = m_itemDescList->getItemDescAtPosition(position);
        // A null entry still gets a blank row. Skipping it would shift the later rows against
        // their positions, and a click would then pick the wrong entry.
        lsvItemDescs->addTopLevelItem(new QTreeWidgetItem(QStringList{desc ? desc->getName() : QString()}));
    }
    fitColumnWidth();
    updateButtonStates();
}

// Looks at the rows only, not at the selection, so Edit and Delete can be enabled with nothing
// selected; their methods check the position themselves.
void jItemDescList::updateButtonStates()
{
    const bool rows = lsvItemDescs->topLevelItemCount() > 0;
    cmdEdit->setEnabled(rows);
    cmdDelete->setEnabled(rows);
}

void jItemDescList::fitColumnWidth()
{
    const int edge = modTwips::toPixels(modSystemMetrics::getEdgeWidthInTwips());
    const int bar = modTwips::toPixels(modSystemMetrics::getVerticalScrollBarWidthInTwips());
    int width = lsvItemDescs->width() - 2 * edge;
    const int rows = lsvItemDescs->topLevelItemCount();
    if (rows > 0) {
        const int rowHeight = lsvItemDescs->sizeHintForRow(0);
        // The extra row stands for the header. With 10 rows of 20 pixels the list needs 220, so at
        // a height of 200 the scroll bar's width is taken off the column.
        if (lsvItemDescs->height() < rowHeight * (rows + 1))
            width -= bar;
    }
    // A list narrower than its edges and scroll bar would give a negative width, so the column
    // stops at 0.
    lsvItemDescs->setColumnWidth(0, std::max(width, 0));
}

// Takes a position counted from 1 and ignores one out of range, which callers rely on when the
// list is empty. Selecting from code emits no itemClicked, so a caller that wants the host told
// must call announceSelected afterwards.
void jItemDescList::selectRow(int32_t position)
{
    if (position < 1 || position > lsvItemDescs->topLevelItemCount())
        return;
    QTreeWidgetItem* row = lsvItemDescs->topLevelItem(position - 1);
    lsvItemDescs->setCurrentItem(row);
    row->setSelected(true);
}

void jItemDescList::announceSelected()
{
    const int32_t position = getSelectedIndex();
    if (lsvItemDescs->topLevelItemCount() == 0 || position < 1)
        return;
    ItemDescPtr item = m_itemDescList->getItemDescAtPosition(position);
    emit selectItem(item);
}

void jItemDescList::lsvItemDescs_Click(QTreeWidgetItem* row)
{
    if (m_eventQueue->areEventsLocked())
        return;
    if (lsvItemDescs->topLevelItemCount() == 0) {
        // selectItem takes a non-const reference, which cannot bind to a temporary, so the null
        // pointer needs a variable of its own.
        ItemDescPtr none;
        emit selectItem(none);
        return;
    }
    // A null row while the list has rows gives position 0, and nothing is emitted.
    const int32_t position = row ? lsvItemDescs->indexOfTopLevelItem(row) + 1 : 0;
    if (position >= 1) {
        ItemDescPtr item = m_itemDescList->getItemDescAtPosition(position);
        emit selectItem(item);
    }
}

void jItemDescList::lsvItemDescs_DblClick()
{
    if (m_eventQueue->areEventsLocked() || getSelectedIndex() < 1)
        return;
    editSelectedItem();
}
