/*
 * Pins the wording of the administration captions by calling the getters in modCaptionsCommon and
 * comparing their results with literal texts. The tests up to and including the selector table
 * make no useLanguage call, so they count on English being the starting language. The later tests
 * first change shared state, either the language or the fake session's reportField and userName,
 * and then read the getters again. A caption is taken at the moment of the call, so such a change
 * must come before the getter that depends on it. The expected texts show which language each
 * number selects: 1 French, 2 Spanish, 3 Dutch and 4 Hindi.
 */
#include "catalogueTestSupport.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Adds nothing to CatalogueTest; it gives these tests a suite name of their own, under which they
// are reported and can be filtered.
class AdministrationCaptions : public CatalogueTest {};

// Near-identical captions have separate getters and are checked separately: "End" heads a column
// while "END" is a keyword of the sort grid, and "Combine" comes from two getters. Merging any of
// them would tie together texts that serve different places.
TEST_F(AdministrationCaptions, AccountListGridsUpdateCheckAndDialogsInEnglish)
{
    using namespace modCaptionsCommon;
    // A null name still yields the full dialog title, with empty brackets: "Edit Location - []".
    // The update message is expected with its trailing space, because a version number is appended
    // directly after it. The setup invitation separates its two paragraphs with a blank line
    // written as two CR LF pairs.
    expectTexts({
        {getCaptionUserName(), "User Name"},
        {getCaptionFullName(), "Full Name"},
        {getCaptionGroup(), "Group"},
        {getCaptionBegin(), "Begin"},
        {getCaptionField(), "Field"},
        {getCaptionLeftColumn(), "Left Column"},
        {getCaptionCondition(), "Condition"},
        {getCaptionValue(), "Value"},
        {getCaptionRightColumn(), "Right Column"},
        {getCaptionEndColumn(), "End"},
        {getCaptionCombine(), "Combine"},
        {getCaptionSortOnField(), "Sort on Field"},
        {getCaptionSortCombine(), "Combine"},
        {getCaptionSortingOrder(), "Sorting Order"},
        {getCaptionEnd(), "END"},
        {getCaptionAnd(), "AND"},
        {getMessageUnableToConnectToServer(), "Unable to connect to server."},
        {getCaptionSearchingForUpdates(), "Searching for updates. . ."},
        {getMessageNoNewUpdates(), "There are no new updates available at this time."},
        {getMessageUpdateFound(), "The following update was found: Version "},
        {getCaptionAddLocationDialog(), "Add Location"},
        {getCaptionEditLocationDialog(QStringLiteral("Main Entrance")), "Edit Location - [Main Entrance]"},
        {getCaptionEditLocationDialog(QString()), "Edit Location - []"},
        {getCaptionAddEquipmentDialog(), "Add Equipment"},
        {getCaptionEditEquipmentDialog(QStringLiteral("Radio 4")), "Edit Equipment - [Radio 4]"},
        {getMessageAuthorizationSetupInvitation(),
         "You can prevent unauthorized users from using this application by granting access only to authorized "
         "users.\r\n\r\nDo you wish to setup authorized user accounts now?"},
    });
}

// Covers fixed captions together with a few that depend on an argument, namely the log list
// caption and the two access rule names.
TEST_F(AdministrationCaptions, ListPanelsLogViewsAndMessagePanelInEnglish)
{
    using namespace modCaptionsCommon;
    // Of the codes tried for getLogListCaption, 1 gives "Logs", while 0, 2 and -1 give "Custom
    // Logs", so zero and negative codes take the same route as other custom lists. The rule names
    // are a prefix plus the given name; with a null name the prefix stays whole, down to the space
    // after its colon.
    expectTexts({
        {getCaptionLocations(), "Locations"},
        {getCaptionAccessRules(), "Access Rules"},
        {getCaptionEquipment(), "Equipment"},
        {getCaptionUserGroups(), "User Groups"},
        {getCaptionAddLocation(), "Add Location"},
        {getCaptionEditLocation(), "Edit Location"},
        {getCaptionDeleteLocation(), "Delete Location"},
        {getCaptionAddAccessRule(), "Add Access Rule"},
        {getCaptionEditAccessRule(), "Edit Access Rule"},
        {getCaptionDeleteAccessRule(), "Delete Access Rule"},
        {getCaptionAddEquipment(), "Add Equipment"},
        {getCaptionEditEquipment(), "Edit Equipment"},
        {getCaptionDeleteEquipment(), "Delete Equipment"},
        {getCaptionAddUserGroup(), "Add User Group"},
        {getCaptionEditUserGroup(), "Edit User Group"},
        {getCaptionDeleteUserGroup(), "Delete User Group"},
        {getCaptionAddEquipmentLabel(), "Add Equipment Label"},
        {getCaptionEditEquipmentLabel(), "Edit Equipment Label"},
        {getCaptionDeleteEquipmentLabel(), "Delete Equipment Label"},
        {getCaptionAddAlert(), "Add Alert"},
        {getCaptionEditAlert(), "Edit Alert"},
        {getCaptionDeleteAlert(), "Delete Alert"},
        {getLogListCaption(1), "Logs"},
        {getLogListCaption(0), "Custom Logs"},
        {getLogListCaption(2), "Custom Logs"},
        {getLogListCaption(-1), "Custom Logs"},
        {getCaptionNewEllipsis(), "New..."},
        {getCaptionEditEllipsis(), "Edit..."},
        {getCaptionDelete(), "Delete"},
        {getCaptionAddCustomLog(), "Add Custom Log"},
        {getCaptionEditCustomLog(), "Edit Custom Log"},
        {getCaptionDeleteCustomLog(), "Delete Custom Log"},
        {getCaptionCustomLogSetup(), "Custom Log Setup"},
        {getCaptionLastUpdated(), "Last Updated"},
        {getCaptionDateRange(), "Date Range"},
        {getCaptionLocation(), "Location"},
        {getCaptionCardholderGroup(), "Cardholder Group"},
        {getMessageEnterNewCaption(), "Please enter a new caption."},
        {getCaptionCaptionForLogField(), "Caption For Log Field"},
        {getCaptionAllCardholderGroups(), "All Cardholder Groups"},
        {getCaptionAllLocations(), "All Locations"},
        {getCaptionMessage(), "Message"},
        {getCaptionAccessGranted(), "Access Granted"},
        {getCaptionAccessDenied(), "Access Denied"},
        {getCaptionCheckOutSuccessful(), "Check Out Successful"},
        {getCaptionCheckOutFailed(), "Check Out Failed"},
        {getMessageAcknowledgeAllMessages(), "All messages need to be acknowledged to complete the action."},
        {getCaptionNoRuleAllowsAccess(), "No rule allows access"},
        {getCaptionGroupAccessRuleName(QStringLiteral("Staff only")), "Group Access Rule: Staff only"},
        {getCaptionGroupAccessRuleName(QString()), "Group Access Rule: "},
        {getCaptionPersonalAccessRuleName(QStringLiteral("Night shift")), "Personal Access Rule: Night shift"},
    });
}

// The add-alert dialog title has its own getter, apart from the list panel's "Add Alert" checked
// in the previous test, though both read the same in English.
TEST_F(AdministrationCaptions, AlertsLogActionsAndListsInEnglish)
{
    using namespace modCaptionsCommon;
    // The equipment ID is passed as text, so 000123 must appear in the message with its leading
    // zeros; turning it into a number on the way would give 123. The angle brackets in "<None>"
    // belong to the caption itself.
    expectTexts({
        {getCaptionAddAlertDialog(), "Add Alert"},
        {getCaptionGroupAlertList(), "Group Alert List"},
        {getCaptionAlertsListForCardHolder(), "Alerts List For Card Holder"},
        {getCaptionAlerts(), "Alerts"},
        {getCaptionYes(), "Yes"},
        {getCaptionNo(), "No"},
        {getCaptionAddRecord(), "Add Record"},
        {getCaptionDeleteRecord(), "Delete Record"},
        {getCaptionModifyRecord(), "Modify Record"},
        {getCaptionPrintRecord(), "Print Record"},
        {getCaptionCheckIn(), "Check In"},
        {getCaptionCheckOut(), "Check Out"},
        {getCaptionCheckInOnly(), "Check In Only"},
        {getCaptionCheckOutAuto(), "Check Out (Auto)"},
        {getCaptionCheckInRepeated(), "Check In (Repeated)"},
        {getCaptionCheckInEquipment(), "Check In Equipment"},
        {getCaptionCheckOutEquipment(), "Check Out Equipment"},
        {getCaptionPrintReport(), "Print Report"},
        {getCaptionEquipmentCannotBeCheckedOut(), "Equipment Cannot Be Checked Out"},
        {getMessageEquipmentCannotBeCheckedOut(QStringLiteral("000123")),
         "The piece of equipment with the ID 000123 cannot be checked out because the Allow Check Out property is not "
         "set."},
        {getCaptionUnsupportedDataType(), "Unsupported Data Type"},
        {getCaptionGroupAccessRule(), "Group Access Rule"},
        {getCaptionSpecificCardholderAccessRule(), "Specific Cardholder Access Rule"},
        {getCaptionFilters(), "Filters"},
        {getCaptionAddFilter(), "Add Filter"},
        {getCaptionEditFilter(), "Edit Filter"},
        {getCaptionDeleteFilter(), "Delete Filter"},
        {getCaptionNone(), "<None>"},
    });
}

// Besides fixed captions, this checks the label put before a table source, the page counter and
// the message that takes a deleted location's name.
TEST_F(AdministrationCaptions, RecordOperationsEquipmentJoinsAndReportsInEnglish)
{
    using namespace modCaptionsCommon;
    // Code 1 gives "View: ", 3 gives "Custom Join: " and 7 gives "Table: ", each with a trailing
    // space that is part of the expected text. getCaptionPageOfPages takes the current page first
    // and the total second, so (2, 5) reads "Page 2 of 5".
    expectTexts({
        {getCaptionAddOperation(), "Add"},
        {getCaptionModifyOperation(), "Modify"},
        {getCaptionDeleteOperation(), "Delete"},
        {getCaptionUpdateField(), "Update"},
        {getCaptionMappingField(), "Field"},
        {getCaptionMappedTo(), "Mapped To"},
        {getCaptionIDTag(), "ID Tag"},
        {getCaptionLocationNotFound(), "<Location Not Found>"},
        {getCaptionCompany(), "Company"},
        {getCaptionCardHolder(), "Card Holder"},
        {getCaptionDays(), "Days"},
        {getCaptionCheckedIn(), "Checked In"},
        {getCaptionCheckedOut(), "Checked Out"},
        {getCaptionOwner(), "Owner"},
        {getCaptionLoanPeriod(), "Loan Period"},
        {getCaptionAllowCheckOut(), "Allow Check Out"},
        {getCaptionOwnersName(), "Owner's Name"},
        {getCaptionDeleteAfterCheckOut(), "Delete After Check Out"},
        {getCaptionStatus(), "Status"},
        {getCaptionCheckOutDate(), "Check Out Date"},
        {getCaptionDueDate(), "Due Date"},
        {getMessageDeletedLocationHasEquipment(QStringLiteral("Lobby")),
         "The deleted location, Lobby, contained at least one piece of equipment.  Please select what should be done "
         "with the equipment."},
        {getCaptionLeaveEquipmentInPlace(), "Do nothing (equipment will remain in the Equipment Tab)."},
        {getCaptionDeleteAllEquipmentFromLocation(), "Delete all equipment from the location"},
        {getCaptionTransferEquipmentToLocation(), "Transfer equipment to location:"},
        {getCaptionCustomJoins(), "Custom Joins"},
        {getCaptionJoin(), "Join"},
        {getCaptionAddJoin(), "Add Join"},
        {getCaptionEditJoin(), "Edit Join"},
        {getCaptionDeleteJoin(), "Delete Join"},
        {getTableSourceKindLabel(1), "View: "},
        {getTableSourceKindLabel(3), "Custom Join: "},
        {getTableSourceKindLabel(7), "Table: "},
        {getCaptionOverdueItems(), "Overdue Items"},
        {getMessageItemsOverdue(), "The following items are overdue:"},
        {getCaptionConfidentialReportTitle(), "HALVERN REPORT - CONFIDENTIAL"},
        {getCaptionPageOfPages(2, 5), "Page 2 of 5"},
        {getCaptionShowHorizontalLines(), "Show Horizontal Lines"},
    });
}

// One row of the selector test: a getter that maps an integer code to a caption, with the results
// expected inside and outside its range.
struct Selector {
    // Shown in the failure trace, since the getter itself cannot be printed.
    const char* name;
    std::function<QString(int32_t)> caption;
    // The position is the code, so inserting a text in the middle shifts the code of each one
    // after it.
    std::vector<const char*> texts; // by code from 0; "" for a code left unmapped
    // The rows below use the first code past the end and -1, which catches a missing check at
    // either end of the range. Adding a code to a getter means extending texts and moving the
    // upper value here: a third column scope at code 2 would turn {2, -1} into {3, -1}.
    std::vector<int32_t> outside;   // codes that give the fallback
    // Empty for each row except tableTypeFilter, which answers an unknown code with a real
    // caption.
    const char* fallback;
};

// Runs one loop over a table of getters, so a new selector needs a new row and no new test code.
TEST_F(AdministrationCaptions, SelectorsMapTheirCodesAndFallBackOutsideThem)
{
    using namespace modCaptionsCommon;
    // In logColumn, codes 10 to 17 are empty for a different reason than 7 and 9: they ask the
    // session for a report field name, and no source is registered in this test. "Log ID" appears
    // at both 0 and 19. The completed and cancelled rows follow the same order of actions, so code
    // 5 is check-out in both; code 4 reads "Access Granted" when completed but "Check In
    // Cancelled" when cancelled.
    const Selector selectors[] = {
        {"logColumn", getLogColumnCaption,
         {"Log ID", "Date", "Action", "Result", "Location", "Operator User Name", "Operator", "", "Group", "",
          "", "", "", "", "", "", "", "", "Comments", "Log ID", "ID Tag", "Equipment Name", "Due Date", "Owner"},
         {24, -1}, ""},
        {"actionCompleted", getActionCompletedCaption,
         {"Record Added", "Record Deleted", "Record Modified", "Record Printed", "Access Granted",
          "Check Out Successful", "Equipment Check In Successful", "Equipment Check Out Successful"},
         {8, -1}, ""},
        {"actionCancelled", getActionCancelledCaption,
         {"Record Add Cancelled", "Record Delete Cancelled", "Record Modify Cancelled", "Print Action Cancelled",
          "Check In Cancelled", "Check Out Cancelled", "Equipment Check In Cancelled",
          "Equipment Check Out Cancelled"},
         {8, -1}, ""},
        {"locationScope", getLocationScopeCaption, {"Current Location", "All Locations", "Selected Locations"},
         {3, -1}, ""},
        {"groupScope", getGroupScopeCaption, {"Current Group", "All Groups", "Selected Groups"}, {3, -1}, ""},
        {"userScope", getUserScopeCaption, {"Current User", "All Users", "Selected User"}, {3, -1}, ""},
        {"columnScope", getColumnScopeCaption, {"All Columns", "Selected Columns"}, {2, -1}, ""},
        {"actionScope", getActionScopeCaption, {"All Actions", "Selected Actions"}, {2, -1}, ""},
        {"daySet", getDaySetCaption, {"Everyday", "Weekdays", "Weekends", "Selected Days"}, {4, -1}, ""},
        {"userGroupScope", getUserGroupScopeCaption, {"All User Groups", "Selected User Groups"}, {2, -1}, ""},
        {"dateRange", getDateRangeCaption,
         {"Custom", "All", "Today", "This Week", "This Week-to-date", "This Month", "This Month-to-date", "This Year",
          "This Year-to-date"},
         {9, -1}, ""},
        {"imageStorageFormat", getImageStorageFormatCaption,
         {"BMP [Uncompressed]", "OLE BMP [Uncompressed]", "JPEG [Compressed]"}, {3, -1}, ""},
        {"tableTypeFilter", getTableTypeFilterCaption, {"Tables", "Views", "Queries", "Custom Joins"}, {4, -1},
         "<All Table Types>"},
    };
    for (const Selector& s : selectors) {
        // Lasts for one pass of the loop and adds the row's name to failures inside it; without
        // it, "code 3" could belong to almost any row.
        SCOPED_TRACE(s.name);
        for (size_t code = 0; code < s.texts.size(); ++code)
            EXPECT_EQ(s.caption(static_cast<int32_t>(code)), QString::fromUtf8(s.texts[code])) << "code " << code;
        // Qt treats a null QString and an empty one as equal, so a getter may return either where
        // the fallback is "".
        for (int32_t code : s.outside)
            EXPECT_EQ(s.caption(code), QString::fromUtf8(s.fallback)) << "code " << code;
    }
}

// Codes 10 to 17 map to report fields 1 to 8, that is, the code minus 9. Their names come from the
// session's reportField callback.
TEST_F(AdministrationCaptions, ReportFieldColumnsAskTheCompanyEachTimeAndAreNeverTranslated)
{
    using namespace modCaptionsCommon;
    // Has to run before reportField is assigned below, as it checks that a missing callback gives
    // an empty caption instead of a failed call.
    EXPECT_EQ(getLogColumnCaption(10), QString()); // nothing registered yet

    QString fieldOne = QStringLiteral("Badge No.");
    std::vector<int32_t> asked;
    // Captures the locals by reference: changing fieldOne later changes the answer without
    // registering again, and asked records the field numbers requested.
    testfakes::session().reportField = [&](int32_t field) {
        asked.push_back(field);
        return field == 1 ? fieldOne : QStringLiteral("Field %1").arg(field);
    };
    EXPECT_EQ(getLogColumnCaption(10), QStringLiteral("Badge No."));
    EXPECT_EQ(getLogColumnCaption(17), QStringLiteral("Field 8"));
    // Shows both ends of the mapping, 10 to 1 and 17 to 8, and that each call asked exactly once.
    // It must stay ahead of the next lookup of a report field, which would add another entry.
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 8}));
    // The callback stays the same and only its answer changes, so a getter that remembered "Badge
    // No." from the first call would fail below.
    fieldOne = QStringLiteral("Date");
    useLanguage(1);
    EXPECT_EQ(getLogColumnCaption(10), QStringLiteral("Date")); // a company name, not a key
    EXPECT_EQ(getLogColumnCaption(1), QStringLiteral("Date"));
    EXPECT_EQ(getLogColumnCaption(2), QStringLiteral("Action"));
    // "Date" and "Action" are spelled alike in English and French, so this caption is the one that
    // shows French is in force.
    EXPECT_EQ(getLogColumnCaption(22), QStringLiteral("Date d'échéance"));

    // An exception from the session must not leave the getter; the column gets an empty caption
    // instead. Assigning this callback also releases the earlier one, which refers to locals of
    // this test.
    testfakes::session().reportField = [](int32_t) -> QString { throw std::runtime_error("no company settings"); };
    EXPECT_EQ(getLogColumnCaption(12), QString());
}

// Today's date is written as the user's language writes a short date, its
// year whole: in French the day first and no English month's name.
TEST_F(AdministrationCaptions, PrintedByLineShowsTodayAndTheLoggedInUser)
{
    using namespace modCaptionsCommon;
    // The expected strings below are all built from this one date.
    const QDate day = QDate::currentDate();
    const QString english = getCaptionPrintedByLine();
    EXPECT_TRUE(english.startsWith(QStringLiteral("Printed:  "))) << english.toStdString();
    // No user name has been set yet, so the line ends right after the joining word and its space.
    // This check must therefore come before userName is assigned.
    EXPECT_TRUE(english.endsWith(QStringLiteral(" by "))) << english.toStdString();
    EXPECT_TRUE(english.contains(QString::number(day.year()))) << english.toStdString();
    testfakes::session().userName = QStringLiteral("jdoe");
    useLanguage(1);
    // French pads day and month and uses slashes: 5 March 2024 would read 05/03/2024. Dutch,
    // checked next, pads as well but uses hyphens: 05-03-2024.
    EXPECT_EQ(getCaptionPrintedByLine(), QStringLiteral("Imprimé :  %1 par jdoe").arg(day.toString(QStringLiteral("dd/MM/yyyy"))));
    useLanguage(3);
    EXPECT_EQ(getCaptionPrintedByLine(), QStringLiteral("Afgedrukt:  %1 door jdoe").arg(day.toString(QStringLiteral("dd-MM-yyyy"))));
    useLanguage(4);
    // Hindi does not pad, so the same day would read 5/3/2024, and it is formatted through the
    // Hindi locale. The user name also comes before the word for "by", so the translation must be
    // able to place the name itself; appending the name to the end of a fixed text would not work
    // here.
    EXPECT_EQ(getCaptionPrintedByLine(),
              QStringLiteral("मुद्रित:  %1, jdoe द्वारा").arg(QLocale(QLocale::Hindi, QLocale::India).toString(day, QStringLiteral("d/M/yyyy"))));
}

// Checks in Spanish the captions that are easiest to damage in translation: those with trailing
// spaces, angle brackets, inserted values or line breaks.
TEST_F(AdministrationCaptions, TranslationsKeepJoinedPiecesAndLineBreaks)
{
    using namespace modCaptionsCommon;
    useLanguage(2);
    // Inserted values stay as given: "Main Entrance" is not translated and 000123 keeps its zeros.
    // Appending "3.1.0" shows that the translated update message still ends in a space; without it
    // the text would read "versión3.1.0". Code -1 shows that the table type fallback is translated
    // too.
    expectTexts({
        {getCaptionLocationNotFound(), "<Ubicación no encontrada>"},
        {getTableSourceKindLabel(1), "Vista: "},
        {getTableSourceKindLabel(7), "Tabla: "},
        {getTableTypeFilterCaption(-1), "<Todos los tipos de tabla>"},
        {getCaptionConfidentialReportTitle(), "INFORME DE HALVERN - CONFIDENCIAL"},
        {getCaptionEditLocationDialog(QStringLiteral("Main Entrance")), "Editar ubicación - [Main Entrance]"},
        {getMessageUpdateFound() + QStringLiteral("3.1.0"), "Se encontró la siguiente actualización: versión 3.1.0"},
        {getMessageEquipmentCannotBeCheckedOut(QStringLiteral("000123")),
         "El equipo con el identificador 000123 no se puede prestar porque la propiedad Permitir préstamo no está "
         "activada."},
    });
    // Checks the paragraph break alone, not the Spanish wording: a translation that drops it,
    // doubles it or uses bare line feeds fails.
    EXPECT_EQ(getMessageAuthorizationSetupInvitation().count(QStringLiteral("\r\n\r\n")), 1);
    // The two getters gave the same word in English, and they must still agree after translation.
    EXPECT_EQ(getCaptionCombine(), getCaptionSortCombine());
}

TEST_F(AdministrationCaptions, SortKeywordsStayDistinctInEveryLanguage)
{
    // The sort grid reads its combine cells back by comparing them with these
    // two texts, so no language may give them the same translation.
    using namespace modCaptionsCommon;
    // English is left out because the checks below require texts that differ from the English
    // ones; the first test already pins its "END" and "AND".
    for (int32_t language : {1, 2, 3, 4}) {
        useLanguage(language);
        EXPECT_NE(getCaptionEnd(), getCaptionAnd()) << language;
        // The comparison above would also pass if both keywords were still in English, so this
        // line requires a real translation of "END". The next two do the same for the column
        // heading "End", which differs from the keyword only in letter case, and for a caption
        // chosen by code.
        EXPECT_NE(getCaptionEnd(), QStringLiteral("END")) << language;
        EXPECT_NE(getCaptionEndColumn(), QStringLiteral("End")) << language;
        EXPECT_NE(getActionCompletedCaption(1), QStringLiteral("Record Deleted")) << language;
    }
}

} // namespace
