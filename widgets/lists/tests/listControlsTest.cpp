/*
 * Runs the procedures that select, read, edit and fill list controls on real Qt widgets that are
 * never shown. Several tests walk a table of cases, some with a new control for every case, and
 * compare rows, current index or texts with the expected ones. Where a procedure reports an error,
 * the test clears the shared message recorder first, counts the messages and clears the runtime
 * error afterwards, so that neither blurs a later check.
 */
#include "widgets/lists/modListControls.h"
#include "widgets/lists/modListBox.h"

#include "core/collections/clsItemDescList.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace modListControls;

namespace {

enum class Kind { single, simple, extended, checks };

// ItemData is the 1-based position times 5, so "a", "b", "c" carry 5, 10 and 15, and a mix-up of
// index and data shows. The caller owns the list, which has no parent.
std::unique_ptr<QListWidget> listOf(const QStringList& texts, Kind kind = Kind::single)
{
    auto list = std::make_unique<QListWidget>();
    switch (kind) {
    case Kind::single: list->setSelectionMode(QAbstractItemView::SingleSelection); break;
    case Kind::simple: list->setSelectionMode(QAbstractItemView::MultiSelection); break;
    case Kind::extended: list->setSelectionMode(QAbstractItemView::ExtendedSelection); break;
    case Kind::checks: setListBoxCheckBoxes(list.get(), true); break;
    }
    for (int i = 0; i < texts.size(); ++i)
        addListItem(list.get(), texts[i], (i + 1) * 5);
    return list;
}

QList<int> selectedRows(const QListWidget& list)
{
    QList<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (isListBoxItemSelected(&list, i))
            rows.append(i);
    }
    return rows;
}

const QStringList kSix = {"a", "b", "c", "d", "e", "f"};

} // namespace

// The result is an index in the list as it stands before the delete. Around a selected current row
// the nearest unselected row wins, the one above before the one below. With 3 current, {3} gives
// 2; {2, 3} finds 2 taken and gives 4; {2, 3, 4} has both neighbours taken and goes on to 1. A
// current row that is not selected survives the delete and is returned itself. In a single-select
// list the row above is taken, so row 0 gives -1 although rows follow it.
TEST(ListBoxHelpers, IndexToSelectAfterDeleteSearchesOutwardFromTheCurrentItem)
{
    struct Case {
        const char* what;
        Kind kind;
        int current;
        QList<int> selected;
        int expected;
    };
    const Case cases[] = {
        {"single, item 3 current", Kind::single, 3, {}, 2},
        {"single, item 0 current", Kind::single, 0, {}, -1},
        {"items 2 and 3", Kind::extended, 3, {2, 3}, 4},
        {"only item 3", Kind::extended, 3, {3}, 2},
        {"items 2 to 4", Kind::extended, 3, {2, 3, 4}, 1},
        {"current not selected", Kind::extended, 3, {1}, 3},
        {"everything", Kind::extended, 3, {0, 1, 2, 3, 4, 5}, -1},
        {"check boxes count as selection", Kind::checks, 0, {0, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = listOf(kSix, c.kind);
        // NoUpdate moves the current row without selecting it, which the case "current not
        // selected" needs. A single-select list does need the selection, so the call is repeated
        // for it without the flag.
        list->setCurrentRow(c.current, QItemSelectionModel::NoUpdate);
        if (c.kind == Kind::single)
            list->setCurrentRow(c.current);
        for (int row : c.selected)
            setListBoxItemSelected(list.get(), row, true);
        EXPECT_EQ(getIndexToSelectAfterDelete(list.get()), c.expected);
        EXPECT_EQ(getItemTextToSelectAfterDelete(list.get()), c.expected < 0 ? QString() : kSix[c.expected]);
    }
    EXPECT_EQ(getIndexToSelectAfterDelete(nullptr), -1);
}

TEST(ListBoxHelpers, SelectingByTextDataAndCollectionFollowsTheListKind)
{
    // Exact text; the first item becomes current when nothing matched.
    QComboBox combo;
    combo.addItems({"ABC", "xyz"});
    combo.setCurrentIndex(-1);
    EXPECT_FALSE(selectItemByText(&combo, "abc"));
    EXPECT_EQ(combo.currentIndex(), 0);

    // ItemData compared as the decimal text.
    struct DataCase {
        const char* value;
        int current;
    };
    // The rows carry 5, 10 and 15. "10" equals the text of the second and gives row 1; "10.0" and
    // " 10" would be equal as numbers but not as texts, so they fall back to row 0. Starting from
    // -1 shows that the fallback really moves the current row.
    for (const DataCase& c : {DataCase{"10", 1}, DataCase{"10.0", 0}, DataCase{" 10", 0}}) {
        SCOPED_TRACE(c.value);
        auto list = listOf({"a", "b", "c"});
        list->setCurrentRow(-1);
        selectListItemByItemData(list.get(), QString::fromLatin1(c.value));
        EXPECT_EQ(list->currentRow(), c.current);
    }

    // A collection on a check-box list: items 2..n, then item 1.
    auto checks = listOf({"A", "B", "C", "D"}, Kind::checks);
    const QStringList wanted = {"B", "C", "A"};
    selectListBoxItemsFromCollection(checks.get(), &wanted);
    EXPECT_EQ(selectedRows(*checks), QList<int>({0, 1, 2}));
    EXPECT_EQ(getSelectedItemsCollectionFromListBox(checks.get()), QStringList({"A", "B", "C"}));
    EXPECT_EQ(*getSelectedItemDataCollection(checks.get()), QList<int32_t>({5, 10, 15}));

    // Simple multi-select with standard style counts as single-select.
    auto simple = listOf({"a", "b"}, Kind::simple);
    selectAllListBoxItems(simple.get());
    EXPECT_EQ(simple->currentRow(), 0);
    unselectAllListBoxItems(checks.get());
    EXPECT_TRUE(selectedRows(*checks).isEmpty());

    const QList<int32_t> byData = {15, 99};
    selectListBoxItemsByItemData(checks.get(), &byData);
    EXPECT_EQ(selectedRows(*checks), QList<int>({2}));
}

TEST(ListBoxHelpers, AddRemoveAndUniqueNames)
{
    auto list = listOf({"ABC", "def"});
    list->setCurrentRow(1);
    // "abc" finds ABC ignoring case, so nothing is appended and the existing item becomes current,
    // from row 1 to 0. The call still returns true.
    EXPECT_TRUE(addOrRemoveListItem(list.get(), "abc", 7, true));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 0);
    addOrRemoveListItem(list.get(), "new", 7, true);
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).toInt(), 7);
    addOrRemoveListItem(list.get(), "DEF", 0, false);
    EXPECT_EQ(*getListItemsCollection(list.get()), QStringList({"ABC", "new"}));

    struct Case {
        QStringList items;
        const char* base;
        const char* expected;
    };
    // The next number is one more than the highest that counts. In the first list 1 and, ignoring
    // case, 3 count; Category07 with its leading zero, Category2a with its letter and the bare
    // Category do not, so the answer is 4 and not 8. An empty list starts at 1.
    const Case cases[] = {
        {{"Category1", "category3", "Category07", "Category2a", "Category"}, "Category", "Category4"},
        {{}, "Group", "Group1"},
        {{"Group0"}, "Group", "Group1"},
    };
    for (const Case& c : cases) {
        auto names = listOf(c.items);
        EXPECT_EQ(getUniqueNameForNewListItem(names.get(), QString::fromLatin1(c.base)), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(getUniqueNameForNewListItem(nullptr, "Group"), QStringLiteral("Group1"));

    modMessageBox::recorder().clear();
    // 2147483647 is the largest int32_t, so there is no next number: the name comes back empty and
    // one message is shown.
    auto huge = listOf({"Group2147483647"});
    EXPECT_EQ(getUniqueNameForNewListItem(huge.get(), "Group"), QString());
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    rt::clearError();
}

TEST(ListViewHelpers, MarkingFollowsCheckBoxesMultiSelectOrTheCurrentItem)
{
    QTreeWidget checks;
    setListViewCheckBoxes(&checks, true);
    for (const char* t : {"A", "b", "c"})
        addListViewItem(&checks, QString::fromLatin1(t));
    const QStringList texts = {"a", "B"};
    markItemsByTextLV(&checks, &texts);
    EXPECT_EQ(*getMarkedItemTextsLV(&checks), QStringList({"A", "b"}));
    EXPECT_FALSE(areAllItemsMarkedLV(&checks));
    markAllItemsLV(&checks);
    EXPECT_TRUE(areAllItemsMarkedLV(&checks));
    EXPECT_EQ(getSelectedItemCountLV(&checks), 0);

    QTreeWidget single;
    for (const char* t : {"x", "y", "z"})
        addListViewItem(&single, QString::fromLatin1(t));
    single.setCurrentItem(nullptr);
    single.clearSelection();
    EXPECT_EQ(getMarkedItemCountLV(&single), 0);
    // With nothing marked the item collection comes back without a value, but the text collection
    // has a value that is empty, so the two results need different tests.
    EXPECT_FALSE(getMarkedItemsCollectionLV(&single).has_value());
    EXPECT_TRUE(getMarkedItemTextsLV(&single)->isEmpty());
    EXPECT_FALSE(areAllItemsMarkedLV(&single));
    const QStringList two = {"x", "z"};
    // Both texts match, but a single-select view can hold one mark, so z, marked last, replaces x.
    markItemsByTextLV(&single, &two);
    EXPECT_EQ(*getMarkedItemTextsLV(&single), QStringList({"z"}));

    QTreeWidget empty;
    // A view without rows has no unmarked one and counts as fully marked; a null view does not.
    EXPECT_TRUE(areAllItemsMarkedLV(&empty));
    EXPECT_FALSE(areAllItemsMarkedLV(nullptr));
}

TEST(ListViewHelpers, TagsCompareAsValuesAndTextsIgnoreCase)
{
    QTreeWidget view;
    // The text "5" stands ahead of the number 5 so that a comparison by text would be caught: the
    // tags 5 and 5.0 must pass over it and give 2.
    addListViewItem(&view, "text five", QStringLiteral("5"));
    addListViewItem(&view, "number five", 5);
    addListViewItem(&view, "Other");
    struct Case {
        QVariant tag;
        int index;
    };
    for (const Case& c : {Case{5, 2}, Case{5.0, 2}, Case{QStringLiteral("5"), 1}, Case{7, 0}})
        EXPECT_EQ(getListItemIndexForTagLV(&view, c.tag), c.index) << c.tag.toString().toStdString();
    EXPECT_EQ(getListItemIndexForTextLV(&view, "other"), 3);
    EXPECT_EQ(getListItemIndexForTextLV(&view, "none"), -1);
}

TEST(ListFillers, FillFromCollectionsAndItemDescriptions)
{
    QComboBox combo;
    const QStringList texts = {"a", "b", "c"};
    // Two values for three texts: the counts differ, so the values are left out altogether, and
    // entry 0 reads as 0 instead of 1.
    const QList<int32_t> values = {1, 2};
    fillBoxWithCollection(&combo, &texts, &values);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemData(0).toInt(), 0);
    EXPECT_EQ(combo.currentIndex(), 0);

    clsItemDescList descs;
    QListWidget list;
    fillBoxWithItemDescList(&list, &descs, true, true);
    EXPECT_EQ(*getListItemsCollection(&list), QStringList({"<None>"}));
    // With <None> as the sole entry nothing is made current; once a real entry follows, <None> at
    // row 0 is.
    EXPECT_EQ(list.currentRow(), -1);
    descs.addItem("First", nullptr, 42);
    fillBoxWithItemDescList(&list, &descs, true, true);
    EXPECT_EQ(list.currentRow(), 0);
    EXPECT_EQ(list.item(1)->data(Qt::UserRole).toInt(), 42);

    modMessageBox::recorder().clear();
    fillBoxWithItemDescList(&list, nullptr, true, true);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    rt::clearError();

    QTreeWidget view;
    fillLVWithItemDescList(&view, &descs, true, true);
    ASSERT_EQ(view.topLevelItemCount(), 2);
    EXPECT_TRUE(view.topLevelItem(0)->isSelected());
    EXPECT_EQ(view.topLevelItem(1)->data(0, Qt::UserRole).toInt(), 42);
    const QVariantList oddTags = {1};
    fillLVWithCollection(&view, &texts, &oddTags);
    EXPECT_FALSE(view.topLevelItem(0)->data(0, Qt::UserRole).isValid());
}

// A box filled from a list the model returned holds its texts and item
// data and makes its selected entries current: a combo box the last one
// (or none), a list box each one it can select.
TEST(ListFillers, ABoxFromAModelList)
{
    clsBoxList list;
    list.addItem(QStringLiteral("Tables"), 0);
    list.addItem(QStringLiteral("Views"), 1);
    list.addItem(QStringLiteral("Joins"), 3);
    list.selectIndex(9);
    EXPECT_FALSE(list.isAnySelected());

    QComboBox combo;
    combo.addItem(QStringLiteral("left over"));
    modListBox::fillBox(&combo, list);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), -1);
    // Entries 0 and 2 are now both selected. A combo box or a single-select list can show one and
    // ends on the later, Joins; the extended list below keeps both.
    list.selectIndex(0);
    list.selectIndex(2);
    modListBox::fillBox(&combo, list);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Joins"));
    EXPECT_EQ(combo.currentData().toInt(), 3);

    const auto single = listOf({}, Kind::single);
    modListBox::fillBox(single.get(), list);
    ASSERT_EQ(single->count(), 3);
    EXPECT_EQ(single->currentRow(), 2);
    EXPECT_EQ(single->item(1)->data(Qt::UserRole).toInt(), 1);
    const auto several = listOf({QStringLiteral("left over")}, Kind::extended);
    modListBox::fillBox(several.get(), list);
    EXPECT_EQ(several->count(), 3);
    EXPECT_EQ(several->selectedItems().size(), 2);

    // Another list appended keeps its own selection at its new place.
    clsBoxList more;
    more.addItem(QStringLiteral("Queries"));
    more.selectIndex(0);
    list.append(more);
    // Queries was entry 0 of its own list and lands behind three entries: 0 + 3 = 3. Entries 0 and
    // 2 were selected earlier, and the last selected one counts as current.
    EXPECT_EQ(list.currentIndex(), 3);
    EXPECT_EQ(list.currentText(), QStringLiteral("Queries"));
}

TEST(ListFillers, AComboOfColumnNamesOffersByTypeAndChoosesTheRightOne)
{
    // FirstName text, LastName text, Active Boolean, Badge integer key.
    clsZDOXColumnList columns;
    for (const auto& [name, type, key] : {std::tuple{"FirstName", 202, 0}, std::tuple{"LastName", 202, 0},
                                          std::tuple{"Active", 11, 0}, std::tuple{"Badge", 3, 1}}) {
        clsZDOXColumn column;
        column.setColumnName(QString::fromLatin1(name));
        column.setColumnType(type);
        column.setKeyType(key);
        columns.addColumn(&column);
    }
    const ColumnTypeFilter all;
    const ColumnTypeFilter numbers = [](int32_t type) { return type == 3 || type == 11; };
    struct Case {
        const char* what;
        QString token;
        bool primaryKey;
        ColumnTypeFilter offered;
        QString current;
        bool blank;
        bool mapping;
        QStringList entries;
        QString chosen;
    };
    const QStringList names = {"FirstName", "LastName", "Active", "Badge"};
    // The current name goes first, then the key column or, without primaryKey, the mapped token,
    // and last the first entry. "Gone" names no column and the mapping finds nothing for
    // "Company", so the blank entry is chosen. In the last case the key, Badge, is filtered out,
    // which leaves Active as the first entry although it is no key.
    const Case cases[] = {
        {"current name ignoring case", "", true, all, "lastname", false, true, names, "LastName"},
        {"key column", "", true, all, "", false, false, names, "Badge"},
        {"key before mapping", "Last Name", true, all, "", true, true, QStringList{""} + names, "Badge"},
        {"mapped token", "First Name", false, all, "", true, true, QStringList{""} + names, "FirstName"},
        {"unmapped token", "Company", false, all, "Gone", true, true, QStringList{""} + names, ""},
        {"Boolean only", "", false, isBooleanColumnType, "", true, false, {"", "Active"}, ""},
        {"a filter of the caller's", "", false, numbers, "badge", false, false, {"Active", "Badge"}, "Badge"},
        {"a key column left out", "", true, isBooleanColumnType, "", false, false, {"Active"}, "Active"},
    };
    for (const Case& c : cases) {
        QComboBox combo;
        combo.addItem("old");
        fillComboWithColumnNames(&combo, c.token, c.primaryKey, c.offered, &columns, c.current, c.blank, c.mapping);
        EXPECT_EQ(*getListItemsCollection(&combo), c.entries) << c.what;
        EXPECT_EQ(combo.currentText(), c.chosen) << c.what;
        // An empty text alone would not tell the blank entry at 0 from no current entry at -1, so
        // the index is checked too.
        EXPECT_EQ(combo.currentIndex(), c.entries.indexOf(c.chosen)) << c.what;
    }

    // Without a column list the combo stays as it was; no column offered
    // leaves it empty with nothing current.
    QComboBox combo;
    combo.addItem("old");
    fillComboWithColumnNames(&combo, "", false, all, nullptr, "", true, false);
    EXPECT_EQ(*getListItemsCollection(&combo), QStringList({"old"}));
    fillComboWithColumnNames(&combo, "", true, [](int32_t) { return false; }, &columns, "", false, false);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);
}
