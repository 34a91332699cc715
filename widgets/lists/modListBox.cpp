/*
 * Gives combo boxes and list widgets one set of fill and select operations by casting the plain
 * QWidget pointer at run time. Another kind of widget, or a null pointer, matches neither cast, so
 * nothing happens or the answer is -1, 0 or false. fillBox clears, then adds, then selects,
 * because the list's indices count from an empty box.
 */
#include "widgets/lists/modListBox.h"

#include <QComboBox>
#include <QListWidget>

namespace modListBox {

bool isListBox(const QWidget* box) { return qobject_cast<const QComboBox*>(box) || qobject_cast<const QListWidget*>(box); }

void clear(QWidget* box)
{
    if (auto* c = qobject_cast<QComboBox*>(box))
        c->clear();
    else if (auto* l = qobject_cast<QListWidget*>(box))
        l->clear();
}

int32_t addItem(QWidget* box, const QString& text, const QVariant& data)
{
    if (auto* c = qobject_cast<QComboBox*>(box)) {
        c->addItem(text, data);
        return c->count() - 1;
    }
    if (auto* l = qobject_cast<QListWidget*>(box)) {
        auto* item = new QListWidgetItem(text, l);
        item->setData(Qt::UserRole, data);
        return l->count() - 1;
    }
    return -1;
}

int32_t count(const QWidget* box)
{
    if (auto* c = qobject_cast<const QComboBox*>(box))
        return c->count();
    if (auto* l = qobject_cast<const QListWidget*>(box))
        return l->count();
    return 0;
}

void selectIndex(QWidget* box, int32_t index)
{
    if (auto* c = qobject_cast<QComboBox*>(box)) {
        c->setCurrentIndex(index);
    } else if (auto* l = qobject_cast<QListWidget*>(box)) {
        // Here only the item's own flag is set, so repeated calls from fillBox add up. An index
        // outside the list yields no item and is ignored.
        if (l->selectionMode() == QAbstractItemView::MultiSelection
            || l->selectionMode() == QAbstractItemView::ExtendedSelection) {
            if (QListWidgetItem* item = l->item(index))
                item->setSelected(true);
        } else {
            l->setCurrentRow(index);
        }
    }
}

bool isAnySelected(const QWidget* box)
{
    if (auto* c = qobject_cast<const QComboBox*>(box))
        return c->count() > 0 && c->currentIndex() >= 0;
    // A current row counts even when no item is selected.
    if (auto* l = qobject_cast<const QListWidget*>(box))
        return l->count() > 0 && (!l->selectedItems().isEmpty() || l->currentRow() >= 0);
    return false;
}

void selectFirstWhenNone(QWidget* box)
{
    if (!isAnySelected(box) && count(box) > 0)
        selectIndex(box, 0);
}

void fillBox(QWidget* box, const clsBoxList& list)
{
    if (!isListBox(box))
        return;
    clear(box);
    for (const clsBoxList::Entry& entry : list.entries())
        addItem(box, entry.text, entry.data);
    if (auto* combo = qobject_cast<QComboBox*>(box)) {
        // A combo box may make its first added entry current by itself, so the index is set even
        // when it is -1.
        combo->setCurrentIndex(list.currentIndex());
        return;
    }
    for (const int32_t index : list.selected())
        selectIndex(box, index);
}

} // namespace modListBox
