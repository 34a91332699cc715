// The object factory's class table as both programs register it, row by
// row: every row whose class this build has makes an object of that class
// (under its older name too), and a row whose class is not built yet is
// unknown rather than half made.
#include "app/modAppRoot.h"
#include "core/taggedtext/modClasses.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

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
    {"clsCategoryInfo", "clsCategoryInfo", false},
    {"clsClipControl", "clsClipControl", true},
    {"clsCollDesigns", "clsCollDesigns", true},
    {"clsCollLayers", "clsCollLayers", true},
    {"clsCollObj", "clsCollObj", true},
    {"clsControlPoints", "clsControlPoints", true},
    {"clsZDOSession", "clsZDOSession", true},
    {"clsDBImage", "clsDBImage", true},
    {"clsDBPicture", "clsDBImage", true},
    {"clsDesign", "clsDesign", true},
    {"clsEditOperation", "clsEditOperation", false},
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
    {"clsAdminAccMembership", "clsAdminAccMembership", false},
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
    {"clsZDOXColumn", "clsZDOXColumn", false},
    {"clsZDOXTable", "clsZDOXTable", false},
    {"clsZDOFilter", "clsZDOFilter", true},
    {"clsZDOFilterCriteria", "clsZDOFilterCriteria", true},
    {"clsZDOSort", "clsZDOSort", true},
    {"clsZDOSortCriteria", "clsZDOSortCriteria", true},
    {"clsZDOParameter", "clsZDOParameter", true},
    {"clsZDOSchemaJoin", "clsZDOSchemaJoin", true},
    {"clsZDOColumnAttributes", "clsZDOColumnAttributes", true},
    {"clsFieldValue", "clsFieldValue", true},
    {"clsZDOAutoFieldUpdate", "clsZDOAutoFieldUpdate", false},
    {"clsAdminResCardSource", "clsAdminResCardSource", false},
    {"clsAdminResMessage", "clsAdminResMessage", true},
    {"clsAdminResAccessRule", "clsAdminResAccessRule", false},
    {"clsAdminResEquipment", "clsAdminResEquipment", true},
    {"clsScannerScanShell", "clsScannerScanShell", true},
    {"clsAdminResLocation", "clsAdminResLocation", true},
    {"clsAdminResScope", "clsAdminResScope", true},
    {"clsAdminResAlert", "clsAdminResAlert", false},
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

} // namespace
