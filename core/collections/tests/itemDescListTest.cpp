/*
 * Checks clsItemDescList from its stored text through the duplicate rule, lookup and reordering to
 * flag sublists and unique names. The helpers build the stored text from the inside out, and the
 * round-trip test compares it with writeObject character for character, line breaks included. The
 * fixture empties the message recorder and the runtime error before each test, so whatever is
 * found there comes from that test. Positions count from 1, and 0 means not found.
 */
#include "core/collections/clsItemDescList.h"
#include "core/collections/clsSelectionRange.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct ItemDescList : ::testing::Test {
    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
};

// The name goes in unescaped, so callers pass plain names. The extra text lands just before the
// closing tag, where the type name and block of an attached item belong.
QString descBlock(int id, const char* name, const QString& extra = QString())
{
    // The ID is filled in first; name and extra then go in together in one call, so a percent sign
    // in either is not taken for a place marker.
    return QStringLiteral("<ItemDesc><ID>%1</ID>\r\n<Name>%2</Name>\r\n<Visible>True</Visible>\r\n"
                          "<Accessible>True</Accessible>\r\n<Editable>False</Editable>\r\n%3</ItemDesc>\r\n")
        .arg(id)
        .arg(QLatin1String(name), extra);
}

QString item(const QString& typeName, const QString& block)
{
    return QStringLiteral("<Item>\r\n<TypeName>%1</TypeName>\r\n%2\r\n</Item>\r\n").arg(typeName, block);
}

// The count is given apart from the items, so that a test can declare a number that does not match
// them.
QString listBlock(int count, const QString& items)
{
    return QStringLiteral("<ItemDescList><ArrayList><NumberOfItems>%1</NumberOfItems>\r\n%2</ArrayList>\r\n"
                          "</ItemDescList>\r\n")
        .arg(count)
        .arg(items);
}

QString itemDesc(int id, const char* name, const QString& extra = QString())
{
    return item(QStringLiteral("clsItemDesc"), descBlock(id, name, extra));
}

// A descriptor whose item is itself a list of two descriptors, between two
// plain ones: the inner items must stay inside the inner list.
const QString kNested = listBlock(
    3, itemDesc(1, "Lobby")
           + itemDesc(2, "Gates",
                      QStringLiteral("<TypeName>clsItemDescList</TypeName>\r\n")
                          + listBlock(2, itemDesc(21, "North") + itemDesc(22, "South")) + QStringLiteral("\r\n"))
           + itemDesc(3, "Dock",
                      QStringLiteral("<TypeName>clsSelectionRange</TypeName>\r\n"
                                     "<SelectionRange><Start>4</Start>\r\n<End>8</End>\r\n</SelectionRange>\r\n\r\n")));

// Gives the names in position order, so one comparison covers members, number and order.
QStringList names(const clsItemDescList& list)
{
    QStringList out;
    for (const QString& name : list.getItemNames())
        out << name;
    return out;
}

} // namespace

TEST_F(ItemDescList, ListsOfListsReadBackAndWriteTheSameText)
{
    clsItemDescList list;
    EXPECT_EQ(list.writeObject(), listBlock(0, QString()));

    EXPECT_TRUE(list.readObject(kNested));
    EXPECT_EQ(names(list), (QStringList{"Lobby", "Gates", "Dock"}));
    // ID 2 is Gates, whose stored type name makes the reader build a clsItemDescList as the
    // attached item.
    const auto inner = std::dynamic_pointer_cast<clsItemDescList>(list.getItemDescByID(2)->getItem());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(names(*inner), (QStringList{"North", "South"}));
    EXPECT_EQ(list.getItemDescByName(QStringLiteral("dock"))->getTypeName(), QStringLiteral("clsSelectionRange"));
    EXPECT_EQ(list.writeObject(), kNested);

    clsItemDescList copy;
    copy.assignObject(list);
    EXPECT_EQ(copy.writeObject(), kNested);
    // The copied list writes the same text but has its own attached items.
    EXPECT_NE(copy.getItemDescByID(2)->getItem(), list.getItemDescByID(2)->getItem());
    EXPECT_TRUE(shown().empty());
}

TEST_F(ItemDescList, DamagedListsKeepWhatReadsAndReportTheDamage)
{
    // A well-formed element of a class that is not a descriptor; the list has to drop it and keep
    // its neighbour.
    const QString range = item(QStringLiteral("clsSelectionRange"),
                               QStringLiteral("<SelectionRange><Start>1</Start>\r\n<End>2</End>\r\n</SelectionRange>\r\n"));
    struct Case {
        const char* name;
        QString text;
        QStringList names;
        const char* message; // part of the one box shown, or nullptr for none
    };
    // A wrong count loses nothing: with 3 declared and two present, both are kept and the mismatch
    // is reported. A dropped element gives one box about its class and no second one about the
    // count, though one descriptor is left of a declared 2. A missing array list reads as empty
    // without a box.
    const Case cases[] = {
        {"count too high", listBlock(3, itemDesc(1, "A") + itemDesc(2, "B")), {"A", "B"}, "items is given as 3, but it holds 2"},
        {"count too low", listBlock(1, itemDesc(1, "A") + itemDesc(2, "B")), {"A", "B"}, "items is given as 1, but it holds 2"},
        {"foreign class", listBlock(2, itemDesc(1, "A") + range), {"A"}, "clsSelectionRange is not of the kind"},
        {"unknown class", listBlock(2, item(QStringLiteral("clsGone"), QString()) + itemDesc(2, "B")), {"B"},
         "instantiate clsGone"},
        {"no array list", QStringLiteral("<ItemDescList></ItemDescList>\r\n"), {}, nullptr},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        clsItemDescList list;
        // This descriptor has to vanish in each case, even without an array list, since reading
        // replaces the old content.
        list.addItem(QStringLiteral("Stale"), nullptr, 9);
        list.readObject(c.text);
        EXPECT_EQ(names(list), c.names) << c.name;
        if (c.message) {
            ASSERT_EQ(shown().size(), 1u) << c.name;
            EXPECT_TRUE(shown()[0].text.contains(QLatin1String(c.message))) << shown()[0].text.toStdString();
        } else {
            EXPECT_TRUE(shown().empty()) << c.name;
        }
        // Trouble met while reading ends in the message box and must not stay set as a runtime
        // error for the caller.
        EXPECT_FALSE(rt::hasError()) << c.name;
    }
}

TEST_F(ItemDescList, RefusesOnlyASecondDescriptorOfTheSameNameAndID)
{
    clsItemDescList list;
    struct Case {
        const char* name;
        int32_t id;
        bool added;
    };
    // A newcomer is compared by ID with the first descriptor of its name, ignoring case. So gate 7
    // meets Gate 7 and is refused, while Door 7 repeats only the ID and goes in.
    const Case cases[] = {{"Gate", 7, true}, {"Gate", 7, false}, {"gate", 7, false}, {"Gate", 8, true},
                          {"Door", 7, true}, {"GATE", 8, true}};
    for (const Case& c : cases)
        EXPECT_EQ(list.addItem(QLatin1String(c.name), nullptr, c.id), c.added) << c.name << c.id;
    // Only the first Gate is compared, so Gate 8 gets in a second time.
    EXPECT_EQ(names(list), (QStringList{"Gate", "Gate", "Door", "GATE"}));

    clsItemDesc desc;
    desc.setName(QStringLiteral("door"));
    desc.setID(7);
    EXPECT_FALSE(list.addItemDesc(&desc));
    EXPECT_FALSE(list.addItemDesc(nullptr));
    desc.setID(1);
    EXPECT_TRUE(list.addItemDesc(&desc));
    // The list stores its own copy, so the caller's descriptor can change or go away afterwards.
    EXPECT_NE(list.getItemDescAtPosition(5).get(), &desc);

    // A copy leaves out what the duplicate rule refuses and keeps the order.
    clsItemDescList copy;
    // Nothing is refused here: GATE 8 is compared with Gate 7 and door 1 with Door 7, so all five
    // go in.
    copy.assignObject(list);
    EXPECT_EQ(names(copy), (QStringList{"Gate", "Gate", "Door", "GATE", "door"}));
    // Appended to itself: Gate 8, GATE 8 and door 1 differ from the first
    // descriptor of their names, so they go in again.
    EXPECT_TRUE(copy.appendItemDescs(&copy));
    // Five plus three: Gate 7 and Door 7 are refused as repeats. The append has to stop after the
    // original five even though the list grows while it is being read.
    EXPECT_EQ(names(copy), (QStringList{"Gate", "Gate", "Door", "GATE", "door", "Gate", "GATE", "door"}));
    EXPECT_FALSE(copy.appendItemDescs(nullptr));
}

TEST_F(ItemDescList, LooksUpRemovesAndMovesByNameIDAndPosition)
{
    clsItemDescList list;
    // The ID is worked out before the add, so the three get 10, 11 and 12.
    for (const char* name : {"Alpha", "Beta", "Gamma"})
        list.addItem(QLatin1String(name), nullptr, list.getNumberOfItemDescs() + 10);

    EXPECT_EQ(list.getItemDescPositionByName(QStringLiteral("GAMMA")), 3);
    EXPECT_EQ(list.getItemDescPositionByName(QStringLiteral("Delta")), 0);
    EXPECT_EQ(list.getItemDescPositionByID(11), 2);
    EXPECT_EQ(list.getItemDescPositionByID(99), 0);
    EXPECT_EQ(list.getItemDescByID(10)->getName(), QStringLiteral("Alpha"));
    EXPECT_EQ(list.getItemDescByName(QStringLiteral("delta")), nullptr);
    EXPECT_TRUE(list.doesItemDescExist(QStringLiteral("beta")));
    for (int32_t position : {0, 4, -1})
        EXPECT_EQ(list.getItemDescAtPosition(position), nullptr) << position;

    // Raising moves towards position 1 and lowering towards the end, so the first cannot rise and
    // the last cannot sink. Raising 3 swaps Gamma with Beta at position 2.
    EXPECT_FALSE(list.raisePosition(1));
    EXPECT_FALSE(list.lowerPosition(3));
    EXPECT_TRUE(list.raisePosition(3));
    EXPECT_EQ(names(list), (QStringList{"Alpha", "Gamma", "Beta"}));
    EXPECT_TRUE(list.lowerPosition(1));
    EXPECT_EQ(names(list), (QStringList{"Gamma", "Alpha", "Beta"}));

    EXPECT_TRUE(list.removeItemDescByName(QStringLiteral("ALPHA")));
    EXPECT_FALSE(list.removeItemDescByName(QStringLiteral("Alpha")));
    // IDs travel with their descriptors through the moves: 11 is still Beta. Only Gamma is left,
    // so position 2 no longer exists.
    EXPECT_TRUE(list.removeItemDescByID(11));
    EXPECT_FALSE(list.removeItemDescAtPosition(2));
    EXPECT_EQ(names(list), (QStringList{"Gamma"}));
    list.clearList();
    EXPECT_EQ(list.getNumberOfItemDescs(), 0);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ItemDescList, FlagsSelectSublistsAndGiveTheThreeStateAccessibility)
{
    struct Case {
        std::vector<bool> accessible;
        int32_t state;
    };
    // 0 stands for none accessible, which includes the empty list, 1 for all and 2 for a mixture.
    // The last case differs only in its third entry, so comparing the first two would not be
    // enough.
    const Case cases[] = {{{}, 0}, {{true, true}, 1}, {{false, false}, 0}, {{true, false}, 2}, {{false, false, true}, 2}};
    for (const Case& c : cases) {
        clsItemDescList list;
        for (size_t i = 0; i < c.accessible.size(); ++i) {
            // The names must differ because the IDs are all 0; equal names would be refused as
            // duplicates.
            list.addItem(QStringLiteral("N%1").arg(i), nullptr, 0);
            list.getItemDescAtPosition(static_cast<int32_t>(i) + 1)->setAccessible(c.accessible[i]);
        }
        EXPECT_EQ(list.getListAccessibility(), c.state) << c.accessible.size();
        EXPECT_EQ(list.getAccessibleItemDescList()->getNumberOfItemDescs(),
                  std::count(c.accessible.begin(), c.accessible.end(), true));
    }

    clsItemDescList list;
    for (const char* name : {"A", "B", "C"})
        list.addItem(QLatin1String(name), nullptr, 0);
    // New descriptors start out not visible, so B, which is left alone, stays out of the sublist.
    list.getItemDescByName(QStringLiteral("A"))->setVisible(true);
    list.getItemDescByName(QStringLiteral("C"))->setVisible(true);
    const ItemDescListPtr visible = list.getVisibleItemDescList();
    EXPECT_EQ(names(*visible), (QStringList{"A", "C"}));
    // The sublist holds copies, so renaming its first entry leaves the source list as it was.
    visible->getItemDescAtPosition(1)->setName(QStringLiteral("Changed"));
    EXPECT_EQ(list.getItemDescAtPosition(1)->getName(), QStringLiteral("A"));

    list.setListAccessibility(true);
    EXPECT_EQ(list.getListAccessibility(), 1);
}

TEST_F(ItemDescList, UniqueNamesFollowTheLargestNumberAfterTheBaseName)
{
    struct Case {
        QStringList existing;
        const char* base;
        // Allows the base name without a number, but only while no existing name begins with it,
        // ignoring case. FIELD9 therefore leads to Field10 although Field itself is free.
        bool bareFirst;
        const char* expected;
    };
    // An empty base name stands for Field. The result is one above the largest number found:
    // blanks around it do not matter, so "Field 4 " gives Field5, and Field2.5 with Field-3 gives
    // Field3. Fielder has no number and counts as a use of the base, giving Field1, while the
    // shorter Fi does not match at all.
    const Case cases[] = {
        {{}, "", false, "Field1"},
        {{}, "", true, "Field"},
        {{"Field"}, "", false, "Field1"},
        {{"Field"}, "", true, "Field1"},
        {{"FIELD9"}, "Field", true, "Field10"},
        {{"Date", "Date2"}, "Date", true, "Date3"},
        {{"Time"}, "Date", true, "Date"},
        {{"Fielder"}, "Field", true, "Field1"},
        {{"Field 4 ", "Field2"}, "Field", false, "Field5"},
        {{"Field2.5", "Field-3"}, "Field", true, "Field3"},
        {{"Fi"}, "Field", false, "Field1"},
    };
    for (const Case& c : cases) {
        clsItemDescList list;
        for (const QString& name : c.existing)
            list.addItem(name, nullptr, 0);
        EXPECT_EQ(list.getUniqueName(QLatin1String(c.base), c.bareFirst), QLatin1String(c.expected))
            << c.existing.join(u',').toStdString() << " " << c.base;
    }
}
