/*
 * Fills, searches, marks and reads combo boxes, list widgets and the top-level rows of tree
 * widgets. What counts as marked is worked out from the widget on each call: check boxes, recorded
 * in a dynamic property, come before the selection mode, and the current item is the last resort.
 * Values travel with the entries under Qt::UserRole, where the add functions put them and the
 * lookups find them. Templates in the unnamed namespace hold the code that lists and combo boxes
 * share, and public overloads forward to them. Switching check boxes on resets existing ticks, so
 * it has to come before any marking.
 */
#include "widgets/lists/modListControls.h"

#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "core/collections/clsTokenValuePairList.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/modFieldMapping.h"
#include "data/types/modADODataTypes.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCatalogue.h"
#include "texts/modTextsDialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QListWidget>
#include <QTreeWidget>

#include <algorithm>

namespace modListControls {

// Widens visible columns that are narrower than their heading needs. An interactive column 120
// wide with a size hint of 80 stays at 120.
void fitColumnsToHeadings(QTableView* table)
{
    if (!table)
        return;
    QHeaderView* header = table->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        // A stretched section cannot be resized from code, so it becomes interactive first. Fixed
        // and ResizeToContents sections keep their mode and fail the test below, so their width is
        // left alone.
        if (header->sectionResizeMode(i) == QHeaderView::Stretch)
            header->setSectionResizeMode(i, QHeaderView::Interactive);
        const int needs = header->sectionSizeHint(i);
        if (header->sectionResizeMode(i) == QHeaderView::Interactive && header->sectionSize(i) < needs)
            header->resizeSection(i, needs);
    }
}


namespace {

// Property name shared by lists and tree views. A property that was never set reads as an invalid
// QVariant, whose toBool() is false, so a widget starts out without check boxes.
const char* const kCheckBoxesProperty = "kvqCheckBoxes";

bool equalIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Test A: extended selection or check boxes.
bool isMultiSelectA(const QListWidget* list)
{
    return getListBoxMultiSelect(list) == 2 || hasListBoxCheckBoxes(list);
}

// Test B: any multi-selection or check boxes.
bool isMultiSelectB(const QListWidget* list)
{
    return getListBoxMultiSelect(list) != 0 || hasListBoxCheckBoxes(list);
}

// Takes an existing row, or -1 for no current row; any other index changes nothing. With 3 rows, 2
// and -1 act, while 3 and -2 are ignored.
void setListIndex(QListWidget* list, int32_t index)
{
    if (index >= 0 && index < list->count())
        list->setCurrentRow(index);
    else if (index == -1)
        list->setCurrentRow(-1);
}

// Same rule as for the list, in one test: on an empty combo box only -1 gets through.
void setListIndex(QComboBox* combo, int32_t index)
{
    if (index >= -1 && index < combo->count())
        combo->setCurrentIndex(index);
}

// The item is dereferenced unchecked, so i must be an existing row. Missing or non-numeric data
// reads as 0 and cannot be told from a stored 0.
int32_t itemData(const QListWidget* list, int32_t i)
{
    return list->item(i)->data(Qt::UserRole).toInt();
}

int32_t itemData(const QComboBox* combo, int32_t i)
{
    return combo->itemData(i, Qt::UserRole).toInt();
}

// Makes the first entry with exactly this text current, case included. The result says only
// whether the text was found; the box may have a current entry either way.
template <class Box>
bool selectByTextIn(Box* box, const QString& text)
{
    bool found = false;
    for (int32_t i = 0; i < box->count(); ++i) {
        // The branch for the other widget class must be dropped at compile time: QListWidget has
        // no itemText and QComboBox has no item.
        const QString itemText = [&] {
            if constexpr (std::is_same_v<Box, QListWidget>)
                return box->item(i)->text();
            else
                return box->itemText(i);
        }();
        if (itemText == text) {
            setListIndex(box, i);
            found = true;
            break;
        }
    }
    // After a failed search an existing current entry stays. Only a box with entries and none
    // current falls back to the first one.
    if (box->count() > 0 && [&] {
            if constexpr (std::is_same_v<Box, QListWidget>)
                return box->currentRow() < 0;
            else
                return box->currentIndex() < 0;
        }())
        setListIndex(box, 0);
    return found;
}

QString textAt(const QListWidget* list, int32_t i) { return list->item(i)->text(); }
QString textAt(const QComboBox* combo, int32_t i) { return combo->itemText(i); }

// Finds the first entry that matches with case ignored, or -1. This is looser than selectByTextIn:
// "abc" finds "ABC" here but would not select it there.
template <class Box>
int32_t indexForText(const Box* box, const QString& text)
{
    if (!box)
        return -1;
    for (int32_t i = 0; i < box->count(); ++i) {
        if (equalIgnoringCase(textAt(box, i), text))
            return i;
    }
    return -1;
}

// Callers should judge success by index, not by the text, since a matching entry may itself have
// an empty text. A null box leaves index untouched, so it needs a starting value.
template <class Box>
QString textForItemData(const Box* box, int32_t value, int32_t& index)
{
    if (!box)
        return QString();
    for (int32_t i = 0; i < box->count(); ++i) {
        if (itemData(box, i) == value) {
            index = i;
            return textAt(box, i);
        }
    }
    index = -1;
    return QString();
}

// takeItem hands the item over to the caller, so it must be deleted here or it would leak.
void removeAt(QListWidget* list, int32_t i) { delete list->takeItem(i); }
void removeAt(QComboBox* combo, int32_t i) { combo->removeItem(i); }

// Brings the box to the wanted state, matching texts with case ignored. Adding a text that is
// present does not update its stored value, and removing one that occurs twice takes out only the
// first. The result is true in every case, a null box included.
template <class Box>
bool addOrRemove(Box* box, const QString& text, int32_t value, bool add)
{
    if (!box)
        return true;
    const bool present = indexForText(box, text) >= 0;
    if (!present && add) {
        addListItem(box, text);
        const int32_t last = box->count() - 1;
        if constexpr (std::is_same_v<Box, QListWidget>)
            box->item(last)->setData(Qt::UserRole, value);
        else
            box->setItemData(last, value, Qt::UserRole);
    } else if (present && !add) {
        removeAt(box, indexForText(box, text));
    }
    // The first entry becomes current even when nothing was added or removed, so a caller that
    // wants to keep its selection has to restore it.
    if (box->count() > 0)
        setListIndex(box, 0);
    return true;
}

void clearBox(QListWidget* list) { list->clear(); }
void clearBox(QComboBox* combo) { combo->clear(); }

template <class Box>
void fillWithCollection(Box* box, const QStringList* texts, const QList<int32_t>* values)
{
    if (!box)
        return;
    clearBox(box);
    if (!texts)
        return;
    // Values belong to texts by position, so they are used only when the counts agree. With 3
    // texts and 2 values all three entries get 0.
    const bool useValues = values && values->size() == texts->size();
    for (int32_t i = 0; i < texts->size(); ++i)
        addListItem(box, texts->at(i), useValues ? values->at(i) : 0);
    if (box->count() > 0)
        setListIndex(box, 0);
}

template <class Box>
void fillWithItemDescs(Box* box, const clsItemDescList* descs, bool setItemData, bool addNone,
                       const QString& location)
{
    if (!box)
        return;
    clearBox(box);
    if (addNone)
        addListItem(box, modCaptionsCommon::getCaptionNone());
    // This test comes after the clearing and the extra entry, so a null list still leaves the box
    // empty or with that one entry. The error is reported under the name the public function
    // passed in.
    if (!descs) {
        rt::raise(rt::errObjectNotSet);
        modCLShare::reportError(location, rt::errNumber());
        return;
    }
    // Positions count from 1, unlike the box indices. A null description is skipped, so later
    // entries move up.
    for (int32_t position = 1; position <= descs->getNumberOfItemDescs(); ++position) {
        const auto desc = descs->getItemDescAtPosition(position);
        if (!desc)
            continue;
        addListItem(box, desc->getName(), setItemData ? desc->getID() : 0);
    }
    // Index 0 is the extra entry if addNone is set, otherwise the first description. Should all
    // descriptions have been null and the box be empty, setListIndex ignores the 0.
    if (descs->getNumberOfItemDescs() > 0)
        setListIndex(box, 0);
}

// Collects top-level rows only, so child rows are neither counted nor marked by the functions that
// loop over this list.
QList<QTreeWidgetItem*> items(const QTreeWidget* view)
{
    QList<QTreeWidgetItem*> all;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        all.append(view->topLevelItem(i));
    return all;
}

enum class MarkMode { checked, selected, current };

// The order of the tests matters: in a multi-selection view with check boxes the ticks count and
// highlighted rows do not.
MarkMode markMode(const QTreeWidget* view)
{
    if (hasListViewCheckBoxes(view))
        return MarkMode::checked;
    if (isListViewMultiSelect(view))
        return MarkMode::selected;
    return MarkMode::current;
}

bool isChecked(const QTreeWidgetItem* item) { return item->checkState(0) == Qt::Checked; }

// A current item can be unselected, for instance after unmarkAllItemsLV, so being current is not
// enough.
bool isCurrentMarked(const QTreeWidget* view)
{
    const QTreeWidgetItem* current = view->currentItem();
    return current && current->isSelected();
}

// The view must not be null. An empty view gives nullopt, and so does current mode without a
// marked row; a filled view in the other two modes gives an empty list when nothing is marked.
std::optional<QList<QTreeWidgetItem*>> markedItems(const QTreeWidget* view)
{
    switch (markMode(view)) {
    case MarkMode::checked: return getCheckedItemsCollectionLV(view);
    case MarkMode::selected: return getSelectedItemsCollectionLV(view);
    case MarkMode::current: break;
    }
    if (!isCurrentMarked(view))
        return std::nullopt;
    return QList<QTreeWidgetItem*>{view->currentItem()};
}

// Sets the tick or the selection but not the current item. In a single-selection view the caller
// must also make the item current, or isCurrentMarked would not see the mark.
void markItem(QTreeWidget* view, QTreeWidgetItem* item)
{
    if (hasListViewCheckBoxes(view))
        item->setCheckState(0, Qt::Checked);
    else
        item->setSelected(true);
}

// Tags compare as values: numbers by value, texts exactly, never across.
bool tagsEqual(const QVariant& a, const QVariant& b)
{
    // A row without a tag yields an invalid QVariant, which matches nothing, not even another
    // invalid one.
    if (!a.isValid() || !b.isValid())
        return false;
    const bool aText = a.typeId() == QMetaType::QString;
    const bool bText = b.typeId() == QMetaType::QString;
    if (aText != bText)
        return false;
    if (aText)
        return a.toString() == b.toString();
    // Numbers of different types meet as doubles, so an int 5 equals a double 5.0. Both
    // conversions must succeed, because a failed one returns 0 and would otherwise equal a real 0.
    bool okA = false;
    bool okB = false;
    const double x = a.toDouble(&okA);
    const double y = b.toDouble(&okB);
    return okA && okB && x == y;
}

} // namespace

void setListBoxCheckBoxes(QListWidget* list, bool checkBoxes)
{
    if (!list)
        return;
    // addListItem reads this property, so items added later get a check box too.
    list->setProperty(kCheckBoxesProperty, checkBoxes);
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        if (checkBoxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // An item shows a check box only once it has a check state, so the flag alone would
            // not do. Calling this again also removes ticks already set.
            item->setCheckState(Qt::Unchecked);
        } else {
            // Only an empty role takes the box away; Qt::Unchecked would still draw an unticked
            // one.
            item->setData(Qt::CheckStateRole, QVariant());
        }
    }
}

bool hasListBoxCheckBoxes(const QListWidget* list)
{
    return list && list->property(kCheckBoxesProperty).toBool();
}

// Gives 0 for single or no selection, 1 for plain multi-selection and 2 for extended or
// contiguous. Without check boxes a list at 1 passes Test B but not Test A, so it is handled by
// its current row in many functions here.
int32_t getListBoxMultiSelect(const QListWidget* list)
{
    if (!list)
        return 0;
    switch (list->selectionMode()) {
    case QAbstractItemView::MultiSelection: return 1;
    case QAbstractItemView::ExtendedSelection:
    case QAbstractItemView::ContiguousSelection: return 2;
    default: return 0;
    }
}

// Works like setListBoxCheckBoxes, with the tick in column 0 of the top-level rows;
// addListViewItem reads the property for later rows.
void setListViewCheckBoxes(QTreeWidget* view, bool checkBoxes)
{
    if (!view)
        return;
    view->setProperty(kCheckBoxesProperty, checkBoxes);
    for (QTreeWidgetItem* item : items(view)) {
        if (checkBoxes) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
        } else {
            item->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

bool hasListViewCheckBoxes(const QTreeWidget* view)
{
    return view && view->property(kCheckBoxesProperty).toBool();
}

// Contiguous selection is not included, so markMode treats such a view by its current item,
// whereas getListBoxMultiSelect gives 2 for a list in that mode.
bool isListViewMultiSelect(const QTreeWidget* view)
{
    return view && (view->selectionMode() == QAbstractItemView::MultiSelection ||
                    view->selectionMode() == QAbstractItemView::ExtendedSelection);
}

int32_t addListItem(QListWidget* list, const QString& text, int32_t data)
{
    if (!list)
        return -1;
    // The item is built without a parent so that its data, flag and tick are in place before the
    // list shows it. addItem then takes ownership.
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, data);
    if (hasListBoxCheckBoxes(list)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    list->addItem(item);
    return list->count() - 1;
}

int32_t addListItem(QComboBox* combo, const QString& text, int32_t data)
{
    if (!combo)
        return -1;
    // QComboBox stores this argument under Qt::UserRole, the role itemData reads.
    combo->addItem(text, data);
    return combo->count() - 1;
}

// With check boxes the tick decides and the highlight is ignored. An index out of range counts as
// not selected.
bool isListBoxItemSelected(const QListWidget* list, int32_t index)
{
    if (!list || index < 0 || index >= list->count())
        return false;
    const QListWidgetItem* item = list->item(index);
    return hasListBoxCheckBoxes(list) ? item->checkState() == Qt::Checked : item->isSelected();
}

// Writes the same state that isListBoxItemSelected reads. It does not move the current row, so
// functions that go by currentRow() may not notice the change.
void setListBoxItemSelected(QListWidget* list, int32_t index, bool selected)
{
    if (!list || index < 0 || index >= list->count())
        return;
    QListWidgetItem* item = list->item(index);
    if (hasListBoxCheckBoxes(list))
        item->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    else
        item->setSelected(selected);
}

// Counts ticks if the list has check boxes, otherwise selected items; a null list ends the loop at
// once and gives 0.
int32_t getListBoxSelCount(const QListWidget* list)
{
    int32_t n = 0;
    for (int32_t i = 0; list && i < list->count(); ++i)
        n += isListBoxItemSelected(list, i) ? 1 : 0;
    return n;
}

// The view owns the returned item; the pointer is valid until the item is removed or the view is
// cleared.
QTreeWidgetItem* addListViewItem(QTreeWidget* view, const QString& text, const QVariant& tag)
{
    if (!view)
        return nullptr;
    auto* item = new QTreeWidgetItem(QStringList{text});
    // Without a valid tag the role stays unset, so a search by tag passes over this row.
    if (tag.isValid())
        item->setData(0, Qt::UserRole, tag);
    if (hasListViewCheckBoxes(view)) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    view->addTopLevelItem(item);
    return item;
}

void unselectAllListBoxItems(QListWidget* list)
{
    if (!list || list->count() == 0)
        return;
    if (isMultiSelectA(list)) {
        for (int32_t i = 0; i < list->count(); ++i)
            setListBoxItemSelected(list, i, false);
    } else {
        // A list that fails Test A keeps a current row: it moves to the first one instead of being
        // taken away.
        setListIndex(list, 0);
    }
}

void selectAllListBoxItems(QListWidget* list)
{
    if (!list || list->count() == 0)
        return;
    // Only lists that pass Test A get all their items marked; in others just the first row becomes
    // current.
    if (isMultiSelectA(list)) {
        for (int32_t i = 0; i < list->count(); ++i)
            setListBoxItemSelected(list, i, true);
    }
    // Making item 0 current must not undo the marks set above.
    const QItemSelectionModel::SelectionFlags keep = QItemSelectionModel::NoUpdate;
    if (isMultiSelectA(list))
        list->setCurrentRow(0, keep);
    else
        setListIndex(list, 0);
}

// Removes marks in all selection modes, unlike unselectAllListBoxItems. The current row stays, so
// currentRow() can still be 0 or more with nothing selected.
void clearListBoxSelection(QListWidget* list)
{
    for (int32_t i = 0; list && i < list->count(); ++i)
        setListBoxItemSelected(list, i, false);
}

// Acts on the first exact match only. In a list that passes Test A the mark is added to those
// already there; in others the row becomes current.
void selectListBoxItemByText(QListWidget* list, const QString& text)
{
    if (!list)
        return;
    for (int32_t i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text) {
            if (isMultiSelectA(list))
                setListBoxItemSelected(list, i, true);
            else
                setListIndex(list, i);
            break;
        }
    }
    // An extended or contiguous list may stay without a current row; others get the first.
    // NoUpdate moves the current row of a check box list without touching its highlight.
    if (list->count() > 0 && list->currentRow() < 0 && getListBoxMultiSelect(list) != 2)
        list->setCurrentRow(0, isMultiSelectA(list) ? QItemSelectionModel::NoUpdate
                                                    : QItemSelectionModel::ClearAndSelect);
}

void selectListBoxItemsFromCollection(QListWidget* list, const QStringList* texts)
{
    if (!list || !texts || texts->isEmpty())
        return;
    // The first text is handled last: A, B and C are marked in the order B, C, A. A list that
    // fails Test A uses only the first text, since there each later one would replace the one
    // before.
    if (isMultiSelectA(list)) {
        for (int32_t i = 1; i < texts->size(); ++i)
            selectListBoxItemByText(list, texts->at(i));
    }
    selectListBoxItemByText(list, texts->at(0));
}

void selectListBoxItemsByItemData(QListWidget* list, const QList<int32_t>* values)
{
    // Clearing comes before the checks, so null or empty values mean that nothing is to be
    // selected. The call accepts a null list.
    clearListBoxSelection(list);
    if (!list || !values || values->isEmpty())
        return;
    for (const int32_t value : *values) {
        // Only the index matters here and the returned text is dropped. A value held by several
        // rows selects the first of them, and an unknown value is skipped.
        int32_t index = -1;
        getItemTextForItemData(list, value, index);
        if (index >= 0)
            setListBoxItemSelected(list, index, true);
    }
}

// In a list that passes Test A this adds a mark and ignores -1; in other lists and in combo boxes
// -1 removes the current entry. Indices past the end do nothing in either case.
void selectListItemByIndex(QWidget* control, int32_t index)
{
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (list->count() == 0)
            return;
        if (isMultiSelectA(list))
            setListBoxItemSelected(list, index, true);
        else
            setListIndex(list, index);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (combo->count() > 0)
            setListIndex(combo, index);
    }
}

void selectListItemByItemData(QWidget* control, const QString& value)
{
    auto* list = qobject_cast<QListWidget*>(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    const int32_t count = list ? list->count() : combo ? combo->count() : 0;
    if (count == 0)
        return;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t data = list ? itemData(list, i) : itemData(combo, i);
        // The value is compared as decimal text, so stored data 7 matches "7" but not "07".
        if (QString::number(data) == value) {
            selectListItemByIndex(control, i);
            break;
        }
    }
    // One of the two pointers is set here, because a control of another kind gave a count of 0 and
    // returned above.
    const int32_t current = list ? list->currentRow() : combo->currentIndex();
    if (current < 0)
        selectListItemByIndex(control, 0);
}

bool selectItemByText(QListWidget* list, const QString& text)
{
    return list && selectByTextIn(list, text);
}

bool selectItemByText(QComboBox* combo, const QString& text)
{
    return combo && selectByTextIn(combo, text);
}

void setComboBoxText(QComboBox* combo, const QString& text)
{
    if (!combo)
        return;
    selectItemByText(combo, text);
    // If the text is not among the entries, the search above left some other entry current. An
    // editable combo box then shows the text itself, while a fixed one keeps that entry. A
    // difference in case alone does not cause a rewrite.
    if (!equalIgnoringCase(combo->currentText(), text) && combo->isEditable())
        combo->setEditText(text);
}

// Goes by the current row in every mode, even if that row is not marked; getFirstSelectedItemText
// looks at the marks.
QString getSelectedItemText(const QListWidget* list)
{
    return list && list->currentRow() >= 0 ? list->item(list->currentRow())->text() : QString();
}

QString getSelectedItemText(const QComboBox* combo)
{
    return combo && combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()) : QString();
}

// A result of 0 means either no current row or a stored 0; isListIndexValid tells the two apart.
int32_t getSelectedItemData(const QListWidget* list)
{
    return list && list->currentRow() >= 0 ? itemData(list, list->currentRow()) : 0;
}

int32_t getSelectedItemData(const QComboBox* combo)
{
    return combo && combo->currentIndex() >= 0 ? itemData(combo, combo->currentIndex()) : 0;
}

QString getFirstSelectedItemText(const QListWidget* list)
{
    if (!list)
        return QString();
    // Test B is used here, so a plain multi-selection list also gives its topmost marked item
    // rather than the current one.
    if (!isMultiSelectB(list))
        return list->currentItem() ? list->currentItem()->text() : QString();
    for (int32_t i = 0; i < list->count(); ++i) {
        if (isListBoxItemSelected(list, i))
            return list->item(i)->text();
    }
    return QString();
}

// For an editable combo box this is the text in the edit field, which need not be one of the
// entries; getSelectedItemText reads the current entry.
QString getFirstSelectedItemText(const QComboBox* combo)
{
    return combo ? combo->currentText() : QString();
}

QString getItemTextForItemData(const QListWidget* list, int32_t value, int32_t& index)
{
    return textForItemData(list, value, index);
}

QString getItemTextForItemData(const QComboBox* combo, int32_t value, int32_t& index)
{
    return textForItemData(combo, value, index);
}

int32_t getListItemIndexForText(const QListWidget* list, const QString& text) { return indexForText(list, text); }
int32_t getListItemIndexForText(const QComboBox* combo, const QString& text) { return indexForText(combo, text); }

QStringList getSelectedItemsCollectionFromListBox(const QListWidget* list)
{
    QStringList texts;
    for (int32_t i = 0; list && i < list->count(); ++i) {
        if (isListBoxItemSelected(list, i))
            texts.append(list->item(i)->text());
    }
    return texts;
}

// Nullopt stands for a null list only; a list with nothing selected gives an empty collection.
// getSelectedItemsCollectionFromListBox returns an empty one in both cases.
std::optional<QList<int32_t>> getSelectedItemDataCollection(const QListWidget* list)
{
    if (!list)
        return std::nullopt;
    QList<int32_t> values;
    for (int32_t i = 0; i < list->count(); ++i) {
        if (isListBoxItemSelected(list, i))
            values.append(itemData(list, i));
    }
    return values;
}

std::optional<QStringList> getListItemsCollection(const QListWidget* list)
{
    if (!list)
        return std::nullopt;
    QStringList texts;
    for (int32_t i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

std::optional<QStringList> getListItemsCollection(const QComboBox* combo)
{
    if (!combo)
        return std::nullopt;
    QStringList texts;
    for (int32_t i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Case is ignored, so a text reported as present may still not be found by selectItemByText, which
// compares exactly.
bool isTextInList(const QListWidget* list, const QString& text) { return indexForText(list, text) >= 0; }
bool isTextInList(const QComboBox* combo, const QString& text) { return indexForText(combo, text) >= 0; }

bool isAnyListItemSelected(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        if (list->count() == 0)
            return false;
        // Lists that pass Test A are judged by their marks, since a current row there need not be
        // marked. Others, plain multi-selection included, go by the current row.
        return isMultiSelectA(list) ? getListBoxSelCount(list) > 0 : list->currentRow() != -1;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->count() > 0 && combo->currentIndex() != -1;
    return false;
}

bool isListIndexValid(const QListWidget* list) { return list && list->count() > 0 && list->currentRow() >= 0; }
bool isListIndexValid(const QComboBox* combo) { return combo && combo->count() > 0 && combo->currentIndex() >= 0; }

bool addOrRemoveListItem(QListWidget* list, const QString& text, int32_t value, bool add)
{
    return addOrRemove(list, text, value, add);
}

bool addOrRemoveListItem(QComboBox* combo, const QString& text, int32_t value, bool add)
{
    return addOrRemove(combo, text, value, add);
}

// Picks the row to select once the marked rows are deleted. The index refers to the list before
// the deletion, and -1 means there is none to choose.
int32_t getIndexToSelectAfterDelete(const QListWidget* list)
{
    if (!list || list->count() == 0 || list->currentRow() < 0)
        return -1;
    const int32_t c = list->currentRow();
    const int32_t n = list->count();
    // With single selection the current row is the one to go, so the row above it is chosen; for
    // row 0 this gives -1.
    if (!isMultiSelectB(list))
        return c - 1;
    // If all rows are marked, none is left to choose. This also ensures that the search below has
    // an unmarked row to find.
    if (getListBoxSelCount(list) == n)
        return -1;
    if (!isListBoxItemSelected(list, c))
        return c;
    // Searches outwards from the current row, the upper neighbour first at each distance. With 6
    // rows, row 3 current and rows 2 to 4 marked, distance 1 finds both sides marked and distance
    // 2 returns row 1. The limit is the distance to the farther end, here 3.
    for (int32_t d = 1; d <= std::max(c, n - 1 - c); ++d) {
        if (c - d >= 0 && !isListBoxItemSelected(list, c - d))
            return c - d;
        if (c + d <= n - 1 && !isListBoxItemSelected(list, c + d))
            return c + d;
    }
    return c;
}

// The text still identifies the row after the deletion has shifted the indices. It has to be
// fetched before the rows are removed.
QString getItemTextToSelectAfterDelete(const QListWidget* list)
{
    const int32_t index = getIndexToSelectAfterDelete(list);
    return index < 0 ? QString() : list->item(index)->text();
}

QString getUniqueNameForNewListItem(const QListWidget* list, const QString& baseName)
{
    QStringList names;
    for (int32_t i = 0; list && i < list->count(); ++i)
        names << list->item(i)->text();
    const QString name = modTextsDialogs::nextNumberedName(names, baseName);
    // An empty name is reported as an overflow and still returned, so callers must be ready for an
    // empty text.
    if (name.isEmpty()) {
        rt::raise(rt::errOverflow);
        modCLShare::reportError(QStringLiteral("getUniqueNameForNewListItem"), rt::errNumber());
    }
    return name;
}

QString promptForNewListItemName(QListWidget* list, const QString& baseName, const QString& prompt,
                                 const QString& title, int32_t maxLength)
{
    if (!list)
        return QString();
    const QString answer =
        modCaptionsCommon::promptForText(prompt, title, getUniqueNameForNewListItem(list, baseName));
    // The cut comes before the trim, so the result can be shorter than the limit: "ab cd" with a
    // limit of 3 becomes "ab". A negative limit is raised to 0, because left() returns the whole
    // text for a negative length.
    return answer.left(std::max(maxLength, 0)).trimmed();
}

int32_t getCheckedItemCountLV(const QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !hasListViewCheckBoxes(view))
        return 0;
    const QList<QTreeWidgetItem*> all = items(view);
    return static_cast<int32_t>(std::count_if(all.begin(), all.end(), isChecked));
}

int32_t getSelectedItemCountLV(const QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !isListViewMultiSelect(view))
        return 0;
    const QList<QTreeWidgetItem*> all = items(view);
    return static_cast<int32_t>(
        std::count_if(all.begin(), all.end(), [](const QTreeWidgetItem* i) { return i->isSelected(); }));
}

// Chooses by the same mode as markedItems, so the count agrees with the collection. In current
// mode it is 0 or 1.
int32_t getMarkedItemCountLV(const QTreeWidget* view)
{
    if (!view)
        return 0;
    switch (markMode(view)) {
    case MarkMode::checked: return getCheckedItemCountLV(view);
    case MarkMode::selected: return getSelectedItemCountLV(view);
    case MarkMode::current: break;
    }
    return isCurrentMarked(view) ? 1 : 0;
}

std::optional<QList<QTreeWidgetItem*>> getCheckedItemsCollectionLV(const QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !hasListViewCheckBoxes(view))
        return std::nullopt;
    QList<QTreeWidgetItem*> marked;
    for (QTreeWidgetItem* item : items(view)) {
        if (isChecked(item))
            marked.append(item);
    }
    return marked;
}

std::optional<QList<QTreeWidgetItem*>> getSelectedItemsCollectionLV(const QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !isListViewMultiSelect(view))
        return std::nullopt;
    QList<QTreeWidgetItem*> marked;
    for (QTreeWidgetItem* item : items(view)) {
        if (item->isSelected())
            marked.append(item);
    }
    return marked;
}

std::optional<QList<QTreeWidgetItem*>> getMarkedItemsCollectionLV(const QTreeWidget* view)
{
    return view ? markedItems(view) : std::nullopt;
}

// Nullopt means a null view only; where markedItems itself has no value, the result is an empty
// list.
std::optional<QStringList> getMarkedItemTextsLV(const QTreeWidget* view)
{
    if (!view)
        return std::nullopt;
    QStringList texts;
    for (const QTreeWidgetItem* item : markedItems(view).value_or(QList<QTreeWidgetItem*>()))
        texts.append(item->text(0));
    return texts;
}

std::optional<QVariantList> getMarkedItemTagsLV(const QTreeWidget* view)
{
    if (!view)
        return std::nullopt;
    // A row without a tag adds an invalid QVariant, so these tags line up by position with the
    // texts from getMarkedItemTextsLV.
    QVariantList tags;
    for (const QTreeWidgetItem* item : markedItems(view).value_or(QList<QTreeWidgetItem*>()))
        tags.append(item->data(0, Qt::UserRole));
    return tags;
}

// An empty view counts as fully marked, since 0 equals 0. In current mode at most one row is
// marked, so a view with two or more rows gives false.
bool areAllItemsMarkedLV(const QTreeWidget* view)
{
    return view && getMarkedItemCountLV(view) == view->topLevelItemCount();
}

// Returns a position counted from 1, with 0 for no match. A null view is reported as an error and
// also gives 0.
int32_t getListItemIndexForTagLV(const QTreeWidget* view, const QVariant& value)
{
    if (!view) {
        rt::raise(rt::errObjectNotSet);
        modCLShare::reportError(QStringLiteral("modListControls.getListItemIndexForTagLV"), rt::errNumber());
        return 0;
    }
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        if (tagsEqual(view->topLevelItem(i)->data(0, Qt::UserRole), value))
            return i + 1;
    }
    return 0;
}

// Counts from 1 like the search by tag, but a miss or a null view gives -1. Callers that test for
// an index above 0 cover both. Case is ignored and only column 0 is compared.
int32_t getListItemIndexForTextLV(const QTreeWidget* view, const QString& text)
{
    for (int i = 0; view && i < view->topLevelItemCount(); ++i) {
        if (equalIgnoringCase(view->topLevelItem(i)->text(0), text))
            return i + 1;
    }
    return -1;
}

void uncheckAllItemsLV(QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !hasListViewCheckBoxes(view))
        return;
    for (QTreeWidgetItem* item : items(view))
        item->setCheckState(0, Qt::Unchecked);
}

void unselectAllItemsLV(QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0 || !isListViewMultiSelect(view))
        return;
    for (QTreeWidgetItem* item : items(view))
        item->setSelected(false);
}

void unmarkAllItemsLV(QTreeWidget* view)
{
    if (!view)
        return;
    switch (markMode(view)) {
    case MarkMode::checked: uncheckAllItemsLV(view); return;
    case MarkMode::selected: unselectAllItemsLV(view); return;
    case MarkMode::current: break;
    }
    // Only the selection is removed; the item remains current, which is why isCurrentMarked checks
    // both.
    if (isCurrentMarked(view))
        view->currentItem()->setSelected(false);
}

void markItemsByTextLV(QTreeWidget* view, const QStringList* texts)
{
    // Old marks go first, even when texts is null, so a null or empty list clears the view. The
    // call accepts a null view.
    unmarkAllItemsLV(view);
    if (!view || !texts)
        return;
    for (const QString& text : *texts) {
        const int32_t index = getListItemIndexForTextLV(view, text);
        if (index > 0) {
            QTreeWidgetItem* item = view->topLevelItem(index - 1);
            // In current mode the item must be current as well as selected to count as marked.
            // With several texts the last one found ends up current.
            if (!hasListViewCheckBoxes(view) && !isListViewMultiSelect(view))
                view->setCurrentItem(item);
            markItem(view, item);
        }
    }
}

// Follows the same course as markItemsByTextLV but compares with tagsEqual, so case matters in
// text tags. If rows share a tag, the first of them is marked.
void markItemsByTagLV(QTreeWidget* view, const QVariantList* tags)
{
    unmarkAllItemsLV(view);
    if (!view || !tags)
        return;
    for (const QVariant& tag : *tags) {
        const int32_t index = getListItemIndexForTagLV(view, tag);
        if (index > 0) {
            QTreeWidgetItem* item = view->topLevelItem(index - 1);
            if (!hasListViewCheckBoxes(view) && !isListViewMultiSelect(view))
                view->setCurrentItem(item);
            markItem(view, item);
        }
    }
}

void markAllItemsLV(QTreeWidget* view)
{
    if (!view || view->topLevelItemCount() == 0)
        return;
    if (hasListViewCheckBoxes(view) || isListViewMultiSelect(view)) {
        for (QTreeWidgetItem* item : items(view))
            markItem(view, item);
    } else {
        // Current mode can hold one mark only, so the first row stands in for all of them.
        view->setCurrentItem(view->topLevelItem(0));
        view->topLevelItem(0)->setSelected(true);
    }
}

void fillLVWithItemDescList(QTreeWidget* view, const clsItemDescList* list, bool setTag, bool addNone)
{
    if (!view)
        return;
    // Clearing deletes the old items, so pointers kept from an earlier getMarkedItemsCollectionLV
    // must not be used afterwards.
    view->clear();
    if (addNone)
        addListViewItem(view, modCaptionsCommon::getCaptionNone());
    if (!list) {
        rt::raise(rt::errObjectNotSet);
        modCLShare::reportError(QStringLiteral("fillLVWithItemDescList"), rt::errNumber());
        return;
    }
    for (int32_t position = 1; position <= list->getNumberOfItemDescs(); ++position) {
        const auto desc = list->getItemDescAtPosition(position);
        // Without setTag an invalid QVariant is passed, which leaves the row without a tag instead
        // of giving it a 0.
        if (desc)
            addListViewItem(view, desc->getName(), setTag ? QVariant(desc->getID()) : QVariant());
    }
    // The second test guards the access to row 0 in case all descriptions were null. With addNone,
    // row 0 is the extra entry.
    if (list->getNumberOfItemDescs() > 0 && view->topLevelItemCount() > 0)
        view->topLevelItem(0)->setSelected(true);
}

void fillLVWithCollection(QTreeWidget* view, const QStringList* texts, const QVariantList* tags)
{
    if (!view)
        return;
    view->clear();
    if (!texts)
        return;
    // Tags are paired with texts by position, so if the counts differ no row gets a tag.
    const bool useTags = tags && tags->size() == texts->size();
    for (int32_t i = 0; i < texts->size(); ++i)
        addListViewItem(view, texts->at(i), useTags ? tags->at(i) : QVariant());
    if (view->topLevelItemCount() > 0)
        view->topLevelItem(0)->setSelected(true);
}

void fillBoxWithCollection(QListWidget* list, const QStringList* texts, const QList<int32_t>* values)
{
    fillWithCollection(list, texts, values);
}

void fillBoxWithCollection(QComboBox* combo, const QStringList* texts, const QList<int32_t>* values)
{
    fillWithCollection(combo, texts, values);
}

void fillBoxWithItemDescList(QListWidget* list, const clsItemDescList* descs, bool setItemData, bool addNone)
{
    fillWithItemDescs(list, descs, setItemData, addNone, QStringLiteral("fillBoxWithItemDescList"));
}

void fillBoxWithItemDescList(QComboBox* combo, const clsItemDescList* descs, bool setItemData, bool addNone)
{
    fillWithItemDescs(combo, descs, setItemData, addNone, QStringLiteral("fillBoxWithItemDescList"));
}

// Adds to whatever the combo box already holds; it is not cleared here.
void fillBoxWithAutoUpdateActions(QComboBox* combo)
{
    if (!combo)
        return;
    namespace key = modCaptionsCommon::key;
    const QStringView actions[] = {key::autoUpdateAfterCheckIn, key::autoUpdateAfterCheckOut,
                                   key::autoUpdateAfterCardPrinted};
    const bool visitor = modProductBuildCommon::isVisitorBuild();
    // The code is both the position in the array and the stored item data. Outside a visitor build
    // codes 0 and 1 are left out, so an empty box gets one entry with index 0 but data 2; read the
    // choice by item data, not by index.
    for (int32_t code = 0; code < 3; ++code) {
        if (code < 2 && !visitor)
            continue;
        addListItem(combo, modCatalogue::text(actions[code]), code);
    }
}

bool isBooleanColumnType(int32_t dataType)
{
    return modADODataTypes::isBooleanDataType(dataType);
}

// Accepts integer columns as well as Boolean ones, so it lets through more than
// isBooleanColumnType.
bool isFlagColumnType(int32_t dataType)
{
    return modADODataTypes::isBooleanDataType(dataType) || modADODataTypes::isIntegerDataType(dataType);
}

// Chooses the current entry by the first rule that applies: the column named currentName, the
// primary key if asked for, the mapped column, then the first entry. An empty currentName never
// matches, and a null column list leaves the combo box as it was.
void fillComboWithColumnNames(QComboBox* combo, const QString& token, bool selectPrimaryKey,
                              const ColumnTypeFilter& offered, const clsZDOXColumnList* columns,
                              const QString& currentName, bool addBlank, bool useMapping)
{
    if (!combo || !columns)
        return;
    combo->clear();
    // Starts at 0 so that selectPrimaryKey falls back to the first entry, the blank one if added,
    // when no offered column is a key.
    int32_t keyEntry = 0;
    int32_t currentEntry = -1;
    if (addBlank)
        combo->addItem(QString());
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* column = columns->getColumnAtIndex(i);
        // An empty filter offers all columns. A column left out here can become neither the key
        // entry nor the current one.
        if (!column || (offered && !offered(column->getColumnType())))
            continue;
        const QString name = column->getColumnName();
        combo->addItem(name);
        // The index comes from the combo box because skipped columns and the blank entry shift it:
        // with a blank entry and column 1 filtered out, column 2 becomes entry 1.
        const int32_t entry = combo->count() - 1;
        if (!currentName.isEmpty() && equalIgnoringCase(name, currentName))
            currentEntry = entry;
        // If several offered columns belong to the key, the last one is kept.
        if (column->isPrimaryKey())
            keyEntry = entry;
    }
    if (combo->count() == 0)
        return;
    if (currentEntry >= 0) {
        setListIndex(combo, currentEntry);
        return;
    }
    if (selectPrimaryKey) {
        setListIndex(combo, keyEntry);
        return;
    }
    if (useMapping) {
        // The mapping works on a list of tokens, so a list with this one token and an empty value
        // is passed in and the column name is read back under the same token.
        clsTokenValuePairList fields;
        fields.addTokenValuePair(token, QString());
        const QStringList names = columns->getColumnNames();
        modFieldMapping::autoMapFields(&fields, &names);
        const QString mapped = fields.getValueForToken(token).toString();
        if (!mapped.isEmpty()) {
            // The mapping saw all column names, including those the filter left out. If the mapped
            // one is not in the combo box, the current entry stays, or the first is taken if there
            // is none.
            selectItemByText(combo, mapped);
            return;
        }
    }
    setListIndex(combo, 0);
}

} // namespace modListControls
