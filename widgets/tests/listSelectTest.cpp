/*
 * Checks how a list row is selected by its text, in a tree and in a plain list. One table of texts
 * and expected rows drives both controls: each test fills a fresh control with the same four rows,
 * makes the call and compares the indexes of the selected rows. A last test covers what happens to
 * a selection that is already there, and null controls.
 */
#include "widgets/modClassesWidgets.h"

#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// "beta" and "Beta" differ only in case, so a search that ignores case finds two candidates, at 1
// and 2, and the table can pin down which one wins.
const QStringList kRows = {QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Beta"),
                           QStringLiteral("Gamma")};

struct Case {
    QString text;
    int selected; // -1: no row
};

const Case kCases[] = {
    {QStringLiteral("alpha"), 0},
    {QStringLiteral("BETA"), 1}, // the first of two equal rows
    {QStringLiteral("Gamma"), 3},
    {QStringLiteral(" Alpha"), -1}, // the text is compared as given
    {QStringLiteral("   "), -1},
    {QString(), -1},
    {QStringLiteral("Delta"), -1},
};

// Gives the indexes in rising order, and an empty vector when nothing is selected, so one
// comparison also catches extra rows that were selected.
std::vector<int> selectedRows(const QTreeWidget& tree)
{
    std::vector<int> rows;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (tree.topLevelItem(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

std::vector<int> selectedRows(const QListWidget& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->isSelected())
            rows.push_back(i);
    }
    return rows;
}

// Turns the table's single number into the form selectedRows gives: 3 becomes {3}, and -1 becomes
// the empty vector.
std::vector<int> expected(int row)
{
    return row < 0 ? std::vector<int>{} : std::vector<int>{row};
}

} // namespace

TEST(SelectListViewItemByText, TreeRowsAreMatchedWithoutRegardToCase)
{
    for (const Case& c : kCases) {
        QTreeWidget tree;
        // The tree takes ownership of the items. The "x" in the second column matches none of the
        // texts tried.
        for (const QString& row : kRows)
            tree.addTopLevelItem(new QTreeWidgetItem(QStringList{row, QStringLiteral("x")}));
        modClassesWidgets::selectListViewItemByText(&tree, c.text);
        EXPECT_EQ(selectedRows(tree), expected(c.selected)) << c.text.toStdString();
    }
}

TEST(SelectListViewItemByText, ListRowsAreMatchedWithoutRegardToCase)
{
    for (const Case& c : kCases) {
        QListWidget list;
        list.addItems(kRows);
        modClassesWidgets::selectListViewItemByText(&list, c.text);
        EXPECT_EQ(selectedRows(list), expected(c.selected)) << c.text.toStdString();
    }
}

TEST(SelectListViewItemByText, SingleSelectionReplacesMultiSelectionAdds)
{
    QTreeWidget tree;
    for (const QString& row : kRows)
        tree.addTopLevelItem(new QTreeWidgetItem(QStringList{row}));
    tree.setSelectionMode(QAbstractItemView::SingleSelection);
    // Row 3 is selected beforehand. In single selection, choosing row 0 must clear it; in the
    // multiple selection below it must stay, giving {0, 3}.
    tree.topLevelItem(3)->setSelected(true);
    modClassesWidgets::selectListViewItemByText(&tree, QStringLiteral("alpha"));
    EXPECT_EQ(selectedRows(tree), std::vector<int>{0});

    QListWidget list;
    list.addItems(kRows);
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.item(3)->setSelected(true);
    modClassesWidgets::selectListViewItemByText(&list, QStringLiteral("alpha"));
    EXPECT_EQ(selectedRows(list), (std::vector<int>{0, 3}));

    // An unmatched text leaves the selection as it was.
    modClassesWidgets::selectListViewItemByText(&list, QStringLiteral("Delta"));
    EXPECT_EQ(selectedRows(list), (std::vector<int>{0, 3}));

    // The casts choose the overload, since a bare nullptr would fit both. There is nothing to
    // compare: the calls must simply return.
    modClassesWidgets::selectListViewItemByText(static_cast<QTreeWidget*>(nullptr), QStringLiteral("Alpha"));
    modClassesWidgets::selectListViewItemByText(static_cast<QListWidget*>(nullptr), QStringLiteral("Alpha"));
}
