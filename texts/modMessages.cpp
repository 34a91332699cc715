/*
 * Gives callers one function per question, notice or text, so that keys, button styles and titles
 * stay in one place. A getMessage or getCaption function returns text without opening a box, a
 * show function opens a box and drops its answer, and a confirm function turns the answer into a
 * bool through yes() or ok(). Nearly all text is fetched through modCatalogue by key, with names
 * and numbers passed as arguments. No state is kept here, and apart from the scanner calibration
 * nothing is carried out: the caller makes the check beforehand and acts on the result.
 */
#include "texts/modMessages.h"

#include "texts/modCatalogue.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessagesKeys.h"
#include "texts/modTextsProduct.h"

namespace modMessages {
namespace {

using modCatalogue::kYesNoDefaultNo;
using modCatalogue::show;
using modCatalogue::showFinished;
using modCatalogue::text;
using modCatalogue::yes;

// Joins the pieces of bodies built at run time. In showIncompleteLogDataMessage the joined body
// serves as a lookup key, so another line break here would also change that key.
const QString kBreak = QStringLiteral("\r\n");

// Needed for the OKCancel questions, where the agreeing answer is OK and not Yes. Cancel, or any
// other value, counts as a refusal.
bool ok(int32_t answer) { return answer == mb::OK; }

} // namespace

// Users, functional groups and passwords.

QString getMessageNoUsersSpecified() { return text(key::noUsersSpecified); }
QString getCaptionNoUsers() { return text(key::captionNoUsers); }

// Plain mb::YesNo leaves the first button as the default, so a box answered by mb::defaultResult
// returns Yes here.
bool confirmContinueWithoutFunctionalGroups() { return yes(show(key::continueWithoutFunctionalGroups, mb::YesNo)); }

QString getMessageNoFunctionalGroups() { return text(key::noFunctionalGroups); }
QString getMessageSelectFunctionalGroupForDescription() { return text(key::selectFunctionalGroupForDescription); }

bool confirmDeleteFunctionalGroup(const QString& functionalGroupName)
{
    // The delete questions for a named item pass kYesNoDefaultNo instead of plain mb::YesNo. A new
    // delete question should use the same style to behave like the others. Nothing is deleted
    // here; true only tells the caller to go on.
    return yes(show(key::deleteFunctionalGroup, kYesNoDefaultNo, key::titleDeleteFunctionalGroup, {functionalGroupName}));
}

void showCannotRemoveBuiltInFunctionalGroupMessage(const QString& functionalGroupName)
{
    // The answer is dropped because an OK-only box leaves nothing to decide. The caller has
    // already refused the removal and must not go on with it after this returns.
    show(key::cannotRemoveBuiltInFunctionalGroup, mb::OKOnly, key::titleBuiltInFunctionalGroup, {functionalGroupName});
}

void showCannotModifyBuiltInFunctionalGroupMessage(const QString& functionalGroupName)
{
    show(key::cannotModifyBuiltInFunctionalGroup, mb::OKOnly, key::titleBuiltInFunctionalGroup, {functionalGroupName});
}

void showEnterFunctionalGroupNameMessage()
{
    show(key::enterFunctionalGroupName, mb::OKOnly, key::titleEnterFunctionalGroupName);
}

void showFunctionalGroupExistsMessage(const QString& functionalGroupName)
{
    // The name is passed as an argument and not joined to the text, so the key stays the same for
    // every group name.
    show(key::functionalGroupExists, mb::OKOnly, key::titleFunctionalGroupAlreadyExists, {functionalGroupName});
}

// No title is given, which leaves the choice of title to modCatalogue::show.
void showSelectUserGroupMessage() { show(key::selectUserGroup, mb::OKOnly); }
void showInvalidOldPasswordMessage() { show(key::invalidOldPassword, mb::OKOnly, key::titleInvalidOldPassword); }

void showPasswordNotChangedMessage()
{
    show(key::passwordNotChanged, mb::OKOnly, key::titlePasswordCouldNotBeChanged);
}

// Cardholder groups.

void showCardholderGroupExistsMessage(const QString& cardholderGroupName)
{
    show(key::cardholderGroupExists, mb::OKOnly, key::titleCardholderGroupAlreadyExists, {cardholderGroupName});
}

void showEnterCardholderGroupNameMessage()
{
    show(key::enterCardholderGroupName, mb::OKOnly, key::titleEnterCardholderGroupName);
}

void showSpecifyAutoSelectValueMessage() { show(key::specifyAutoSelectValue, mb::OKOnly); }
bool confirmContinueWithoutCardholderGroups() { return yes(show(key::continueWithoutCardholderGroups, mb::YesNo)); }

void showSelectCardholderGroupMessage()
{
    show(key::selectCardholderGroup, mb::OKOnly, key::titleNoCardHolderGroupSelected);
}

// Only Yes and No are offered, so false means that the changes are not to be saved; a wish to stay
// in the dialog cannot be expressed through this result.
bool confirmSaveDialogChanges() { return yes(show(key::saveDialogChanges, mb::YesNo, key::titleCloseDialog)); }

// Report fields and log-field mappings.

bool confirmDeleteReportField(const QString& reportFieldName)
{
    return yes(show(key::deleteReportField, kYesNoDefaultNo, key::titleDeleteReportField, {reportFieldName}));
}

void showReportFieldExistsMessage(const QString& reportFieldName)
{
    show(key::reportFieldExists, mb::OKOnly, key::titleReportFieldAlreadyExists, {reportFieldName});
}

// Takes the same report field name as confirmDeleteReportField but asks a different question,
// under its own title. Agreement to one does not stand for agreement to the other.
bool confirmDeleteCardholderInformation(const QString& reportFieldName)
{
    return yes(show(key::deleteCardholderInformation, kYesNoDefaultNo, key::titleDeleteCardholderInformation,
                    {reportFieldName}));
}

// Calls modL10 directly with the English sentence instead of going through a key constant. The
// sentence is itself what is looked up, so rewording it changes the lookup as well.
QString getMessageNotPermitted() { return modL10::getLocalizedString(QStringLiteral("You do not have permission to do this.")); }

QString getMessageDesignDatabaseNotConnected() { return text(key::designDatabaseNotConnected); }
QString getMessageSpecifyCardholderIDField() { return text(key::specifyCardholderIDField); }

QString getMessageLogFieldMappedToIDField(const QString& logFieldName, const QString& designFieldName)
{
    // The order of the arguments belongs to the text: the log field comes first and the design
    // field second. Both are QString, so the compiler would not notice a swap.
    return text(key::logFieldMappedToIDField, {logFieldName, designFieldName});
}

// The two log fields that collide come first and the design field they share comes last. With
// "First" and "Last" both mapped to "Name", the arguments are "First", "Last", "Name".
QString getMessageLogFieldsMappedToSameField(const QString& firstLogFieldName, const QString& secondLogFieldName,
                                             const QString& designFieldName)
{
    return text(key::logFieldsMappedToSameField, {firstLogFieldName, secondLogFieldName, designFieldName});
}

// Locations.

void showEnterLocationNameMessage() { show(key::enterLocationName, mb::OKOnly, key::titleEnterLocationName); }

void showLocationExistsMessage(const QString& locationName)
{
    show(key::locationExists, mb::OKOnly, key::titleLocationAlreadyExists, {locationName});
}

bool confirmDeleteLocation(const QString& locationName)
{
    return yes(show(key::deleteLocation, kYesNoDefaultNo, key::titleDeleteLocation, {locationName}));
}

void showLocationNeededMessage() { show(key::locationNeeded, mb::OKOnly, key::titleLocationNeeded); }
void showCardholderGroupNeededMessage() { show(key::cardholderGroupNeeded, mb::OKOnly, key::titleCardholderGroupNeeded); }
bool confirmContinueWithoutLocations() { return yes(show(key::continueWithoutLocations, mb::YesNo)); }

// Equipment and equipment labels.

void showEnterEquipmentNameMessage() { show(key::enterEquipmentName, mb::OKOnly, key::titleEnterEquipmentName); }
void showEnterIDTagMessage() { show(key::enterIDTag, mb::OKOnly, key::titleEnterIDTag); }

// Nothing here looks for the duplicate; the caller has found it and passes the tag so that the
// user can see which one is taken.
void showIDTagExistsMessage(const QString& idTag) { show(key::idTagExists, mb::OKOnly, key::titleIDTagExists, {idTag}); }

bool confirmDeleteEquipment(const QString& equipmentName)
{
    return yes(show(key::deleteEquipment, kYesNoDefaultNo, key::titleDeleteEquipment, {equipmentName}));
}

// Asked after a lookup by ID has failed. True means that the user wants the equipment added, which
// is left to the caller, as is keeping the ID for it.
bool confirmAddEquipmentNotFound(const QString& equipmentID)
{
    return yes(show(key::addEquipmentNotFound, kYesNoDefaultNo, key::titleEquipmentIDNotFound, {equipmentID}));
}

void showNameExistsMessage(const QString& name) { show(key::nameExists, mb::OKOnly, key::titleNameAlreadyExists, {name}); }

// Uses plain mb::YesNo, unlike confirmDeleteEquipment, so mb::defaultResult answers Yes for this
// style.
bool confirmRemoveEquipmentLabel(const QString& equipmentLabelName)
{
    return yes(show(key::removeEquipmentLabel, mb::YesNo, key::titleRemoveEquipmentLabel, {equipmentLabelName}));
}

// Access rules.

void showEnterRuleNameMessage() { show(key::enterRuleName, mb::OKOnly, key::titleEnterAName); }

// Shares its title with confirmDeleteAccessRule but has its own body: this one is about taking a
// rule out of a list, the other about deleting the rule. Callers must pick by what they are about
// to do, since the title alone does not tell the two apart.
bool confirmRemoveAccessRuleFromList(const QString& accessRuleName)
{
    return yes(show(key::removeAccessRuleFromList, kYesNoDefaultNo, key::titleDeleteAccessRule, {accessRuleName}));
}

bool confirmDeleteAccessRule(const QString& accessRuleName)
{
    return yes(show(key::deleteAccessRule, kYesNoDefaultNo, key::titleDeleteAccessRule, {accessRuleName}));
}

// Concerns a rule that is already in the list; showAccessRuleNameExistsMessage is the one for a
// name that is already taken. The two have separate keys and titles.
void showAccessRuleExistsMessage(const QString& accessRuleName)
{
    show(key::accessRuleExists, mb::OKOnly, key::titleAccessIsAlreadyInList, {accessRuleName});
}

bool confirmResetScopeConditions()
{
    return yes(show(key::resetScopeConditions, kYesNoDefaultNo, key::titleResetConditions));
}

void showAccessRuleNameExistsMessage(const QString& accessRuleName)
{
    show(key::accessRuleNameExists, mb::OKOnly, key::titleAccessRuleAlreadyExists, {accessRuleName});
}

// Alerts, clearance codes and messages.

void showEnterClearanceCodeMessage() { show(key::enterClearanceCode, mb::Information); }
// Shows the same key as showEnterClearanceCodeMessage, so a change to that text reaches both
// callers.
void showClearanceCodeMissingMessage() { show(key::enterClearanceCode, mb::Information); }
// Like the two functions above, passes only the information flag, names no button set and gives no
// title.
void showInvalidClearanceCodeMessage() { show(key::invalidClearanceCode, mb::Information); }

void showAlertExistsMessage(const QString& alertName)
{
    show(key::alertExists, mb::OKOnly, key::titleAlertAlreadyExists, {alertName});
}

bool confirmDeleteAlert(const QString& alertName)
{
    return yes(show(key::deleteAlert, kYesNoDefaultNo, key::titleDeleteAlert, {alertName}));
}

void showMessageNameExistsMessage(const QString& messageName)
{
    show(key::messageNameExists, mb::OKOnly, key::titleMessageAlreadyExists, {messageName});
}

void showEnterMessageNameMessage() { show(key::enterMessageName, mb::OKOnly, key::titleEnterMessageName); }
void showEnterMessageTextMessage() { show(key::enterMessageText, mb::OKOnly, key::titleEnterMessageText); }

bool confirmDeleteLogMessage(const QString& messageName)
{
    return yes(show(key::deleteLogMessage, kYesNoDefaultNo, key::titleDeleteLogMessage, {messageName}));
}

// Server key, shared printers and shared databases.

void showServerKeyAuthenticationFailedMessage()
{
    show(key::serverKeyAuthenticationFailed, mb::OKOnly, key::titleSecureSignAuthenticationFailed);
}

void showPrinterSourceNotConnectedMessage(const QString& printerSourceName)
{
    show(key::printerSourceNotConnected, mb::OKOnly, key::titlePrinterCouldNotBeConnected, {printerSourceName});
}

bool confirmNonSharedPrinter(const QString& printerName)
{
    // True means that the user accepts the printer although it is not shared; a refusal leaves the
    // caller to drop the choice. confirmNonSharedDatabase works the same way for a database.
    return yes(show(key::nonSharedPrinter, kYesNoDefaultNo, key::titleNonSharedPrinter, {printerName}));
}

bool confirmNonSharedDatabase(const QString& databaseName)
{
    return yes(show(key::nonSharedDatabase, kYesNoDefaultNo, key::titleNonSharedDatabase, {databaseName}));
}

void showServerNotConnectedMessage(const QString& serverName)
{
    show(key::serverNotConnected, mb::OKOnly, key::titleCouldNotConnectToTheServer, {serverName});
}

// Field names.

void showFieldNameExistsMessage(const QString& fieldName)
{
    show(key::fieldNameExists, mb::OKOnly, key::titleFieldName, {fieldName});
}

// Has its own key and title, separate from showFieldNameExistsMessage, so a change to one text
// does not carry over to the other.
void showVariableFieldNameExistsMessage(const QString& fieldName)
{
    show(key::variableFieldNameExists, mb::OKOnly, key::titleFieldNameExist, {fieldName});
}

void showEnterVariableFieldNameMessage() { show(key::enterVariableFieldName, mb::OKOnly, key::titleEnterFieldName); }
void showEnterNewTextFieldsMessage() { show(key::enterNewTextFields, mb::OKOnly, key::titleAddNewTextFields); }
// The only one of the field-name functions that asks something, so its result must be used; the
// neighbouring ones just inform.
bool confirmAddImageFields() { return yes(show(key::addImageFields, mb::YesNo, key::titleAddNewImageFields)); }

// Editing several records, and drop-down lists.

QString getMessageNoRecordsSelectedForEdit() { return text(key::noRecordsSelectedForEdit); }
void showNoFieldsSelectedMessage() { show(key::noFieldsSelected, mb::OKOnly, key::titleNoFieldsSelected); }

void showBlankDropDownListNameMessage()
{
    show(key::blankDropDownListName, mb::OKOnly, key::titleBlankDropDownListName);
}

void showDropDownListExistsMessage(const QString& listName)
{
    show(key::dropDownListExists, mb::OKOnly, key::titleDropDownListAlreadyExists, {listName});
}

bool confirmDeleteDropDownList(const QString& listName)
{
    return yes(show(key::deleteDropDownList, kYesNoDefaultNo, key::titleDeleteDropDownList, {listName}));
}

void showBlankDropDownListEntryMessage()
{
    show(key::blankDropDownListEntry, mb::OKOnly, key::titleBlankDropDownListEntry);
}

void showDuplicateDropDownListEntryMessage(const QString& entryValue)
{
    // The repeated value is passed along so that the user can find it among the entries of the
    // list.
    show(key::duplicateDropDownListEntry, mb::OKOnly, key::titleDuplicateDropDownListEntry, {entryValue});
}

// Custom logs, log export, report printing and log clean-up.

void showIncompleteLogDataMessage(const IncompleteLogData& missing)
{
    // The order of the rows is the order of the lines in the box. A new flag in IncompleteLogData
    // needs a row here, or its absence from the log goes unreported.
    const std::pair<bool, QStringView> lines[] = {
        {missing.name, key::incompleteLogName},
        {missing.action, key::incompleteLogAction},
        {missing.actionResult, key::incompleteLogActionResult},
        {missing.location, key::incompleteLogLocation},
        {missing.group, key::incompleteLogGroup},
        {missing.user, key::incompleteLogUser},
        {missing.displayedColumn, key::incompleteLogColumn},
        {missing.reportFieldFilterValue, key::incompleteLogFilterValue},
    };
    // The heading is followed by one empty line. With name and user missing, the body is the
    // heading, an empty line, the name line and the user line, each line ended by a break. With no
    // flag set the box still opens and shows the heading alone, so callers should call this only
    // when something is missing.
    QString body = text(key::incompleteLogDataHeading) + kBreak + kBreak;
    for (const auto& [isMissing, line] : lines) {
        if (isMissing)
            body += text(line) + kBreak;
    }
    // The built text goes through the lookup once more as one key.
    show(body, mb::OKOnly, key::titleIncompleteLogData, {QVariant()});
}

void showLogExistsMessage(const QString& logName) { show(key::logExists, mb::OKOnly, key::titleLogAlreadyExists, {logName}); }
QString getMessageNoEventsFound() { return text(key::noEventsFound); }
void showNoLogViewPermissionMessage() { show(key::noLogViewPermission, mb::OKOnly, key::titleAccessDenied); }
void showNoLogEntriesToSaveMessage() { show(key::noLogEntriesToSave, mb::OKOnly, key::titleNoLogEntriesPresent); }
// Shares its title with showNoLogEntriesToSaveMessage; only the body tells printing from saving.
void showNoRecordsToPrintMessage() { show(key::noRecordsToPrint, mb::OKOnly, key::titleNoLogEntriesPresent); }

// Only the limits that are switched on reach the text. With byAge true, byCount false, 30 days and
// 500 entries, the user is asked about 30 days and the 500 is ignored.
bool confirmCleanUpLogs(bool byAge, bool byCount, int32_t maximumAgeDays, int32_t maximumEntries)
{
    // Has to come before the single tests: with both flags set, the byAge test would otherwise
    // match first and the question would leave out the entry limit.
    if (byAge && byCount)
        return yes(show(key::cleanUpLogsByAgeAndCount, mb::YesNo, key::titleCleanUpLogs, {maximumAgeDays, maximumEntries}));
    if (byAge)
        return yes(show(key::cleanUpLogsByAge, mb::YesNo, key::titleCleanUpLogs, {maximumAgeDays}));
    if (byCount)
        return yes(show(key::cleanUpLogsByCount, mb::YesNo, key::titleCleanUpLogs, {maximumEntries}));
    // Reached when neither limit is on, and the question is then about all logs. Two false flags
    // therefore do not mean that there is nothing to clean up.
    return yes(show(key::cleanUpAllLogs, mb::YesNo, key::titleCleanUpLogs));
}

// Options and settings.

bool confirmResetOptions() { return ok(show(key::resetOptions, mb::OKCancel, key::titleConfirmReset)); }
void showMinimumCancelDelayMessage() { show(key::minimumCancelDelay, mb::OKOnly); }
void showConfigurationNotAvailableMessage() { show(key::configurationNotAvailable, mb::OKOnly); }

// Check-in and check-out.

void showInvalidCardholderIDMessage() { show(key::invalidCardholderID, mb::OKOnly, key::titleInvalidCardholderID); }
void showEnterCardIDMessage() { show(key::enterCardID, mb::OKOnly, key::titleNoCardID); }

bool confirmAutoCheckOutGroup(const QString& cardholderGroupName, const QString& locationName)
{
    // The group comes first and the location second, as the text expects them. True only permits
    // the check-out; the caller carries it out.
    return yes(
        show(key::autoCheckOutGroup, kYesNoDefaultNo, key::titleAutoCheckOut, {cardholderGroupName, locationName}));
}

// Company files.

bool confirmAdministrativeDatabaseChange()
{
    // An OKCancel box, so the answer goes through ok(); yes() is for the Yes/No questions.
    return ok(show(key::administrativeDatabaseChange, mb::OKCancel, key::titleConfirmAdministrativeDatabaseChange));
}

bool confirmSelectAdministrativeDatabase(const QString& filePath)
{
    return ok(show(key::selectAdministrativeDatabase, mb::OKCancel, key::titleAdministrativeDatabaseNotFound, {filePath}));
}

void showCompanyFileInUseMessage(const QString& filePath)
{
    show(key::companyFileInUse, mb::OKOnly, key::titleNetworkedUsageProhibited, {filePath});
}

void showCompanyFileAlreadyOpenMessage(const QString& filePath)
{
    show(key::companyFileAlreadyOpen, mb::OKOnly, key::titleInvalidCompanyFile, {filePath});
}

void showInvalidCompanyFileMessage(const QString& filePath)
{
    show(key::invalidCompanyFile, mb::OKOnly, key::titleInvalidCompanyFile, {filePath});
}

bool confirmCreateCompanyOnServer(const QString& database, const QString& server)
{
    // The icon flag is combined with the button set in one style value; the answer is still Yes or
    // No.
    return yes(show(key::createCompanyOnServer, mb::YesNo | mb::Question, key::titleCompanyOnServer, {database, server}));
}

void showServerDatabaseNotEmptyMessage(const QString& database, const QString& server)
{
    show(key::serverDatabaseNotEmpty, mb::OKOnly | mb::Exclamation, key::titleCompanyOnServer, {database, server});
}

void showCompanyNotMadeOnServerMessage(const QString& database, const QString& reason)
{
    // The second argument is the reason, not the server as in the two functions above. It is
    // inserted as an argument, so the key does not vary with the cause of the failure.
    show(key::companyNotMadeOnServer, mb::OKOnly | mb::Critical, key::titleCompanyOnServer, {database, reason});
}

// Returns the key that also titles the three server boxes above, so a caption taken from here
// matches them.
QString getCaptionCompanyOnServer() { return modCatalogue::text(key::titleCompanyOnServer); }

void showNoCompanyAccessMessage() { show(key::noCompanyAccess, mb::OKOnly); }
bool confirmSetupNewCompany() { return yes(show(key::setupNewCompany, mb::YesNo, key::titleSetupNewCompany)); }

bool confirmInvalidCompanyFile(const QString& filePath)
{
    // Shows the same text and title as showInvalidCompanyFileMessage; only the buttons differ. Use
    // this one where the user can still do something about it, and the other where the file is
    // simply refused.
    return ok(show(key::invalidCompanyFile, mb::OKCancel, key::titleInvalidCompanyFile, {filePath}));
}

void showAccountsUnreadableMessage(const QString& filePath)
{
    show(key::accountsUnreadable, mb::OKOnly | mb::Critical, key::titleInvalidCompanyFile, {filePath});
}

void showLogOnLockedMessage(const QString& until)
{
    // The time arrives as finished text and is inserted unchanged, so the caller must format it
    // for the user first.
    show(key::logOnLocked, mb::OKOnly | mb::Exclamation, key::titleLogOnLocked, {until});
}

void showAppDataFolderUnusableMessage(const QString& folder)
{
    show(key::appDataFolderUnusable, mb::OKOnly | mb::Critical, QString(), {folder});
}

QString getMessageLocationsNotConfigured(bool canSetupCompany)
{
    // This function and the five after it only choose between two texts. Whether the user may set
    // up the company, and whether the check failed at all, must be settled by the caller; the flag
    // grants nothing.
    return text(canSetupCompany ? key::locationsNotConfiguredAdmin : key::locationsNotConfiguredUser);
}

QString getMessageNoTerminalLocation(bool canSetupCompany)
{
    return text(canSetupCompany ? key::noTerminalLocationAdmin : key::noTerminalLocationUser);
}

QString getMessageInvalidTerminalLocation(bool canSetupCompany)
{
    return text(canSetupCompany ? key::invalidTerminalLocationAdmin : key::invalidTerminalLocationUser);
}

QString getMessageNoLocationAccess(bool canSetupCompany)
{
    return text(canSetupCompany ? key::noLocationAccessAdmin : key::noLocationAccessUser);
}

QString getMessageCardholderGroupsNotConfigured(bool canSetupCompany)
{
    return text(canSetupCompany ? key::cardholderGroupsNotConfiguredAdmin : key::cardholderGroupsNotConfiguredUser);
}

// For groups that exist but are not assigned; the function above is for groups that have not been
// configured at all.
QString getMessageNoCardholderGroupsAssigned(bool canSetupCompany)
{
    return text(canSetupCompany ? key::noCardholderGroupsAssignedAdmin : key::noCardholderGroupsAssignedUser);
}

// ID scanner.

void showScannerErrorMessage(int32_t errorNumber)
{
    // Only the number is shown. It is not translated into a description here.
    show(key::scannerError, mb::OKOnly, key::titleScannerError, {errorNumber});
}

// calibrationNeeded changes only the wording of the first box; the calibration runs either way
// once the user presses OK. False covers a cancelled start, a failed calibration and an exception
// alike, so a caller cannot tell these apart from the result.
bool confirmAndCalibrateScanner(const ScannerCalibration& scanner, bool calibrationNeeded)
{
    try {
        const QStringView first = calibrationNeeded ? key::calibrationNeeded : key::insertCalibrationCard;
        // Cancel leaves before the scanner is touched, and no outcome box follows.
        if (!ok(show(first, mb::OKCancel, key::titleCalibrateScanner)))
            return false;
        // An empty std::function throws std::bad_function_call when called, so a missing operation
        // is skipped. The outcome then rests on needsCalibration alone.
        if (scanner.calibrate)
            scanner.calibrate();
        // Without a way to ask, the scanner counts as still needing calibration.
        const bool stillNeeded = !scanner.needsCalibration || scanner.needsCalibration();
        // The answer to this second box is not used: Cancel here neither undoes the calibration
        // nor changes the result. If needsCalibration is empty, stillNeeded is true, so the
        // failure text appears and the function returns false.
        show(stillNeeded ? key::calibrationFailed : key::calibrationSucceeded, mb::OKCancel, key::titleCalibrateScanner);
        return !stillNeeded;
    } catch (...) {
        // An exception from either scanner operation, or from showing a box, ends here as false,
        // without a further message to the user.
        return false;
    }
}

bool confirmLoadCardScanLibraries()
{
    return yes(show(key::loadCardScanLibraries, mb::YesNo | mb::Question, key::titleLoadCardScanLibraries));
}

void showCardScanModuleNotInstalledMessage()
{
    // The address is fetched at the time of the call and passed as an argument, so it can change
    // without a change to the text's key.
    show(key::cardScanModuleNotInstalled, mb::OKOnly, key::titleCardScanModuleNotInstalled,
         {modTextsProduct::downloadsPageAddress()});
}

// E-mail settings and e-mail alerts.

void showEnterSmtpServerMessage() { show(key::enterSmtpServer, mb::OKOnly, key::titleInvalidEmailSettings); }
void showEnterSenderAddressMessage() { show(key::enterSenderAddress, mb::OKOnly, key::titleInvalidEmailSettings); }
void showEnterTestRecipientMessage() { show(key::enterTestRecipient, mb::OKOnly, key::titleInvalidEmailSettings); }

void showEmailTestFailedMessage(const QString& errorText)
{
    // The body contains error text known only at run time, so it goes to showFinished. Through
    // show the whole body would be taken as a lookup key, one that differs with each error.
    showFinished(text(key::emailTestFailed) + kBreak + kBreak + errorText, mb::OKOnly, key::titleInvalidEmailSettings);
}

void showEmailNotificationsDisabledMessage()
{
    show(key::emailNotificationsDisabled, mb::OKOnly, key::titleInvalidEmailSettings);
}

void showEnterRecipientAddressMessage()
{
    show(key::enterRecipientAddress, mb::OKOnly, key::titleInvalidEmailSettings);
}

// Record layout customisation.

bool confirmRestoreDefaultLayout()
{
    // text() has already done the lookup, so the result goes to showFinished; show would treat the
    // translated sentence as a key and look it up again.
    return yes(showFinished(text(key::restoreDefaultLayout), mb::YesNo, key::titleRestoreDefaultLayout));
}

bool confirmRevertLayout()
{
    // Looked up first and then shown as finished text, in the same way as
    // confirmRestoreDefaultLayout. The layout itself is left alone; the caller reverts it when
    // this returns true.
    return yes(showFinished(text(key::revertLayout), mb::YesNo, key::titleRevertLayout));
}

// Starting the ID-card program.

void showLaunchFailedMessage(const QString& programPath) { show(key::launchFailed, mb::OKOnly, {}, {programPath}); }

} // namespace modMessages
