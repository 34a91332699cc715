#pragma once
// The general captions and message boxes that both programs show. Each
// English text is the key of the language database.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>

namespace modCaptionsCommon {

void showUnknownErrorMessage(const QString& location);
void showOutOfMemoryErrorMessage(const QString& location);
void showPrinterErrorMessage(int32_t number, const QString& location, const QString& description);
void showGeneralErrorMessage(int32_t number, const QString& location, const QString& description);
// Shows a text its caller has localised already.
void showDataErrorText(const QString& text);
// The object factory's box for a class name it does not know.
void showCannotInstantiateMessage(const QString& className);

QString getTableSourceKindCaption(int32_t kind);
QString getTableSourceKindPluralCaption(int32_t kind);

// Captions, labels and short texts that windows set at run time; each
// returns its text in the user's language with its arguments filled in.
QString getCaptionAllFields();
QString getCaptionAnyPartOfField();
QString getCaptionWholeField();
QString getCaptionStartOfField();
QString getCaptionEndOfField();
QString getCaptionJoinSetup();
QString getCaptionSortSetup();
QString getCaptionSelectDatabaseField();
QString getMessageNoDatabaseLinkedFields();
QString getCaptionAddFieldTo(const QString& tableName);
QString getCaptionPageOfPages(int32_t page, int32_t pageCount);
QString getCaptionLabelOfLabels(int32_t label, int32_t labelCount);
QString getCaptionSynchronizing();
QString getCaptionSynchronized();
QString getCaptionSynchronizingPrinter();
QString getCaptionPreviewProgress();
QString getCaptionPrintProgress();
QString getCaptionPrintPreview(const QString& documentCaption);
QString getCaptionPrint();
QString getCaptionPrinterLabel();
QString getCaptionTypeLabel();
QString getCaptionLocationLabel();
QString getCaptionZebraCardPrinter();
QString getCaptionFargoCardPrinter();
QString getCaptionMagicardCardPrinter();
QString getCaptionDatacardPrinter();
QString getCaptionMaticaCardPrinter();
QString getCaptionEvolisCardPrinter();
QString getCaptionEPL2ThermalPrinter();
QString getCaptionZPL2ThermalPrinter();
QString getCaptionWindowsCompatiblePrinter();
QString getCaptionJavelinCardPrinter();
QString getCaptionNiscaCardPrinter();
QString getCaptionEDISecureCardPrinter();
QString getCaptionSendNativeCommands();
QString getCaptionSendBitmap();
QString getCaptionSendInvertedBitmap();
QString getCaptionSpoolEntireBatch();
QString getCaptionSpoolEachPage();
QString getCaptionAddTemplate();
QString getCaptionAdd();
QString getCaptionAddDuplicate();
QString getCaptionEditItem(const QString& itemName);
QString getCaptionUpdate();
QString getCaptionDuplicateItem(const QString& itemName);
QString getCaptionCustomizeItem(const QString& itemName);
QString getCaptionOk();
QString getCaptionMatchesFound(int32_t matchCount);
QString getCaptionPageSetup(const QString& productName);
QString getCaptionLayersOf(const QString& documentCaption);
QString getMessageNoObjectsInLayer(const QString& layerName);
QString getCaptionHorizontalSpacing();
QString getCaptionVerticalSpacing();
QString getMessageDatabaseConnectionError();
QString getDescriptionFieldTypeText();
QString getDescriptionFieldTypeNumber();
QString getDescriptionFieldTypeAutoNumber();
QString getDescriptionFieldTypeBoolean();
QString getDescriptionFieldTypeDateTime();
QString getDescriptionFieldTypeImageData();
QString getDescriptionFieldTypeImagePath();
QString getDescriptionFieldTypeBinaryData();
QString getDescriptionFieldTypeBarcode();
QString getDescriptionDataTypeChar();
QString getDescriptionDataTypeVarChar();
QString getDescriptionDataTypeLongVarChar();
QString getDescriptionDataTypeWChar();
QString getDescriptionDataTypeVarWChar();
QString getDescriptionDataTypeLongVarWChar();
QString getDescriptionDataTypeBSTR();
QString getDescriptionDataTypeGUID();
QString getDescriptionDataTypeIDispatch();
QString getDescriptionDataTypeBigInt();
QString getDescriptionDataTypeBoolean();
QString getDescriptionDataTypeCurrency();
QString getDescriptionDataTypeNumeric();
QString getDescriptionDataTypeDecimal();
QString getDescriptionDataTypeDouble();
QString getDescriptionDataTypeInteger();
QString getDescriptionDataTypeVarNumeric();
QString getDescriptionDataTypeSingle();
QString getDescriptionDataTypeSmallInt();
QString getDescriptionDataTypeTinyInt();
QString getDescriptionDataTypeUnsignedBigInt();
QString getDescriptionDataTypeUnsignedInt();
QString getDescriptionDataTypeUnsignedSmallInt();
QString getDescriptionDataTypeUnsignedTinyInt();
QString getDescriptionDataTypeDate(const QString& dateText);
QString getDescriptionDataTypeDBDate();
QString getDescriptionDataTypeDBTime();
QString getDescriptionDataTypeDBTimeStamp();
QString getDescriptionDataTypeFileTime();
QString getDescriptionDataTypeBinary();
QString getDescriptionDataTypeVarBinary();
QString getDescriptionDataTypeLongVarBinary();
QString getCaptionFilterSetup(bool showName, const QString& filterName);
QString getCaptionNoFieldsPresent(bool imageFieldsOnly);
// "No Marks", "Dotted Marks", "Cross Marks", "Edge Marks" for 0 to 3; Empty for any other code.
QVariant getCropMarksCaption(int32_t code);
QString getMessageFieldTypeNotSupported(const QString& typeName);
QString getMessageDataTypeNotSupported(const QString& typeName);
// English in every language: the noun is joined in, nothing is looked up.
QString getCaptionObtainFromSingleField(const QString& noun);
QString getCaptionBuildByCombiningFields(const QString& noun);

// Welcome window and new-document wizard.
QString getCaptionWelcome();
QString getCaptionNewDocument();
QString getCaptionCreateBlankDocument();
QString getCaptionNewDocumentWizard();
QString getCaptionNewDocumentWizard2();
// "Welcome to" and the running program's display name.
QString getCaptionWelcomeTo();
QString getCaptionSelectOptionToBegin();
QString getCaptionGettingStarted();
QString getCaptionNoviceUserAdvice();
QString getCaptionDocumentType();
QString getCaptionSelectDocumentType();
QString getCaptionCardStock();
QString getCaptionLabelStock();
QString getCaptionSelectCardStockType();
QString getCaptionSelectLabelStockType();
QString getCaptionIDCardFormat();
QString getCaptionLabelFormat();
QString getCaptionSelectDocumentStock();
QString getCaptionSelectCardStock();
QString getCaptionSelectLabelStock();
QString getCaptionSingleOrDoubleSided();
QString getCaptionSelectNumberOfSides();
QString getCaptionDatabaseOption();
QString getCaptionSelectDatabaseUse();
QString getCaptionUseExistingDatabase();
QString getCaptionUseExistingDatabaseHint();
QString getCaptionUseSampleDatabase();
QString getCaptionUseSampleDatabaseHint();
QString getCaptionSelectDatabaseTable();
QString getCaptionSelectSampleTable();
QString getCaptionCreateNewAccessDatabase();
QString getCaptionClickNewToCreateDatabase();
QString getCaptionAddTextColumns();
QString getCaptionAddTextColumnsHint();
QString getCaptionAddImageColumns();
QString getCaptionAddImageColumnsHint();
QString getCaptionSelectTextColumns();
QString getCaptionSelectTextColumnsHint();
QString getCaptionSelectImageColumns();
QString getCaptionSelectImageColumnsHint();
QString getCaptionDatabaseSettings();
QString getCaptionConfigureConnection();
QString getCaptionSelectOptions();
QString getCaptionSelectTableOptions();
QString getCaptionDocumentBackground();
QString getCaptionSetDocumentBackground();
QString getCaptionPasswordProtection();
QString getCaptionProtectWithPassword();
QString getCaptionFinished();
QString getCaptionClickFinishToEnd();

// Record list, navigator and record menus. The tooltips and the menu
// captions share their English texts.
QString getCaptionPerPage(int32_t recordsPerPage);
QString getCaptionSingleRecordView();
QString getCaptionSpreadsheetView();
QString getCaptionFirstRecordTooltip();
QString getCaptionPreviousRecordTooltip();
QString getCaptionCurrentRecordTooltip();
QString getCaptionNextRecordTooltip();
QString getCaptionLastRecordTooltip();
QString getCaptionFirstPageTooltip();
QString getCaptionPreviousPageTooltip();
QString getCaptionCurrentPageTooltip();
QString getCaptionNextPageTooltip();
QString getCaptionLastPageTooltip();
QString getCaptionFirstRecord();
QString getCaptionPreviousRecord();
QString getCaptionNextRecord();
QString getCaptionLastRecord();
QString getCaptionFirstPage();
QString getCaptionPreviousPage();
QString getCaptionNextPage();
QString getCaptionLastPage();
QString getCaptionFind();
QString getCaptionSearchingRecords();
QString getCaptionFiltered();
QString getCaptionOf();
QString getCaptionNumberSign();

// Printing and preview.
QString getCaptionShowFrontSide();
QString getCaptionShowBackSide();
QString getMessageNoRecordsSelectedForPrinting();
QString getMessageGraphicsNeedSendBitmap();
QString getCaptionAutoFixProblem();

// Database, field and record set-up.
// "Database Setup", then " [name]" when a name is given.
QString getCaptionDatabaseSetup(const QString& name);
QString getCaptionFieldSetup(const QString& name);
QString getCaptionCardholderGroupSetup();
QString getCaptionPrintConditionFilter();
// The alert's title when forAlert is true, else the access rule's.
QString getCaptionScopeConditionFor(bool forAlert, const QString& name);
QString getCaptionInvalidFile();
QString getCaptionInvalidFileExtension();
// "(AutoNumber)" in every language.
QString getCaptionAutoNumber();

// Data-source kinds of variable fields, codes 0 to 5.
QString getCaptionRegularData();
QString getCaptionRegularDataHint();
QString getCaptionDatabaseFieldData();
QString getCaptionDatabaseFieldDataHint();
QString getCaptionSerialNumber();
QString getCaptionSerialNumberHint();
QString getCaptionUserEnteredData();
QString getCaptionUserEnteredDataHint();
QString getCaptionDate();
QString getCaptionDateHint();
QString getCaptionTime();
QString getCaptionTimeHint();

// Property dialog titles; the barcode ones end in ": " and the symbology.
QString getCaptionImageProperties();
QString getCaptionDBImageProperties();
QString getCaptionUserImageProperties();
QString getCaptionBarcodeProperties(const QString& symbologyName);
QString getCaption2DBarcodeProperties(const QString& symbologyName);

// Print condition and the layers window. The suffix is joined untranslated.
QString getCaptionPrintCondition(const QString& suffix);
QString getCaptionAlwaysPrintThis(const QString& itemWord);
QString getCaptionDoNotPrintThis(const QString& itemWord);
QString getCaptionPrintThisBasedOn(const QString& itemWord);
QString getCaptionLayerWord();
QString getCaptionObjectWord();
QString getCaptionVisible();
QString getCaptionLayer();
QString getCaptionPreview();
QString getCaptionObject();

// Field lists.
QString getCaptionTabIndex();
QString getCaptionRecordViewFieldName();
QString getCaptionDisplayName();
QString getCaptionRecordViewVisible();
QString getCaptionFieldName();
QString getCaptionFieldType();
QString getCaptionFieldSize();

// Column formats. Selectors give the empty text for a code they do not map.
QString getFontStyleCaption(int32_t code);
QString getImageFileTypeCaption(int32_t code);
QString getTextCaseFormatCaption(int32_t code);
// 1 Date, 2 Time, any other code Date and Time.
QString getDateTimeKindCaption(int32_t code);
QString getCaptionText();
QString getCaptionNumeric();
QString getCaptionDateAndTime();
QString getCaptionDropDownList();
QString getCaptionImagePath();

// ID-document scanning.
QString getIDDocumentFieldCaption(int32_t field);
// A model the table does not know gives "No Scanner Found ".
QString getScannerModelCaption(int32_t model);
QString getIDDocumentTypeCaption(int32_t code);
QString getIDProcessingTypeCaption(int32_t code);

QString getCaptionLogField();
QString getKeySourceCaption(int32_t code);
QString getCaptionAddUserAccount();
QString getCaptionEditUserAccount();

// User account list.
QString getCaptionUserName();
QString getCaptionFullName();
QString getCaptionGroup();

// Filter criteria grid.
QString getCaptionBegin();
QString getCaptionField();
QString getCaptionLeftColumn();
QString getCaptionCondition();
QString getCaptionValue();
QString getCaptionRightColumn();
QString getCaptionEndColumn();
QString getCaptionCombine();

// Sort grid; "END" and "AND" are also the values of its combine cells.
QString getCaptionSortOnField();
QString getCaptionSortCombine();
QString getCaptionSortingOrder();
QString getCaptionEnd();
QString getCaptionAnd();

// Software update dialog.
QString getMessageUnableToConnectToServer();
QString getCaptionSearchingForUpdates();
QString getMessageNoNewUpdates();
// Ends in a blank; the caller appends the version found.
QString getMessageUpdateFound();

// Location and equipment dialogs.
QString getCaptionAddLocationDialog();
QString getCaptionEditLocationDialog(const QString& locationName);
QString getCaptionAddEquipmentDialog();
QString getCaptionEditEquipmentDialog(const QString& equipmentName);
QString getMessageAuthorizationSetupInvitation();

// Administration list panels: headers and button tooltips.
QString getCaptionLocations();
QString getCaptionAccessRules();
QString getCaptionEquipment();
QString getCaptionUserGroups();
QString getCaptionAddLocation();
QString getCaptionEditLocation();
QString getCaptionDeleteLocation();
QString getCaptionAddAccessRule();
QString getCaptionEditAccessRule();
QString getCaptionDeleteAccessRule();
QString getCaptionAddEquipment();
QString getCaptionEditEquipment();
QString getCaptionDeleteEquipment();
QString getCaptionAddUserGroup();
QString getCaptionEditUserGroup();
QString getCaptionDeleteUserGroup();
QString getCaptionAddEquipmentLabel();
QString getCaptionEditEquipmentLabel();
QString getCaptionDeleteEquipmentLabel();
QString getCaptionAddAlert();
QString getCaptionEditAlert();
QString getCaptionDeleteAlert();

// Custom log list: mode 1 "Logs", any other "Custom Logs".
QString getLogListCaption(int32_t displayMode);
QString getCaptionNewEllipsis();
QString getCaptionEditEllipsis();
QString getCaptionDelete();
QString getCaptionAddCustomLog();
QString getCaptionEditCustomLog();
QString getCaptionDeleteCustomLog();
QString getCaptionCustomLogSetup();

// Log view, report fields and the first entries of selection boxes.
QString getCaptionLastUpdated();
QString getCaptionDateRange();
QString getCaptionLocation();
QString getCaptionCardholderGroup();
QString getMessageEnterNewCaption();
QString getCaptionCaptionForLogField();
QString getCaptionAllCardholderGroups();
QString getCaptionAllLocations();

// Check-in and check-out outcomes and the visitor message panel.
QString getCaptionMessage();
QString getCaptionAccessGranted();
QString getCaptionAccessDenied();
QString getCaptionCheckOutSuccessful();
QString getCaptionCheckOutFailed();
QString getMessageAcknowledgeAllMessages();
QString getCaptionNoRuleAllowsAccess();
QString getCaptionGroupAccessRuleName(const QString& ruleName);
QString getCaptionPersonalAccessRuleName(const QString& ruleName);

// Log columns 0-23; columns 10-17 are the company's report field captions
// 1-8, as the session service gives them, never translated.
QString getLogColumnCaption(int32_t column);

// Alerts.
QString getCaptionAddAlertDialog();
QString getCaptionGroupAlertList();
QString getCaptionAlertsListForCardHolder();
QString getCaptionAlerts();
QString getCaptionYes();
QString getCaptionNo();

// Log actions.
QString getCaptionAddRecord();
QString getCaptionDeleteRecord();
QString getCaptionModifyRecord();
QString getCaptionPrintRecord();
QString getCaptionCheckIn();
QString getCaptionCheckOut();
QString getCaptionCheckInOnly();
QString getCaptionCheckOutAuto();
QString getCaptionCheckInRepeated();
QString getCaptionCheckInEquipment();
QString getCaptionCheckOutEquipment();
QString getCaptionPrintReport();

// Headlines of the message panel by its message kind 0-7 (1 deletion,
// 2 modification).
QString getActionCompletedCaption(int32_t kind);
QString getActionCancelledCaption(int32_t kind);

QString getCaptionEquipmentCannotBeCheckedOut();
QString getMessageEquipmentCannotBeCheckedOut(const QString& idTag);

// Record form, access rule dialog, filter list and lists.
QString getCaptionUnsupportedDataType();
QString getCaptionGroupAccessRule();
QString getCaptionSpecificCardholderAccessRule();
QString getCaptionFilters();
QString getCaptionAddFilter();
QString getCaptionEditFilter();
QString getCaptionDeleteFilter();
QString getCaptionNone();

// Scope choices of the selector controls.
QString getLocationScopeCaption(int32_t code);
QString getGroupScopeCaption(int32_t code);
QString getUserScopeCaption(int32_t code);
QString getColumnScopeCaption(int32_t code);
QString getActionScopeCaption(int32_t code);
QString getDaySetCaption(int32_t code);
QString getUserGroupScopeCaption(int32_t code);
QString getDateRangeCaption(int32_t code);

// Record operations a role may be denied.
QString getCaptionAddOperation();
QString getCaptionModifyOperation();
QString getCaptionDeleteOperation();
QString getCaptionUpdateField();
QString getCaptionMappingField();
QString getCaptionMappedTo();

// Equipment lists and the equipment dialog.
QString getCaptionIDTag();
// "<", the looked-up words, ">".
QString getCaptionLocationNotFound();
QString getCaptionCompany();
QString getCaptionCardHolder();
QString getCaptionDays();
QString getCaptionCheckedIn();
QString getCaptionCheckedOut();
QString getCaptionOwner();
QString getCaptionLoanPeriod();
QString getCaptionAllowCheckOut();
QString getCaptionOwnersName();
QString getCaptionDeleteAfterCheckOut();
QString getCaptionStatus();
QString getCaptionCheckOutDate();
QString getCaptionDueDate();
QString getMessageDeletedLocationHasEquipment(const QString& locationName);
QString getCaptionLeaveEquipmentInPlace();
QString getCaptionDeleteAllEquipmentFromLocation();
QString getCaptionTransferEquipmentToLocation();

// Picture storage formats of database picture fields, 0-2.
QString getImageStorageFormatCaption(int32_t code);

// Custom joins and table sources.
QString getCaptionCustomJoins();
QString getCaptionJoin();
QString getCaptionAddJoin();
QString getCaptionEditJoin();
QString getCaptionDeleteJoin();
// 0-3 the plural kinds; any other code "<All Table Types>".
QString getTableTypeFilterCaption(int32_t code);
// A caption before its value as the language writes it ("Last Updated:
// 10:15", French "Dernière mise à jour : 10:15").
QString getCaptionBeforeValue(const QString& caption, const QString& value);
// The kind's caption as a label before a table's name ("Table: ", French
// "Table : ").
QString getTableSourceKindLabel(int32_t kind);

// Overdue equipment.
QString getCaptionOverdueItems();
QString getMessageItemsOverdue();

// Heading line of printed reports.
// Today's date in the system's short form and the logged-in user's name.
QString getCaptionPrintedByLine();
// The program's display name in capitals.
QString getCaptionConfidentialReportTitle();
QString getCaptionShowHorizontalLines();

// --- Access rules, logs, company setup, roles and key fields ---------------

QString getCaptionShowVerticalLines();
QString getCaptionShowBoth();
QString getCaptionReportField();
QString getCaptionLookupField();
int32_t getDefaultReportFieldCount();
// "First Name", "Last Name", "Company", "Department" for 1 to 4, in English
// in every language; empty for any other number.
QString getDefaultReportFieldName(int32_t fieldNumber);
QString getCaptionLocationsCategory();
QString getCaptionLogsAndReports();
QString getCaptionSecurityPolicy();
QString getCaptionEmailNotifications();
QString getCaptionWatchList();
// The three help texts below depend on the build kind.
QString getMessageCardholderGroupsHelp();
QString getMessageLocationsHelp();
QString getMessageAdditionalReportFieldsHelp();
QString getMessageLogsCleanedUpOnClose();
QString getMessageCheckInOutScreenHelp();
QString getMessageEquipmentIDTagHelp();
QString getMessageSecurityPolicyHelp();
QString getMessageEmailNotificationsHelp();
QString getMessageWatchListHelp();
QString getCaptionOpenSampleCompany();
QString getCaptionOpenCompany();
QString getCaptionSaveCompanyAs();
QString getCaptionCompanySetupButton();
QString getCaptionLocalSettingsButton();
QString getCaptionLocalSettingsOf(const QString& locationName);
// Start-up tabs 0 to 5; empty for any other number.
QString getStartupTabCaption(int32_t tabNumber);
QString getCaptionNow();
QString getCaptionSpecificDate();
QString getCaptionOnFirstCheckIn();
QString getCaptionDuration();
QString getCaptionNeverExpires();
QString getCaptionWeeks();
QString getCaptionMonths();
QString getCaptionYears();
QString getCaptionIsAllowed();
QString getCaptionIsDenied();
QString getCaptionNotApplicable();
QString getCaptionLogFlagNone();
QString getCaptionCheckedInPersonalEquipment();
QString getCaptionCheckedOutCompanyEquipment();
QString getCaptionOverdueCompanyEquipment();
QString getCaptionCurrentlyCheckedIn();
QString getCaptionFilterOn();
QString getCaptionFilterOff();
QString getCaptionCustomFilter();
QString getCaptionSendEmail();
QString getCaptionSendDuring();
QString getCaptionSubject();
QString getCaptionDisplayOnScreen();
QString getCaptionDisplayBefore();
QString getCaptionTitle();
QString getCaptionEquipmentLabels();
QString getCaptionTestMessageSubject();
QString getCaptionTestMessageBody();
QString getCaptionSendingMessage();
QString getCaptionTestFailed();
QString getCaptionMessageSentSuccessfully();
QString getCaptionEditingDesign();
// Names the ID-card program first, then the running program.
QString getMessageCloseToReturn();
// Actions 0 to 2 (2 names a label in the label build); empty otherwise.
QString getAutoUpdateActionCaption(int32_t actionNumber);
QString getCaptionPermissionAddRecords();
QString getCaptionPermissionModifyRecords();
QString getCaptionPermissionDeleteRecords();
QString getCaptionPermissionSetupDatabase();
QString getCaptionPermissionManageWatchList();
QString getCaptionPermissionDesign();
QString getCaptionPermissionPrint();
QString getCaptionPermissionTrackPeople();
QString getCaptionPermissionTrackEquipment();
QString getCaptionPermissionManageAccess();
QString getCaptionPermissionManageAlerts();
QString getCaptionPermissionViewLocalLogs();
QString getCaptionPermissionViewAllLogs();
QString getCaptionPermissionDefineCustomLogs();
QString getCaptionPermissionSetupCompany();
QString getCaptionPermissionConfigureLocalSettings();
QString getMessageStartValueAboveMaximum();
QString getMessageStartValueBelowMinimum();
// Key fields 0 to 7; an empty value (no text at all) for any other index.
QVariant getKeyFieldCaption(int32_t keyFieldIndex);
// The caption of a key field as the English texts name it, whatever the
// language in use (tables name their columns so more often than not).
QString getKeyFieldEnglishCaption(int32_t keyFieldIndex);

// --- Boxes of layers, printing, data entry, passwords and errors -----------

// Tool 1 is the pointer tool.
void showHiddenLayerMessage(int32_t toolNumber);
void showLayerNameExistsMessage(const QString& layerName);
// Input boxes: the answer trimmed, empty on Cancel.
QString promptForLayerName(const QString& currentLayerName);
void showInvalidGridSizeMessage();
void showOLEPasteNotSupportedMessage(const QString& objectType);
void showEnterTextMessage();
void showEnterValidNumberMessage();
void showQuantityValuesAreZerosMessage();
void showNoPrintersInstalledMessage();
bool confirmMagneticStripeNotSupported(const QString& printerDriverName);
void showPrinterOfflineMessage(const QString& printerName);
bool confirmAutoSelectPaperSize();
void showAutoSelectFailedMessage();
bool confirmNeedMoreTime();
bool confirmStopPrinting();
void showNothingToPrintMessage();
void showInvalidPageRangeMessage();
bool confirmInvalidSerialData(const QString& problemList);
void showFirstTenSequencesMessage(const QString& numberList);
bool confirmIncompleteData(const QString& problemText);
void showMissingTrackDataMessage(int32_t trackNumber);
// The fill-in field's name (shown as it is) and its current value.
QString promptForTrackData(const QString& fillInFieldName, const QVariant& filledInValue, int32_t trackNumber);
void showFirstPartMinimumLengthMessage(const QString& barcodeName, int32_t minimumLength);
void showSecondPartMinimumLengthMessage(const QString& barcodeName, int32_t minimumLength);
void showEnterBarcodeDataMessage(const QString& title);
void showMinimumDataLengthMessage(int32_t minimumLength);
void showFourOrTenDigitsMessage(const QString& title);
void showPlainTextWithTitle(const QString& text, const QString& title);
void showIncorrectDocumentPasswordMessage(const QString& documentFilePath);
void showPasswordMismatchMessage();
void showMissingPasswordMessage();
void showRetypePasswordMessage();
void showLanguageChangeRestartMessage();
bool confirmRevertToDefaultSettings();
bool confirmRescanExternalDevices();
void showSchemaNotSupportedMessage();
void showSpecifyNumberDecimalSymbolMessage();
void showSpecifyCurrencyDecimalSymbolMessage();
void showSpecifyCurrencyThousandSymbolMessage();
void showSpecifyDateFormatMessage();
QString promptForText(const QString& promptKey, const QString& titleKey, const QString& defaultText);
void showUnexpectedErrorMessage(int32_t errorNumber);
void showCouldNotAllocateMemoryMessage();
void showUnexpectedErrorTryAgainMessage();
// Nothing is shown for an empty text.
void showErrorTextWithTitle(const QString& text, const QString& title);
void showPlainText(const QString& text);
void showPictureBoxAllocationErrorMessage();
void showCorruptedPictureBoxMessage();

// --- Boxes of images, barcodes, printers, accounts and cardholder groups ---

void showInvalidWidthMessage();
// These three stay in English.
QString getMessageCannotAccessAcquisitionDevices();
QString getMessageCannotSelectAcquisitionDevice();
QString getMessageCannotAcquireImage();
// Image sources 0 to 5; empty for any other code.
QString getImageSourceDescription(int32_t imageSourceCode);
QString getMessageTextDoesNotFit();
void showSignatureRequiredMessage();
void showVerifyUccEan128DataMessage();
void showInvalidCode128DataMessage(int32_t codeSet);
// The text of that box.
QString getMessageInvalidCode128Data(int32_t codeSet);
void showCodeSetCEvenDigitsMessage();
void showPrinterTypeDetectedMessage(int32_t printerTypeCode);
void showInvalidPasswordMessage();
void showEnterUserNameMessage();
bool confirmDeleteUser(const QString& userName);
void showUserExistsMessage(const QString& userName);
void showGroupExistsMessage(const QString& groupName);
void showPasswordsDoNotMatchMessage();
void showCannotModifyBuiltInUserMessage(const QString& userName);
void showCannotDeleteBuiltInUserMessage(const QString& userName);
bool confirmContinueWithoutUsers();

// The record rights of a role, as the caller reads them from the role record.
struct RecordRights {
    bool allowAdd = false;
    bool allowModify = false;
    bool allowDelete = false;
};
// Empty for no role (nullptr) or full rights; else the missing rights named.
QString getMessageNoRecordPermission(const RecordRights* role);
void showDesignInterfaceInaccessibleMessage(const QString& userName);
bool confirmDeleteCardholderGroup(const QString& cardholderGroupName);
QString getMessageEditInvalidCardholderGroup();
QString getCaptionAddCardholderGroup();
QString getMessageAddCardholderGroupSteps();
QString getMessageContactAdministratorForRoles();
QString getCaptionInvalidCardholderGroup();
QString getMessageFixCardholderGroupSteps();
QString getMessageContactAdministratorForCardholderGroup();
void showDesignFormatExistsMessage(const QString& designName);
void showEnterDesignLocationMessage();
void showSelectValidDesignMessage();
QString getMessageSelectDesign();
QString getMessageNoDatabaseConnected();
bool confirmDeleteCustomLog(const QString& customLogName);
bool confirmDeletePrinterSource(const QString& printerSourceName);
bool confirmDeleteDatabaseSource(const QString& databaseSourceName);
void showServerAlreadyRunningMessage();
void showServerStartFailedMessage();
void showDatabaseSourceExistsMessage(const QString& databaseSourceName);
void showPrinterSourceExistsMessage(const QString& printerSourceName);
void showPolicySourceExistsMessage(const QString& policySourceName);

// --- Start-up boxes ---------------------------------------------------------

// Shown unchanged: neither looked up nor filled.
void showStartupErrorText(const QString& text);
bool confirmRunAutoRepair();

} // namespace modCaptionsCommon
