// The object factory's class table as both programs register it, row by
// row: every row whose class this build has makes an object of that class
// (under its older name too), a list holding one reads back and copies as
// one of that class with its values, and a row whose class is not built
// yet is unknown rather than half made.
#include "app/modAppRoot.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXTable.h"
#include "templates/catalogue/clsCategoryInfo.h"
#include "core/collections/clsArrayList.h"
#include "core/taggedtext/infKvqCopyable.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modClasses.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

struct Row {
    const char* name;      // the name a stored list gives
    const char* className; // the class made
    bool built;            // this build has the class
};

// The rows in the order the factory tests them.
const Row kRows[] = {
    {"clsArrayList", "clsArrayList", true},
    {"clsBarcode", "clsBarcode", true},
    {"clsBlockInfo", "clsBlockInfo", true},
    {"clsBoundingBox", "clsBoundingBox", true},
    {"clsCategoryInfo", "clsCategoryInfo", true},
    {"clsClipControl", "clsClipControl", true},
    {"clsCollDesigns", "clsCollDesigns", true},
    {"clsCollLayers", "clsCollLayers", true},
    {"clsCollObj", "clsCollObj", true},
    {"clsControlPoints", "clsControlPoints", true},
    {"clsZDOSession", "clsZDOSession", true},
    {"clsDBImage", "clsDBImage", true},
    {"clsDBPicture", "clsDBImage", true},
    {"clsDesign", "clsDesign", true},
    {"clsEditOperation", "clsEditOperation", true},
    {"clsEventLock", "clsEventLock", true},
    {"clsEventQueue", "clsEventQueue", true},
    {"clsField", "clsField", true},
    {"clsFontSymbol", "clsFontSymbol", true},
    {"clsLayer", "clsLayer", true},
    {"clsNamedList", "clsNamedList", true},
    {"clsObject", "clsObject", true},
    {"clsPoint", "clsPoint", true},
    {"clsUserImage", "clsUserImage", true},
    {"clsPromptedImage", "clsUserImage", true},
    {"clsSelectionRange", "clsSelectionRange", true},
    {"clsUpdateArea", "clsUpdateArea", true},
    {"clsAdminAccFunctionalGroup", "clsAdminAccFunctionalGroup", true},
    {"clsAdminAccUser", "clsAdminAccUser", true},
    {"clsAdminAccMembership", "clsAdminAccMembership", true},
    {"clsTokenValuePair", "clsTokenValuePair", true},
    {"clsAdminLogPerson", "clsAdminLogPerson", true},
    {"clsDropDownListDesc", "clsDropDownListDesc", true},
    {"clsItemDesc", "clsItemDesc", true},
    {"clsItemDescList", "clsItemDescList", true},
    {"clsCompositeField", "clsCompositeField", true},
    {"clsVFDatabase", "clsVFDatabase", true},
    {"clsVFSerialNumber", "clsVFSerialNumber", true},
    {"clsVFFillIn", "clsVFFillIn", true},
    {"clsVFDate", "clsVFDate", true},
    {"clsVFTime", "clsVFTime", true},
    {"clsTextField", "clsTextField", true},
    {"clsZDOXColumn", "clsZDOXColumn", true},
    {"clsZDOXTable", "clsZDOXTable", true},
    {"clsZDOFilter", "clsZDOFilter", true},
    {"clsZDOFilterCriteria", "clsZDOFilterCriteria", true},
    {"clsZDOSort", "clsZDOSort", true},
    {"clsZDOSortCriteria", "clsZDOSortCriteria", true},
    {"clsZDOParameter", "clsZDOParameter", true},
    {"clsZDOSchemaJoin", "clsZDOSchemaJoin", true},
    {"clsZDOColumnAttributes", "clsZDOColumnAttributes", true},
    {"clsFieldValue", "clsFieldValue", true},
    {"clsZDOAutoFieldUpdate", "clsZDOAutoFieldUpdate", true},
    {"clsAdminResCardSource", "clsAdminResCardSource", true},
    {"clsAdminResMessage", "clsAdminResMessage", true},
    {"clsAdminResAccessRule", "clsAdminResAccessRule", true},
    {"clsAdminResEquipment", "clsAdminResEquipment", true},
    {"clsScannerScanShell", "clsScannerScanShell", true},
    {"clsAdminResLocation", "clsAdminResLocation", true},
    {"clsAdminResScope", "clsAdminResScope", true},
    {"clsAdminResAlert", "clsAdminResAlert", true},
    {"clsAdminLogDefinition", "clsAdminLogDefinition", true},
    {"clsDocument", "clsDocument", true},
    {"clsAdminLogEquipment", "clsAdminLogEquipment", true},
};

TEST(ObjectFactory, EveryRowNamingABuiltClassMakesItsObject)
{
    modAppRoot::registerClasses();
    modMessageBox::recorder().clear();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        if (!row.built) {
            EXPECT_FALSE(modClasses::isClassKnown(name)) << "built now: mark the row built";
            continue;
        }
        const KvqObjectPtr made = modClasses::kvqCreateObject(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), QString::fromLatin1(row.className));
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// Classes the factory makes that have neither tagged text nor a copy of
// their own, so a list cannot hold one (an event lock or queue, a clip
// region, a block of a container, an update area, the start-up's account).
const char* const kNotHeldInLists[] = {"clsBlockInfo",  "clsClipControl", "clsEventLock",
                                       "clsEventQueue", "clsUpdateArea",  "clsAdminAccUser"};

// A stored list naming the class reads back an item of that class (a class
// with no tagged text of its own comes back new), and a copy of the list
// holds a new item of the class; for the records, both write the same
// block as the item itself.
TEST(ObjectFactory, AListHoldingAnItemOfEveryRowReadsBackAndCopiesThatItem)
{
    modAppRoot::registerClasses();
    auto& box = modMessageBox::recorder();
    const QStringList records{QStringLiteral("clsZDOAutoFieldUpdate"), QStringLiteral("clsAdminResAccessRule"),
                              QStringLiteral("clsAdminResAlert"),      QStringLiteral("clsAdminAccMembership"),
                              QStringLiteral("clsAdminResScope"),      QStringLiteral("clsAdminResMessage"),
                              QStringLiteral("clsAdminResCardSource")};
    for (const Row& row : kRows) {
        if (!row.built || std::find_if(std::begin(kNotHeldInLists), std::end(kNotHeldInLists), [&](const char* n) {
                              return qstrcmp(n, row.name) == 0;
                          }) != std::end(kNotHeldInLists))
            continue;
        SCOPED_TRACE(row.name);
        box.clear();
        const QString className = QString::fromLatin1(row.className);
        const KvqObjectPtr item = modClasses::kvqCreateObject(QString::fromLatin1(row.name));
        ASSERT_NE(item, nullptr);
        const auto* persistent = dynamic_cast<const infPersistent*>(item.get());
        if (!persistent && !dynamic_cast<const infKvqCopyable*>(item.get())) {
            ADD_FAILURE() << "neither written nor copied: a list cannot hold it";
            continue;
        }
        clsArrayList list;
        list.add(item);
        const QString stored = list.writeObject();
        EXPECT_TRUE(stored.contains(QStringLiteral("<TypeName>%1</TypeName>").arg(className)));

        clsArrayList back;
        EXPECT_TRUE(back.readObject(stored));
        clsArrayList copy;
        EXPECT_TRUE(copy.assignObject(list));
        for (const clsArrayList* made : {&back, &copy}) {
            SCOPED_TRACE(made == &back ? "read back" : "copied");
            ASSERT_EQ(made->getNumberOfItems(), 1);
            ASSERT_NE(made->getItem(1), nullptr) << "the item was lost";
            EXPECT_EQ(made->getItem(1)->className(), className);
            EXPECT_NE(made->getItem(1), item);
            if (persistent && records.contains(className))
                EXPECT_EQ(made->getItemAs<infPersistent>(1)->writeObject(), persistent->writeObject());
        }
        EXPECT_TRUE(box.shown().empty()) << box.last().text.toStdString();
    }
}

// Items with no tagged text of their own are copied with their values.
TEST(ObjectFactory, ACopiedListKeepsTheValuesOfItemsThatAreNeverWritten)
{
    modAppRoot::registerClasses();
    auto column = std::make_shared<clsZDOXColumn>();
    column->setColumnName(QStringLiteral("Badge No"));
    column->setColumnSize(12);
    auto table = std::make_shared<clsZDOXTable>();
    table->setTableName(QStringLiteral("Visitors"));
    table->setTableType(1);
    auto category = std::make_shared<clsCategoryInfo>(QStringLiteral("Badges"), QStringLiteral("Plastic cards"));
    clsArrayList list;
    list.add(column);
    list.add(table);
    list.add(category);
    clsArrayList copy;
    ASSERT_TRUE(copy.assignObject(list));
    ASSERT_EQ(copy.getNumberOfItems(), 3);
    const auto columnCopy = copy.getItemAs<clsZDOXColumn>(1);
    const auto tableCopy = copy.getItemAs<clsZDOXTable>(2);
    const auto categoryCopy = copy.getItemAs<clsCategoryInfo>(3);
    ASSERT_TRUE(columnCopy && tableCopy && categoryCopy);
    EXPECT_EQ(columnCopy->getColumnName(), QStringLiteral("Badge No"));
    EXPECT_EQ(columnCopy->getColumnSize(), 12);
    EXPECT_EQ(tableCopy->getTableName(), QStringLiteral("Visitors"));
    EXPECT_EQ(tableCopy->getTableType(), 1);
    EXPECT_EQ(categoryCopy->getName(), QStringLiteral("Badges"));
    EXPECT_EQ(categoryCopy->getDescription(), QStringLiteral("Plastic cards"));
}

} // namespace
