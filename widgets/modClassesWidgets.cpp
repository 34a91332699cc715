/*
 * Both overloads walk their rows in order, compare text through the shared helpers and stop at the
 * first match, so a later duplicate is never selected.
 */
#include "widgets/modClassesWidgets.h"

#include <QListWidget>
#include <QTreeWidget>

namespace modClassesWidgets {

namespace {

// Only the space character counts, so an empty text is blank but a lone tab is not.
bool isBlank(const QString& text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

bool isEqualText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <class Item>
void selectItem(QAbstractItemView* view, Item* item)
{
    // setSelected adds to the selection model without dropping what is there, so a
    // single-selection view must be emptied first.
    if (view->selectionMode() == QAbstractItemView::SingleSelection)
        view->clearSelection();
    item->setSelected(true);
}

} // namespace

void selectListViewItemByText(QTreeWidget* list, const QString& text)
{
    if (!list || isBlank(text))
        return;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (item && isEqualText(item->text(0), text)) {
            selectItem(list, item);
            return;
        }
    }
}

void selectListViewItemByText(QListWidget* list, const QString& text)
{
    if (!list || isBlank(text))
        return;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (item && isEqualText(item->text(), text)) {
            selectItem(list, item);
            return;
        }
    }
}

} // namespace modClassesWidgets
