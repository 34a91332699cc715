/*
 * Checks clsItemDesc, a descriptor with an ID, a name, three flags and an optional attached item,
 * largely by comparing its stored text with fixed blocks. On reading, the stored type name decides
 * which class of item is made, and that item then reads the nested block. A type name that cannot
 * be used leads to a message box and leaves no runtime error, which is why the fixture clears both
 * before each test. The remaining tests cover copying of the item and descriptors within
 * descriptors.
 */
#include "core/collections/clsEventLock.h"
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsSelectionRange.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

struct ItemDescriptor : ::testing::Test {
    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
};

std::shared_ptr<clsSelectionRange> range(int32_t start, int32_t end)
{
    auto r = std::make_shared<clsSelectionRange>();
    r->selectRange(start, end);
    return r;
}

// A new descriptor has all three flags off, and without an item it writes no type name line at
// all.
const QString kNew = QStringLiteral("<ItemDesc><ID>0</ID>\r\n<Name></Name>\r\n<Visible>False</Visible>\r\n"
                                    "<Accessible>False</Accessible>\r\n<Editable>False</Editable>\r\n"
                                    "</ItemDesc>\r\n");

// Angle brackets in the name are stored as uppercase entities. The blank line after the range
// block belongs to the format: the block ends with its own line break and another one follows.
const QString kWithItem = QStringLiteral(
    "<ItemDesc><ID>-7</ID>\r\n<Name>Gate &LT;North&GT;</Name>\r\n<Visible>True</Visible>\r\n"
    "<Accessible>False</Accessible>\r\n<Editable>True</Editable>\r\n"
    "<TypeName>clsSelectionRange</TypeName>\r\n"
    "<SelectionRange><Start>3</Start>\r\n<End>9</End>\r\n</SelectionRange>\r\n\r\n"
    "</ItemDesc>\r\n");

} // namespace

TEST_F(ItemDescriptor, WritesItsOwnItemsBeforeTheAttachedItemsBlock)
{
    clsItemDesc desc;
    EXPECT_EQ(desc.writeObject(), kNew);
    EXPECT_EQ(desc.getTypeName(), QString());

    desc.setID(-7);
    desc.setName(QStringLiteral("Gate <North>"));
    desc.setVisible(true);
    desc.setEditable(true);
    desc.setItem(range(3, 9));
    // The type name comes from the class of the attached item; it is empty while there is none.
    EXPECT_EQ(desc.getTypeName(), QStringLiteral("clsSelectionRange"));
    EXPECT_EQ(desc.writeObject(), kWithItem);
}

TEST_F(ItemDescriptor, StoredBlocksReadBackAndWriteTheSameText)
{
    struct Case {
        const char* name;
        QString text;
    };
    // The last case guards the escaping. Decoding &AMP;LT; twice would give a less-than sign and
    // write back as &LT;, and the lowercase entity has to pass through unchanged. Its ID is the
    // largest signed 32-bit value.
    const Case cases[] = {
        {"new", kNew},
        {"with item", kWithItem},
        {"entity-looking name",
         QStringLiteral("<ItemDesc><ID>2147483647</ID>\r\n<Name>a &AMP;LT; b &amp; c</Name>\r\n"
                        "<Visible>True</Visible>\r\n<Accessible>True</Accessible>\r\n"
                        "<Editable>False</Editable>\r\n</ItemDesc>\r\n")},
    };
    for (const Case& c : cases) {
        clsItemDesc desc;
        desc.readObject(c.text);
        EXPECT_EQ(desc.writeObject(), c.text) << c.name;
    }
    clsItemDesc desc;
    desc.readObject(kWithItem);
    EXPECT_EQ(desc.getID(), -7);
    EXPECT_EQ(desc.getName(), QStringLiteral("Gate <North>"));
    const auto item = std::dynamic_pointer_cast<clsSelectionRange>(desc.getItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getStart(), 3);
    EXPECT_EQ(item->getEnd(), 9);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ItemDescriptor, MissingKeysReadAsVisibleAndAccessibleButNotEditable)
{
    clsItemDesc desc;
    // The starting values differ from the expected ones, so the checks prove that reading resets a
    // field whose key is missing. The two flags that come out true were false in the new
    // descriptor.
    desc.setID(4);
    desc.setName(QStringLiteral("Old"));
    desc.setEditable(true);
    desc.readObject(QStringLiteral("<ItemDesc></ItemDesc>"));
    EXPECT_EQ(desc.getID(), 0);
    EXPECT_EQ(desc.getName(), QString());
    EXPECT_TRUE(desc.getVisible());
    EXPECT_TRUE(desc.getAccessible());
    EXPECT_FALSE(desc.getEditable());
}

TEST_F(ItemDescriptor, ReadingWithoutTypeNameKeepsTheAttachedItem)
{
    clsItemDesc desc;
    desc.setItem(range(5, 6));
    const auto before = desc.getItem();
    // This block has no type name, so the attached item is neither replaced nor copied: the very
    // same object is still there.
    desc.readObject(kNew);
    EXPECT_EQ(desc.getItem(), before);
}

TEST_F(ItemDescriptor, StoredClassNamesMakeOnlyPersistentClasses)
{
    struct Case {
        const char* typeName;
        const char* message;
    };
    // The first name is unknown to the object factory; the second is a known class, but not of a
    // kind that can be attached.
    const Case cases[] = {
        {"clsNoSuchClass", "kvqCreateObject: Does not know how to instantiate clsNoSuchClass."},
        {"clsEventLock", "The class clsEventLock is not of the kind expected here."},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        clsItemDesc desc;
        // Unlike a missing type name, one that cannot be used removes the item held before. The
        // rest of the block is still read, so the ID becomes 1.
        desc.setItem(range(1, 2));
        desc.readObject(QStringLiteral("<ItemDesc><ID>1</ID>\r\n<TypeName>%1</TypeName>\r\n</ItemDesc>\r\n")
                            .arg(QLatin1String(c.typeName)));
        EXPECT_EQ(desc.getItem(), nullptr) << c.typeName;
        EXPECT_EQ(desc.getID(), 1) << c.typeName;
        ASSERT_EQ(shown().size(), 1u) << c.typeName;
        EXPECT_TRUE(shown()[0].text.contains(QLatin1String(c.message))) << shown()[0].text.toStdString();
        EXPECT_FALSE(rt::hasError());
    }
}

TEST_F(ItemDescriptor, KeepsItsOwnCopyOfTheItem)
{
    const auto callers = range(1, 4);
    clsItemDesc desc;
    desc.setItem(callers);
    ASSERT_NE(desc.getItem(), nullptr);
    EXPECT_NE(desc.getItem(), callers);
    // Changing the caller's range to 7 and 8 must not reach the descriptor, whose copy still
    // starts at 1.
    callers->selectRange(7, 8);
    EXPECT_EQ(std::dynamic_pointer_cast<clsSelectionRange>(desc.getItem())->getStart(), 1);

    const auto kept = desc.getItem();
    // Passing null is ignored and does not detach the item.
    desc.setItem(nullptr);
    EXPECT_EQ(desc.getItem(), kept);

    clsItemDesc copy;
    // Copying a descriptor copies its item too, so the two write the same text without sharing an
    // object.
    copy.assignObject(desc);
    ASSERT_NE(copy.getItem(), nullptr);
    EXPECT_NE(copy.getItem(), desc.getItem());
    EXPECT_EQ(copy.writeObject(), desc.writeObject());

    // An other without item leaves the item in place.
    copy.assignObject(clsItemDesc());
    EXPECT_NE(copy.getItem(), nullptr);
    // The plain fields are taken over even so: the name is now empty while the old item remains.
    EXPECT_EQ(copy.getName(), QString());
}

TEST_F(ItemDescriptor, ADescriptorHoldingADescriptorReadsItsOwnBlockOnly)
{
    // Both blocks use the same tags with different values, so a reader that mixed up the levels
    // would change the text written back.
    const QString text = QStringLiteral(
        "<ItemDesc><ID>1</ID>\r\n<Name>Outer</Name>\r\n<Visible>True</Visible>\r\n"
        "<Accessible>True</Accessible>\r\n<Editable>False</Editable>\r\n<TypeName>clsItemDesc</TypeName>\r\n"
        "<ItemDesc><ID>2</ID>\r\n<Name>Inner</Name>\r\n<Visible>False</Visible>\r\n"
        "<Accessible>True</Accessible>\r\n<Editable>True</Editable>\r\n</ItemDesc>\r\n\r\n"
        "</ItemDesc>\r\n");
    clsItemDesc desc;
    desc.readObject(text);
    const auto inner = std::dynamic_pointer_cast<clsItemDesc>(desc.getItem());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getName(), QStringLiteral("Inner"));
    EXPECT_EQ(inner->getItem(), nullptr);
    EXPECT_EQ(desc.writeObject(), text);

    // A block that names its own class without an inner block ends at once.
    clsItemDesc self;
    // The item is created because the type name is valid, but it finds no block of its own. If it
    // read the outer block again, it would make another descriptor each time without end.
    self.readObject(QStringLiteral("<ItemDesc><ID>1</ID>\r\n<TypeName>clsItemDesc</TypeName>\r\n</ItemDesc>\r\n"));
    ASSERT_NE(self.getItem(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<clsItemDesc>(self.getItem())->getItem(), nullptr);
}

TEST_F(ItemDescriptor, NestingBeyondAnyRealListIsCutAndReported)
{
    QString text;
    // Builds 100 blocks, each inside the one before, with the closing tags added afterwards.
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("<ItemDesc><ID>%1</ID>\r\n<TypeName>clsItemDesc</TypeName>\r\n").arg(i);
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("</ItemDesc>\r\n");
    clsItemDesc desc;
    desc.readObject(text);
    // Counts the descriptors below the outermost one. Uncut, the depth would be 100: blocks 1 to
    // 99, plus the empty item made for the type name in the innermost block. The bounds accept a
    // cut from 50 to 99, so the exact limit can change within them.
    int depth = 0;
    for (auto d = std::dynamic_pointer_cast<clsItemDesc>(desc.getItem()); d;
         d = std::dynamic_pointer_cast<clsItemDesc>(d->getItem()))
        ++depth;
    EXPECT_GE(depth, 50);
    EXPECT_LT(depth, 100);
    // The cut is reported once for the whole read, not once for each level on the way out.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QLatin1String("nested too deeply")));
    EXPECT_FALSE(rt::hasError());
}
