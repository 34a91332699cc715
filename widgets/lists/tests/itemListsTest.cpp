/*
 * Drives three list widgets with simulated clicks, key presses and direct calls, and compares
 * their rows, selection and signals with the expected ones. Lambdas connected to the signals play
 * the host: through the reference arguments they rename an entry, give it an ID or accept a
 * request, and the control goes on with those values. The steps of a test share one widget, so a
 * block starts from the state the one before it left, and moving a step changes the later counts.
 */
#include "widgets/lists/jItemDescList.h"
#include "widgets/lists/jItemDescListBox.h"
#include "widgets/lists/jListSelector.h"

#include "core/collections/clsEventQueue.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// IDs run from 1 in the order of the names, so {"Alpha", "Beta"} gives Beta the ID 2; the
// selections by ID below depend on this.
clsItemDescList listOf(const QStringList& names)
{
    clsItemDescList list;
    for (int i = 0; i < names.size(); ++i)
        list.addItem(names[i], nullptr, i + 1);
    return list;
}

QStringList rows(const QTreeWidget* view)
{
    QStringList texts;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        texts.append(view->topLevelItem(i)->text(0));
    return texts;
}

// Rows count from 0 and the row must exist. The click goes to the viewport, where a Qt item view
// takes its mouse events and to which visualItemRect is relative.
void clickRow(QTreeWidget* view, int row)
{
    const QRect r = view->visualItemRect(view->topLevelItem(row));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

TEST(ItemDescList, AddEditDeleteThroughTheHost)
{
    jItemDescList control;
    control.show();
    const clsItemDescList start = listOf({"Location1", "location7"});
    control.setItemDescList(&start);
    control.setBaseName("Location");

    // The handlers capture this by reference, so setting it to false later makes a connected
    // lambda refuse.
    bool answer = true;
    QString proposed;
    int32_t newId = 50;
    QObject::connect(&control, &jItemDescList::addItem, [&](ItemDescPtr& item, bool& ok) {
        proposed = item->getName();
        item->setID(newId);
        ok = answer;
    });
    QStringList selected;
    QObject::connect(&control, &jItemDescList::selectItem,
                     [&](ItemDescPtr& item) { selected.append(item ? item->getName() : QStringLiteral("-")); });
    QSignalSpy changed(&control, &jItemDescList::ListChanged);
    QSignalSpy empty(&control, &jItemDescList::emptyList);

    QTest::mouseClick(control.cmdAdd, Qt::LeftButton);
    // The proposal continues from the highest number found behind the base name, ignoring case: 1
    // and 7 are present, so 8 follows.
    EXPECT_EQ(proposed, QStringLiteral("Location8"));
    EXPECT_EQ(rows(control.lsvItemDescs), QStringList({"Location1", "location7", "Location8"}));
    EXPECT_EQ(control.getSelectedIndex(), 3);
    EXPECT_EQ(selected, QStringList({"Location8"}));
    EXPECT_EQ(changed.count(), 1);

    // The same name and ID again appends nothing but still announces the last row.
    control.setBaseName(QString());
    // Without this the first handler would also run on the next click and set the ID and the
    // answer a second time.
    QObject::disconnect(&control, &jItemDescList::addItem, nullptr, nullptr);
    QObject::connect(&control, &jItemDescList::addItem, [&](ItemDescPtr& item, bool& ok) {
        proposed = item->getName();
        item->setName("LOCATION8");
        item->setID(50);
        ok = answer;
    });
    QTest::mouseClick(control.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(proposed, QString());
    EXPECT_EQ(control.lsvItemDescs->topLevelItemCount(), 3);
    EXPECT_EQ(changed.count(), 2);

    // A refused add changes and raises nothing.
    answer = false;
    QTest::mouseClick(control.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(changed.count(), 2);

    // Edit in place, then delete from the last row down to none.
    QObject::connect(&control, &jItemDescList::editItem, [&](ItemDescPtr& item, bool& ok) {
        item->setName(item->getName() + "!");
        ok = true;
    });
    QObject::connect(&control, &jItemDescList::deleteItem, [&](ItemDescPtr&, bool& ok) { ok = true; });
    clickRow(control.lsvItemDescs, 1);
    EXPECT_EQ(selected.last(), QStringLiteral("location7"));
    QTest::keyClick(control.lsvItemDescs, Qt::Key_Down);
    QTest::mouseClick(control.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(rows(control.lsvItemDescs), QStringList({"Location1", "location7", "Location8!"}));
    EXPECT_EQ(control.getSelectedIndex(), 3);

    // Deleting the last row selects the one before it, 3 to 2. The two clicks after that remove
    // the remaining entries, and emptyList has come once by then.
    QTest::mouseClick(control.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(control.getSelectedIndex(), 2);
    EXPECT_EQ(selected.last(), QStringLiteral("location7"));
    QTest::mouseClick(control.cmdDelete, Qt::LeftButton);
    QTest::mouseClick(control.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_FALSE(control.containsItems());
    EXPECT_FALSE(control.cmdEdit->isEnabled());
    EXPECT_FALSE(control.cmdDelete->isEnabled());
    control.setEnabledState(true);
    EXPECT_FALSE(control.cmdDelete->isEnabled());

    // A click on the empty list announces no entry.
    selected.clear();
    QTest::mouseClick(control.lsvItemDescs->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(selected, QStringList({"-"}));

    const clsItemDescList again = listOf({"Alpha", "Beta"});
    control.setItemDescList(&again);
    control.setSelectedFromName("BETA");
    EXPECT_EQ(control.getSelectedItem()->getName(), QStringLiteral("Beta"));
    control.setSelectedFromName("   ");
    EXPECT_EQ(control.getSelectedIndex(), 2);
    control.setSelectedFromID(1);
    EXPECT_EQ(control.getSelectedIndex(), 1);

    control.resize(10, 10);
    EXPECT_GE(control.width(), control.fraButtons->width());
    EXPECT_GE(control.height(), 4 * control.fraButtons->height());
}

TEST(ItemDescListBox, DoubleClickEditsAndReselects)
{
    jItemDescListBox box;
    box.show();
    const clsItemDescList start = listOf({"One", "Two", "Three"});
    box.setItemDescList(&start);
    QStringList selected;
    QObject::connect(&box, &jItemDescListBox::selectItem,
                     [&](ItemDescPtr& item) { selected.append(item ? item->getName() : QStringLiteral("-")); });
    // The host removes the edited entry.
    QObject::connect(&box, &jItemDescListBox::editItem,
                     [&](ItemDescPtr& item) { box.getItemDescList()->removeItemDescByName(item->getName()); });

    // With no current row the double click announces no entry, and the event queue must end up
    // unlocked on this path too.
    box.lstItemDescs->setCurrentRow(-1);
    box.lstItemDescs_DblClick();
    EXPECT_TRUE(selected.isEmpty());
    EXPECT_FALSE(box.eventQueue()->areEventsLocked());

    // End makes Three current, the edit handler removes it, and the box falls back to row 0. Over
    // all these steps selectItem comes once, with One, so the move down to Three was not
    // announced.
    box.lstItemDescs->setCurrentRow(0);
    QTest::keyClick(box.lstItemDescs, Qt::Key_End);
    ASSERT_EQ(box.lstItemDescs->currentRow(), 2);
    box.lstItemDescs_DblClick();
    EXPECT_EQ(selected, QStringList({"One"}));
    EXPECT_EQ(box.lstItemDescs->currentRow(), 0);

    // Here "two" does not lead to Two and One is still the selected entry, whereas jItemDescList
    // finds Beta by "BETA". The ID then reaches Two.
    box.setSelectedFromName("two");
    EXPECT_EQ(box.getSelectedItem()->getName(), QStringLiteral("One"));
    box.setSelectedFromID(2);
    EXPECT_EQ(box.getSelectedItem()->getName(), QStringLiteral("Two"));
    box.setItemDescList(nullptr);
    EXPECT_EQ(box.lstItemDescs->count(), 0);
    EXPECT_EQ(box.getSelectedItem(), nullptr);
}

TEST(ListSelector, SelectAllBoxFollowsTheRows)
{
    jListSelector selector;
    selector.show();
    // A list without rows has no unchecked one, so the box counts everything as selected.
    selector.initializeListWithNamesCollection({}, nullptr);
    EXPECT_TRUE(selector.chkSelectAll->isChecked());

    const QVariantList ids = {10, 20, 30};
    selector.initializeListWithNamesCollection({"Red", "Green", "Blue"}, &ids);
    EXPECT_FALSE(selector.chkSelectAll->isChecked());
    QTest::mouseClick(selector.chkSelectAll, Qt::LeftButton);
    EXPECT_EQ(*selector.getSelectedIDsCollection(), ids);

    // Unchecking a row by hand unchecks the box; checking it again checks it.
    selector.lsvList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(selector.chkSelectAll->isChecked());
    selector.lsvList->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(selector.chkSelectAll->isChecked());

    selector.setSelectedNamesCollectionToList({"blue"});
    EXPECT_EQ(*selector.getSelectedNamesCollection(), QStringList({"Blue"}));
    selector.setSelectedIDsCollectionToList({10, 30});
    EXPECT_EQ(*selector.getSelectedNamesCollection(), QStringList({"Red", "Blue"}));
    selector.setSelectedItemDescListToList(nullptr);
    EXPECT_TRUE(selector.getSelectedNamesCollection()->isEmpty());

    // One ID for two names: the counts differ, so no row gets an ID, not even the first, and both
    // come back as invalid QVariants.
    const QVariantList oddIds = {1};
    selector.initializeListWithNamesCollection({"a", "b"}, &oddIds);
    selector.selectAllInList();
    EXPECT_EQ(*selector.getSelectedIDsCollection(), QVariantList({QVariant(), QVariant()}));

    clsItemDescList empty;
    // The true adds a row ahead of the entries, so an empty list still gives one. That row is
    // unchecked and so is the box, unlike the list without rows above.
    selector.initializeListWithItemDescList(&empty, true);
    EXPECT_EQ(selector.lsvList->topLevelItemCount(), 1);
    EXPECT_FALSE(selector.chkSelectAll->isChecked());
    const clsItemDescList descs = listOf({"Front", "Back"});
    selector.initializeListWithItemDescList(&descs, true);
    selector.selectAllInList();
    // The added first row carries no ID and reports an invalid QVariant, followed by the IDs 1 and
    // 2 from listOf.
    EXPECT_EQ(*selector.getSelectedIDsCollection(), QVariantList({QVariant(), 1, 2}));

    selector.setKvqListColumnHeader(QString());
    EXPECT_TRUE(selector.lsvList->isHeaderHidden());
    EXPECT_TRUE(selector.chkSelectAll->isHidden());
    selector.setKvqListColumnHeader("Sides");
    // The header shows the text behind five spaces, but the getter returns it without them.
    EXPECT_EQ(selector.lsvList->headerItem()->text(0), QStringLiteral("     Sides"));
    EXPECT_EQ(selector.getKvqListColumnHeader(), QStringLiteral("Sides"));
    selector.setKvqListCaption(QString());
    EXPECT_EQ(selector.lsvList->y(), 0);
    EXPECT_TRUE(selector.lblListCaption->isHidden());

    selector.resize(5, 5);
    EXPECT_EQ(selector.size().width(), selector.minimumWidth());
}
