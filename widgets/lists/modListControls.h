#pragma once
// Free procedures that select, read, test, fill and edit list boxes, combo
// boxes and list views through their own properties. A list box is a
// QListWidget: its current row is ListIndex, an item's Qt::UserRole number
// is its ItemData, its selection mode is MultiSelect (single 0, multi 1,
// extended 2) and a box with check boxes (setListBoxCheckBoxes) counts a
// checked item as selected. A combo box is a QComboBox. A list view is a
// QTreeWidget in report view: an item's Qt::UserRole value of column 0 is
// its Tag, the current item is SelectedItem and setListViewCheckBoxes gives
// every row a check box.
//
// A null control changes nothing and gives the neutral result. The
// procedures neither take nor test an event lock: selections made here run
// the controls' own change handlers, so callers lock around them.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QListWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class clsItemDescList;
class clsZDOXColumnList;

namespace modListControls {

// Widens each column of a table that is narrower than its heading (in the
// language shown) so the heading shows whole; a column that stretches to
// share the table's width is made one the user can size.
void fitColumnsToHeadings(QTableView* table);

// Setting up the controls the way the procedures read them.
void setListBoxCheckBoxes(QListWidget* list, bool checkBoxes);
bool hasListBoxCheckBoxes(const QListWidget* list);
int32_t getListBoxMultiSelect(const QListWidget* list);
void setListViewCheckBoxes(QTreeWidget* view, bool checkBoxes);
bool hasListViewCheckBoxes(const QTreeWidget* view);
bool isListViewMultiSelect(const QTreeWidget* view);
// Adds an item with its ItemData; returns its index (NewIndex).
int32_t addListItem(QListWidget* list, const QString& text, int32_t itemData = 0);
int32_t addListItem(QComboBox* combo, const QString& text, int32_t itemData = 0);
bool isListBoxItemSelected(const QListWidget* list, int32_t index);
void setListBoxItemSelected(QListWidget* list, int32_t index, bool selected);
int32_t getListBoxSelCount(const QListWidget* list);
QTreeWidgetItem* addListViewItem(QTreeWidget* view, const QString& text, const QVariant& tag = QVariant());

// Selecting in a list box.
void unselectAllListBoxItems(QListWidget* list);
void selectAllListBoxItems(QListWidget* list);
void clearListBoxSelection(QListWidget* list);
void selectListBoxItemByText(QListWidget* list, const QString& text);
void selectListBoxItemsFromCollection(QListWidget* list, const QStringList* texts);
void selectListBoxItemsByItemData(QListWidget* list, const QList<int32_t>* values);

// Selecting in a list or combo box; "any control" procedures leave other
// widgets alone.
void selectListItemByIndex(QWidget* control, int32_t index);
void selectListItemByItemData(QWidget* control, const QString& value);
bool selectItemByText(QListWidget* list, const QString& text);
bool selectItemByText(QComboBox* combo, const QString& text);
void setComboBoxText(QComboBox* combo, const QString& text);

// Reading.
QString getSelectedItemText(const QListWidget* list);
QString getSelectedItemText(const QComboBox* combo);
int32_t getSelectedItemData(const QListWidget* list);
int32_t getSelectedItemData(const QComboBox* combo);
QString getFirstSelectedItemText(const QListWidget* list);
QString getFirstSelectedItemText(const QComboBox* combo);
QString getItemTextForItemData(const QListWidget* list, int32_t value, int32_t& index);
QString getItemTextForItemData(const QComboBox* combo, int32_t value, int32_t& index);
int32_t getListItemIndexForText(const QListWidget* list, const QString& text);
int32_t getListItemIndexForText(const QComboBox* combo, const QString& text);
QStringList getSelectedItemsCollectionFromListBox(const QListWidget* list);
std::optional<QList<int32_t>> getSelectedItemDataCollection(const QListWidget* list);
std::optional<QStringList> getListItemsCollection(const QListWidget* list);
std::optional<QStringList> getListItemsCollection(const QComboBox* combo);

// Tests.
bool isTextInList(const QListWidget* list, const QString& text);
bool isTextInList(const QComboBox* combo, const QString& text);
bool isAnyListItemSelected(const QWidget* control);
bool isListIndexValid(const QListWidget* list);
bool isListIndexValid(const QComboBox* combo);

// Editing.
bool addOrRemoveListItem(QListWidget* list, const QString& text, int32_t value, bool add);
bool addOrRemoveListItem(QComboBox* combo, const QString& text, int32_t value, bool add);
int32_t getIndexToSelectAfterDelete(const QListWidget* list);
QString getItemTextToSelectAfterDelete(const QListWidget* list);
QString getUniqueNameForNewListItem(const QListWidget* list, const QString& baseName);
// Proposes a unique name in the input box; the answer cut to maxLength and
// trimmed, or an empty text when cancelled or the list is null.
QString promptForNewListItemName(QListWidget* list, const QString& baseName, const QString& prompt,
                                 const QString& title, int32_t maxLength);

// List views: "marked" is checked with check boxes, selected in a
// multi-select view, else the current item when it is selected.
int32_t getCheckedItemCountLV(const QTreeWidget* view);
int32_t getSelectedItemCountLV(const QTreeWidget* view);
int32_t getMarkedItemCountLV(const QTreeWidget* view);
std::optional<QList<QTreeWidgetItem*>> getCheckedItemsCollectionLV(const QTreeWidget* view);
std::optional<QList<QTreeWidgetItem*>> getSelectedItemsCollectionLV(const QTreeWidget* view);
std::optional<QList<QTreeWidgetItem*>> getMarkedItemsCollectionLV(const QTreeWidget* view);
std::optional<QStringList> getMarkedItemTextsLV(const QTreeWidget* view);
std::optional<QVariantList> getMarkedItemTagsLV(const QTreeWidget* view);
bool areAllItemsMarkedLV(const QTreeWidget* view);
// 1-based; 0 when no tag equals the value (numbers by value, texts exactly,
// a number never equals a text).
int32_t getListItemIndexForTagLV(const QTreeWidget* view, const QVariant& value);
// 1-based; -1 when no text equals the text ignoring case.
int32_t getListItemIndexForTextLV(const QTreeWidget* view, const QString& text);
void uncheckAllItemsLV(QTreeWidget* view);
void unselectAllItemsLV(QTreeWidget* view);
void unmarkAllItemsLV(QTreeWidget* view);
void markItemsByTextLV(QTreeWidget* view, const QStringList* texts);
void markItemsByTagLV(QTreeWidget* view, const QVariantList* tags);
void markAllItemsLV(QTreeWidget* view);

// Fillers.
void fillLVWithItemDescList(QTreeWidget* view, const clsItemDescList* list, bool setTag, bool addNone);
void fillLVWithCollection(QTreeWidget* view, const QStringList* texts, const QVariantList* tags);
void fillBoxWithCollection(QListWidget* list, const QStringList* texts, const QList<int32_t>* values);
void fillBoxWithCollection(QComboBox* combo, const QStringList* texts, const QList<int32_t>* values);
void fillBoxWithItemDescList(QListWidget* list, const clsItemDescList* descs, bool setItemData, bool addNone);
void fillBoxWithItemDescList(QComboBox* combo, const clsItemDescList* descs, bool setItemData, bool addNone);
// Appends the auto-update trigger actions with their codes as ItemData; the
// two person actions only in the visitor program.
void fillBoxWithAutoUpdateActions(QComboBox* combo);

// Which columns a column-name list offers, by the column's data-type code;
// an empty filter offers every column.
using ColumnTypeFilter = std::function<bool(int32_t dataType)>;
// Offers only the Boolean columns.
bool isBooleanColumnType(int32_t dataType);
// Offers the columns that can hold a Yes/No flag: the Boolean ones and the
// whole-number ones (SQLite keeps a flag as an INTEGER 0 or 1; 0 reads as
// No, any other number as Yes).
bool isFlagColumnType(int32_t dataType);
// Fills the combo with the names of the columns the filter lets through
// (after an empty entry with addBlank) and makes one current: the column
// named currentName (ignoring case), else with selectPrimaryKey the last key
// column (the first entry when none is), else with useMapping the column the
// field mapping finds for the token, else the first entry. Without a column
// list the combo is left as it was.
void fillComboWithColumnNames(QComboBox* combo, const QString& token, bool selectPrimaryKey,
                              const ColumnTypeFilter& offered, const clsZDOXColumnList* columns,
                              const QString& currentName, bool addBlank, bool useMapping);

} // namespace modListControls
