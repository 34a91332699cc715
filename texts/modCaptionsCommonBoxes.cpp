// The message boxes of layers, printing, data entry, passwords, images,
// barcodes, printers, accounts, cardholder groups and start-up.
#include "texts/modCatalogue.h"
#include "texts/modCaptionsCommon.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "texts/modTextsDialogs.h"
#include "texts/modTextsHost.h"

namespace modCaptionsCommon {
namespace {

using modCatalogue::kYesNoDefaultNo;
using modCatalogue::show;
using modCatalogue::showFinished;
using modCatalogue::text;
using modCatalogue::yes;

// Used twice in a row by showPrinterTypeDetectedMessage, which puts one blank line between the
// printer found and the note below it.
const QString kBreak = QStringLiteral("\r\n");

// Shared by the prompts for layer names, track data and general text. An empty result has several
// causes: showInputBox returned false, an exception was caught, or the answer held nothing but
// blanks. Callers cannot tell these apart, so an empty string can't be read as a deliberate
// request to clear a value.
QString inputBox(const QString& prompt, const QString& title, const QString& proposed)
{
    try {
        QString answer;
        if (!modTextsDialogs::showInputBox(prompt, title, proposed, answer))
            return QString();
        // Outer blanks are dropped, so " Front " comes back as "Front". That covers the proposed
        // text too: confirming it unchanged may return a shorter string than was offered.
        return answer.trimmed();
    } catch (...) {
        // A failure inside the dialog ends here and looks like a prompt without an answer, so
        // callers of the prompts need no handler for it.
        return QString();
    }
}

// Asks the host on each call instead of keeping a copy, so a message carries the name that is
// current when it is built.
QString program() { return modTextsHost::programName(); }

} // namespace

// Layers and the design surface.

void showHiddenLayerMessage(int32_t toolNumber)
{
    // Tool number 1 alone gets the text about selecting; every other number, including 0 and
    // negatives, gets the one about adding.
    show(toolNumber == 1 ? key::hiddenLayerCannotSelect : key::hiddenLayerCannotAdd, mb::OKOnly);
}

void showLayerNameExistsMessage(const QString& layerName)
{
    show(key::layerNameExists, mb::OKOnly, key::titleLayerNameExists, {layerName});
}

// The current name serves twice, as a value inside the prompt and as the proposed answer. With
// "Layer 1" and no edit the result is "Layer 1" again, so the caller has to expect an unchanged
// name as well as an empty one.
QString promptForLayerName(const QString& currentLayerName)
{
    return inputBox(text(key::promptLayerName, {currentLayerName}), text(key::titleRenameLayer), currentLayerName);
}

void showInvalidGridSizeMessage() { show(key::invalidGridSize, mb::Critical); }

void showOLEPasteNotSupportedMessage(const QString& objectType)
{
    // The middle value is a fixed English literal handed over as an argument, not fetched by key,
    // whereas the message around it comes from the catalogue.
    show(key::olePasteNotSupported, mb::Information, {}, {program(), QStringLiteral("OLE object type"), objectType});
}

void showEnterTextMessage() { show(key::enterText, mb::Information); }
void showEnterValidNumberMessage() { show(key::enterValidNumber, mb::Information); }

// Printing and printers.

void showQuantityValuesAreZerosMessage()
{
    show(key::quantityValuesAreZeros, mb::OKOnly, key::titleQuantityValuesAreZeros);
}

void showNoPrintersInstalledMessage() { show(key::noPrintersInstalled, mb::Critical, key::titleNoPrintersInstalled); }

bool confirmMagneticStripeNotSupported(const QString& printerDriverName)
{
    // As in the other confirm functions, yes() reduces the reply of the box to a bool, so the
    // caller never handles button codes.
    return yes(show(key::magneticStripeNotSupported, mb::YesNo, key::titleMagneticStripeNotSupported,
                    {printerDriverName}));
}

void showPrinterOfflineMessage(const QString& printerName)
{
    show(key::printerOffline, mb::Critical, key::titlePrinterOffline, {printerName});
}

bool confirmAutoSelectPaperSize()
{
    return yes(show(key::autoSelectPaperSize, mb::YesNo, key::titleAutoSelectPaperSize, {program()}));
}

void showAutoSelectFailedMessage() { show(key::autoSelectFailed, mb::OKOnly, key::titleAutoSelectFailed); }
bool confirmNeedMoreTime() { return yes(show(key::needMoreTime, mb::YesNo, key::titleTimeout)); }
bool confirmStopPrinting() { return yes(show(key::stopPrinting, mb::YesNo, key::titleStopPrinting)); }
void showNothingToPrintMessage() { show(key::nothingToPrint, mb::OKOnly, key::titleNothingToPrint); }
void showInvalidPageRangeMessage() { show(key::invalidPageRange, mb::OKOnly, key::titleInvalidPageRange); }

// Serial numbers, fill-in fields, barcodes and magnetic tracks.

bool confirmInvalidSerialData(const QString& problemList)
{
    // problemList goes into the message as the caller built it; nothing here checks for an empty
    // list, so call this only when there are problems to report.
    return yes(show(key::invalidSerialData, kYesNoDefaultNo, key::titleInvalidSerialData, {problemList}));
}

void showFirstTenSequencesMessage(const QString& numberList)
{
    show(key::firstTenSequences, mb::OKOnly, key::titleFirstTenSequences, {numberList});
}

bool confirmIncompleteData(const QString& problemText)
{
    return yes(show(key::incompleteData, kYesNoDefaultNo, key::titleIncompleteData, {problemText}));
}

void showMissingTrackDataMessage(int32_t trackNumber)
{
    show(key::missingTrackData, mb::Information, key::titleMissingTrackData, {trackNumber});
}

// Only the title is looked up, with the track number filled in; the field name is shown as it
// stands. toString() turns the value into the proposed text, so 42 is offered as "42" and an
// invalid QVariant as an empty string. The answer passes through inputBox, so blanks at either end
// of the track data are lost.
QString promptForTrackData(const QString& fillInFieldName, const QVariant& filledInValue, int32_t trackNumber)
{
    return inputBox(fillInFieldName, text(key::titleTrackData, {trackNumber}), filledInValue.toString());
}

void showFirstPartMinimumLengthMessage(const QString& barcodeName, int32_t minimumLength)
{
    show(key::firstPartMinimumLength, mb::OKOnly, {}, {barcodeName, minimumLength});
}

void showSecondPartMinimumLengthMessage(const QString& barcodeName, int32_t minimumLength)
{
    // The barcode name is both the title and the first value in the text, while the box for the
    // first part passes an empty title.
    show(key::secondPartMinimumLength, mb::OKOnly, barcodeName, {barcodeName, minimumLength});
}

void showEnterBarcodeDataMessage(const QString& title) { show(key::enterBarcodeData, mb::OKOnly, title); }

void showMinimumDataLengthMessage(int32_t minimumLength)
{
    show(key::minimumDataLength, mb::OKOnly, key::titleInvalidData, {minimumLength});
}

void showFourOrTenDigitsMessage(const QString& title) { show(key::fourOrTenDigits, mb::OKOnly, title); }

// The text is already complete, so it goes to showFinished and needs no key. The parameter named
// text hides the imported lookup function in this body; a lookup added here would have to be
// written modCatalogue::text.
void showPlainTextWithTitle(const QString& text, const QString& title) { showFinished(text, mb::OKOnly, title); }

// Passwords, settings and devices.

void showIncorrectDocumentPasswordMessage(const QString& documentFilePath)
{
    show(key::incorrectDocumentPassword, mb::Exclamation, key::titleIncorrectPassword, {program(), documentFilePath});
}

// Has its own key, separate from the passwordsDoNotMatch message of the log-on group, so a change
// to one wording leaves the other as it was.
void showPasswordMismatchMessage() { show(key::passwordMismatch, mb::OKOnly, key::titlePasswordMismatch); }
void showMissingPasswordMessage() { show(key::missingPassword, mb::OKOnly, key::titleMissingPassword); }
void showRetypePasswordMessage() { show(key::retypePassword, mb::OKOnly, key::titleRetypePassword); }
void showLanguageChangeRestartMessage() { show(key::languageChangeRestart, mb::OKOnly); }

bool confirmRevertToDefaultSettings()
{
    // The icon flag is combined with the button flags by a bitwise or, so both travel in the one
    // style argument.
    return yes(show(key::revertToDefaultSettings, kYesNoDefaultNo | mb::Question, key::titleDefaultSettings));
}

bool confirmRescanExternalDevices()
{
    return yes(show(key::rescanExternalDevices, mb::YesNo | mb::Question, key::titleRescanExternalDevices));
}

// Data sources and text formats.

void showSchemaNotSupportedMessage() { show(key::schemaNotSupported, mb::OKOnly); }
void showSpecifyNumberDecimalSymbolMessage() { show(key::specifyNumberDecimalSymbol, mb::OKOnly); }
void showSpecifyCurrencyDecimalSymbolMessage() { show(key::specifyCurrencyDecimalSymbol, mb::OKOnly); }
void showSpecifyCurrencyThousandSymbolMessage() { show(key::specifyCurrencyThousandSymbol, mb::OKOnly); }
void showSpecifyDateFormatMessage() { show(key::specifyDateFormat, mb::OKOnly); }

// The prompt and title arrive as catalogue keys and are looked up here, but defaultText is offered
// literally and must already be in its final form.
QString promptForText(const QString& promptKey, const QString& titleKey, const QString& defaultText)
{
    return inputBox(text(promptKey), text(titleKey), defaultText);
}

// Installation, resources and unexpected errors.

void showUnexpectedErrorMessage(int32_t errorNumber)
{
    // The error number comes first and the program name second, the reverse of
    // showIncorrectDocumentPasswordMessage, which starts with the program name. Keep the order of
    // the values in step with the message text.
    show(key::unexpectedError, mb::Critical, key::titleUnexpectedError, {errorNumber, program()});
}

void showCouldNotAllocateMemoryMessage() { show(key::couldNotAllocateMemory, mb::Critical); }
void showUnexpectedErrorTryAgainMessage() { show(key::unexpectedErrorTryAgain, mb::Critical); }

void showErrorTextWithTitle(const QString& text, const QString& title)
{
    // Empty text shows no box, so callers may pass an error string without testing it first.
    // showPlainText has no such check and passes on whatever it gets.
    if (!text.isEmpty())
        show(text, mb::Critical, title);
}

void showPlainText(const QString& text) { showFinished(text, mb::OKOnly, QString()); }

void showPictureBoxAllocationErrorMessage() { show(key::pictureBoxAllocationError, mb::OKOnly, {}, {program()}); }
void showCorruptedPictureBoxMessage() { show(key::corruptedPictureBox, mb::OKOnly, {}, {program()}); }

// Drawing, images and signatures.

void showInvalidWidthMessage() { show(key::invalidWidth, mb::OKOnly, key::titleInvalidWidth); }

// This text and the next two are literals that bypass the catalogue, so they read the same in
// every language. They are returned, not shown, and displaying them is left to the caller.
QString getMessageCannotAccessAcquisitionDevices() { return QStringLiteral("Unable to access acquisition device(s)."); }
QString getMessageCannotSelectAcquisitionDevice() { return QStringLiteral("Unable to select acquisition device."); }
QString getMessageCannotAcquireImage() { return QStringLiteral("Unable to acquire image."); }

// Maps a code to its caption by position: 0 gives the file caption and 5 the at-print one. The
// order of the table is therefore part of the contract, and a new source belongs at the end so
// that existing codes keep their meaning.
QString getImageSourceDescription(int32_t imageSourceCode)
{
    // Holds the addresses of the key constants, so a key is read only once its entry has been
    // chosen.
    static constexpr const QStringView* kSources[] = {
        &key::imageSourceFile,   &key::imageSourceClipArt,  &key::imageSourceSymbol,
        &key::imageSourceDevice, &key::imageSourceDatabase, &key::imageSourceAtPrint,
    };
    // The limit follows the table through std::size, so an added entry is accepted without a
    // change here. With six entries, -1 and 6 both return an empty string.
    if (imageSourceCode < 0 || imageSourceCode >= static_cast<int32_t>(std::size(kSources)))
        return QString();
    return text(*kSources[imageSourceCode]);
}

QString getMessageTextDoesNotFit() { return text(key::textDoesNotFit); }

void showSignatureRequiredMessage() { show(key::signatureRequired, mb::OKOnly, key::titleSignatureRequired); }

// Barcode data.

void showVerifyUccEan128DataMessage() { show(key::verifyUccEan128Data, mb::OKOnly, key::titleUccEan128); }

QString getMessageInvalidCode128Data(int32_t codeSet)
{
    // The code set names stay in English, as the barcode encoder gives them.
    static const char* const kNames[] = {"Code Set Auto", "Code Set A", "Code Set B", "Code Set C"};
    // Codes 0 to 3 pick a name, so 2 gives "Code Set B". Any other code leaves the name empty, yet
    // the message is still built. The limit 4 is written by hand and has to change together with
    // kNames.
    const QString name = codeSet >= 0 && codeSet < 4 ? QString::fromLatin1(kNames[codeSet]) : QString();
    return modCatalogue::text(key::invalidCode128Data, {name});
}

void showInvalidCode128DataMessage(int32_t codeSet)
{
    // Reuses the getter, so the box and any caller that places the text itself show the same
    // wording. The result already has its name filled in, hence showFinished.
    showFinished(getMessageInvalidCode128Data(codeSet), mb::OKOnly, key::titleCode128);
}

void showCodeSetCEvenDigitsMessage() { show(key::codeSetCEvenDigits, mb::OKOnly, key::titleCode128); }

// Printer type detection. Each piece is looked up by itself, so the box
// reads in one language whatever printer was found.

void showPrinterTypeDetectedMessage(int32_t printerTypeCode)
{
    // Set by every branch of the switch, the default included, so the message always names some
    // kind of printer.
    QString name;
    switch (printerTypeCode) {
    case 0: name = getCaptionZebraCardPrinter(); break;
    case 1: name = getCaptionFargoCardPrinter(); break;
    case 2: name = getCaptionMagicardCardPrinter(); break;
    case 3: name = getCaptionDatacardPrinter(); break;
    case 4: name = getCaptionMaticaCardPrinter(); break;
    case 5: name = getCaptionEvolisCardPrinter(); break;
    case 6: name = getCaptionEPL2ThermalPrinter(); break;
    case 7: name = getCaptionZPL2ThermalPrinter(); break;
    case 10: name = getCaptionJavelinCardPrinter(); break;
    case 11: name = getCaptionNiscaCardPrinter(); break;
    case 12: name = getCaptionEDISecureCardPrinter(); break;
    // Codes 8 and 9, negative numbers and anything above 12 land here. A new printer type without
    // its own case is thus reported as Windows compatible.
    default: name = getCaptionWindowsCompatiblePrinter(); break;
    }
    // Code 6 alone has its own note; all others, including the unknown codes of the default
    // branch, share the manual one.
    const QString note = printerTypeCode == 6 ? text(key::printerTypeNoteEpl2) : text(key::printerTypeNoteManual);
    // For code 6 the box reads: the found text, the EPL2 caption, a blank line, then the EPL2
    // note. No separator is added between the found text and the name, so any space there must
    // come from the catalogue text.
    showFinished(text(key::printerTypeFound) + name + kBreak + kBreak + note, mb::OKOnly,
                  key::titlePrinterTypeDetection.toString());
}

// Log-on, users and functional groups.

void showInvalidPasswordMessage() { show(key::invalidPassword, mb::OKOnly, key::titleInvalidPassword); }
void showEnterUserNameMessage() { show(key::enterUserName, mb::OKOnly, key::titleEnterUserName); }

bool confirmDeleteUser(const QString& userName)
{
    return yes(show(key::deleteUser, kYesNoDefaultNo, key::titleDeleteUserName, {userName}));
}

void showUserExistsMessage(const QString& userName)
{
    show(key::userExists, mb::OKOnly, key::titleUserAlreadyExists, {userName});
}

void showGroupExistsMessage(const QString& groupName)
{
    show(key::groupExists, mb::OKOnly, key::titleGroupAlreadyExists, {groupName});
}

// Shares its title with showInvalidPasswordMessage, so rewording that title changes both boxes.
void showPasswordsDoNotMatchMessage() { show(key::passwordsDoNotMatch, mb::OKOnly, key::titleInvalidPassword); }

void showCannotModifyBuiltInUserMessage(const QString& userName)
{
    show(key::cannotModifyBuiltInUser, mb::OKOnly, key::titleBuiltInUser, {userName});
}

void showCannotDeleteBuiltInUserMessage(const QString& userName)
{
    show(key::cannotDeleteBuiltInUser, mb::OKOnly, key::titleBuiltInUser, {userName});
}

bool confirmContinueWithoutUsers() { return yes(show(key::continueWithoutUsers, mb::YesNo)); }

// Rights.

QString getMessageNoRecordPermission(const RecordRights* role)
{
    // An empty result means there is nothing to report. A null role gives the same result as one
    // with all three rights, so a caller that must tell them apart has to test the pointer itself.
    if (!role || (role->allowAdd && role->allowModify && role->allowDelete))
        return QString();
    // The record-operation captions; the catalogue of record operations owns
    // the translations of "Modify" and "Delete".
    QStringList missing;
    // The tests run in the fixed order add, modify, delete, which is also the order of the names
    // in the message.
    if (!role->allowAdd)
        missing << text(key::captionAdd);
    if (!role->allowModify)
        missing << text(u"Modify");
    if (!role->allowDelete)
        missing << text(u"Delete");
    // At least one name is in the list here, since the full-rights case has already returned. A
    // role that may only add yields the captions for "Modify" and "Delete" joined by a comma
    // without a space.
    return text(key::noRecordPermission, {missing.join(QLatin1Char(','))});
}

void showDesignInterfaceInaccessibleMessage(const QString& userName)
{
    show(key::designInterfaceInaccessible, mb::OKOnly, key::titleDesignInterfaceInaccessible, {userName});
}

// Cardholder groups and their design documents.

bool confirmDeleteCardholderGroup(const QString& cardholderGroupName)
{
    return yes(show(key::deleteCardholderGroup, kYesNoDefaultNo, key::titleDeleteCardholderGroup, {cardholderGroupName}));
}

// These getters return catalogue text without opening a box, leaving the caller to place it in its
// own window.
QString getMessageEditInvalidCardholderGroup() { return text(key::editInvalidCardholderGroup); }
QString getCaptionAddCardholderGroup() { return text(key::captionAddCardholderGroup); }
QString getMessageAddCardholderGroupSteps() { return text(key::addCardholderGroupSteps); }
QString getMessageContactAdministratorForRoles() { return text(key::contactAdministratorForRoles); }
QString getCaptionInvalidCardholderGroup() { return text(key::captionInvalidCardholderGroup); }
QString getMessageFixCardholderGroupSteps() { return text(key::fixCardholderGroupSteps); }
QString getMessageContactAdministratorForCardholderGroup() { return text(key::contactAdministratorForCardholderGroup); }

void showDesignFormatExistsMessage(const QString& designName)
{
    show(key::designFormatExists, mb::OKOnly, key::titleDesignAlreadyExists, {designName});
}

// Shows the same selectDesign text that getMessageSelectDesign returns, so a change to that entry
// is seen in both places.
void showEnterDesignLocationMessage() { show(key::selectDesign, mb::OKOnly, key::titleEnterDesignLocation); }
void showSelectValidDesignMessage() { show(key::selectValidDesign, mb::OKOnly, key::titleInvalidFileLocation); }
QString getMessageSelectDesign() { return text(key::selectDesign); }
QString getMessageNoDatabaseConnected() { return text(key::noDatabaseConnected); }

// Custom logs, server, printer, database and policy sources.

bool confirmDeleteCustomLog(const QString& customLogName)
{
    return yes(show(key::deleteCustomLog, kYesNoDefaultNo, key::titleDeleteCustomLog, {customLogName}));
}

bool confirmDeletePrinterSource(const QString& printerSourceName)
{
    return yes(show(key::deletePrinterSource, kYesNoDefaultNo, key::titleDeletePrinterSource, {printerSourceName}));
}

bool confirmDeleteDatabaseSource(const QString& databaseSourceName)
{
    return yes(
        show(key::deleteDatabaseSource, kYesNoDefaultNo, key::titleDeleteDatabaseSource, {databaseSourceName}));
}

void showServerAlreadyRunningMessage() { show(key::serverAlreadyRunning, mb::OKOnly, key::titleServerAlreadyRunning); }
void showServerStartFailedMessage() { show(key::serverStartFailed, mb::OKOnly, key::titleServerStartingProblem); }

void showDatabaseSourceExistsMessage(const QString& databaseSourceName)
{
    show(key::databaseSourceExists, mb::OKOnly, key::titleDatabaseSourceAlreadyExists, {databaseSourceName});
}

void showPrinterSourceExistsMessage(const QString& printerSourceName)
{
    show(key::printerSourceExists, mb::OKOnly, key::titlePrinterSourceAlreadyExists, {printerSourceName});
}

void showPolicySourceExistsMessage(const QString& policySourceName)
{
    show(key::policySourceExists, mb::OKOnly, key::titlePolicySourceAlreadyExists, {policySourceName});
}

// Start-up.

void showStartupErrorText(const QString& text) { showFinished(text, mb::OKOnly | mb::Critical, QString()); }

bool confirmRunAutoRepair()
{
    // Combines a Yes/No choice with the critical icon, unlike showStartupErrorText, which offers
    // just OK. The program name is filled into the text, and the caller gets the answer and has to
    // start the repair itself.
    return yes(show(key::runAutoRepairDataAccess, mb::YesNo | mb::Critical, key::titleProblemWithInstallation,
                    {program()}));
}

} // namespace modCaptionsCommon
