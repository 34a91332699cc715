#include "catalogueTestSupport.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"

#include <gtest/gtest.h>

namespace {

class SetupCaptions : public CatalogueTest {};

using Case = TextCase;

TEST_F(SetupCaptions, EnglishTexts)
{
    using namespace modCaptionsCommon;
    const Case cases[] = {
        {getCaptionShowVerticalLines(), "Show Vertical Lines"},
        {getCaptionShowBoth(), "Show Both"},
        {getCaptionReportField(), "Report Field"},
        {getCaptionLookupField(), "Lookup Field"},
        {getCaptionLocationsCategory(), "Locations"},
        {getCaptionLogsAndReports(), "Logs And Reports"},
        {getCaptionSecurityPolicy(), "Security Policy"},
        {getCaptionEmailNotifications(), "E-mail Notifications"},
        {getCaptionWatchList(), "Watch List"},
        {getMessageLogsCleanedUpOnClose(), "Logs will be cleaned up when the program closes."},
        {getMessageCheckInOutScreenHelp(),
         "The Check In / Out screen layout can be configured below. You may select a background image, set the "
         "background color and edit the text displayed on the screen."},
        {getMessageEquipmentIDTagHelp(),
         "An equipment ID tag uniquely identifies a piece of equipment. Tags may be auto-generated to simplify the "
         "registration of new pieces of equipment. Define the tag generation sequence below."},
        {getMessageSecurityPolicyHelp(),
         "Protect your documents by defining a security policy. A digital key may be used to encrypt your documents, "
         "rendering them unusable outside of your company. Overlay your document with a secure watermark by selecting "
         "a private image file of your choosing. All printed documents will include a watermark of the private image."},
        {getMessageEmailNotificationsHelp(),
         "E-mail notifications may be sent when actions occur such as when people arrive or when equipment is checked "
         "in / out. Configure the e-mail server and notification settings below."},
        {getMessageWatchListHelp(),
         "Configure a watch list to keep unwanted visitors out of your facility. When a person attempts to register, "
         "their information is checked against the watch list database and if a match is found, the user is alerted "
         "and shown the watch list record data. The user then has the option to grant or deny access."},
        {getCaptionOpenSampleCompany(), "Open Sample Company"},
        {getCaptionOpenCompany(), "Open Company"},
        {getCaptionSaveCompanyAs(), "Save Company As"},
        {getCaptionCompanySetupButton(), "Company Setup..."},
        {getCaptionLocalSettingsButton(), "Local Settings..."},
        {getCaptionLocalSettingsOf(QStringLiteral("Lobby")), "Local Settings - Lobby"},
        {getStartupTabCaption(0), "Check In/Out"},
        {getStartupTabCaption(1), "Records"},
        {getStartupTabCaption(2), "Logs"},
        {getStartupTabCaption(3), "Equipment In/Out"},
        {getStartupTabCaption(4), "Equipment"},
        {getStartupTabCaption(5), "Equipment Logs"},
        {getCaptionNow(), "Now"},
        {getCaptionSpecificDate(), "Specific Date"},
        {getCaptionOnFirstCheckIn(), "On First Check In"},
        {getCaptionDuration(), "Duration"},
        {getCaptionNeverExpires(), "Never Expires"},
        {getCaptionWeeks(), "Weeks"},
        {getCaptionMonths(), "Months"},
        {getCaptionYears(), "Years"},
        {getCaptionIsAllowed(), "is allowed"},
        {getCaptionIsDenied(), "is denied"},
        {getCaptionNotApplicable(), "N/A"},
        {getCaptionLogFlagNone(), "None"},
        {getCaptionCheckedInPersonalEquipment(), "Checked In Personal Equipment"},
        {getCaptionCheckedOutCompanyEquipment(), "Checked Out Company Equipment"},
        {getCaptionOverdueCompanyEquipment(), "Overdue Company Equipment"},
        {getCaptionCurrentlyCheckedIn(), "Currently Checked In"},
        {getCaptionFilterOn(), "Filter On..."},
        {getCaptionFilterOff(), "Filter Off..."},
        {getCaptionCustomFilter(), "Custom Filter..."},
        {getCaptionSendEmail(), "Send E-mail"},
        {getCaptionSendDuring(), "Send During:"},
        {getCaptionSubject(), "Subject:"},
        {getCaptionDisplayOnScreen(), "Display On-screen"},
        {getCaptionDisplayBefore(), "Display Before:"},
        {getCaptionTitle(), "Title:"},
        {getCaptionEquipmentLabels(), "Equipment Labels"},
        {getCaptionTestMessageSubject(), "Halvern Test Message"},
        {getCaptionTestMessageBody(), "This message was sent to test the SMTP server settings."},
        {getCaptionSendingMessage(), "Sending message..."},
        {getCaptionTestFailed(), "Test failed"},
        {getCaptionMessageSentSuccessfully(), "Message sent successfully"},
        {getCaptionEditingDesign(), "Editing Design..."},
        {getAutoUpdateActionCaption(0), "After a person is checked in"},
        {getAutoUpdateActionCaption(1), "After a person is checked out"},
        {getCaptionPermissionAddRecords(), "add records"},
        {getCaptionPermissionModifyRecords(), "modify records"},
        {getCaptionPermissionDeleteRecords(), "delete records"},
        {getCaptionPermissionSetupDatabase(), "setup database"},
        {getCaptionPermissionManageWatchList(), "manage watch list"},
        {getCaptionPermissionDesign(), "design"},
        {getCaptionPermissionPrint(), "print"},
        {getCaptionPermissionTrackPeople(), "track people"},
        {getCaptionPermissionTrackEquipment(), "track equipment"},
        {getCaptionPermissionManageAccess(), "manage access"},
        {getCaptionPermissionManageAlerts(), "manage alerts"},
        {getCaptionPermissionViewLocalLogs(), "view local logs"},
        {getCaptionPermissionViewAllLogs(), "view all logs"},
        {getCaptionPermissionDefineCustomLogs(), "define custom logs"},
        {getCaptionPermissionSetupCompany(), "setup company"},
        {getCaptionPermissionConfigureLocalSettings(), "configure local settings"},
        {getMessageStartValueAboveMaximum(), "Start value is greater than the maximum value"},
        {getMessageStartValueBelowMinimum(), "Start value is less than the minimum value"},
        {getKeyFieldCaption(0).toString(), "ID"},
        {getKeyFieldCaption(1).toString(), "Email"},
        {getKeyFieldCaption(2).toString(), "Is Active"},
        {getKeyFieldCaption(3).toString(), "Expires On"},
        {getKeyFieldCaption(4).toString(), "First Name"},
        {getKeyFieldCaption(5).toString(), "Last Name"},
        {getKeyFieldCaption(6).toString(), "DOB"},
        {getKeyFieldCaption(7).toString(), "SSN"},
    };
    expectTexts({std::begin(cases), std::end(cases)});
}

TEST_F(SetupCaptions, DefaultReportFieldsAreFourEnglishNames)
{
    using namespace modCaptionsCommon;
    EXPECT_EQ(getDefaultReportFieldCount(), 4);
    testfakes::session().ready = true;
    modL10::openLanguageDatabaseAt(kBuiltLanguageDatabase, 1);
    ASSERT_EQ(getKeyFieldCaption(4).toString(), QStringLiteral("Prénom")) << "the French strings are loaded";
    const Case cases[] = {
        {getDefaultReportFieldName(1), "First Name"},
        {getDefaultReportFieldName(2), "Last Name"},
        {getDefaultReportFieldName(3), "Company"},
        {getDefaultReportFieldName(4), "Department"},
        {getDefaultReportFieldName(0), ""},
        {getDefaultReportFieldName(5), ""},
    };
    expectTexts({std::begin(cases), std::end(cases)});
}

TEST_F(SetupCaptions, SelectorsOutsideTheirTablesGiveNothing)
{
    using namespace modCaptionsCommon;
    for (int32_t n : {-1, 6})
        EXPECT_TRUE(getStartupTabCaption(n).isEmpty()) << n;
    for (int32_t n : {-1, 3})
        EXPECT_TRUE(getAutoUpdateActionCaption(n).isEmpty()) << n;
    for (int32_t n : {-1, 8}) {
        const QVariant v = getKeyFieldCaption(n);
        EXPECT_FALSE(v.isValid()) << n << " is an empty value, not an empty text";
    }
}

TEST_F(SetupCaptions, HelpTextsAndPrintActionFollowTheBuildKind)
{
    struct KindCase {
        int32_t kind;
        const char* groups;
        const char* locations;
        const char* reportFields;
        const char* printAction;
    };
    const char* groupsVisitor =
        "A cardholder group represents a logical group of people whom you wish to track. Each group configuration "
        "includes a card design, a cardholder database, reporting options, access rules and alerts, permissions and "
        "data relationships.";
    const char* groupsCard =
        "A cardholder group represents a logical group of people to whom you wish to issue ID cards. Each group "
        "configuration includes a card design, a cardholder database, reporting options, permissions and data "
        "relationships.";
    const char* groupsLabel =
        "A label format represents a logical group of items for which you wish to print labels. Each group "
        "configuration includes a label design, an item database, reporting options, permissions and data "
        "relationships.";
    const char* locVisitor =
        "Locations are places from which people and / or equipment may be checked in and out. Each location may be "
        "managed by specific user groups and access to each location may be limited to specific cardholder groups.";
    const char* locCard = "Locations are places from which ID cards may be designed and printed. Each location may be "
                          "managed by specific user groups.";
    const char* locLabel = "Locations are places from which labels may be designed and printed. Each location may be "
                           "managed by specific user groups.";
    const char* fieldsCardholder =
        "Additional cardholder information from the cardholder database can be added to reports.\r\n\r\nAdd report "
        "field titles that describe the additional cardholder information, then configure the cardholder group to map "
        "the cardholder database fields to the new report fields.";
    const char* fieldsItem =
        "Additional item information from the item database can be added to reports.\r\n\r\nAdd report field titles "
        "that describe the additional item information, then configure the label format to map the item database "
        "fields to the new report fields.";
    const KindCase cases[] = {
        {2, groupsVisitor, locVisitor, fieldsCardholder, "After a card is printed"},
        {0, groupsCard, locCard, fieldsCardholder, "After a card is printed"},
        {1, groupsLabel, locLabel, fieldsItem, "After a label is printed"},
        {7, groupsLabel, locLabel, fieldsItem, "After a card is printed"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        testfakes::identity().kind = c.kind;
        EXPECT_EQ(modCaptionsCommon::getMessageCardholderGroupsHelp(), QString::fromUtf8(c.groups));
        EXPECT_EQ(modCaptionsCommon::getMessageLocationsHelp(), QString::fromUtf8(c.locations));
        EXPECT_EQ(modCaptionsCommon::getMessageAdditionalReportFieldsHelp(), QString::fromUtf8(c.reportFields));
        EXPECT_EQ(modCaptionsCommon::getAutoUpdateActionCaption(2), QString::fromUtf8(c.printAction));
    }
}

TEST_F(SetupCaptions, CloseToReturnNamesTheCardProgramFirst)
{
    testfakes::identity().name = QStringLiteral("Halvern");
    EXPECT_EQ(modCaptionsCommon::getMessageCloseToReturn(),
              QStringLiteral("Close Tessary when you are finished to return to Halvern."));
    testfakes::session().ready = true;
    modL10::openLanguageDatabaseAt(kBuiltLanguageDatabase, 2);
    EXPECT_EQ(modCaptionsCommon::getMessageCloseToReturn(),
              QStringLiteral("Cierre Tessary cuando termine para volver a Halvern."));
}

TEST_F(SetupCaptions, TranslationsOfEachLanguage)
{
    testfakes::session().ready = true;
    struct LanguageCase {
        int32_t language;
        const char* localSettings;
        const char* startupTab;
    };
    const LanguageCase cases[] = {
        {1, "Paramètres locaux - Hall", "Journaux"},
        {2, "Configuración local - Hall", "Bitácoras"},
        {3, "Lokale instellingen - Hall", "Logboeken"},
        {4, "स्थानीय सेटिंग - Hall", "लॉग"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        modL10::openLanguageDatabaseAt(kBuiltLanguageDatabase, c.language);
        EXPECT_EQ(modCaptionsCommon::getCaptionLocalSettingsOf(QStringLiteral("Hall")), QString::fromUtf8(c.localSettings));
        EXPECT_EQ(modCaptionsCommon::getStartupTabCaption(2), QString::fromUtf8(c.startupTab));
        modL10::releaseLanguageDatabase();
    }
}

} // namespace
