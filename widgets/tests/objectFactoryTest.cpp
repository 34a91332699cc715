// The object factory's class table, row by row: every row whose class this
// build has makes an object of that class (under its older name too), and
// a row whose class is not built yet is unknown rather than half made.
#include "core/taggedtext/modClasses.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modGraphicsClasses.h"
#include "shell/startup/modShellClasses.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

// One row of the expected table. The two names differ where a class is also known by an older
// name: "clsDBPicture" makes a clsDBImage, and "clsPromptedImage" a clsUserImage.
struct Row {
    const char* name;      // the name a stored list gives
    const char* className; // the class made
    bool built;            // this build has the class
};

// The rows in the order the factory tests them.
const Row kRows[] = {
    {"clsArrayList", "clsArrayList", true},
    {"clsBarcode", "clsBarcode", false},
    {"clsBlockInfo", "clsBlockInfo", true},
    {"clsBoundingBox", "clsBoundingBox", true},
    {"clsCategoryInfo", "clsCategoryInfo", false},
    {"clsClipControl", "clsClipControl", true},
    {"clsCollDesigns", "clsCollDesigns", true},
    {"clsCollLayers", "clsCollLayers", true},
    {"clsCollObj", "clsCollObj", true},
    {"clsControlPoints", "clsControlPoints", true},
    {"clsZDOSession", "clsZDOSession", false},
    {"clsDBImage", "clsDBImage", true},
    {"clsDBPicture", "clsDBImage", true},
    {"clsDesign", "clsDesign", true},
    {"clsEditOperation", "clsEditOperation", false},
    {"clsEventLock", "clsEventLock", true},
    {"clsEventQueue", "clsEventQueue", true},
    {"clsField", "clsField", false},
    {"clsFontSymbol", "clsFontSymbol", true},
    {"clsLayer", "clsLayer", true},
    {"clsNamedList", "clsNamedList", true},
    {"clsObject", "clsObject", true},
    {"clsPoint", "clsPoint", true},
    {"clsUserImage", "clsUserImage", true},
    {"clsPromptedImage", "clsUserImage", true},
    {"clsSelectionRange", "clsSelectionRange", true},
    {"clsUpdateArea", "clsUpdateArea", true},
    {"clsAdminAccFunctionalGroup", "clsAdminAccFunctionalGroup", false},
    {"clsAdminAccUser", "clsAdminAccUser", true},
    {"clsAdminAccMembership", "clsAdminAccMembership", false},
    {"clsTokenValuePair", "clsTokenValuePair", true},
    {"clsAdminLogPerson", "clsAdminLogPerson", false},
    {"clsDropDownListDesc", "clsDropDownListDesc", false},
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
    {"clsZDOFilter", "clsZDOFilter", false},
    {"clsZDOFilterCriteria", "clsZDOFilterCriteria", false},
    {"clsZDOSort", "clsZDOSort", false},
    {"clsZDOSortCriteria", "clsZDOSortCriteria", false},
    {"clsZDOParameter", "clsZDOParameter", false},
    {"clsZDOSchemaJoin", "clsZDOSchemaJoin", false},
    {"clsZDOColumnAttributes", "clsZDOColumnAttributes", false},
    {"clsFieldValue", "clsFieldValue", true},
    {"clsZDOAutoFieldUpdate", "clsZDOAutoFieldUpdate", false},
    {"clsAdminResCardSource", "clsAdminResCardSource", false},
    {"clsAdminResMessage", "clsAdminResMessage", false},
    {"clsAdminResAccessRule", "clsAdminResAccessRule", false},
    {"clsAdminResEquipment", "clsAdminResEquipment", false},
    {"clsScannerScanShell", "clsScannerScanShell", false},
    {"clsAdminResLocation", "clsAdminResLocation", false},
    {"clsAdminResScope", "clsAdminResScope", false},
    {"clsAdminResAlert", "clsAdminResAlert", false},
    {"clsAdminLogDefinition", "clsAdminLogDefinition", false},
    {"clsDocument", "clsDocument", true},
    {"clsAdminLogEquipment", "clsAdminLogEquipment", false},
};

// Goes through the table once and checks both kinds of row: a built class must be made, and an
// unbuilt one must be unknown to the factory. The table therefore has to change together with the
// registrations.
TEST(ObjectFactory, EveryRowNamingABuiltClassMakesItsObject)
{
    // The classes must be registered before the loop, because the factory is asked for them by
    // name alone. A class made by a module left out here would come out as unknown, and its row
    // would fail.
    modGraphicsClasses::registerClasses();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    modShellClasses::registerClasses();
    // The recorder is shared by the whole program, so messages left by earlier tests, or shown
    // while registering, are dropped here. Otherwise the check at the end would count them.
    modMessageBox::recorder().clear();
    for (const Row& row : kRows) {
        // Adds the stored name to any failure in this pass; without it a failure would not tell
        // which row it came from.
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        if (!row.built) {
            // This check fails on purpose once the class becomes known, so that the row's flag is
            // turned to true and the object itself is tested from then on.
            EXPECT_FALSE(modClasses::isClassKnown(name)) << "built now: mark the row built";
            // An unbuilt class is not asked for: the question of whether it is known is the whole
            // test for such a row.
            continue;
        }
        const KvqObjectPtr made = modClasses::kvqCreateObject(name);
        // This is an ASSERT because the next line uses the object. A failure here ends the test,
        // so later rows are not tried in that run.
        ASSERT_NE(made, nullptr);
        // The object is asked for its own class name, which must be the row's second name, not the
        // one it was requested by. For "clsPromptedImage" that is "clsUserImage".
        EXPECT_EQ(made->className(), QString::fromLatin1(row.className));
    }
    // A class may be made and a message still shown on the way, so silence is checked once, after
    // the whole table.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

} // namespace
