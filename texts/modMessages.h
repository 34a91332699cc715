#pragma once
// The message boxes and message texts of the administration screens, the
// data side, logs, company files, the ID scanner, e-mail and the record
// layout. Each English text is the key of the language database.
#include <QString>
#include <cstdint>
#include <functional>

namespace modMessages {

// Users, functional groups and passwords.
QString getMessageNoUsersSpecified();
QString getCaptionNoUsers();
bool confirmContinueWithoutFunctionalGroups();
QString getMessageNoFunctionalGroups();
QString getMessageSelectFunctionalGroupForDescription();
bool confirmDeleteFunctionalGroup(const QString& functionalGroupName);
void showCannotRemoveBuiltInFunctionalGroupMessage(const QString& functionalGroupName);
void showCannotModifyBuiltInFunctionalGroupMessage(const QString& functionalGroupName);
void showEnterFunctionalGroupNameMessage();
void showFunctionalGroupExistsMessage(const QString& functionalGroupName);
void showSelectUserGroupMessage();
void showInvalidOldPasswordMessage();
void showPasswordNotChangedMessage();

// Cardholder groups.
void showCardholderGroupExistsMessage(const QString& cardholderGroupName);
void showEnterCardholderGroupNameMessage();
void showSpecifyAutoSelectValueMessage();
bool confirmContinueWithoutCardholderGroups();
void showSelectCardholderGroupMessage();
bool confirmSaveDialogChanges();

// "You do not have permission to do this.", in the user's language: the one
// refusal of a command, or of a change a store will not write, that the
// signed-in user may not make.
QString getMessageNotPermitted();

// Report fields and log-field mappings.
bool confirmDeleteReportField(const QString& reportFieldName);
void showReportFieldExistsMessage(const QString& reportFieldName);
bool confirmDeleteCardholderInformation(const QString& reportFieldName);
QString getMessageDesignDatabaseNotConnected();
QString getMessageSpecifyCardholderIDField();
QString getMessageLogFieldMappedToIDField(const QString& logFieldName, const QString& designFieldName);
QString getMessageLogFieldsMappedToSameField(const QString& firstLogFieldName, const QString& secondLogFieldName,
                                             const QString& designFieldName);

// Locations.
void showEnterLocationNameMessage();
void showLocationExistsMessage(const QString& locationName);
bool confirmDeleteLocation(const QString& locationName);
void showLocationNeededMessage();
void showCardholderGroupNeededMessage();
bool confirmContinueWithoutLocations();

// Equipment and equipment labels.
void showEnterEquipmentNameMessage();
void showEnterIDTagMessage();
void showIDTagExistsMessage(const QString& idTag);
bool confirmDeleteEquipment(const QString& equipmentName);
bool confirmAddEquipmentNotFound(const QString& equipmentID);
void showNameExistsMessage(const QString& name);
bool confirmRemoveEquipmentLabel(const QString& equipmentLabelName);

// Access rules.
void showEnterRuleNameMessage();
bool confirmRemoveAccessRuleFromList(const QString& accessRuleName);
bool confirmDeleteAccessRule(const QString& accessRuleName);
void showAccessRuleExistsMessage(const QString& accessRuleName);
bool confirmResetScopeConditions();
void showAccessRuleNameExistsMessage(const QString& accessRuleName);

// Alerts, clearance codes and messages.
void showEnterClearanceCodeMessage();
void showClearanceCodeMissingMessage();
void showInvalidClearanceCodeMessage();
void showAlertExistsMessage(const QString& alertName);
bool confirmDeleteAlert(const QString& alertName);
void showMessageNameExistsMessage(const QString& messageName);
void showEnterMessageNameMessage();
void showEnterMessageTextMessage();
bool confirmDeleteLogMessage(const QString& messageName);

// Server key, shared printers and shared databases.
void showServerKeyAuthenticationFailedMessage();
void showPrinterSourceNotConnectedMessage(const QString& printerSourceName);
bool confirmNonSharedPrinter(const QString& printerName);
bool confirmNonSharedDatabase(const QString& databaseName);
void showServerNotConnectedMessage(const QString& serverName);

// Field names.
void showFieldNameExistsMessage(const QString& fieldName);
void showVariableFieldNameExistsMessage(const QString& fieldName);
void showEnterVariableFieldNameMessage();
void showEnterNewTextFieldsMessage();
bool confirmAddImageFields();

// Editing several records, and drop-down lists.
QString getMessageNoRecordsSelectedForEdit();
void showNoFieldsSelectedMessage();
void showBlankDropDownListNameMessage();
void showDropDownListExistsMessage(const QString& listName);
bool confirmDeleteDropDownList(const QString& listName);
void showBlankDropDownListEntryMessage();
void showDuplicateDropDownListEntryMessage(const QString& entryValue);

// Custom logs, log export, report printing and log clean-up.
// Each flag is set when its item is missing.
struct IncompleteLogData {
    bool name = false;
    bool action = false;
    bool actionResult = false;
    bool location = false;
    bool group = false;
    bool user = false;
    bool displayedColumn = false;
    bool reportFieldFilterValue = false;
};
void showIncompleteLogDataMessage(const IncompleteLogData& missing);
void showLogExistsMessage(const QString& logName);
QString getMessageNoEventsFound();
void showNoLogViewPermissionMessage();
void showNoLogEntriesToSaveMessage();
void showNoRecordsToPrintMessage();
bool confirmCleanUpLogs(bool byAge, bool byCount, int32_t maximumAgeDays, int32_t maximumEntries);

// Options and settings.
bool confirmResetOptions();
void showMinimumCancelDelayMessage();
void showConfigurationNotAvailableMessage();

// Check-in and check-out.
void showInvalidCardholderIDMessage();
void showEnterCardIDMessage();
bool confirmAutoCheckOutGroup(const QString& cardholderGroupName, const QString& locationName);

// Company files.
bool confirmAdministrativeDatabaseChange();
bool confirmSelectAdministrativeDatabase(const QString& filePath);
void showCompanyFileInUseMessage(const QString& filePath);
void showCompanyFileAlreadyOpenMessage(const QString& filePath);
void showInvalidCompanyFileMessage(const QString& filePath);
// A company database on a server: the empty database offered for a new
// company (Yes creates it), a database refused because it is not empty,
// and a company that could not be made in it.
bool confirmCreateCompanyOnServer(const QString& database, const QString& server);
void showServerDatabaseNotEmptyMessage(const QString& database, const QString& server);
void showCompanyNotMadeOnServerMessage(const QString& database, const QString& reason);
QString getCaptionCompanyOnServer();
void showNoCompanyAccessMessage();
bool confirmSetupNewCompany();
// OK lets the user choose another file.
bool confirmInvalidCompanyFile(const QString& filePath);
// The accounts of the company file at the path could not be read: nobody
// can log in (critical, OK, titled "Invalid Company File").
void showAccountsUnreadableMessage(const QString& filePath);
// The name typed into the login takes no log-on at this workstation until
// the time given (shown in the user's format), after repeated failures
// (exclamation, OK, titled "Log-On Locked").
void showLogOnLockedMessage(const QString& until);
// The application data folder cannot be created or written to: the one
// message start-up shows before it ends (critical, OK, titled with the
// program's name).
void showAppDataFolderUnusableMessage(const QString& folder);

// Terminal checks: the first text when the user may set up the company,
// else the text that points to the authorized personnel.
QString getMessageLocationsNotConfigured(bool canSetupCompany);
QString getMessageNoTerminalLocation(bool canSetupCompany);
QString getMessageInvalidTerminalLocation(bool canSetupCompany);
QString getMessageNoLocationAccess(bool canSetupCompany);
QString getMessageCardholderGroupsNotConfigured(bool canSetupCompany);
QString getMessageNoCardholderGroupsAssigned(bool canSetupCompany);

// ID scanner.
void showScannerErrorMessage(int32_t errorNumber);
// The two operations of the ID-scanner library that the calibration uses.
struct ScannerCalibration {
    std::function<void()> calibrate;
    std::function<bool()> needsCalibration;
};
// Asks for the calibration card, calibrates and reports the outcome; True
// only when the scanner no longer needs calibration.
bool confirmAndCalibrateScanner(const ScannerCalibration& scanner, bool calibrationNeeded);
bool confirmLoadCardScanLibraries();
void showCardScanModuleNotInstalledMessage();

// E-mail settings and e-mail alerts.
void showEnterSmtpServerMessage();
void showEnterSenderAddressMessage();
void showEnterTestRecipientMessage();
// The first line is looked up, the error text is shown as it comes.
void showEmailTestFailedMessage(const QString& errorText);
void showEmailNotificationsDisabledMessage();
void showEnterRecipientAddressMessage();

// Record layout customisation.
bool confirmRestoreDefaultLayout();
bool confirmRevertLayout();

// Starting the ID-card program.
void showLaunchFailedMessage(const QString& programPath);

} // namespace modMessages
