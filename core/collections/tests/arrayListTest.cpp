/*
 * Checks clsArrayList from its position moves to its stored text. Most tests build a list with
 * listOf, act on it and compare its order through itemNames; reading tests compose the stored form
 * with listText, whose count may be made to disagree with the entries. Messages go to a shared
 * recorder instead of the screen, so a test can count the boxes and look at their words. That
 * recorder and the runtime's error state outlive a single test, which is why the fixture clears
 * both before a test starts.
 */
#include "core/collections/clsArrayList.h"
#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modClasses.h"
#include "core/container/modCompressedString.h"

#include "core/taggedtext/tests/listTestItems.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include "core/tests/qtPrinters.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Tests that read several texts clear the recorder again between them, since shown() goes on
// collecting until then.
struct ArrayList : ::testing::Test {
    // A member, so it is constructed before SetUp and lasts until after TearDown.
    TestItemClass registration;

    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }

    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }

    // Positions follow the order of the names, the first name at position 1.
    static clsArrayList listOf(const QStringList& names)
    {
        clsArrayList list;
        for (const QString& name : names)
            list.add(testItem(name));
        return list;
    }

    // The count is passed separately from the entries so that a test can write a false one. The
    // entries are added after arg has run, so a percent sign in them is not taken for a place
    // marker.
    static QString listText(const QString& entries, int count)
    {
        return QStringLiteral("<ArrayList><NumberOfItems>%1</NumberOfItems>\r\n").arg(count) + entries +
               QStringLiteral("</ArrayList>\r\n");
    }
};

} // namespace

// Positions are 1-based and position 1 is the top. A move that has nowhere to go returns false and
// leaves the order alone, and so does a position outside the list, with one exception: addBefore
// past the end appends.
TEST_F(ArrayList, MovesAndInsertsOnFourItems)
{
    // The order is the expected list after the call, written as itemNames gives it, with a space
    // between names.
    struct Case {
        const char* what;
        std::function<bool(clsArrayList&)> op;
        bool result;
        const char* order;
    };
    // One item shared by the rows; the lambdas hold their own pointer to it, and each list it is
    // added to is dropped at the end of its row.
    const auto x = testItem(QStringLiteral("X"));
    // The target of movePosition is the place the item has afterwards: 1->3 takes A out, leaving B
    // C D, and puts it third, giving B C A D. 2->2 counts as done and returns true, while
    // bringToTop on the top item returns false. addBefore 9 appends to four items, but addAfter 5
    // is refused.
    const Case cases[] = {
        {"bringToTop 3", [](clsArrayList& l) { return l.bringToTop(3); }, true, "C A B D"},
        {"bringToTop 1", [](clsArrayList& l) { return l.bringToTop(1); }, false, "A B C D"},
        {"sendToBottom 2", [](clsArrayList& l) { return l.sendToBottom(2); }, true, "A C D B"},
        {"sendToBottom 4", [](clsArrayList& l) { return l.sendToBottom(4); }, false, "A B C D"},
        {"raisePosition 3", [](clsArrayList& l) { return l.raisePosition(3); }, true, "A C B D"},
        {"raisePosition 1", [](clsArrayList& l) { return l.raisePosition(1); }, false, "A B C D"},
        {"lowerPosition 2", [](clsArrayList& l) { return l.lowerPosition(2); }, true, "A C B D"},
        {"lowerPosition 4", [](clsArrayList& l) { return l.lowerPosition(4); }, false, "A B C D"},
        {"movePosition 1->3", [](clsArrayList& l) { return l.movePosition(1, 3); }, true, "B C A D"},
        {"movePosition 4->1", [](clsArrayList& l) { return l.movePosition(4, 1); }, true, "D A B C"},
        {"movePosition 2->4", [](clsArrayList& l) { return l.movePosition(2, 4); }, true, "A C D B"},
        {"movePosition 2->2", [](clsArrayList& l) { return l.movePosition(2, 2); }, true, "A B C D"},
        {"movePosition 2->5", [](clsArrayList& l) { return l.movePosition(2, 5); }, false, "A B C D"},
        {"movePosition 0->2", [](clsArrayList& l) { return l.movePosition(0, 2); }, false, "A B C D"},
        {"addBefore 9", [x](clsArrayList& l) { return l.addBefore(9, x); }, true, "A B C D X"},
        {"addBefore 2", [x](clsArrayList& l) { return l.addBefore(2, x); }, true, "A X B C D"},
        {"addBefore 0", [x](clsArrayList& l) { return l.addBefore(0, x); }, false, "A B C D"},
        {"addAfter 4", [x](clsArrayList& l) { return l.addAfter(4, x); }, true, "A B C D X"},
        {"addAfter 1", [x](clsArrayList& l) { return l.addAfter(1, x); }, true, "A X B C D"},
        {"addAfter 5", [x](clsArrayList& l) { return l.addAfter(5, x); }, false, "A B C D"},
        {"addAfter 0", [x](clsArrayList& l) { return l.addAfter(0, x); }, false, "A B C D"},
        {"addToTop", [x](clsArrayList& l) { return l.addToTop(x); }, true, "X A B C D"},
        {"remove 2", [](clsArrayList& l) { return l.remove(2); }, true, "A C D"},
        {"remove 0", [](clsArrayList& l) { return l.remove(0); }, false, "A B C D"},
        {"remove 5", [](clsArrayList& l) { return l.remove(5); }, false, "A B C D"},
    };
    for (const Case& c : cases) {
        // A fresh list for each row, so the expected orders do not depend on the rows before.
        clsArrayList list = listOf({"A", "B", "C", "D"});
        EXPECT_EQ(c.op(list), c.result) << c.what;
        EXPECT_EQ(itemNames(list), QString::fromLatin1(c.order)) << c.what;
    }
    // Refused positions are told by the return value alone and leave no runtime error behind.
    EXPECT_FALSE(rt::hasError());
}

// Covers the borders that the four-item table cannot reach: no item at all, and an item that is
// top and bottom at once.
TEST_F(ArrayList, EmptyAndSingleItemListsRefuseMovesAndGiveNothing)
{
    clsArrayList empty;
    EXPECT_EQ(empty.getFirstItem(), nullptr);
    EXPECT_EQ(empty.getLastItem(), nullptr);
    // Asking for a position outside the list gives null and raises nothing, as the last check of
    // this test confirms.
    EXPECT_EQ(empty.getItem(1), nullptr);
    EXPECT_EQ(empty.pop(), nullptr);
    EXPECT_FALSE(empty.remove(1));
    EXPECT_FALSE(empty.bringToTop(1));
    EXPECT_FALSE(empty.sendToBottom(1));
    EXPECT_FALSE(empty.raisePosition(1));
    EXPECT_FALSE(empty.lowerPosition(1));
    // Position 1 does not exist here, so even a move onto itself fails; with one item the same
    // call succeeds.
    EXPECT_FALSE(empty.movePosition(1, 1));

    clsArrayList one = listOf({"A"});
    // The single item is already at both ends, so the four relative moves have nothing to do and
    // say so with false.
    EXPECT_FALSE(one.bringToTop(1));
    EXPECT_FALSE(one.sendToBottom(1));
    EXPECT_FALSE(one.raisePosition(1));
    EXPECT_FALSE(one.lowerPosition(1));
    EXPECT_TRUE(one.movePosition(1, 1));
    EXPECT_EQ(itemNames(one), QStringLiteral("A"));
    EXPECT_EQ(one.getItem(0), nullptr);
    EXPECT_EQ(one.getItem(2), nullptr);

    clsArrayList after, before;
    // An empty list takes the item whatever the position, even for addAfter, which refuses a
    // position past the end once the list holds items.
    EXPECT_TRUE(after.addAfter(7, testItem(QStringLiteral("X"))));
    EXPECT_TRUE(before.addBefore(7, testItem(QStringLiteral("X"))));
    EXPECT_EQ(itemNames(after), QStringLiteral("X"));
    EXPECT_EQ(itemNames(before), QStringLiteral("X"));
    EXPECT_FALSE(rt::hasError());
}

// push and pop work at position 1. append shares the items instead of copying them, in contrast to
// assignObject.
TEST_F(ArrayList, StackAppendAndSharedReferences)
{
    clsArrayList stack;
    const auto a = testItem(QStringLiteral("A"));
    const auto b = testItem(QStringLiteral("B"));
    stack.push(a);
    stack.push(b);
    // The item pushed last is the first item, not the last one.
    EXPECT_EQ(stack.getFirstItem(), b);
    EXPECT_EQ(stack.pop(), b);
    EXPECT_EQ(itemNames(stack), QStringLiteral("A"));

    // An empty entry on top is not taken.
    stack.push(nullptr);
    // Null from pop therefore has two meanings, an empty list or an empty entry on top. A loop
    // that pops until the list is empty would not get past such an entry; the count still being 2
    // shows that it stays.
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(stack.getNumberOfItems(), 2);

    clsArrayList list = listOf({"A", "B"});
    // Appending a list to itself must take in just the items it had at the start; a walk that
    // followed the growing list would not end.
    EXPECT_TRUE(list.append(&list));
    EXPECT_EQ(itemNames(list), QStringLiteral("A B A B"));
    // Positions 1 and 3 hold the same object, not two equal ones.
    EXPECT_EQ(list.getItem(1), list.getItem(3));
    // No list to append counts as success and changes nothing.
    EXPECT_TRUE(list.append(nullptr));
    EXPECT_EQ(list.getNumberOfItems(), 4);

    clsArrayList target;
    target.append(&list);
    // A change made through one list shows in the other, because both point to the same object.
    target.getItemAs<clsTestItem>(1)->setObjectName(QStringLiteral("changed"));
    EXPECT_EQ(list.getItemAs<clsTestItem>(1)->getObjectName(), QStringLiteral("changed"));
}

// Fixes the stored form to the character, line breaks included, since stored texts have to stay
// readable.
TEST_F(ArrayList, WritesItsBlockWithEveryItemsClassName)
{
    clsArrayList list = listOf({"A", "B<1>"});
    // An empty entry is written under the type name Nothing and is counted, so the number of items
    // is 3 and later positions do not shift.
    list.add(nullptr);
    const QString expected = listText(testItemEntry(QStringLiteral("A")) + testItemEntry(QStringLiteral("B&LT;1&GT;")) +
                                          QStringLiteral("<Item>\r\n<TypeName>Nothing</TypeName>\r\n</Item>\r\n"),
                                      3);
    EXPECT_EQ(list.writeObject(), expected);
    // An empty list still writes its block with a count of 0.
    EXPECT_EQ(clsArrayList().writeObject(), QStringLiteral("<ArrayList><NumberOfItems>0</NumberOfItems>\r\n</ArrayList>\r\n"));
}

// Reading and writing must be exact inverses for a text in the stored form, nested lists included.
TEST_F(ArrayList, ReadsHandMadeTextsAndWritesThemBackUnchanged)
{
    // An inner list inside an item keeps its own items; an empty entry reads
    // back as an empty entry without a message.
    const QString inner = listText(testItemEntry(QStringLiteral("a1")) + testItemEntry(QStringLiteral("a2")), 2);
    // The count of 4 covers the outer entries alone. The two items of the inner list belong to the
    // inner count, so a reader that looked for item tags without regard to nesting would find too
    // many.
    const QString text =
        listText(testItemEntry(QStringLiteral("A")) +
                     QStringLiteral("<Item>\r\n<TypeName>clsArrayList</TypeName>\r\n") + inner +
                     QStringLiteral("\r\n</Item>\r\n") +
                     QStringLiteral("<Item>\r\n<TypeName>Nothing</TypeName>\r\n</Item>\r\n") +
                     testItemEntry(QStringLiteral("B")),
                 4);
    clsArrayList list;
    EXPECT_TRUE(list.readObject(text));
    ASSERT_EQ(list.getNumberOfItems(), 4);
    // itemNames shows a dash for the nested list as well as for the empty entry, so the checks
    // below tell the two apart.
    EXPECT_EQ(itemNames(list), QStringLiteral("A - - B"));
    const auto nested = list.getItemAs<clsArrayList>(2);
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(itemNames(*nested), QStringLiteral("a1 a2"));
    EXPECT_EQ(list.getItem(3), nullptr);
    // The item was read exactly once; reading the outer list must not load it a second time.
    EXPECT_EQ(list.getItemAs<clsTestItem>(1)->readCount, 1);
    EXPECT_EQ(list.writeObject(), text);
    EXPECT_TRUE(shown().empty());

    // Reading replaces what the list held.
    EXPECT_TRUE(list.readObject(listText(testItemEntry(QStringLiteral("Z")), 1)));
    EXPECT_EQ(itemNames(list), QStringLiteral("Z"));
}

// Three levels of lists go through text, compression and back. Markup characters in the innermost
// names would break the outer blocks if any level failed to escape them.
TEST_F(ArrayList, NestedListsSurviveTheCompressedContainerByteForByte)
{
    auto outer = std::make_shared<clsArrayList>();
    for (int i = 0; i < 3; ++i) {
        auto inner = std::make_shared<clsArrayList>();
        inner->add(testItem(QStringLiteral("item %1").arg(i)));
        auto innermost = std::make_shared<clsArrayList>();
        innermost->add(testItem(QStringLiteral("deep & <%1>").arg(i)));
        inner->add(innermost);
        outer->add(inner);
    }
    const QVariant bytes = modCompressedString::writeObjectToBytes(outer);
    // Reading fills an object the caller has already made; it does not create one.
    auto read = std::make_shared<clsArrayList>();
    ASSERT_TRUE(modCompressedString::readObjectFromBytes(read, bytes.toByteArray()));
    EXPECT_EQ(read->writeObject(), outer->writeObject());
    // Writing the object that was read gives the same bytes again, so saving an unchanged list
    // does not alter its stored form.
    EXPECT_EQ(modCompressedString::writeObjectToBytes(read).toByteArray(), bytes.toByteArray());
    EXPECT_TRUE(shown().empty());
}

// The entries found in the text decide what the list holds; the stored count serves as a check.
// With a count of 1 and two entries, both A and B are kept, the read returns false and one message
// appears.
TEST_F(ArrayList, ACountThatDisagreesKeepsTheItemsAndReportsTheDamage)
{
    struct Case {
        const char* what;
        QString text;
        const char* names;
    };
    const QString two = testItemEntry(QStringLiteral("A")) + testItemEntry(QStringLiteral("B"));
    const Case cases[] = {
        {"count above", listText(two, 3), "A B"},
        {"count below", listText(two, 1), "A B"},
        {"count missing", QStringLiteral("<ArrayList>") + two + QStringLiteral("</ArrayList>\r\n"), "A B"},
        {"count but no items", listText(QString(), 2), ""},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        // Starts with an item so that the names also prove the old content is gone, even where the
        // damaged text supplies no entries.
        clsArrayList list = listOf({"old"});
        EXPECT_FALSE(list.readObject(c.text)) << c.what;
        EXPECT_EQ(itemNames(list), QString::fromLatin1(c.names)) << c.what;
        // Asserted, not just expected, because the next lines index the first message.
        ASSERT_EQ(shown().size(), 1u) << c.what;
        // The damage in its own words, never where the program met it.
        EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("The list is damaged"))) << shown()[0].text.toStdString();
        EXPECT_FALSE(shown()[0].text.contains(QStringLiteral("ArrayList"))) << c.what;
        EXPECT_FALSE(shown()[0].text.contains(QString::number(clsArrayList::kErrDamaged))) << c.what;
        // The damage is dealt with inside readObject, so the caller must not find an error still
        // pending.
        EXPECT_FALSE(rt::hasError()) << c.what;
    }
}

// An entry that cannot be made is no damage to the list: readObject returns true, and position 2
// stays as an empty entry so that B keeps position 3.
TEST_F(ArrayList, ClassesThatCannotBeItemsLeaveEmptyEntriesInPlace)
{
    struct Case {
        const char* what;
        const char* typeName;
        // A piece of the expected message that tells the two refusals apart.
        const char* message;
    };
    // An unknown class gets the factory's message; a known class that is not
    // stored as tagged text is refused and reported.
    const Case cases[] = {
        {"unknown", "clsNoSuchClass", "instantiate"},
        {"not persistent", "clsEventLock", "clsEventLock"},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        const QString text =
            listText(testItemEntry(QStringLiteral("A")) + QStringLiteral("<Item>\r\n<TypeName>") +
                         QString::fromLatin1(c.typeName) + QStringLiteral("</TypeName>\r\n<Foo>1</Foo>\r\n\r\n</Item>\r\n") +
                         testItemEntry(QStringLiteral("B")),
                     3);
        clsArrayList list;
        EXPECT_TRUE(list.readObject(text)) << c.what;
        EXPECT_EQ(itemNames(list), QStringLiteral("A - B")) << c.what;
        EXPECT_EQ(list.getItem(2), nullptr) << c.what;
        ASSERT_EQ(shown().size(), 1u) << c.what;
        EXPECT_TRUE(shown()[0].text.contains(QString::fromLatin1(c.message))) << c.what;
        // Writing the list again stores the empty entry as Nothing, not under the class name that
        // was read.
        EXPECT_TRUE(list.writeObject().contains(QStringLiteral("<Item>\r\n<TypeName>Nothing</TypeName>\r\n</Item>\r\n")))
            << c.what;
    }

    // A holder may narrow what its list accepts.
    clsArrayList narrow;
    // The check returns true for an item the list may hold. This one turns away clsTestItem, so
    // the entry is kept empty and reported once.
    narrow.setItemCheck([](const infKvqObject& item) { return item.className() != QLatin1String("clsTestItem"); });
    modMessageBox::recorder().clear();
    narrow.readObject(listText(testItemEntry(QStringLiteral("A")), 1));
    EXPECT_EQ(narrow.getNumberOfItems(), 1);
    EXPECT_EQ(narrow.getItem(1), nullptr);
    EXPECT_EQ(shown().size(), 1u);
}

// A reading collects the class names it cannot make and shows them together at its end, nested
// lists included. Without that, this text would bring up four boxes.
TEST_F(ArrayList, UnknownClassesOfOneReadingAreShownInOneBox)
{
    const auto unknown = [](const char* name) {
        return QStringLiteral("<Item>\r\n<TypeName>") + QString::fromLatin1(name) +
               QStringLiteral("</TypeName>\r\n</Item>\r\n");
    };
    // Three entries of two unknown classes, one of them again inside a nested list.
    const QString inner = listText(unknown("clsNoSuchB") + testItemEntry(QStringLiteral("C")), 2);
    const QString text =
        listText(unknown("clsNoSuchA") + testItemEntry(QStringLiteral("A")) + unknown("clsNoSuchB") +
                     unknown("clsNoSuchA") + QStringLiteral("<Item>\r\n<TypeName>clsArrayList</TypeName>\r\n") + inner +
                     QStringLiteral("</Item>\r\n"),
                 5);
    clsArrayList list;
    EXPECT_TRUE(list.readObject(text));
    // The unknown entries still count, so the list agrees with its stored number and no damage is
    // reported.
    EXPECT_EQ(list.getNumberOfItems(), 5);
    ASSERT_EQ(shown().size(), 1u);
    // Names stand in the order they were first met, without repeats: A, B, A and the nested B give
    // two names.
    EXPECT_EQ(shown()[0].text,
              QStringLiteral("kvqCreateObject: Does not know how to instantiate clsNoSuchA, clsNoSuchB."));
    // Names left here would turn up in the message of the next reading.
    EXPECT_TRUE(modClasses::clsUnknownClassReport::pendingNames().isEmpty());

    // The next reading starts afresh.
    modMessageBox::recorder().clear();
    clsArrayList again;
    again.readObject(listText(unknown("clsNoSuchB"), 1));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("kvqCreateObject: Does not know how to instantiate clsNoSuchB."));
}

// Assigning replaces the content with new objects. It stops at the first item it cannot copy,
// keeps what was copied before it and returns false.
TEST_F(ArrayList, AssignMakesDeepCopiesAndReportsWhereItStops)
{
    clsArrayList source = listOf({"A", "B"});
    clsArrayList copy = listOf({"old"});
    EXPECT_TRUE(copy.assignObject(source));
    EXPECT_EQ(itemNames(copy), QStringLiteral("A B"));
    // Different objects with equal names; the change below must therefore leave the source alone.
    EXPECT_NE(copy.getItem(1), source.getItem(1));
    copy.getItemAs<clsTestItem>(1)->setObjectName(QStringLiteral("changed"));
    EXPECT_EQ(itemNames(source), QStringLiteral("A B"));

    // Clearing the target first would lose the items here, since source and target are the same
    // list.
    EXPECT_TRUE(source.assignObject(source));
    EXPECT_EQ(itemNames(source), QStringLiteral("A B"));
    EXPECT_TRUE(shown().empty());

    struct Case {
        const char* what;
        clsArrayList::Item middle;
    };
    // An empty entry can be stored and read, but not assigned; an object that is not persistent
    // cannot be copied either.
    const Case cases[] = {
        {"empty entry", nullptr},
        {"not persistent", std::make_shared<clsEventLock>()},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        clsArrayList broken = listOf({"A"});
        broken.add(c.middle);
        broken.add(testItem(QStringLiteral("C")));
        clsArrayList target;
        EXPECT_FALSE(target.assignObject(broken)) << c.what;
        // From A, the middle item and C just A arrives: C could be copied but comes after the
        // stop.
        EXPECT_EQ(itemNames(target), QStringLiteral("A")) << c.what;
        ASSERT_EQ(shown().size(), 1u) << c.what;
        EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("ArrayList.assignObject"))) << c.what;
        EXPECT_FALSE(rt::hasError()) << c.what;
    }
}

// Reading limits the nesting, so that a damaged or absurdly deep text cannot use up the stack.
TEST_F(ArrayList, ListsNestedBeyondAnyDocumentAreCutAndReported)
{
    // Starts with an empty list and wraps it 250 times, which gives 251 lists inside one another,
    // more than the reader accepts.
    QString text = listText(QString(), 0);
    for (int level = 0; level < 250; ++level)
        text = listText(QStringLiteral("<Item>\r\n<TypeName>clsArrayList</TypeName>\r\n") + text +
                            QStringLiteral("\r\n</Item>\r\n"),
                        1);
    clsArrayList list;
    list.readObject(text);
    // Counts the outermost list as 1, so 201 means that 200 nested levels were read and the rest
    // was cut off.
    int depth = 1;
    for (auto inner = list.getItemAs<clsArrayList>(1); inner; inner = inner->getItemAs<clsArrayList>(1))
        ++depth;
    EXPECT_EQ(depth, 201);
    // One message for the whole text, although all the outer levels return through the place where
    // it was cut.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral("The list is damaged"))) << shown()[0].text.toStdString();
    EXPECT_FALSE(shown()[0].text.contains(QStringLiteral("ArrayList")));

    // Depth is counted per read: a second read of a shallow list is clean.
    modMessageBox::recorder().clear();
    EXPECT_TRUE(list.readObject(listText(testItemEntry(QStringLiteral("A")), 1)));
    EXPECT_TRUE(shown().empty());
}
