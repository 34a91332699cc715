/*
 * Checks the message boxes and texts of the administration dialogs by calling the procedures of
 * modMessages and comparing the results with what the catalogue should give. Two large tables of
 * boxes go through expectBoxes; the other box tests queue replies where they need them, call a
 * procedure and read the box from the recorder. A question asked with no reply queued gets the
 * answer of its default button, and two tests rely on that. English is expected until a test calls
 * useLanguage, so the switch comes after a test's English checks or at its very start.
 */
#include "catalogueTestSupport.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Adds nothing to CatalogueTest. TEST_F takes the class name as the name of the suite, so deriving
// gives these tests a suite of their own on the shared fixture. GoogleTest builds a new object for
// each test, so a member added here would not carry a value from one test to the next.
class AdminMessages : public CatalogueTest {};

// One row stands for one procedure and the box it opens, so a new message needs only a new row.
// Two rows may expect the same box, as clearanceCode and clearanceMissing do: they reach it
// through different procedures, and each of these has to keep its text.
TEST_F(AdminMessages, UserGroupLocationEquipmentRuleAndAlertBoxes)
{
    using namespace modMessages;
    // The rows with [&] hold a reference to this string and read it only when they are called, so
    // it has to be declared before the table and live until expectBoxes returns. Its space shows
    // that a name of two words stays whole between the quotes of the expected texts.
    const QString n = QStringLiteral("Front Desk");
    // A row holds a label, the call that opens the box, and then the text, style number and title
    // expected of it. In this table the show rows have style 0 or 64 and the confirm rows 4 or
    // 260. 260 is 4 plus 256, and the rows that have it are the questions whose default button
    // answers false in the confirmations test further down. Changing deleteLocation from 260 to 4
    // would therefore change what a user agrees to by accepting the default.
    const BoxCase cases[] = {
        {"noFunctionalGroups", [] { confirmContinueWithoutFunctionalGroups(); },
         "Atleast one functional group must be provided. Would you like to continue without functional groups?", 4,
         "Halvern"},
        {"deleteFunctionalGroup", [&] { confirmDeleteFunctionalGroup(n); },
         "Are you sure you would like to delete the functional group \"Front Desk\"?", 260, "Delete Functional Group?"},
        {"removeBuiltIn", [&] { showCannotRemoveBuiltInFunctionalGroupMessage(n); },
         "Cannot remove Built-in-Functional Group \"Front Desk\".", 0, "Built in Funtional Group"},
        {"modifyBuiltIn", [&] { showCannotModifyBuiltInFunctionalGroupMessage(n); },
         "Cannot modify Built-in-Functional Group \"Front Desk\".", 0, "Built in Funtional Group"},
        {"functionalGroupName", [] { showEnterFunctionalGroupNameMessage(); },
         "Please enter a unique functional group name.", 0, "Enter Functional Group Name"},
        {"functionalGroupExists", [&] { showFunctionalGroupExistsMessage(n); },
         "A functional group named \"Front Desk\" already exists.", 0, "Functional Group Already Exists"},
        {"userGroup", [] { showSelectUserGroupMessage(); }, "At least one user group must be selected.", 0, "Halvern"},
        {"oldPassword", [] { showInvalidOldPasswordMessage(); },
         "The Old Password specified is not valid. Please re-type the valid password.", 0, "Invalid Old Password"},
        {"passwordNotChanged", [] { showPasswordNotChangedMessage(); },
         "The change of password could not be completed for some unknown reasons. Please try again.", 0,
         "Password Could Not Be Changed"},
        {"groupExists", [&] { showCardholderGroupExistsMessage(n); },
         "A cardholder group named \"Front Desk\" already exists.", 0, "Cardholder Group Already Exists"},
        {"groupName", [] { showEnterCardholderGroupNameMessage(); }, "Please enter a unique cardholder group name.", 0,
         "Enter Cardholder Group Name"},
        {"autoSelect", [] { showSpecifyAutoSelectValueMessage(); }, "Please specify the auto select condition value.",
         0, "Halvern"},
        {"noCardholderGroups", [] { confirmContinueWithoutCardholderGroups(); },
         "Atleast one cardholder group must be provided. Would you like to continue without cardholder groups?", 4,
         "Halvern"},
        {"selectGroup", [] { showSelectCardholderGroupMessage(); }, "Please select a Card Holder Group.", 0,
         "No Card Holder Group Selected"},
        {"saveDialog", [] { confirmSaveDialogChanges(); }, "Do you want to save changes made via this dialog?", 4,
         "Close Dialog"},
        {"deleteReportField", [&] { confirmDeleteReportField(n); },
         "Are you sure you want to delete report field \"Front Desk\"?", 260, "Delete Report Field"},
        {"reportFieldExists", [&] { showReportFieldExistsMessage(n); },
         "Report field \"Front Desk\" already exists. Please enter a different name.", 0, "Report Field Already Exists"},
        {"deleteInformation", [&] { confirmDeleteCardholderInformation(n); },
         "Are you sure you would like to delete the cardholder information \"Front Desk\"?", 260,
         "Delete Cardholder Information"},
        {"locationName", [] { showEnterLocationNameMessage(); }, "Please enter a unique location name.", 0,
         "Enter Location Name"},
        {"locationExists", [&] { showLocationExistsMessage(n); },
         "Location name \"Front Desk\" already exists.\r\nPlease enter a unique location name.", 0,
         "Location Already Exists"},
        {"deleteLocation", [&] { confirmDeleteLocation(n); },
         "Are you sure you would like to delete the location \"Front Desk\"?\r\nAll logs corresponding to this location "
         "will be deleted.",
         260, "Delete Location"},
        {"locationNeeded", [] { showLocationNeededMessage(); }, "At least one location must be selected", 0,
         "Location Needed"},
        {"cardholderGroupNeeded", [] { showCardholderGroupNeededMessage(); },
         "At least on cardholder group must be selected", 0, "Cardholder Group Needed"},
        {"noLocations", [] { confirmContinueWithoutLocations(); },
         "Atleast one location must be provided. Would you like to continue without locations?", 4, "Halvern"},
        {"equipmentName", [] { showEnterEquipmentNameMessage(); }, "Please enter an equipment name.", 0,
         "Enter Equipment Name"},
        {"idTag", [] { showEnterIDTagMessage(); }, "Please enter a unique ID tag.", 0, "Enter ID Tag"},
        {"idTagExists", [] { showIDTagExistsMessage(QStringLiteral("EQ-1")); },
         "ID tag \"EQ-1\" already exists.\r\nPlease enter a unique ID tag.", 0, "ID Tag Exists"},
        {"deleteEquipment", [] { confirmDeleteEquipment(QStringLiteral("Laptop")); },
         "Are you sure you would like to delete the equipment \"Laptop\"?", 260, "Delete Equipment"},
        {"equipmentNotFound", [] { confirmAddEquipmentNotFound(QStringLiteral("EQ-9")); },
         "The piece of equipment with the ID EQ-9 could not be found.  Would you like to add it?", 260,
         "Equipment ID Not Found"},
        {"nameExists", [] { showNameExistsMessage(QStringLiteral("Tag")); }, "The name Tag already exists.", 0,
         "Name Already Exists"},
        {"removeLabel", [] { confirmRemoveEquipmentLabel(QStringLiteral("Tag")); },
         "Are you sure that you want to delete Equipment Label Tag", 4, "Remove Equipment Label"},
        {"ruleName", [] { showEnterRuleNameMessage(); }, "Please enter a unique name for the rule.", 0, "Enter A Name"},
        {"removeRule", [] { confirmRemoveAccessRuleFromList(QStringLiteral("Night")); },
         "Are you sure you would like to remove the access rule \"Night\" from the list?", 260, "Delete Access Rule"},
        {"deleteRule", [] { confirmDeleteAccessRule(QStringLiteral("Night")); },
         "Are you sure you would like to permanently delete the access rule \"Night\"?", 260, "Delete Access Rule"},
        {"ruleExists", [] { showAccessRuleExistsMessage(QStringLiteral("Night")); },
         "Access rule \"Night\" already exists.", 0, "Access Is Already In List"},
        {"resetScope", [] { confirmResetScopeConditions(); },
         "Are you sure you would like to reset all scope conditions?", 260, "Reset Conditions"},
        {"ruleNameExists", [] { showAccessRuleNameExistsMessage(QStringLiteral("Night")); },
         "Access rule name \"Night\" already exists.", 0, "Access Rule Already Exists"},
        {"clearanceCode", [] { showEnterClearanceCodeMessage(); }, "Please enter the clearance code.", 64, "Halvern"},
        {"clearanceMissing", [] { showClearanceCodeMissingMessage(); }, "Please enter the clearance code.", 64,
         "Halvern"},
        {"invalidClearance", [] { showInvalidClearanceCodeMessage(); }, "You have entered an invalid clearance code.",
         64, "Halvern"},
        {"alertExists", [] { showAlertExistsMessage(QStringLiteral("Late")); }, "Alert \"Late\" already exists.", 0,
         "Alert Already Exists"},
        {"deleteAlert", [] { confirmDeleteAlert(QStringLiteral("Late")); },
         "Are you sure you would like to permanently delete the alert \"Late\"?", 260, "Delete Alert"},
        {"messageExists", [] { showMessageNameExistsMessage(QStringLiteral("Hi")); },
         "Message name \"Hi\" already exists.", 0, "Message Already Exists"},
        {"messageName", [] { showEnterMessageNameMessage(); }, "Please enter the message name.", 0,
         "Enter Message Name"},
        {"messageText", [] { showEnterMessageTextMessage(); }, "Please enter the message text.", 0,
         "Enter Message Text"},
        {"deleteMessage", [] { confirmDeleteLogMessage(QStringLiteral("Hi")); },
         "Are you sure you would like to delete the message \"Hi\"?", 260, "Delete Log Message"},
    };
    // The calls in the table run only now. The count is taken from the array itself, so an added
    // row is checked without a second edit here.
    expectBoxes(cases, std::size(cases));
}

// The same kind of table for the data, log, company, scanner, mail and layout messages. Several
// rows pass a value that could easily be changed on its way into the text: scannerError passes -4
// and expects the sign to stay, as in "#-4", and the launch row expects its path between single
// quotes.
TEST_F(AdminMessages, DataLogCompanyScannerMailAndLayoutBoxes)
{
    using namespace modMessages;
    // The scanModule row expects this address at the end of its text. Its call runs inside
    // expectBoxes, so setting the address before that is early enough, and the row and this line
    // have to change together.
    testfakes::identity().downloadsPage = QStringLiteral("https://example.org/downloads");
    // Five rows put this path at the start of their text. They capture it by reference, so it must
    // stay alive until the table has been run.
    const QString path = QStringLiteral("/data/acme.kvc");
    // invalidCompany and invalidCompanyAtStart expect the same text and title and differ only in
    // style: 0 for the one that just tells, 1 for the one that asks and takes OK as its yes.
    // loadLibraries has 36, which is 4 plus 32, and is still a question answered by Yes. The
    // testFailed row passes a detail with braces and a percent sign, which must come out as it
    // went in and not be taken for a place to fill.
    const BoxCase cases[] = {
        {"serverKey", [] { showServerKeyAuthenticationFailedMessage(); },
         "This design is digitally signed and protected with a server key. Make sure that the server is up and you "
         "are logged on to the right server.",
         0, "Secure Sign Authentication Failed"},
        {"printerSource", [] { showPrinterSourceNotConnectedMessage(QStringLiteral("P")); },
         "The printer source \"P\" could not be connected.Make sure that the printer is installed on this machine and "
         "it is powered on.",
         0, "Printer Could Not Be Connected"},
        {"nonSharedPrinter", [] { confirmNonSharedPrinter(QStringLiteral("P")); },
         "The Printer \"P\" is not shared and so will not be accessible to clients on the other machines.\r\n\r\nAre "
         "you sure you want to continue with this printer settings?",
         260, "Non-Shared Printer"},
        {"nonSharedDatabase", [] { confirmNonSharedDatabase(QStringLiteral("D")); },
         "The database \"D\" is not shared and so will not be accessible to clients on the other machines.\r\n\r\nAre "
         "you sure you want to continue with this database settings?",
         260, "Non-Shared Database"},
        {"server", [] { showServerNotConnectedMessage(QStringLiteral("S")); },
         "The server \"S\" could not be connected.  Please ensure that you have entered a correct server name and "
         "Pellicor Server is running on that machine.",
         0, "Could Not Connect To The Server"},
        {"fieldName", [] { showFieldNameExistsMessage(QStringLiteral("F")); },
         "Field name \"F\" already exists.\r\nPlease enter a unique field name.", 0, "Field name"},
        {"variableField", [] { showVariableFieldNameExistsMessage(QStringLiteral("F")); },
         "Field name with 'F' already exist.", 0, "Field Name Exist"},
        {"variableFieldName", [] { showEnterVariableFieldNameMessage(); }, "Please enter a unique variable field name",
         0, "Enter Field Name"},
        {"newTextFields", [] { showEnterNewTextFieldsMessage(); },
         "Please enter the new text field(s) which you \r\nwant to add on to the design.", 0, "Add new text field(s)"},
        {"imageFields", [] { confirmAddImageFields(); },
         "Please enter the image field(s) which you want to add on to the design. \r\nPress Yes if you want to add "
         "image field \r\nPress No if don't want to add any image field.",
         4, "Add new image field(s)"},
        {"noFields", [] { showNoFieldsSelectedMessage(); },
         "No fields are selected for update. Ensure that you select at least one field to update.", 0,
         "No Fields Selected"},
        {"blankListName", [] { showBlankDropDownListNameMessage(); },
         "Please either enter a name for the drop-down list.", 0, "Blank Drop-Down List Name"},
        {"listExists", [] { showDropDownListExistsMessage(QStringLiteral("L")); },
         "There is already a drop-down list named \"L\". Please enter a different name.", 0,
         "Drop-Down List Already Exists"},
        {"deleteList", [] { confirmDeleteDropDownList(QStringLiteral("L")); },
         "Are you sure you want to delete the drop-down list \"L\"?", 260, "Delete Drop-Down List"},
        {"blankEntry", [] { showBlankDropDownListEntryMessage(); },
         "Please either enter a value for the list item or delete it from the list.", 0, "Blank Drop-Down List Entry"},
        {"duplicateEntry", [] { showDuplicateDropDownListEntryMessage(QStringLiteral("V")); },
         "The value \"V\" is already present in the list. Please enter a different value.", 0,
         "Duplicate Drop-Down List Entry"},
        {"logExists", [] { showLogExistsMessage(QStringLiteral("Late")); }, "A log named \"Late\" already exists.", 0,
         "Log Already Exists"},
        {"noLogView", [] { showNoLogViewPermissionMessage(); }, "You do not have permissions to view the log.", 0,
         "Access Denied"},
        {"noEntries", [] { showNoLogEntriesToSaveMessage(); }, "There are no log entries to save.", 0,
         "No Log Entries Present"},
        {"noRecords", [] { showNoRecordsToPrintMessage(); }, "There are no records to print.", 0,
         "No Log Entries Present"},
        {"resetOptions", [] { confirmResetOptions(); },
         "Are you sure you want to reset all program and message options?", 1, "Confirm Reset"},
        {"cancelDelay", [] { showMinimumCancelDelayMessage(); },
         "Automatic cancelation requires a minimum delay of one second.", 0, "Halvern"},
        {"configuration", [] { showConfigurationNotAvailableMessage(); },
         "Configuration feature is not completely available for you.", 0, "Halvern"},
        {"cardholderID", [] { showInvalidCardholderIDMessage(); }, "Not a valid Cardholder ID.", 0,
         "Invalid Cardholder ID"},
        {"cardID", [] { showEnterCardIDMessage(); }, "Please enter a card ID.", 0, "No Card ID"},
        {"autoCheckOut", [] { confirmAutoCheckOutGroup(QStringLiteral("Visitors"), QStringLiteral("Lobby")); },
         "Are you sure you want check out all members of the group Visitors at Lobby?", 260, "Auto Check Out"},
        {"adminDbChange", [] { confirmAdministrativeDatabaseChange(); },
         "You must restart Halvern for the changes to take effect. Click OK to close Halvern.", 1,
         "Confirm Administrative Database Change"},
        {"adminDbMissing", [&] { confirmSelectAdministrativeDatabase(path); },
         "/data/acme.kvc could not be found.\r\n\r\nClick OK to select a valid Administrative Database.", 1,
         "Administrative Database Not Found"},
        {"inUse", [&] { showCompanyFileInUseMessage(path); }, "/data/acme.kvc is being used by another application.", 0,
         "Networked Usage Prohibited"},
        {"alreadyOpen", [&] { showCompanyFileAlreadyOpenMessage(path); }, "/data/acme.kvc is already open.", 0,
         "Invalid Company File"},
        {"invalidCompany", [&] { showInvalidCompanyFileMessage(path); }, "/data/acme.kvc is not a valid Company file.",
         0, "Invalid Company File"},
        {"invalidCompanyAtStart", [&] { confirmInvalidCompanyFile(path); },
         "/data/acme.kvc is not a valid Company file.", 1, "Invalid Company File"},
        {"noAccess", [] { showNoCompanyAccessMessage(); },
         "You do not have access to the company.\r\nPlease specify a valid login/password to access this company.", 0,
         "Halvern"},
        {"newCompany", [] { confirmSetupNewCompany(); },
         "You have successfully created a new company.\r\n\r\nYou can use the 'Company Setup' dialog to configure the "
         "newly created company to match your requirements.\r\n\r\nDo you wish to setup the company now?",
         4, "Setup New Company"},
        {"scannerError", [] { showScannerErrorMessage(-4); }, "A scanner error has occured.  Error #-4", 0,
         "Scanner Error"},
        {"loadLibraries", [] { confirmLoadCardScanLibraries(); },
         "The card scan libraries are not yet loaded.\r\nLoading the libraries may take a few seconds to a minute or "
         "two.\r\nDo you wish to load the libraries and continue?",
         36, "Load Card Scan Libraries"},
        {"scanModule", [] { showCardScanModuleNotInstalledMessage(); },
         "The card scan module does not appear to be installed.\r\n\r\nYou may download and install the module "
         "from:\r\nhttps://example.org/downloads",
         0, "Card Scan Module Not Installed"},
        {"smtp", [] { showEnterSmtpServerMessage(); }, "Please enter the name of the SMTP server.", 0,
         "Invalid E-mail Settings"},
        {"sender", [] { showEnterSenderAddressMessage(); },
         "Please enter the e-mail address to be used as the sender of the e-mails.", 0, "Invalid E-mail Settings"},
        {"testRecipient", [] { showEnterTestRecipientMessage(); },
         "Please enter the recipients e-mail address for the test email.", 0, "Invalid E-mail Settings"},
        {"testFailed", [] { showEmailTestFailedMessage(QStringLiteral("550 {%s} rejected")); },
         "E-mail test failed.\r\n\r\n550 {%s} rejected", 0, "Invalid E-mail Settings"},
        {"mailDisabled", [] { showEmailNotificationsDisabledMessage(); },
         "E-mail notifications are currently disabled system-wide. No e-mails can be\r\nsent until an Administrator "
         "configures the e-mail notification settings.\r\n\r\nTo configure, open Admin > Company Setup and select "
         "E-mail Notifications.",
         0, "Invalid E-mail Settings"},
        {"recipient", [] { showEnterRecipientAddressMessage(); }, "Please enter the recipients e-mail address.", 0,
         "Invalid E-mail Settings"},
        {"restoreLayout", [] { confirmRestoreDefaultLayout(); },
         "All fields will be reset to their default positions and the tab order\r\nwill be reset to match. Are you "
         "sure you want to continue?",
         4, "Restore Default Layout"},
        {"revertLayout", [] { confirmRevertLayout(); },
         "Are you sure you want to discard any changes made to the layout?", 4, "Revert Layout"},
        {"launch", [] { showLaunchFailedMessage(QStringLiteral("/opt/tessary")); }, "Unable to launch '/opt/tessary'.",
         0, "Halvern"},
    };
    // By now the address and the path that the rows read are both in place; a change to either
    // after this call would no longer reach any box.
    expectBoxes(cases, std::size(cases));
}

// The question is put together from up to two sentences, one for each flag, followed by the
// closing question. All four combinations are tried because having neither flag is a case of its
// own: it does not drop the sentences but warns that all logs will be deleted.
TEST_F(AdminMessages, CleanUpQuestionFollowsTheTwoFlags)
{
    // One combination of the flags with the text it should give. The numbers are not part of the
    // row, since each row is asked with the same 30 and 500.
    struct CleanCase {
        bool byAge, byCount;
        const char* text;
    };
    // A number may appear only when its flag is set. With {true, false} the text speaks of 30 days
    // and leaves out 500, although 500 is passed as well; with {false, true} it is the other way
    // round. When both are set, the sentence on age comes before the one on the count.
    const CleanCase cases[] = {
        {true, true, "Log entries more than 30 days old will be removed.\r\nA maximum of 500 log entries will be "
                     "kept.\r\nClean up logs now?"},
        {true, false, "Log entries more than 30 days old will be removed.\r\nClean up logs now?"},
        {false, true, "A maximum of 500 log entries will be kept.\r\nClean up logs now?"},
        {false, false, "All logs will be deleted.\r\nClean up logs now?"},
    };
    for (const CleanCase& c : cases) {
        // Adds the expected text to each failure reported in this round. Without it the failures
        // of all four rows would point at the same lines and could not be told apart.
        SCOPED_TRACE(c.text);
        // Queued before the call because the box is answered as soon as it opens. The reply serves
        // one box only, which leaves nothing queued for the second call of this round.
        modMessageBox::recorder().queueReply(mb::No);
        EXPECT_FALSE(modMessages::confirmCleanUpLogs(c.byAge, c.byCount, 30, 500));
        // Read while the declined question is still the last box recorded. The style and the title
        // are the same for all four rows, so only the text comes from the row.
        EXPECT_EQ(modMessageBox::recorder().last().text, QString::fromUtf8(c.text));
        EXPECT_EQ(modMessageBox::recorder().last().style, 4);
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Clean Up Logs"));
        // With nothing queued the default button answers. This fits style 4 above: the questions
        // that have 260 get false at this point instead.
        EXPECT_TRUE(modMessages::confirmCleanUpLogs(c.byAge, c.byCount, 30, 500)) << "Yes is the default";
    }
}

// The message is a fixed heading followed by one line for each flag that is set. The test takes
// the three telling cases: no flag, every flag, and two flags set in the opposite order to their
// lines.
TEST_F(AdminMessages, IncompleteLogDataListsTheMissingItemsInOrder)
{
    // Ends with an empty line, so the items can be added straight after it. The English checks
    // build on this one string, while the French text further down is written out whole.
    const QString head = QStringLiteral("Before saving this custom log, please do the following:\r\n\r\n");
    // Nothing is set here, so the check also shows that a new IncompleteLogData starts with all
    // its flags off. If one began as true, its line would follow the heading and the comparison
    // would fail.
    modMessages::IncompleteLogData none;
    modMessages::showIncompleteLogDataMessage(none);
    EXPECT_EQ(modMessageBox::recorder().last().text, head);
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Incomplete Log Data"));

    // Eight values for eight lines of text. The values are given by position, so a flag added to
    // the end of the struct would keep its default here and go untested until a ninth value and
    // its line are added.
    modMessages::IncompleteLogData all{true, true, true, true, true, true, true, true};
    modMessages::showIncompleteLogDataMessage(all);
    EXPECT_EQ(modMessageBox::recorder().last().text,
              head + QStringLiteral("- enter a name for the log\r\n- select at least one action action\r\n- select at "
                                    "least one action result\r\n- select at least one location\r\n- select at least "
                                    "one group\r\n- select at least one user\r\n- select at least one column to be "
                                    "displayed\r\n- at least one selected report field filter requires a value\r\n"));

    modMessages::IncompleteLogData some;
    // The user flag is set before the name flag, yet the text below lists the name first. The
    // order of the lines is thus fixed by the message and does not depend on the order in which a
    // dialog finds what is missing.
    some.user = true;
    some.name = true;
    // Comes after the English checks, since the language holds for every text looked up from here
    // on. The expected text is French in its heading and in both lines, which shows that each
    // piece is looked up and not just the heading.
    useLanguage(1);
    modMessages::showIncompleteLogDataMessage(some);
    EXPECT_EQ(modMessageBox::recorder().last().text,
              QStringLiteral("Avant d'enregistrer ce journal personnalisé, veuillez effectuer les opérations suivantes "
                             ":\r\n\r\n- saisir un nom pour le journal\r\n- sélectionner au moins un utilisateur\r\n"));
}

// Guards against a question that takes a wrong answer for consent. Each question is asked once for
// every kind of reply and once more with no reply queued, so both its reading of the answer and
// its default button are covered.
TEST_F(AdminMessages, ConfirmationsAreTrueOnlyForTheirAffirmativeAnswer)
{
    using namespace modMessages;
    // One question with the two facts that the loop needs about it. The call sits in a
    // std::function, so that questions with different parameters can share a table: each lambda
    // supplies its own arguments and returns just the bool.
    struct Question {
        std::function<bool()> ask;
        // The only reply that may give true. It is Yes for most rows and OK for the four that are
        // asked with OK and Cancel, such as confirmResetOptions.
        int32_t affirmative;
        // What the question returns when its default button answers. It is false for the rows that
        // expect style 260 in the box tables and true for those with 1, 4 or 36, so a change of
        // style has to be made in both places.
        bool enterAnswer;
    };
    // The arguments are short fillers, as this test looks at the returned bool and not at the
    // text. confirmCleanUpLogs gets both flags set, but its answer does not depend on them: the
    // test of its four texts finds Yes as the default for every combination.
    const Question questions[] = {
        {[] { return confirmContinueWithoutFunctionalGroups(); }, mb::Yes, true},
        {[] { return confirmDeleteFunctionalGroup(QStringLiteral("g")); }, mb::Yes, false},
        {[] { return confirmContinueWithoutCardholderGroups(); }, mb::Yes, true},
        {[] { return confirmSaveDialogChanges(); }, mb::Yes, true},
        {[] { return confirmDeleteReportField(QStringLiteral("f")); }, mb::Yes, false},
        {[] { return confirmDeleteCardholderInformation(QStringLiteral("f")); }, mb::Yes, false},
        {[] { return confirmDeleteLocation(QStringLiteral("l")); }, mb::Yes, false},
        {[] { return confirmContinueWithoutLocations(); }, mb::Yes, true},
        {[] { return confirmDeleteEquipment(QStringLiteral("e")); }, mb::Yes, false},
        {[] { return confirmAddEquipmentNotFound(QStringLiteral("e")); }, mb::Yes, false},
        {[] { return confirmRemoveEquipmentLabel(QStringLiteral("e")); }, mb::Yes, true},
        {[] { return confirmRemoveAccessRuleFromList(QStringLiteral("r")); }, mb::Yes, false},
        {[] { return confirmDeleteAccessRule(QStringLiteral("r")); }, mb::Yes, false},
        {[] { return confirmResetScopeConditions(); }, mb::Yes, false},
        {[] { return confirmDeleteAlert(QStringLiteral("a")); }, mb::Yes, false},
        {[] { return confirmDeleteLogMessage(QStringLiteral("m")); }, mb::Yes, false},
        {[] { return confirmNonSharedPrinter(QStringLiteral("p")); }, mb::Yes, false},
        {[] { return confirmNonSharedDatabase(QStringLiteral("d")); }, mb::Yes, false},
        {[] { return confirmAddImageFields(); }, mb::Yes, true},
        {[] { return confirmCleanUpLogs(true, true, 1, 1); }, mb::Yes, true},
        {[] { return confirmResetOptions(); }, mb::OK, true},
        {[] { return confirmAutoCheckOutGroup(QStringLiteral("g"), QStringLiteral("l")); }, mb::Yes, false},
        {[] { return confirmAdministrativeDatabaseChange(); }, mb::OK, true},
        {[] { return confirmSelectAdministrativeDatabase(QStringLiteral("p")); }, mb::OK, true},
        {[] { return confirmSetupNewCompany(); }, mb::Yes, true},
        {[] { return confirmInvalidCompanyFile(QStringLiteral("p")); }, mb::OK, true},
        {[] { return confirmLoadCardScanLibraries(); }, mb::Yes, true},
        {[] { return confirmRestoreDefaultLayout(); }, mb::Yes, true},
        {[] { return confirmRevertLayout(); }, mb::Yes, true},
    };
    for (size_t i = 0; i < std::size(questions); ++i) {
        // The rows have no label, so the trace gives the position, counted from 0: a failure
        // traced to 1 belongs to confirmDeleteFunctionalGroup.
        SCOPED_TRACE(i);
        const Question& q = questions[i];
        // The list deliberately includes replies that the box does not offer. A question with Yes
        // and No still gets OK, and has to treat it as a refusal; a test for "anything but No"
        // would pass with Yes and No alone and fail here. None is the reply of a box that was
        // closed without a button.
        for (int32_t reply : {mb::Yes, mb::No, mb::OK, mb::Cancel, mb::None}) {
            modMessageBox::recorder().queueReply(reply);
            // The comparison gives the expected bool. For a question with mb::Yes it is true in
            // the first round and false in the other four; for one with mb::OK it is true only in
            // the third. The reply is printed on failure, since the trace names just the question.
            EXPECT_EQ(q.ask(), reply == q.affirmative) << reply;
        }
        // Must stay after the loop, where each call has used up the one reply queued for it. A
        // reply still waiting would be taken here in place of the default button.
        EXPECT_EQ(q.ask(), q.enterAnswer) << "answer of the default button";
    }
}

// These procedures return their text and the test looks at no box, so no reply is queued. Where
// one takes a bool, both values are tried: true gives the text for a user who can put the matter
// right, mostly with what to do, and false sends the user to the authorized personnel.
TEST_F(AdminMessages, TextProcedures)
{
    using namespace modMessages;
    // The text is held as a QString and not as a call to make later, unlike in the box tables.
    // Every procedure has therefore run by the time the table is complete, and a language chosen
    // after that point would have no effect on it.
    struct TextCase {
        QString got;
        const char* expected;
    };
    // The rows with several names use a different one for each parameter, so that swapped
    // arguments show up: "A" and "B" must appear as the two log fields and "C" as the design
    // field. From the tenth position on, counted from 0, the rows come in pairs with true first
    // and false second.
    const TextCase cases[] = {
        {getMessageNoUsersSpecified(), "There are no users specified."},
        {getCaptionNoUsers(), "NO USERS"},
        {getMessageNoFunctionalGroups(), "There are no functional groups present in the list."},
        {getMessageSelectFunctionalGroupForDescription(),
         "Select a functional group from the list to view its description."},
        {getMessageDesignDatabaseNotConnected(),
         "The design database could not be connected. Please check the database referred by the design."},
        {getMessageSpecifyCardholderIDField(), "Please specify the card holder ID field name."},
        {getMessageLogFieldMappedToIDField(QStringLiteral("Badge"), QStringLiteral("EmpNo")),
         "Log Field \"Badge\" is mapped to field name\"EmpNo\", which is already set as Card Holder ID Field. Please "
         "specify a different design field name."},
        {getMessageLogFieldsMappedToSameField(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")),
         "\"A\" and \"B\" are both mapped to the same design field name \"C\".  You cannot map more than one log field "
         "to the same design field name.  Please ensure that all log fields are mapped to unique design field name."},
        {getMessageNoRecordsSelectedForEdit(),
         "No records are selected for edit. Please select the records that you want to edit."},
        {getMessageNoEventsFound(), "No events were found."},
        {getMessageLocationsNotConfigured(true),
         "Locations have not been configured. Please configure locations to proceed."},
        {getMessageLocationsNotConfigured(false),
         "Locations have not been configured. Please contact the authorized personnel to configure the locations."},
        {getMessageNoTerminalLocation(true),
         "Location has not been assigned to this terminal. Please assign a location to this terminal."},
        {getMessageNoTerminalLocation(false),
         "Location has not been assigned to this terminal. Please contact the authorized personnel to assign a "
         "location to this terminal."},
        {getMessageInvalidTerminalLocation(true),
         "Location assigned to this terminal is invalid. Please assign a valid location to this terminal."},
        {getMessageInvalidTerminalLocation(false),
         "Location assigned to this terminal is invalid. Please contact the authorized personnel to assign a valid "
         "location to this terminal."},
        {getMessageNoLocationAccess(true),
         "You do not have access to this location. Configure the group's location accessibilty to allow access this "
         "location."},
        {getMessageNoLocationAccess(false),
         "You do not have access to this location. Please contact the authorized personnel for further information."},
        {getMessageCardholderGroupsNotConfigured(true),
         "Cardholder groups have not been configured. Please configure cardholder groups to proceed."},
        {getMessageCardholderGroupsNotConfigured(false),
         "Cardholder groups have not been configured. Please contact the authorized personnel to configure the "
         "cardholder groups."},
        {getMessageNoCardholderGroupsAssigned(true),
         "Cardholder groups have not been assigned to you. Please assign cardholder groups to the group you belong "
         "to."},
        {getMessageNoCardholderGroupsAssigned(false),
         "Cardholder groups have not been assigned to you. Please contact the authorized personnel for further "
         "information."},
    };
    // The position is the only label a row has. Case 17, for example, is
    // getMessageNoLocationAccess(false). A row put in the middle moves the numbers of all that
    // follow. EXPECT_EQ lets the loop go on, so one run reports every text that differs.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, QString::fromUtf8(cases[i].expected)) << "case " << i;
}

// Follows the whole exchange: a first box asks for the card, OK starts the calibration, and a
// second box tells how it went. Any other answer to the first box ends the matter there, with
// false as the result and the scanner left alone.
TEST_F(AdminMessages, ScannerCalibrationAsksCalibratesAndReports)
{
    // One run of the exchange: the flag and the replies that go in, and the texts and the result
    // that must come out.
    struct CalibrationCase {
        const char* name;
        // Chooses the wording of the first box: true adds the sentence that the scanner requires
        // calibration. The first two rows give it the opposite value to stillNeeded, which shows
        // that the wording follows this argument and not what the scanner itself answers.
        bool flag;
        int32_t firstReply;
        // What the scanner answers when asked whether it still needs calibration. It decides
        // between the two closing texts: false means success and true means failure. In the rows
        // that end at the first box it has no bearing on the result.
        bool stillNeeded;
        const char* firstText;
        const char* secondText; // nullptr: no second box, no calibration
        bool result;
    };
    const char* plain = "Insert the calibration card and click OK.";
    const char* needed = "The scanner requires calibration. Insert the calibration card and click OK.";
    // The last two rows both stop at the first box, one by Cancel and one by closing it, and they
    // use different flags so that both wordings are also seen there.
    const CalibrationCase cases[] = {
        {"succeeds", true, mb::OK, false, needed, "Calibration was successful.", true},
        {"stillNeeded", false, mb::OK, true, plain, "Calibration failed. Please try again later.", false},
        {"cancelled", true, mb::Cancel, false, needed, nullptr, false},
        {"closed", false, mb::None, false, plain, nullptr, false},
    };
    for (const CalibrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of boxes is checked for each row, so those of the row before have to go.
        // Otherwise the second row would find four boxes where it expects two.
        modMessageBox::recorder().clear();
        int calibrations = 0;
        // Stands in for the device with two functions: the first counts how often a calibration is
        // started and the second gives the row's answer. Both refer to variables of this round, so
        // the object must not be kept beyond it.
        modMessages::ScannerCalibration scanner{[&] { ++calibrations; }, [&] { return c.stillNeeded; }};
        modMessageBox::recorder().queueReply(c.firstReply);
        // Meant for the second box. The first row still expects true although this box is answered
        // with Cancel, so the result comes from the scanner's state and not from how the user
        // leaves the closing box. In the last two rows no second box opens to take this reply.
        modMessageBox::recorder().queueReply(mb::Cancel);
        EXPECT_EQ(modMessages::confirmAndCalibrateScanner(scanner, c.flag), c.result);
        const auto& shown = modMessageBox::recorder().shown();
        // ASSERT and not EXPECT, because the lines below index into the list: with one box too
        // few, shown[1] would read past its end. A failure here leaves the test at once, so the
        // rows after it are not tried.
        ASSERT_EQ(shown.size(), c.secondText ? 2u : 1u);
        EXPECT_EQ(shown[0].text, QString::fromUtf8(c.firstText));
        EXPECT_EQ(shown[0].style, 1);
        EXPECT_EQ(shown[0].title, QStringLiteral("Calibrate Scanner"));
        // Exactly one calibration after OK and none after Cancel or a closed box. A procedure that
        // calibrated first and asked afterwards could still show the right texts, and only this
        // count would tell.
        EXPECT_EQ(calibrations, c.secondText ? 1 : 0);
        if (c.secondText) {
            EXPECT_EQ(shown[1].text, QString::fromUtf8(c.secondText));
            // The closing box has the same style as the first, though its answer changes nothing.
            EXPECT_EQ(shown[1].style, 1);
        }
    }
}

// Covers the three ways in which a translated text reaches the user: as the text of a box, as its
// title and as a returned string. All of them must follow the language chosen at the start.
TEST_F(AdminMessages, LooksUpOnceAndShowsTranslatedTextsUnchanged)
{
    // Has to come before the first call, since the texts are looked up when a procedure runs. The
    // expected texts below are the Hindi ones.
    useLanguage(4);
    modMessages::showEmailTestFailedMessage(QStringLiteral("Timeout"));
    // Only the sentence is translated. The detail "Timeout" comes from the caller and follows
    // after an empty line just as it was passed, in the same layout as the English text of the
    // testFailed row.
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("ई-मेल परीक्षण विफल रहा।\r\n\r\nTimeout"));
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("अमान्य ई-मेल सेटिंग"));
    // The answer is not looked at here; the call is made only for the text it records. No reply is
    // queued, so the default button answers it.
    modMessages::confirmRevertLayout();
    EXPECT_EQ(modMessageBox::recorder().last().text,
              QStringLiteral("क्या आप वाकई लेआउट में किए गए सभी परिवर्तन छोड़ना चाहते हैं?"));
    // This text goes straight to the caller without a box. The argument is false, so the sentence
    // that sends the user to the authorized personnel is the one expected in translation.
    EXPECT_EQ(modMessages::getMessageNoLocationAccess(false),
              QStringLiteral("आपको इस स्थान तक पहुँच नहीं है। अधिक जानकारी के लिए कृपया अधिकृत कर्मचारियों से संपर्क करें।"));
}

} // namespace
