#include "shell/tests/optionsTestSupport.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "shell/preferences/clsOptionsBarcode.h"
#include "shell/preferences/clsOptionsDesign.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/preferences/clsOptionsSignaturePad.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/startup/modShellClasses.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

struct Case {
    const char* name;
    std::function<std::shared_ptr<infPersistent>()> make;
    QString fresh; // what a new record writes
};

template <class T>
std::shared_ptr<infPersistent> make()
{
    return std::make_shared<T>();
}

std::vector<Case> cases()
{
    return {
        {"clsOptionsDesign", make<clsOptionsDesign>,
         block("OptionsDrawing",
               {{"DrawWidth", "0"}, {"DrawPattern", "0"}, {"FillPattern", "0"}, {"PenColor", "0"},
                {"FillColor", "16777215"}, {"FontName", "Arial"}, {"FontSize", "8"},
                {"CustomColor0", "15856113"}, {"CustomColor1", "14935011"}, {"CustomColor2", "14013909"},
                {"CustomColor3", "13092807"}, {"CustomColor4", "12171705"}, {"CustomColor5", "11250603"},
                {"CustomColor6", "10329501"}, {"CustomColor7", "9408399"}, {"CustomColor8", "8487297"},
                {"CustomColor9", "7566195"}, {"CustomColor10", "6645093"}, {"CustomColor11", "5723991"},
                {"CustomColor12", "4802889"}, {"CustomColor13", "3881787"}, {"CustomColor14", "2960685"},
                {"CustomColor15", "2039583"}})},
        {"clsOptionsGrid", make<clsOptionsGrid>,
         block("OptionsGrid",
               {{"GridSize", "100"}, {"GridVisibility", "True"}, {"GridColor", "12632256"}, {"GridStyle", "1"}})},
        {"clsOptionsHVLocal", make<clsOptionsHVLocal>,
         block("OptionsHVLocal",
               {{"CurrentCardsourceID", "0"}, {"ShowPersonInOut", "True"}, {"ShowPersonRecords", "True"},
                {"ShowPersonLogs", "True"}, {"ShowEquipmentInOut", "True"}, {"ShowEquipmentRecords", "True"},
                {"ShowEquipmentLogs", "True"}, {"MaskScanInput", "False"}, {"EnableCheckOut", "False"},
                {"EnableManualCheckIn", "True"}, {"TimeoutAction", "0"}, {"AutoCheckInOutDelay", "0"},
                {"AutoSubmitDelay", "2000"}, {"EquipmentTrackingEnabled", "True"},
                {"EnableAutoCheckOut", "False"}, {"AutoCheckOutTime", "12/30/1899 23:59:59"},
                {"StartupTab", "1"}, {"EnableAutoAcknowledge", "False"}, {"AutoAcknowledgeDelay", "2000"}})},
        {"clsOptionsPGAutoSelect", make<clsOptionsPGAutoSelect>,
         block("OptionsPGAutoSelect", {{"AutoSelect", "False"}, {"CompareMethod", "13"}, {"CompareValue", ""}})},
        {"clsOptionsPGLog", make<clsOptionsPGLog>,
         block("OptionsPGLog",
               {{"LogAdd", "True"}, {"LogModify", "True"}, {"LogDelete", "True"}, {"LogPrint", "True"},
                {"LogCheckIn", "True"}, {"LogCheckOut", "True"}})},
        {"clsOptionsSignaturePad", make<clsOptionsSignaturePad>,
         block("OptionsSignaturePad",
               {{"ForeColor", "0"}, {"BackColor", "16777215"}, {"LineThickness", "2"}, {"ImageSize", "0"},
                {"ImageQuality", "2"}, {"ButtonOption", "3"}})},
        {"clsOptionsWizard", make<clsOptionsWizard>,
         block("OptionsWizard",
               {{"StartOption", "1"}, {"SampleTableName", ""}, {"UseGuidedSetup", "True"},
                {"MakeDoubleSided", "True"}, {"UseDatabase", "True"}, {"UseSampleDB", "True"},
                {"UseExistingDB", "True"}})},
        {"clsOptionsBarcode", make<clsOptionsBarcode>,
         block("OptionsBarcode",
               {{"Symbology", "0"}, {"Ean13Ext", "0"}, {"FontName", "Arial"}, {"FontSize", "8"},
                {"Code128CodeSet", "0"}, {"BarRatio", "3"}, {"BarWidth", "10"}, {"BarWidthOption", "0"},
                {"BarReduction", "0"}, {"AI", "00"}})},
        {"clsOptionsPrinter", make<clsOptionsPrinter>,
         block("Options",
               {{"PrinterName", ""}, {"PrintAsGraphics", "False"}, {"SpoolEachPage", "False"},
                {"GridLineOption", "0"}, {"PrintColumnCaptions", "True"}, {"ReprintFirstCol", "True"},
                {"PrinterFontSize", "9"}, {"NumberOfCopies", "1"}})},
        {"clsOptionsDialogs", make<clsOptionsDialogs>,
         block("OptionsShowDialogs",
               {{"ShowTipsDialog", "True"}, {"ShowLayersDialog", "False"}, {"ShowWelcomeDialog", "True"},
                {"ShowAuthorizationSetupDialog", "True"}})},
        {"clsOptionsTemplates", make<clsOptionsTemplates>,
         block("OptionsTemplates",
               {{"MeasuringUnit", "1"}, {"DocumentGroup", "ID Cards"}, {"CategoryName", "PVC Cards"},
                {"ProductName", "CR80 - Credit Card Size"}})},
    };
}

// A block of the record with every field changed from its initial value,
// texts holding "<" and ">".
QString changedBlock(const QString& className)
{
    const std::map<QString, QString> blocks = {
        {"clsOptionsDesign",
         block("OptionsDrawing", {{"DrawWidth", "2.5"}, {"DrawPattern", "3"}, {"FillPattern", "7"},
                                  {"PenColor", "255"}, {"FillColor", "65280"}, {"FontName", "A &LT;b&GT;"},
                                  {"FontSize", "14"}, {"CustomColor0", "1"}, {"CustomColor1", "2"},
                                  {"CustomColor2", "3"}, {"CustomColor3", "4"}, {"CustomColor4", "5"},
                                  {"CustomColor5", "6"}, {"CustomColor6", "7"}, {"CustomColor7", "8"},
                                  {"CustomColor8", "9"}, {"CustomColor9", "10"}, {"CustomColor10", "11"},
                                  {"CustomColor11", "12"}, {"CustomColor12", "13"}, {"CustomColor13", "14"},
                                  {"CustomColor14", "15"}, {"CustomColor15", "16"}})},
        {"clsOptionsGrid", block("OptionsGrid", {{"GridSize", "12.5"}, {"GridVisibility", "False"},
                                                 {"GridColor", "255"}, {"GridStyle", "2"}})},
        {"clsOptionsHVLocal",
         block("OptionsHVLocal",
               {{"CurrentCardsourceID", "7"}, {"ShowPersonInOut", "False"}, {"ShowPersonRecords", "False"},
                {"ShowPersonLogs", "False"}, {"ShowEquipmentInOut", "False"}, {"ShowEquipmentRecords", "False"},
                {"ShowEquipmentLogs", "False"}, {"MaskScanInput", "True"}, {"EnableCheckOut", "True"},
                {"EnableManualCheckIn", "False"}, {"TimeoutAction", "2"}, {"AutoCheckInOutDelay", "3000"},
                {"AutoSubmitDelay", "500"}, {"EquipmentTrackingEnabled", "False"},
                {"EnableAutoCheckOut", "True"}, {"AutoCheckOutTime", "12/30/1899 18:30:05"},
                {"StartupTab", "4"}, {"EnableAutoAcknowledge", "True"}, {"AutoAcknowledgeDelay", "9000"}})},
        {"clsOptionsPGAutoSelect", block("OptionsPGAutoSelect", {{"AutoSelect", "True"}, {"CompareMethod", "21"},
                                                                 {"CompareValue", "&LT;x&GT;"}})},
        {"clsOptionsPGLog", block("OptionsPGLog", {{"LogAdd", "False"}, {"LogModify", "False"},
                                                   {"LogDelete", "False"}, {"LogPrint", "False"},
                                                   {"LogCheckIn", "False"}, {"LogCheckOut", "False"}})},
        {"clsOptionsSignaturePad",
         block("OptionsSignaturePad", {{"ForeColor", "255"}, {"BackColor", "0"}, {"LineThickness", "4"},
                                       {"ImageSize", "2"}, {"ImageQuality", "0"}, {"ButtonOption", "1"}})},
        {"clsOptionsWizard",
         block("OptionsWizard", {{"StartOption", "3"}, {"SampleTableName", "a&LT;b&GT;c"},
                                 {"UseGuidedSetup", "False"}, {"MakeDoubleSided", "False"},
                                 {"UseDatabase", "False"}, {"UseSampleDB", "False"}, {"UseExistingDB", "False"}})},
        {"clsOptionsBarcode",
         block("OptionsBarcode", {{"Symbology", "11"}, {"Ean13Ext", "2"}, {"FontName", "&LT;OCR&GT;"},
                                  {"FontSize", "12"}, {"Code128CodeSet", "3"}, {"BarRatio", "2.5"},
                                  {"BarWidth", "13.5"}, {"BarWidthOption", "1"}, {"BarReduction", "37.5"},
                                  {"AI", "&LT;01&GT;"}})},
        {"clsOptionsPrinter",
         block("Options", {{"PrinterName", "Desk &LT;2&GT;"}, {"PrintAsGraphics", "True"},
                           {"SpoolEachPage", "True"}, {"GridLineOption", "3"}, {"PrintColumnCaptions", "False"},
                           {"ReprintFirstCol", "False"}, {"PrinterFontSize", "11"}, {"NumberOfCopies", "4"}})},
        {"clsOptionsDialogs",
         block("OptionsShowDialogs", {{"ShowTipsDialog", "False"}, {"ShowLayersDialog", "True"},
                                      {"ShowWelcomeDialog", "False"}, {"ShowAuthorizationSetupDialog", "False"}})},
        {"clsOptionsTemplates",
         block("OptionsTemplates", {{"MeasuringUnit", "3"}, {"DocumentGroup", "Labels"},
                                    {"CategoryName", "&LT;Paper&GT;"}, {"ProductName", "Avery 5160"}})},
    };
    return blocks.at(className);
}

QString innerOf(const infPersistent& record, const QString& text)
{
    return modBufferIO::readElement(text, record.getSaveTag()).toString();
}

} // namespace

TEST(OptionRecords, NewRecordsWriteTheirInitialValuesInStoredOrder)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make()->writeObject(), c.fresh);
    }
}

TEST(OptionRecords, AChangedBlockReadsBackAndWritesIdentically)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const QString stored = changedBlock(QString::fromLatin1(c.name));
        auto record = c.make();
        // Owners hand the inner text of the element; a whole block reads alike.
        ASSERT_TRUE(record->readObject(innerOf(*record, stored)));
        EXPECT_EQ(record->writeObject(), stored);
        auto whole = c.make();
        ASSERT_TRUE(whole->readObject(stored));
        EXPECT_EQ(whole->writeObject(), stored);
    }
}

TEST(OptionRecords, AssignMakesAnIndependentEqualCopy)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        auto source = c.make();
        source->readObject(changedBlock(QString::fromLatin1(c.name)));
        auto copy = c.make();
        ASSERT_TRUE(copy->assignObject(*source));
        EXPECT_EQ(copy->writeObject(), source->writeObject());
        // Changing the source afterwards leaves the copy alone.
        const QString copied = copy->writeObject();
        source->readObject(c.fresh);
        EXPECT_EQ(copy->writeObject(), copied);
    }
}

TEST(OptionRecords, EmptyBufferChangesNothingAndAnotherClassIsNotAssigned)
{
    const clsOptionsGrid other;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        auto record = c.make();
        const QString stored = changedBlock(QString::fromLatin1(c.name));
        record->readObject(stored);
        EXPECT_FALSE(record->readObject(QString()));
        EXPECT_EQ(record->writeObject(), stored);
        if (QString::fromLatin1(c.name) != QStringLiteral("clsOptionsGrid")) {
            EXPECT_FALSE(record->assignObject(other));
            EXPECT_EQ(record->writeObject(), stored);
        }
    }
}

TEST(OptionRecords, FactoryMakesEveryRecordByClassName)
{
    modShellClasses::registerClasses();
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const auto made = modClasses::kvqCreateObjectAs<infPersistent>(QString::fromLatin1(c.name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), QString::fromLatin1(c.name));
        EXPECT_EQ(made->writeObject(), c.fresh);
    }
}
