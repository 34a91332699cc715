/*
 * Exercises clsNamedList: how it names unnamed items, tracks one current item through adds, moves
 * and removals, and writes, reads and assigns itself. A test builds a list from test items, acts
 * on it and compares the item names in order, the current item and its 1-based index. Reading and
 * naming report trouble as messages in the recorder behind modMessageBox, so several tests also
 * count what was shown. The recorder and the rt error state are shared between tests, and SetUp
 * must reset them before a test body runs.
 */
#include "core/collections/clsNamedList.h"

#include "core/taggedtext/tests/listTestItems.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include "core/tests/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct NamedList : ::testing::Test {
    // As a fixture member it is constructed before SetUp and destroyed after TearDown, so it is in
    // place for the whole of each test.
    TestItemClass registration;

    void SetUp() override
    {
        // A message left by an earlier test would be counted by the checks on the size of shown().
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }

    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }

    // Adding at the bottom makes the position in names match the position in the list, counted
    // from 1. As adding makes an item current, the last name is the current one afterwards:
    // filling A, B, C leaves C current.
    static void fill(clsNamedList& list, const QStringList& names)
    {
        for (const QString& name : names)
            list.addToBottom(testItem(name));
    }
    // The dash stands for two cases, no current item and a current item that is not a clsTestItem,
    // because the cast gives null for both.
    static QString currentName(const clsNamedList& list)
    {
        const auto item = std::dynamic_pointer_cast<clsTestItem>(list.getCurrentItem());
        return item ? item->getObjectName() : QStringLiteral("-");
    }
};

} // namespace

TEST_F(NamedList, NamesUnnamedItemsAndMakesEachAddedItemCurrent)
{
    clsNamedList list;
    // The trailing blank belongs to the base name. The number follows the base name directly, with
    // nothing put between them.
    list.setBaseName(QStringLiteral("Layer "));
    const auto first = testItem();
    EXPECT_TRUE(list.addToTop(first));
    EXPECT_EQ(first->getObjectName(), QStringLiteral("Layer 1"));
    EXPECT_EQ(list.getCurrentItem(), first);
    const auto second = testItem();
    EXPECT_TRUE(list.addToBottom(second));
    EXPECT_EQ(second->getObjectName(), QStringLiteral("Layer 2"));
    EXPECT_EQ(list.getCurrentItemIndex(), 2);
    // An item that already has a name keeps it, even when the list holds the same name. Only
    // unnamed items get a generated one, so names are not a unique key.
    EXPECT_TRUE(list.addToTop(testItem(QStringLiteral("Layer 1"))));
    EXPECT_EQ(itemNames(*list.getItems()), QStringLiteral("Layer 1 Layer 1 Layer 2"));

    // Null and an object of a class without a name are both refused, and the count stays at 3.
    EXPECT_FALSE(list.addToTop(nullptr));
    EXPECT_FALSE(list.addToBottom(std::make_shared<clsArrayList>()));
    EXPECT_EQ(list.getNumberOfItems(), 3);

    // A position beyond the end adds at the end; below 1 adds nothing but
    // still makes the item current.
    const auto late = testItem(QStringLiteral("late"));
    EXPECT_TRUE(list.addItemAtPosition(9, late));
    EXPECT_EQ(list.getLastItem(), late);
    const auto outside = testItem(QStringLiteral("outside"));
    EXPECT_TRUE(list.addItemAtPosition(0, outside));
    EXPECT_EQ(list.getNumberOfItems(), 4);
    EXPECT_EQ(list.getCurrentItem(), outside);
    // The current item is outside the list here, so it has no position and the index is 0. Code
    // that uses the index must allow for 0 even when getCurrentItem returns an object.
    EXPECT_EQ(list.getCurrentItemIndex(), 0);
}

TEST_F(NamedList, UniqueNamesFollowTheLargestNumberInUse)
{
    // An empty expected text means that no name can be formed, and then exactly one message is
    // due. The size check below tests this through the first character of expected.
    struct Case {
        const char* prefix;
        QStringList names;
        const char* expected;
    };
    // The prefix is matched without regard to case, so "layer 4" leads to 5, and gaps are not
    // filled: 1 and 7 give 8. Digits count up to the first other character, so "12b" is 12, while
    // "x9" has no number. Halves round to the even number before one is added: 2.5 gives 2 and
    // then 3, but 3.5 gives 4 and then 5. The number 99999999999 does not fit in 32 bits and gives
    // no name.
    const Case cases[] = {
        {"Layer ", {"Layer 1", "layer 4", "Background"}, "Layer 5"},
        {"Layer ", {}, "Layer 1"},
        {"Layer ", {"Layer 1", "Layer 7"}, "Layer 8"},
        {"Layer ", {"Layer "}, "Layer 1"},
        {"Layer ", {"Layer 2.5"}, "Layer 3"},
        {"Layer ", {"Layer 3.5"}, "Layer 5"},
        {"Layer ", {"Layer 12b", "Layer x9"}, "Layer 13"},
        {"Text", {"TEXT2", "Text 10"}, "Text11"},
        {"Text", {}, "Text1"},
        {"Design ", {"Design 99999999999", "Design 3"}, ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the count below covers this case alone.
        modMessageBox::recorder().clear();
        clsNamedList list;
        fill(list, c.names);
        EXPECT_EQ(list.getUniqueNameForPrefix(QString::fromLatin1(c.prefix)), QString::fromLatin1(c.expected))
            << c.prefix << " " << c.names.join(',').toStdString();
        EXPECT_EQ(shown().size(), *c.expected ? 0u : 1u);
    }

    clsNamedList list;
    list.setBaseName(QStringLiteral("Layer "));
    fill(list, {"Layer 1", "Layer 7"});
    // Position 2 is "Layer 7". With it gone the largest number in use is 1, so the next item
    // becomes "Layer 2": the list keeps no memory of numbers used before.
    list.removeItem(2);
    const auto added = testItem();
    list.addToBottom(added);
    EXPECT_EQ(added->getObjectName(), QStringLiteral("Layer 2"));
}

TEST_F(NamedList, AnEntryWithoutANameIsReportedOnlyWhenAskedForAName)
{
    // The second entry names a type that cannot be created. Reading still succeeds without a
    // message, and the entry keeps its place in the list without an item.
    const QString text = QStringLiteral("<NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n<BaseName>Layer </BaseName>\r\n"
                                        "<ArrayList><NumberOfItems>2</NumberOfItems>\r\n") +
                         testItemEntry(QStringLiteral("Layer 3")) +
                         QStringLiteral("<Item>\r\n<TypeName>Nothing</TypeName>\r\n</Item>\r\n</ArrayList>\r\n\r\n</NamedList>\r\n");
    clsNamedList list;
    ASSERT_TRUE(list.readObject(text));
    EXPECT_TRUE(shown().empty());
    // Asking directly for a name stops at the empty entry: the result is an empty string and one
    // message, with no error left set in rt.
    EXPECT_EQ(list.getUniqueNameForPrefix(QStringLiteral("Layer ")), QString());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("NamedList.getUniqueNameForPrefix")));
    EXPECT_FALSE(rt::hasError());

    // Adding an unnamed item passes over the empty entry instead: "Layer 3" leads to "Layer 4" and
    // no second message appears. The position is 3 because the empty entry still takes up position
    // 2.
    const auto added = testItem();
    EXPECT_TRUE(list.addToBottom(added));
    EXPECT_EQ(added->getObjectName(), QStringLiteral("Layer 4"));
    EXPECT_EQ(list.getItemPosition(added), 3);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(NamedList, CurrentItemNavigationWrapsAround)
{
    clsNamedList empty;
    EXPECT_EQ(empty.getCurrentItemIndex(), 0);
    // With no items the list counts as being at the back but not at the front, so the two checks
    // are not mirror images of each other.
    EXPECT_TRUE(empty.isCurrentItemAtBack());
    EXPECT_FALSE(empty.isCurrentItemAtFront());

    clsNamedList one;
    fill(one, {"A"});
    // In a list of one, next and previous both wrap around to the same item.
    one.setCurrentItemToNext();
    one.setCurrentItemToPrevious();
    EXPECT_EQ(currentName(one), QStringLiteral("A"));
    EXPECT_TRUE(one.isCurrentItemAtFront());
    EXPECT_TRUE(one.isCurrentItemAtBack());

    clsNamedList three;
    fill(three, {"A", "B", "C"});
    EXPECT_EQ(currentName(three), QStringLiteral("C"));
    three.setCurrentItemToNext();
    EXPECT_EQ(currentName(three), QStringLiteral("A"));
    three.setCurrentItemToPrevious();
    EXPECT_EQ(currentName(three), QStringLiteral("C"));
    three.setCurrentItemToPrevious();
    EXPECT_EQ(currentName(three), QStringLiteral("B"));
    // 0 and 4 lie just outside the positions 1 to 3. Such an index is ignored, and B stays
    // current.
    for (int32_t index : {0, 4}) {
        three.setCurrentItemIndex(index);
        EXPECT_EQ(currentName(three), QStringLiteral("B")) << index;
    }

    // Moves keep the current object current at its new place.
    EXPECT_TRUE(three.bringToTop(2));
    // B was current at position 2. Bringing it to the top gives B A C, and sending position 1 to
    // the bottom then gives A C B, so the index goes to 1 and then to 3.
    EXPECT_EQ(three.getCurrentItemIndex(), 1);
    EXPECT_TRUE(three.sendToBottom(1));
    EXPECT_EQ(three.getCurrentItemIndex(), 3);

    // With no current item found, next goes to the first and previous stays.
    three.setCurrentItem(testItem(QStringLiteral("elsewhere")));
    // An item that is not in the list was accepted as current, and moving to the previous item
    // leaves it so.
    three.setCurrentItemToPrevious();
    EXPECT_EQ(currentName(three), QStringLiteral("elsewhere"));
    three.setCurrentItemToNext();
    EXPECT_EQ(three.getCurrentItemIndex(), 1);
}

TEST_F(NamedList, RemovingTheCurrentItemMovesCurrentToTheNext)
{
    struct Case {
        QStringList names;
        int32_t current;
        int32_t removed;
        const char* currentAfter;
        const char* remaining;
    };
    // Removing the current item passes current to the item after it, and from the end it wraps to
    // the first. Removing another item leaves current alone. In the last case nothing remains to
    // move to, so the removed A stays current although the list is empty.
    const Case cases[] = {
        {{"A", "B", "C"}, 2, 2, "C", "A C"},
        {{"A", "B", "C"}, 3, 3, "A", "A B"},
        {{"A", "B", "C"}, 1, 3, "A", "A B"},
        {{"A"}, 1, 1, "A", ""},
    };
    for (const Case& c : cases) {
        clsNamedList list;
        fill(list, c.names);
        list.setCurrentItemIndex(c.current);
        EXPECT_TRUE(list.removeItem(c.removed));
        EXPECT_EQ(currentName(list), QString::fromLatin1(c.currentAfter)) << c.names.join(',').toStdString();
        EXPECT_EQ(itemNames(*list.getItems()), QString::fromLatin1(c.remaining));
    }

    clsNamedList list;
    fill(list, {"A"});
    EXPECT_FALSE(list.removeItem(0));
    EXPECT_FALSE(list.removeItem(2));
    list.clear();
    // Clearing drops the current item, unlike removing the last one. No base name was set on this
    // list, so "item" is the default.
    EXPECT_EQ(list.getCurrentItem(), nullptr);
    EXPECT_EQ(list.getBaseName(), QStringLiteral("item"));
}

TEST_F(NamedList, WritesAndReadsItsBlockExactly)
{
    clsNamedList list;
    list.setBaseName(QStringLiteral("Layer "));
    list.addToBottom(testItem());
    list.addToBottom(testItem());
    // The comparison is exact, including the line ends, the empty line after the inner list and
    // the trailing blank in the base name. The index is 2 because the item added last is current.
    const QString text = QStringLiteral("<NamedList><CurrentItemIndex>2</CurrentItemIndex>\r\n"
                                        "<BaseName>Layer </BaseName>\r\n"
                                        "<ArrayList><NumberOfItems>2</NumberOfItems>\r\n") +
                         testItemEntry(QStringLiteral("Layer 1")) + testItemEntry(QStringLiteral("Layer 2")) +
                         QStringLiteral("</ArrayList>\r\n\r\n</NamedList>\r\n");
    EXPECT_EQ(list.writeObject(), text);

    clsNamedList read;
    EXPECT_TRUE(read.readObject(text));
    EXPECT_EQ(itemNames(*read.getItems()), QStringLiteral("Layer 1 Layer 2"));
    EXPECT_EQ(read.getCurrentItemIndex(), 2);
    EXPECT_EQ(read.getBaseName(), QStringLiteral("Layer "));
    EXPECT_EQ(read.writeObject(), text);

    // A stored index outside the list keeps the current item as it was.
    const auto before = read.getCurrentItem();
    // Index 0 matches no position. The items are read anew, yet the same object as before the read
    // is still current.
    QString noCurrent = text;
    noCurrent.replace(QStringLiteral("<CurrentItemIndex>2<"), QStringLiteral("<CurrentItemIndex>0<"));
    read.readObject(noCurrent);
    EXPECT_EQ(read.getCurrentItem(), before);
    EXPECT_TRUE(shown().empty());
}

TEST_F(NamedList, AssignCopiesItemsAndCurrentButKeepsTheBaseName)
{
    clsNamedList source;
    source.setBaseName(QStringLiteral("Design "));
    fill(source, {"A", "B", "C"});
    source.setCurrentItemIndex(2);

    clsNamedList copy;
    copy.setBaseName(QStringLiteral("Layer "));
    EXPECT_TRUE(copy.assignObject(source));
    EXPECT_EQ(itemNames(*copy.getItems()), QStringLiteral("A B C"));
    EXPECT_EQ(copy.getCurrentItemIndex(), 2);
    // The copy holds items of its own, and its current item is the one at the same position, 2,
    // rather than the source's object.
    EXPECT_NE(copy.getCurrentItem(), source.getCurrentItem());
    EXPECT_EQ(copy.getBaseName(), QStringLiteral("Layer "));

    // Assigning a list to itself must keep its items; clearing the target before copying would
    // lose them here.
    EXPECT_TRUE(source.assignObject(source));
    EXPECT_EQ(itemNames(*source.getItems()), QStringLiteral("A B C"));
    EXPECT_FALSE(copy.assignObject(clsArrayList()));
}

TEST_F(NamedList, ItemsWithoutNamesAreRefusedWhenRead)
{
    // The first entry is well formed, but its class carries no name, so the list refuses the
    // object.
    const QString text = QStringLiteral("<NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n<BaseName>item</BaseName>\r\n"
                                        "<ArrayList><NumberOfItems>2</NumberOfItems>\r\n"
                                        "<Item>\r\n<TypeName>clsArrayList</TypeName>\r\n"
                                        "<ArrayList><NumberOfItems>0</NumberOfItems>\r\n</ArrayList>\r\n\r\n</Item>\r\n") +
                         testItemEntry(QStringLiteral("B")) + QStringLiteral("</ArrayList>\r\n\r\n</NamedList>\r\n");
    clsNamedList list;
    list.readObject(text);
    // The refused entry keeps its place, shown as a dash, and B stays at position 2. The single
    // message names the refused class.
    EXPECT_EQ(itemNames(*list.getItems()), QStringLiteral("- B"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("clsArrayList")));
}
