/*
 * Supplies the captions, messages and error boxes that several windows share, each found through a
 * catalogue key or a table of keys. The caption functions look their text up on each call and
 * return it, with arguments filled in where the template takes them; the show functions pass the
 * raw key to modCLShare::showMessage, which does the lookup itself. Numeric codes are turned into
 * captions by a switch or by the pick helper, and each function settles what an unknown code
 * gives. Nothing is kept here between calls, but a few functions need the program's name or the
 * installed session service and give an empty text when these fail.
 */
#include "texts/modCaptionsCommon.h"

#include "texts/infTextsSession.h"
#include "texts/modServices.h"

#include "texts/modCatalogue.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modCaptionsCommonTables.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <QDate>
#include <QLocale>

#include <cstddef>
#include <utility>

namespace modCaptionsCommon {
namespace {

using modCatalogue::text;

} // namespace

// The key is passed untranslated with translate set, so showMessage looks it up and fills in the
// location. Passing the result of text() instead would send an already translated text through the
// lookup again. The empty title becomes the program's name there, as in the other show functions
// here.
void showUnknownErrorMessage(const QString& location)
{
    modCLShare::showMessage(key::unknownError.toString(), mb::Exclamation | mb::OKOnly, QString(), true,
                            {location});
}

// Differs from the unknown error in its style: this box is marked critical, the other one with an
// exclamation. The location is the one argument of the template, so an error description is not
// shown even if the caller has one.
void showOutOfMemoryErrorMessage(const QString& location)
{
    modCLShare::showMessage(key::outOfMemory.toString(),
                            mb::Critical | mb::OKOnly, QString(), true, {location});
}

// The description is expected in the user's language already: handleError passes it through
// localizedDescription first, and here it is filled into the template as an argument.
void showPrinterErrorMessage(int32_t number, const QString& location, const QString& description)
{
    // The argument list starts with the location and then the number, the reverse of the
    // parameters of this function. The templates count on this order, so swapping the two would
    // print the number where the location belongs.
    modCLShare::showMessage(key::printerError.toString(), mb::Critical | mb::OKOnly,
                            QString(), true, {location, number, description});
}

// Takes the errors for which handleError has no case of its own. It works as the printer error
// does, with the same three arguments in the same order, but with its own template.
void showGeneralErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(key::generalError.toString(),
                            mb::Critical | mb::OKOnly, QString(), true, {location, number, description});
}

void showDataErrorText(const QString& text)
{
    // A database layer's own English reason is given in the user's language
    // too; a text already localised, or a driver's own, is shown as it is.
    modCLShare::showMessage(modCLShare::localizedDescription(text), mb::Critical | mb::OKOnly, QString(), false);
}

// Reports a class that could not be created. The template takes two arguments: a fixed English
// prefix, which is the same in every language, and the class name as the caller gave it.
void showCannotInstantiateMessage(const QString& className)
{
    modCLShare::showMessage(key::cannotInstantiate.toString(), mb::Critical | mb::OKOnly,
                            QString(), true, {QStringLiteral("kvqCreateObject:"), className});
}

// The singular word for a kind of table source. It is also the first half of
// getTableSourceKindLabel, so a change of the wording here shows in that label too.
QString getTableSourceKindCaption(int32_t kind)
{
    switch (kind) {
    case 1: return modL10::getLocalizedString(key::view.toString());
    case 2: return modL10::getLocalizedString(key::query.toString());
    case 3: return modL10::getLocalizedString(key::customJoin.toString());
    // Kind 0 has no case of its own: it lands here with every unknown code, so the result is never
    // left without a caption for a code such as 7 or -1.
    default: return modL10::getLocalizedString(key::table.toString());
    }
}

// The plural word for a kind of table source, also used as the list of table filters through
// getTableTypeFilterCaption. The codes 0 to 3 mean the same as in the singular function, but the
// default does not.
QString getTableSourceKindPluralCaption(int32_t kind)
{
    switch (kind) {
    // Unlike in the singular function, 0 must have its own case: the default below stands for all
    // table types together, so without this line plain tables would be captioned as all of them.
    case 0: return modL10::getLocalizedString(key::tables.toString());
    case 1: return modL10::getLocalizedString(key::views.toString());
    case 2: return modL10::getLocalizedString(key::queries.toString());
    case 3: return modL10::getLocalizedString(key::customJoins.toString());
    default: return modL10::getLocalizedString(key::allTableTypes.toString());
    }
}

// The one-line functions from here on look up a fixed key at the moment of the call. A caller that
// stores the result keeps the language of that moment and has to ask again to get another one.
// Where two functions share a key, a change to that catalogue entry reaches the callers of both.
QString getCaptionAllFields() { return text(key::captionAllFields); }
QString getCaptionAnyPartOfField() { return text(key::captionAnyPartOfField); }
QString getCaptionWholeField() { return text(key::captionWholeField); }
QString getCaptionStartOfField() { return text(key::captionStartOfField); }
QString getCaptionEndOfField() { return text(key::captionEndOfField); }
QString getCaptionJoinSetup() { return text(key::captionJoinSetup); }
QString getCaptionSortSetup() { return text(key::captionSortSetup); }
QString getCaptionSelectDatabaseField() { return text(key::captionSelectDatabaseField); }
QString getMessageNoDatabaseLinkedFields() { return text(key::messageNoDatabaseLinkedFields); }
// The name is handed over as an argument instead of being glued to the caption, so each language's
// template can place it where its grammar wants it. The other captions that take a name in braces
// work the same way.
QString getCaptionAddFieldTo(const QString& tableName) { return text(key::captionAddFieldTo, {tableName}); }
// The page comes first and the count second, and the template refers to them in that order: page 2
// of 5 is passed as {2, 5}. No range is checked, so a page of 0 or one beyond the count is printed
// as given.
QString getCaptionPageOfPages(int32_t page, int32_t pageCount) { return text(key::captionPageOfPages, {page, pageCount}); }
// Same argument order as the page caption: the current label, then the number of labels.
QString getCaptionLabelOfLabels(int32_t label, int32_t labelCount) { return text(key::captionLabelOfLabels, {label, labelCount}); }
QString getCaptionSynchronizing() { return text(key::captionSynchronizing); }
QString getCaptionSynchronized() { return text(key::captionSynchronized); }
QString getCaptionSynchronizingPrinter() { return text(key::captionSynchronizingPrinter); }
QString getCaptionPreviewProgress() { return text(key::captionPreviewProgress); }
QString getCaptionPrintProgress() { return text(key::captionPrintProgress); }
QString getCaptionPrintPreview(const QString& documentCaption) { return text(key::captionPrintPreview, {documentCaption}); }
QString getCaptionPrint() { return text(key::captionPrint); }
QString getCaptionPrinterLabel() { return text(key::captionPrinterLabel); }
QString getCaptionTypeLabel() { return text(key::captionTypeLabel); }
QString getCaptionLocationLabel() { return text(key::captionLocationLabel); }
QString getCaptionZebraCardPrinter() { return text(key::captionZebraCardPrinter); }
QString getCaptionFargoCardPrinter() { return text(key::captionFargoCardPrinter); }
QString getCaptionMagicardCardPrinter() { return text(key::captionMagicardCardPrinter); }
QString getCaptionDatacardPrinter() { return text(key::captionDatacardPrinter); }
QString getCaptionMaticaCardPrinter() { return text(key::captionMaticaCardPrinter); }
QString getCaptionEvolisCardPrinter() { return text(key::captionEvolisCardPrinter); }
QString getCaptionEPL2ThermalPrinter() { return text(key::captionEPL2ThermalPrinter); }
QString getCaptionZPL2ThermalPrinter() { return text(key::captionZPL2ThermalPrinter); }
QString getCaptionWindowsCompatiblePrinter() { return text(key::captionWindowsCompatiblePrinter); }
QString getCaptionJavelinCardPrinter() { return text(key::captionJavelinCardPrinter); }
QString getCaptionNiscaCardPrinter() { return text(key::captionNiscaCardPrinter); }
QString getCaptionEDISecureCardPrinter() { return text(key::captionEDISecureCardPrinter); }
QString getCaptionSendNativeCommands() { return text(key::captionSendNativeCommands); }
QString getCaptionSendBitmap() { return text(key::captionSendBitmap); }
QString getCaptionSendInvertedBitmap() { return text(key::captionSendInvertedBitmap); }
QString getCaptionSpoolEntireBatch() { return text(key::captionSpoolEntireBatch); }
QString getCaptionSpoolEachPage() { return text(key::captionSpoolEachPage); }
QString getCaptionAddTemplate() { return text(key::captionAddTemplate); }
QString getCaptionAdd() { return text(key::captionAdd); }
// Shares its key with getCaptionAdd and getCaptionAddOperation. To word one of the three
// differently, give it a key of its own; editing the shared entry changes all three.
QString getCaptionAddDuplicate() { return text(key::captionAdd); }
QString getCaptionEditItem(const QString& itemName) { return text(key::captionEditItem, {itemName}); }
QString getCaptionUpdate() { return text(key::captionUpdate); }
QString getCaptionDuplicateItem(const QString& itemName) { return text(key::captionDuplicateItem, {itemName}); }
QString getCaptionCustomizeItem(const QString& itemName) { return text(key::captionCustomizeItem, {itemName}); }
QString getCaptionOk() { return text(key::captionOk); }
// The count is passed as a number and the same template serves every count. Nothing here chooses
// between a singular and a plural wording, so 0, 1 and 12 matches all use one sentence.
QString getCaptionMatchesFound(int32_t matchCount) { return text(key::captionMatchesFound, {matchCount}); }
QString getCaptionPageSetup(const QString& productName) { return text(key::captionPageSetup, {productName}); }
QString getCaptionLayersOf(const QString& documentCaption) { return text(key::captionLayersOf, {documentCaption}); }
QString getMessageNoObjectsInLayer(const QString& layerName) { return text(key::messageNoObjectsInLayer, {layerName}); }
QString getCaptionHorizontalSpacing() { return text(key::captionHorizontalSpacing); }
QString getCaptionVerticalSpacing() { return text(key::captionVerticalSpacing); }
// This key is named without the "message" prefix that the neighbouring message keys carry, which
// matters when searching for its uses.
QString getMessageDatabaseConnectionError() { return text(key::databaseConnectionError); }
// The field type descriptions name the broader kinds of a field, such as text, number or image
// path. The data type descriptions that follow name the narrower storage types, so the two sets
// overlap in words such as "Boolean" but use separate keys.
QString getDescriptionFieldTypeText() { return text(key::descriptionFieldTypeText); }
QString getDescriptionFieldTypeNumber() { return text(key::descriptionFieldTypeNumber); }
QString getDescriptionFieldTypeAutoNumber() { return text(key::descriptionFieldTypeAutoNumber); }
QString getDescriptionFieldTypeBoolean() { return text(key::descriptionFieldTypeBoolean); }
QString getDescriptionFieldTypeDateTime() { return text(key::descriptionFieldTypeDateTime); }
QString getDescriptionFieldTypeImageData() { return text(key::descriptionFieldTypeImageData); }
QString getDescriptionFieldTypeImagePath() { return text(key::descriptionFieldTypeImagePath); }
QString getDescriptionFieldTypeBinaryData() { return text(key::descriptionFieldTypeBinaryData); }
QString getDescriptionFieldTypeBarcode() { return text(key::descriptionFieldTypeBarcode); }
// One function per data type instead of one function with a code: the caller maps its own type
// codes to these functions, and a type without a function here is a matter for
// getMessageDataTypeNotSupported.
QString getDescriptionDataTypeChar() { return text(key::descriptionDataTypeChar); }
QString getDescriptionDataTypeVarChar() { return text(key::descriptionDataTypeVarChar); }
QString getDescriptionDataTypeLongVarChar() { return text(key::descriptionDataTypeLongVarChar); }
QString getDescriptionDataTypeWChar() { return text(key::descriptionDataTypeWChar); }
QString getDescriptionDataTypeVarWChar() { return text(key::descriptionDataTypeVarWChar); }
QString getDescriptionDataTypeLongVarWChar() { return text(key::descriptionDataTypeLongVarWChar); }
QString getDescriptionDataTypeBSTR() { return text(key::descriptionDataTypeBSTR); }
QString getDescriptionDataTypeGUID() { return text(key::descriptionDataTypeGUID); }
QString getDescriptionDataTypeIDispatch() { return text(key::descriptionDataTypeIDispatch); }
QString getDescriptionDataTypeBigInt() { return text(key::descriptionDataTypeBigInt); }
QString getDescriptionDataTypeBoolean() { return text(key::descriptionDataTypeBoolean); }
QString getDescriptionDataTypeCurrency() { return text(key::descriptionDataTypeCurrency); }
QString getDescriptionDataTypeNumeric() { return text(key::descriptionDataTypeNumeric); }
// Decimal shows the same description as Numeric because it uses that key. The two types can
// therefore not be told apart by their descriptions.
QString getDescriptionDataTypeDecimal() { return text(key::descriptionDataTypeNumeric); }
QString getDescriptionDataTypeDouble() { return text(key::descriptionDataTypeDouble); }
QString getDescriptionDataTypeInteger() { return text(key::descriptionDataTypeInteger); }
QString getDescriptionDataTypeVarNumeric() { return text(key::descriptionDataTypeVarNumeric); }
QString getDescriptionDataTypeSingle() { return text(key::descriptionDataTypeSingle); }
QString getDescriptionDataTypeSmallInt() { return text(key::descriptionDataTypeSmallInt); }
QString getDescriptionDataTypeTinyInt() { return text(key::descriptionDataTypeTinyInt); }
QString getDescriptionDataTypeUnsignedBigInt() { return text(key::descriptionDataTypeUnsignedBigInt); }
QString getDescriptionDataTypeUnsignedInt() { return text(key::descriptionDataTypeUnsignedInt); }
QString getDescriptionDataTypeUnsignedSmallInt() { return text(key::descriptionDataTypeUnsignedSmallInt); }
QString getDescriptionDataTypeUnsignedTinyInt() { return text(key::descriptionDataTypeUnsignedTinyInt); }
// The one data type description with an argument: the caller supplies a date already written as
// text, and it goes into the template without being formatted here.
QString getDescriptionDataTypeDate(const QString& dateText) { return text(key::descriptionDataTypeDate, {dateText}); }
QString getDescriptionDataTypeDBDate() { return text(key::descriptionDataTypeDBDate); }
QString getDescriptionDataTypeDBTime() { return text(key::descriptionDataTypeDBTime); }
QString getDescriptionDataTypeDBTimeStamp() { return text(key::descriptionDataTypeDBTimeStamp); }
QString getDescriptionDataTypeFileTime() { return text(key::descriptionDataTypeFileTime); }
QString getDescriptionDataTypeBinary() { return text(key::descriptionDataTypeBinary); }
QString getDescriptionDataTypeVarBinary() { return text(key::descriptionDataTypeVarBinary); }
QString getDescriptionDataTypeLongVarBinary() { return text(key::descriptionDataTypeLongVarBinary); }
// Builds the caption in two parts, a looked-up text and a suffix in plain characters. Without the
// name the suffix is "..."; with it, a filter called "Staff" gives " - [Staff]" and an unnamed
// filter gives " - [*]".
QString getCaptionFilterSetup(bool showName, const QString& filterName)
{
    QString suffix = QStringLiteral("...");
    // An empty name is replaced by a star so that the brackets are never empty. The name itself is
    // not looked up, since it is data and not a caption.
    if (showName)
        suffix = QStringLiteral(" - [") + (filterName.isEmpty() ? QStringLiteral("*") : filterName) + QLatin1Char(']');
    // The suffix is added after the lookup. Were it part of the text looked up, the result would
    // depend on the filter's name and match no catalogue entry.
    return text(key::captionFilterSetup) + suffix;
}
// The flag tells which kind of field the caller was listing, so that an empty list of image fields
// is not described as a lack of data fields.
QString getCaptionNoFieldsPresent(bool imageFieldsOnly)
{
    return imageFieldsOnly ? text(key::captionNoImageFieldsPresent) : text(key::captionNoDataFieldsPresent);
}
// Returns a QVariant, not a QString, so that an unknown code can be told from a caption. Callers
// should test whether the value is valid before turning it into text, because the conversion of an
// invalid one gives just an empty string.
QVariant getCropMarksCaption(int32_t code)
{
    switch (code) {
    case 0: return text(key::captionNoMarks);
    case 1: return text(key::captionDottedMarks);
    case 2: return text(key::captionCrossMarks);
    case 3: return text(key::captionEdgeMarks);
    // Codes below 0 or above 3 give an invalid value. Code 0 is a real choice with its own caption
    // for no marks, so it must not be treated as missing.
    default: return QVariant();
    }
}
QString getMessageFieldTypeNotSupported(const QString& typeName) { return text(key::messageTypeNotSupported, {typeName}); }
// Uses the same template as the field type message above. The two differ in what the caller
// passes, so the type name alone tells the user which type is meant.
QString getMessageDataTypeNotSupported(const QString& typeName) { return text(key::messageTypeNotSupported, {typeName}); }
// Puts an English sentence together from fixed pieces around the noun, without a lookup here: the
// noun "text" gives "Obtain text from a sin&gle database field". The "&" marks G as the access
// key, so it has to stay inside the word when the sentence is edited.
QString getCaptionObtainFromSingleField(const QString& noun)
{
    return QStringLiteral("Obtain ") + noun + QStringLiteral(" from a sin&gle database field");
}
// The counterpart of the caption above, built in the same way. Its access key is X and the other
// one's is G, so the two can stand in one window without a clash. A noun that contains "&" would
// bring in a second access key.
QString getCaptionBuildByCombiningFields(const QString& noun)
{
    return QStringLiteral("Build ") + noun + QStringLiteral(" by combining te&xt and one or more database fields");
}

// The captions of this group serve the steps of the new document wizard. Many come in pairs, a
// short heading and a longer instruction or hint, and the two belong to the same step, so a new
// wording of one usually calls for a look at the other.
QString getCaptionWelcome() { return text(key::captionWelcome); }
QString getCaptionNewDocument() { return text(key::captionNewDocument); }
QString getCaptionCreateBlankDocument() { return text(key::captionCreateBlankDocument); }
QString getCaptionNewDocumentWizard() { return text(key::captionNewDocumentWizard); }
// Same key as the function above, so both places show the same wizard title.
QString getCaptionNewDocumentWizard2() { return text(key::captionNewDocumentWizard); }
QString getCaptionSelectOptionToBegin() { return text(key::captionSelectOptionToBegin); }
QString getCaptionGettingStarted() { return text(key::captionGettingStarted); }
QString getCaptionNoviceUserAdvice() { return text(key::captionNoviceUserAdvice); }
QString getCaptionDocumentType() { return text(key::captionDocumentType); }
QString getCaptionSelectDocumentType() { return text(key::captionSelectDocumentType); }
// Card and label wordings are kept as separate keys and separate functions. The choice between
// them is made by the caller; nothing here asks which kind of program is running.
QString getCaptionCardStock() { return text(key::captionCardStock); }
QString getCaptionLabelStock() { return text(key::captionLabelStock); }
QString getCaptionSelectCardStockType() { return text(key::captionSelectCardStockType); }
QString getCaptionSelectLabelStockType() { return text(key::captionSelectLabelStockType); }
QString getCaptionIDCardFormat() { return text(key::captionIDCardFormat); }
QString getCaptionLabelFormat() { return text(key::captionLabelFormat); }
QString getCaptionSelectDocumentStock() { return text(key::captionSelectDocumentStock); }
QString getCaptionSelectCardStock() { return text(key::captionSelectCardStock); }
QString getCaptionSelectLabelStock() { return text(key::captionSelectLabelStock); }
QString getCaptionSingleOrDoubleSided() { return text(key::captionSingleOrDoubleSided); }
QString getCaptionSelectNumberOfSides() { return text(key::captionSelectNumberOfSides); }
QString getCaptionDatabaseOption() { return text(key::captionDatabaseOption); }
QString getCaptionSelectDatabaseUse() { return text(key::captionSelectDatabaseUse); }
QString getCaptionUseExistingDatabase() { return text(key::captionUseExistingDatabase); }
QString getCaptionUseExistingDatabaseHint() { return text(key::captionUseExistingDatabaseHint); }
QString getCaptionUseSampleDatabase() { return text(key::captionUseSampleDatabase); }
QString getCaptionUseSampleDatabaseHint() { return text(key::captionUseSampleDatabaseHint); }
QString getCaptionSelectDatabaseTable() { return text(key::captionSelectDatabaseTable); }
QString getCaptionSelectSampleTable() { return text(key::captionSelectSampleTable); }
QString getCaptionCreateNewAccessDatabase() { return text(key::captionCreateNewAccessDatabase); }
QString getCaptionClickNewToCreateDatabase() { return text(key::captionClickNewToCreateDatabase); }
QString getCaptionAddTextColumns() { return text(key::captionAddTextColumns); }
QString getCaptionAddTextColumnsHint() { return text(key::captionAddTextColumnsHint); }
QString getCaptionAddImageColumns() { return text(key::captionAddImageColumns); }
QString getCaptionAddImageColumnsHint() { return text(key::captionAddImageColumnsHint); }
QString getCaptionSelectTextColumns() { return text(key::captionSelectTextColumns); }
QString getCaptionSelectTextColumnsHint() { return text(key::captionSelectTextColumnsHint); }
QString getCaptionSelectImageColumns() { return text(key::captionSelectImageColumns); }
QString getCaptionSelectImageColumnsHint() { return text(key::captionSelectImageColumnsHint); }
QString getCaptionDatabaseSettings() { return text(key::captionDatabaseSettings); }
QString getCaptionConfigureConnection() { return text(key::captionConfigureConnection); }
QString getCaptionSelectOptions() { return text(key::captionSelectOptions); }
QString getCaptionSelectTableOptions() { return text(key::captionSelectTableOptions); }
QString getCaptionDocumentBackground() { return text(key::captionDocumentBackground); }
QString getCaptionSetDocumentBackground() { return text(key::captionSetDocumentBackground); }
QString getCaptionPasswordProtection() { return text(key::captionPasswordProtection); }
QString getCaptionProtectWithPassword() { return text(key::captionProtectWithPassword); }
QString getCaptionFinished() { return text(key::captionFinished); }
QString getCaptionClickFinishToEnd() { return text(key::captionClickFinishToEnd); }

QString getCaptionSingleRecordView() { return text(key::captionSingleRecordView); }
QString getCaptionSpreadsheetView() { return text(key::captionSpreadsheetView); }
// The tooltips for first, previous, next and last record use the same keys as the plain captions
// further down, and so do those for pages. A longer tooltip therefore needs its own key, or the
// plain captions grow as well.
QString getCaptionFirstRecordTooltip() { return text(key::captionFirstRecord); }
QString getCaptionPreviousRecordTooltip() { return text(key::captionPreviousRecord); }
// The current record, like the current page below, has a tooltip function but no plain caption
// function beside it.
QString getCaptionCurrentRecordTooltip() { return text(key::captionCurrentRecord); }
QString getCaptionNextRecordTooltip() { return text(key::captionNextRecord); }
QString getCaptionLastRecordTooltip() { return text(key::captionLastRecord); }
QString getCaptionFirstPageTooltip() { return text(key::captionFirstPage); }
QString getCaptionPreviousPageTooltip() { return text(key::captionPreviousPage); }
QString getCaptionCurrentPageTooltip() { return text(key::captionCurrentPage); }
QString getCaptionNextPageTooltip() { return text(key::captionNextPage); }
QString getCaptionLastPageTooltip() { return text(key::captionLastPage); }
QString getCaptionFirstRecord() { return text(key::captionFirstRecord); }
QString getCaptionPreviousRecord() { return text(key::captionPreviousRecord); }
QString getCaptionNextRecord() { return text(key::captionNextRecord); }
QString getCaptionLastRecord() { return text(key::captionLastRecord); }
QString getCaptionFirstPage() { return text(key::captionFirstPage); }
QString getCaptionPreviousPage() { return text(key::captionPreviousPage); }
QString getCaptionNextPage() { return text(key::captionNextPage); }
QString getCaptionLastPage() { return text(key::captionLastPage); }
QString getCaptionFind() { return text(key::captionFind); }
QString getCaptionSearchingRecords() { return text(key::captionSearchingRecords); }
QString getCaptionFiltered() { return text(key::captionFiltered); }
// A bare connecting word, looked up by itself. Where a whole phrase is needed,
// getCaptionPageOfPages is the better model, since its template lets the language choose the word
// order.
QString getCaptionOf() { return text(key::captionOf); }
QString getCaptionNumberSign() { return text(key::captionNumberSign); }
QString getCaptionShowFrontSide() { return text(key::captionShowFrontSide); }
QString getCaptionShowBackSide() { return text(key::captionShowBackSide); }
QString getMessageNoRecordsSelectedForPrinting() { return text(key::messageNoRecordsSelectedForPrinting); }
QString getMessageGraphicsNeedSendBitmap() { return text(key::messageGraphicsNeedSendBitmap); }
QString getCaptionAutoFixProblem() { return text(key::captionAutoFixProblem); }
QString getCaptionCardholderGroupSetup() { return text(key::captionCardholderGroupSetup); }
// Gives the print condition caption alone. getCaptionPrintCondition below uses the same key and
// adds a suffix, so the two begin with the same words.
QString getCaptionPrintConditionFilter() { return text(key::captionPrintCondition); }
QString getCaptionInvalidFile() { return text(key::captionInvalidFile); }
QString getCaptionInvalidFileExtension() { return text(key::captionInvalidFileExtension); }
// From here on, the sources of an object's data come as a caption and a hint each. They are looked
// up separately, so a caller that changes the source shown has to fetch both.
QString getCaptionRegularData() { return text(key::captionRegularData); }
QString getCaptionRegularDataHint() { return text(key::captionRegularDataHint); }
QString getCaptionDatabaseFieldData() { return text(key::captionDatabaseFieldData); }
QString getCaptionDatabaseFieldDataHint() { return text(key::captionDatabaseFieldDataHint); }
QString getCaptionSerialNumber() { return text(key::captionSerialNumber); }
QString getCaptionSerialNumberHint() { return text(key::captionSerialNumberHint); }
QString getCaptionUserEnteredData() { return text(key::captionUserEnteredData); }
QString getCaptionUserEnteredDataHint() { return text(key::captionUserEnteredDataHint); }
QString getCaptionDate() { return text(key::captionDate); }
QString getCaptionDateHint() { return text(key::captionDateHint); }
QString getCaptionTime() { return text(key::captionTime); }
QString getCaptionTimeHint() { return text(key::captionTimeHint); }
QString getCaptionImageProperties() { return text(key::captionImageProperties); }
QString getCaptionDBImageProperties() { return text(key::captionDBImageProperties); }
QString getCaptionUserImageProperties() { return text(key::captionUserImageProperties); }

// The "Word" functions have keys of their own, apart from getCaptionLayer and getCaptionObject, so
// the word used within a sentence can differ from the one used as a heading, for example in its
// capital letter.
QString getCaptionLayerWord() { return text(key::captionLayerWord); }
QString getCaptionObjectWord() { return text(key::captionObjectWord); }
QString getCaptionVisible() { return text(key::captionVisible); }
QString getCaptionLayer() { return text(key::captionLayer); }
QString getCaptionPreview() { return text(key::captionPreview); }
QString getCaptionObject() { return text(key::captionObject); }
QString getCaptionTabIndex() { return text(key::captionTabIndex); }
// The record view's column shares its key with getCaptionFieldName below, just as
// getCaptionRecordViewVisible shares one with getCaptionVisible. Renaming such a heading for one
// grid renames it for the other too.
QString getCaptionRecordViewFieldName() { return text(key::captionFieldName); }
QString getCaptionDisplayName() { return text(key::captionDisplayName); }
QString getCaptionRecordViewVisible() { return text(key::captionVisible); }
QString getCaptionFieldName() { return text(key::captionFieldName); }
QString getCaptionFieldType() { return text(key::captionFieldType); }
QString getCaptionFieldSize() { return text(key::captionFieldSize); }
QString getCaptionText() { return text(key::captionText); }
QString getCaptionNumeric() { return text(key::captionNumeric); }
QString getCaptionDateAndTime() { return text(key::captionDateAndTime); }
QString getCaptionDropDownList() { return text(key::captionDropDownList); }
QString getCaptionImagePath() { return text(key::captionImagePath); }
QString getCaptionLogField() { return text(key::captionLogField); }
QString getCaptionAddUserAccount() { return text(key::captionAddUserAccount); }
QString getCaptionEditUserAccount() { return text(key::captionEditUserAccount); }

QString getCaptionUserName() { return text(key::captionUserName); }
QString getCaptionFullName() { return text(key::captionFullName); }
QString getCaptionGroup() { return text(key::captionGroup); }
// This group and the next lines hold the words of the filter and sort grids. The opening and
// closing columns have their own keys, and so do the left and right value columns, so no wording
// is derived from another.
QString getCaptionBegin() { return text(key::captionBegin); }
QString getCaptionField() { return text(key::captionField); }
QString getCaptionLeftColumn() { return text(key::captionLeftColumn); }
QString getCaptionCondition() { return text(key::captionCondition); }
QString getCaptionValue() { return text(key::captionValue); }
QString getCaptionRightColumn() { return text(key::captionRightColumn); }
QString getCaptionEndColumn() { return text(key::captionEndColumn); }
QString getCaptionCombine() { return text(key::captionCombine); }
QString getCaptionSortOnField() { return text(key::captionSortOnField); }
// The sort grid's heading comes from the same key as getCaptionCombine.
QString getCaptionSortCombine() { return text(key::captionCombine); }
QString getCaptionSortingOrder() { return text(key::captionSortingOrder); }
QString getCaptionEnd() { return text(key::captionEnd); }
QString getCaptionAnd() { return text(key::captionAnd); }
QString getMessageUnableToConnectToServer() { return text(key::messageUnableToConnectToServer); }
QString getCaptionSearchingForUpdates() { return text(key::captionSearchingForUpdates); }
QString getMessageNoNewUpdates() { return text(key::messageNoNewUpdates); }
QString getMessageUpdateFound() { return text(key::messageUpdateFound); }
// The dialog title and the command getCaptionAddLocation share one key, and the same holds for
// adding equipment. Editing is different: the edit dialogs further down have templates that take
// the name of the edited item.
QString getCaptionAddLocationDialog() { return text(key::captionAddLocation); }
QString getCaptionAddEquipmentDialog() { return text(key::captionAddEquipment); }
QString getMessageAuthorizationSetupInvitation() { return text(key::messageAuthorizationSetupInvitation); }

QString getCaptionLocations() { return text(key::captionLocations); }
QString getCaptionAccessRules() { return text(key::captionAccessRules); }
QString getCaptionEquipment() { return text(key::captionEquipment); }
QString getCaptionUserGroups() { return text(key::captionUserGroups); }
QString getCaptionAddLocation() { return text(key::captionAddLocation); }
QString getCaptionEditLocation() { return text(key::captionEditLocation); }
QString getCaptionDeleteLocation() { return text(key::captionDeleteLocation); }
QString getCaptionAddAccessRule() { return text(key::captionAddAccessRule); }
QString getCaptionEditAccessRule() { return text(key::captionEditAccessRule); }
QString getCaptionDeleteAccessRule() { return text(key::captionDeleteAccessRule); }
QString getCaptionAddEquipment() { return text(key::captionAddEquipment); }
QString getCaptionEditEquipment() { return text(key::captionEditEquipment); }
QString getCaptionDeleteEquipment() { return text(key::captionDeleteEquipment); }
QString getCaptionAddUserGroup() { return text(key::captionAddUserGroup); }
QString getCaptionEditUserGroup() { return text(key::captionEditUserGroup); }
QString getCaptionDeleteUserGroup() { return text(key::captionDeleteUserGroup); }
QString getCaptionAddEquipmentLabel() { return text(key::captionAddEquipmentLabel); }
QString getCaptionEditEquipmentLabel() { return text(key::captionEditEquipmentLabel); }
QString getCaptionDeleteEquipmentLabel() { return text(key::captionDeleteEquipmentLabel); }
QString getCaptionAddAlert() { return text(key::captionAddAlert); }
QString getCaptionEditAlert() { return text(key::captionEditAlert); }
QString getCaptionDeleteAlert() { return text(key::captionDeleteAlert); }
// The key stands for a caption with an ellipsis, so the dots come with the looked-up text. A
// caller must not append its own, unlike in getCaptionFilterSetup, where the code adds them.
QString getCaptionNewEllipsis() { return text(key::captionNewEllipsis); }
QString getCaptionEditEllipsis() { return text(key::captionEditEllipsis); }
QString getCaptionDelete() { return text(key::captionDelete); }
QString getCaptionAddCustomLog() { return text(key::captionAddCustomLog); }
QString getCaptionEditCustomLog() { return text(key::captionEditCustomLog); }
QString getCaptionDeleteCustomLog() { return text(key::captionDeleteCustomLog); }
QString getCaptionCustomLogSetup() { return text(key::captionCustomLogSetup); }
QString getCaptionLastUpdated() { return text(key::captionLastUpdated); }
QString getCaptionDateRange() { return text(key::captionDateRange); }
QString getCaptionLocation() { return text(key::captionLocation); }
QString getCaptionCardholderGroup() { return text(key::captionCardholderGroup); }
QString getMessageEnterNewCaption() { return text(key::messageEnterNewCaption); }
QString getCaptionCaptionForLogField() { return text(key::captionCaptionForLogField); }
QString getCaptionAllCardholderGroups() { return text(key::captionAllCardholderGroups); }
QString getCaptionAllLocations() { return text(key::captionAllLocations); }
QString getCaptionMessage() { return text(key::captionMessage); }
QString getCaptionAccessGranted() { return text(key::captionAccessGranted); }
QString getCaptionAccessDenied() { return text(key::captionAccessDenied); }
QString getCaptionCheckOutSuccessful() { return text(key::captionCheckOutSuccessful); }
QString getCaptionCheckOutFailed() { return text(key::captionCheckOutFailed); }
QString getMessageAcknowledgeAllMessages() { return text(key::messageAcknowledgeAllMessages); }
QString getCaptionNoRuleAllowsAccess() { return text(key::captionNoRuleAllowsAccess); }

// Shares its key with getCaptionAddAlert, so the dialog's title and the command that adds an alert
// read alike.
QString getCaptionAddAlertDialog() { return text(key::captionAddAlert); }
QString getCaptionGroupAlertList() { return text(key::captionGroupAlertList); }
QString getCaptionAlertsListForCardHolder() { return text(key::captionAlertsListForCardHolder); }
QString getCaptionAlerts() { return text(key::captionAlerts); }
// These are catalogue texts for showing a yes or no value. They are not the answers of a message
// box, which come back as the numbers mb::Yes and mb::No.
QString getCaptionYes() { return text(key::captionYes); }
QString getCaptionNo() { return text(key::captionNo); }
QString getCaptionAddRecord() { return text(key::captionAddRecord); }
QString getCaptionDeleteRecord() { return text(key::captionDeleteRecord); }
QString getCaptionModifyRecord() { return text(key::captionModifyRecord); }
QString getCaptionPrintRecord() { return text(key::captionPrintRecord); }
QString getCaptionCheckIn() { return text(key::captionCheckIn); }
QString getCaptionCheckOut() { return text(key::captionCheckOut); }
QString getCaptionCheckInOnly() { return text(key::captionCheckInOnly); }
QString getCaptionCheckOutAuto() { return text(key::captionCheckOutAuto); }
QString getCaptionCheckInRepeated() { return text(key::captionCheckInRepeated); }
QString getCaptionCheckInEquipment() { return text(key::captionCheckInEquipment); }
QString getCaptionCheckOutEquipment() { return text(key::captionCheckOutEquipment); }
QString getCaptionPrintReport() { return text(key::captionPrintReport); }
QString getCaptionEquipmentCannotBeCheckedOut() { return text(key::captionEquipmentCannotBeCheckedOut); }
QString getCaptionUnsupportedDataType() { return text(key::captionUnsupportedDataType); }
QString getCaptionGroupAccessRule() { return text(key::captionGroupAccessRule); }
QString getCaptionSpecificCardholderAccessRule() { return text(key::captionSpecificCardholderAccessRule); }
QString getCaptionFilters() { return text(key::captionFilters); }
QString getCaptionAddFilter() { return text(key::captionAddFilter); }
QString getCaptionEditFilter() { return text(key::captionEditFilter); }
QString getCaptionDeleteFilter() { return text(key::captionDeleteFilter); }
QString getCaptionNone() { return text(key::captionNone); }

// The names of the three operations reuse general keys where they exist: adding and deleting share
// theirs with getCaptionAdd and getCaptionDelete. Modifying has a separate key, so it does not
// follow the wording of the edit captions.
QString getCaptionAddOperation() { return text(key::captionAdd); }
QString getCaptionModifyOperation() { return text(key::captionModify); }
QString getCaptionDeleteOperation() { return text(key::captionDelete); }
// Shares its key with getCaptionUpdate. In the same way the mapping heading below takes its word
// from the key of getCaptionField.
QString getCaptionUpdateField() { return text(key::captionUpdate); }
QString getCaptionMappingField() { return text(key::captionField); }
QString getCaptionMappedTo() { return text(key::captionMappedTo); }
QString getCaptionIDTag() { return text(key::captionIDTag); }
QString getCaptionCompany() { return text(key::captionCompany); }
QString getCaptionCardHolder() { return text(key::captionCardHolder); }
QString getCaptionDays() { return text(key::captionDays); }
QString getCaptionCheckedIn() { return text(key::captionCheckedIn); }
QString getCaptionCheckedOut() { return text(key::captionCheckedOut); }
QString getCaptionOwner() { return text(key::captionOwner); }
QString getCaptionLoanPeriod() { return text(key::captionLoanPeriod); }
QString getCaptionAllowCheckOut() { return text(key::captionAllowCheckOut); }
QString getCaptionOwnersName() { return text(key::captionOwnersName); }
QString getCaptionDeleteAfterCheckOut() { return text(key::captionDeleteAfterCheckOut); }
QString getCaptionStatus() { return text(key::captionStatus); }
QString getCaptionCheckOutDate() { return text(key::captionCheckOutDate); }
QString getCaptionDueDate() { return text(key::captionDueDate); }
QString getCaptionLeaveEquipmentInPlace() { return text(key::captionLeaveEquipmentInPlace); }
QString getCaptionDeleteAllEquipmentFromLocation() { return text(key::captionDeleteAllEquipmentFromLocation); }
QString getCaptionTransferEquipmentToLocation() { return text(key::captionTransferEquipmentToLocation); }
// Reads the same key as kind 3 of getTableSourceKindPluralCaption, so the list of joins and the
// table filter name them alike.
QString getCaptionCustomJoins() { return text(key::customJoins); }
QString getCaptionJoin() { return text(key::captionJoin); }
QString getCaptionAddJoin() { return text(key::captionAddJoin); }
QString getCaptionEditJoin() { return text(key::captionEditJoin); }
QString getCaptionDeleteJoin() { return text(key::captionDeleteJoin); }
QString getCaptionOverdueItems() { return text(key::captionOverdueItems); }
QString getMessageItemsOverdue() { return text(key::messageItemsOverdue); }
QString getCaptionShowHorizontalLines() { return text(key::captionShowHorizontalLines); }

// Hooks and helpers of the captions below.
namespace {


// The looked-up text of a code of a selector table; empty for a code the
// table does not hold or leaves empty.
template <std::size_t N>
QString pick(const QStringView (&entries)[N], int32_t code, QStringView fallback = {})
{
    // The bounds are tested before the entry is read, so a bad code never reaches the array. With
    // a table of 4 entries, codes 0 to 3 are read while -1 and 4 are not. A gap in the table, an
    // empty entry, counts as unknown as well. Without a fallback the empty string is returned
    // directly, so no empty key is looked up.
    if (code < 0 || static_cast<std::size_t>(code) >= N || entries[code].isEmpty())
        return fallback.isEmpty() ? QString() : text(fallback);
    // The array's length N is deduced from the table passed in, so a table that gains an entry
    // needs no change here. The position in the table is the code itself: inserting an entry in
    // the middle would shift the captions of all later codes.
    return text(entries[code]);
}

} // namespace


// The program's name comes from the host, not from a parameter, so this caption depends on what is
// installed at run time.
QString getCaptionWelcomeTo()
{
    try {
        return text(key::captionWelcomeTo, {modTextsHost::programName()});
    } catch (...) {
        // An exception from the host or from the lookup ends here, and the caller gets an empty
        // caption. That suits a text which is only shown; a caller that needs to know of the
        // failure cannot see it.
        return QString();
    }
}

// The number is an argument of the template, so its place before or after the words is up to the
// language.
QString getCaptionPerPage(int32_t recordsPerPage)
{
    return text(key::captionPerPage, {recordsPerPage});
}

QString getCaptionDatabaseSetup(const QString& name)
{
    const QString caption = text(key::captionDatabaseSetup);
    // The brackets appear only with a name: "Main" adds " [Main]" and an empty name adds nothing,
    // which avoids a caption ending in "[]". They are joined on after the lookup, so the catalogue
    // entry holds just the words.
    return name.isEmpty() ? caption : caption + QStringLiteral(" [") + name + QLatin1Char(']');
}

// Here the name is always passed to the template, even when empty. Unlike the database setup
// above, nothing is dropped for a missing name, so the caller should have one.
QString getCaptionFieldSetup(const QString& name) { return text(key::captionFieldSetup, {name}); }

QString getCaptionScopeConditionFor(bool forAlert, const QString& name)
{
    // Two full templates are used instead of one with the word for alert or access rule filled in,
    // so each sentence can be translated as a whole. The name is the single argument of both.
    return text(forAlert ? key::captionAlertScopeConditionFor : key::captionAccessRuleScopeConditionFor, {name});
}

// A fixed marker that is the same in every language: it is not looked up, and the parentheses
// belong to it.
QString getCaptionAutoNumber() { return QStringLiteral("(AutoNumber)"); }

QString getCaptionBarcodeProperties(const QString& symbologyName)
{
    // The name is joined on after a colon and a space that are the same for all languages.
    // getCaptionBeforeValue does this through a template instead, so the two can differ in a
    // language that spaces its colon in another way.
    return text(key::captionBarcodeProperties) + QStringLiteral(": ") + symbologyName;
}

QString getCaption2DBarcodeProperties(const QString& symbologyName)
{
    return text(key::caption2DBarcodeProperties) + QStringLiteral(": ") + symbologyName;
}

// The suffix is added exactly as given, with no space or colon between: a caller that wants one
// has to put it at the start of the suffix. An empty suffix gives the same text as
// getCaptionPrintConditionFilter.
QString getCaptionPrintCondition(const QString& suffix) { return text(key::captionPrintCondition) + suffix; }
// This and the next two captions are the choices of one setting and take the same word for the
// thing to be printed. Pass the same word to all three, or the choices will seem to speak of
// different things.
QString getCaptionAlwaysPrintThis(const QString& itemWord) { return text(key::captionAlwaysPrintThis, {itemWord}); }
QString getCaptionDoNotPrintThis(const QString& itemWord) { return text(key::captionDoNotPrintThis, {itemWord}); }
QString getCaptionPrintThisBasedOn(const QString& itemWord) { return text(key::captionPrintThisBasedOn, {itemWord}); }

// From here on, many code captions are one call of pick on a table. An unknown code gives an empty
// text, so a caller that fills a list can tell that there is nothing to show for it.
QString getFontStyleCaption(int32_t code) { return pick(table::fontStyles, code); }
QString getImageFileTypeCaption(int32_t code) { return pick(table::imageFileTypes, code); }
QString getTextCaseFormatCaption(int32_t code) { return pick(table::textCaseFormats, code); }

QString getDateTimeKindCaption(int32_t code)
{
    switch (code) {
    case 1: return text(key::captionDate);
    case 2: return text(key::captionTime);
    // Takes code 0 and all unknown codes along with the combined kind, so the result is a caption
    // for any code, unlike with the table lookups around it.
    default: return text(key::captionDateAndTime);
    }
}

QString getIDDocumentFieldCaption(int32_t field) { return pick(table::idDocumentFields, field); }
// The one lookup with a fallback: a model that is negative, beyond the table or blank in it is
// captioned as no scanner found, where the other tables would give an empty text.
QString getScannerModelCaption(int32_t model) { return pick(table::scannerModels, model, key::captionNoScannerFound); }
QString getIDDocumentTypeCaption(int32_t code) { return pick(table::idDocumentTypes, code); }
QString getIDProcessingTypeCaption(int32_t code) { return pick(table::idProcessingTypes, code); }
QString getKeySourceCaption(int32_t code) { return pick(table::keySources, code); }

// The edited item's name goes into the dialog title through the template. An empty name is not
// replaced, so the title then shows the template's words alone.
QString getCaptionEditLocationDialog(const QString& locationName)
{
    return text(key::captionEditLocationDialog, {locationName});
}

QString getCaptionEditEquipmentDialog(const QString& equipmentName)
{
    return text(key::captionEditEquipmentDialog, {equipmentName});
}

QString getLogListCaption(int32_t displayMode)
{
    // Mode 1 is the single value tested for; every other mode, 0 and negative ones included, is
    // captioned as custom logs. A new mode with its own caption needs a further case here.
    return text(displayMode == 1 ? key::captionLogs : key::captionCustomLogs);
}

QString getCaptionGroupAccessRuleName(const QString& ruleName) { return text(key::captionGroupAccessRuleName, {ruleName}); }

// Has its own key beside the group rule's caption above, so the two kinds of rule can be told
// apart in a list even when their names are equal.
QString getCaptionPersonalAccessRuleName(const QString& ruleName)
{
    return text(key::captionPersonalAccessRuleName, {ruleName});
}

// The captions of the log grid come from two sources: the fixed columns from a table in the
// catalogue, the custom report fields from the session. The column number alone decides which one
// is asked.
QString getLogColumnCaption(int32_t column)
{
    // Columns 10 to 17 belong to the eight custom fields. Entries that the table might hold at
    // these positions are never read, so fixed columns can be added only outside this range.
    if (column >= 10 && column <= 17) {
        try {
            const auto* session = modServices::Service<infTextsSession>::get("modCaptionsCommon.getLogColumnCaption");
            // The session counts its fields from 1, so column 10 asks for field 1 and column 17
            // for field 8. Without an installed session the caption is empty, the same result as
            // for a field that has none, and its text is returned without a lookup here.
            return session ? session->reportFieldCaption(column - 9) : QString();
        } catch (...) {
            return QString();
        }
    }
    return pick(table::logColumns, column);
}

// The kind indexes this table and the one for cancelled actions alike. A new kind of action needs
// an entry at the same position in both, or one of its two outcomes will have an empty caption.
QString getActionCompletedCaption(int32_t kind) { return pick(table::actionsCompleted, kind); }
QString getActionCancelledCaption(int32_t kind) { return pick(table::actionsCancelled, kind); }

// The tag is part of this message. getCaptionEquipmentCannotBeCheckedOut is the short form with a
// key of its own and no argument, for places where the item is already clear.
QString getMessageEquipmentCannotBeCheckedOut(const QString& idTag)
{
    return text(key::messageEquipmentCannotBeCheckedOut, {idTag});
}

// The scope captions each have their own table, so the same code can mean different things in two
// of them. A code must be passed to the function of its own scope; passing it to another gives a
// wrong caption, not an error.
QString getLocationScopeCaption(int32_t code) { return pick(table::locationScopes, code); }
QString getGroupScopeCaption(int32_t code) { return pick(table::groupScopes, code); }
QString getUserScopeCaption(int32_t code) { return pick(table::userScopes, code); }
QString getColumnScopeCaption(int32_t code) { return pick(table::columnScopes, code); }
QString getActionScopeCaption(int32_t code) { return pick(table::actionScopes, code); }
QString getDaySetCaption(int32_t code) { return pick(table::daySets, code); }
QString getUserGroupScopeCaption(int32_t code) { return pick(table::userGroupScopes, code); }
QString getDateRangeCaption(int32_t code) { return pick(table::dateRanges, code); }

QString getCaptionLocationNotFound()
{
    // The angle brackets are added after the lookup, so they are the same in every language and
    // the catalogue entry has to leave them out.
    return QLatin1Char('<') + text(key::captionLocationNotFound) + QLatin1Char('>');
}

QString getMessageDeletedLocationHasEquipment(const QString& locationName)
{
    return text(key::messageDeletedLocationHasEquipment, {locationName});
}

QString getImageStorageFormatCaption(int32_t code) { return pick(table::imageStorageFormats, code); }

// An alias for the plural captions, so the filter and the table kinds share one numbering. The
// entry for all types is the default there: any code outside 0 to 3, such as 4 or -1, selects it.
QString getTableTypeFilterCaption(int32_t code) { return getTableSourceKindPluralCaption(code); }

QString getCaptionBeforeValue(const QString& caption, const QString& value)
{
    // The separator belongs to the template, not to the code, because languages space it
    // differently. Joining the two with ": " here would undo that for French.
    return text(key::captionBeforeValue, {caption, value});
}

// The kind before a table's name, as the language writes a caption before a
// value ("Table: People", French "Table : People").
QString getTableSourceKindLabel(int32_t kind)
{
    // The empty value leaves the caption with its separator, ready for a table's name to follow.
    // An unknown kind is labelled as a table, since the singular caption falls back to that word.
    return getCaptionBeforeValue(getTableSourceKindCaption(kind), QString());
}

QString getCaptionPrintedByLine()
{
    try {
        // Today in the short form of the user's language, as the report's
        // own dates print (the machine's settings would name the month in
        // another language), the year written whole.
        const QLocale language;
        // The pattern is fetched as text instead of formatting the date straight away, because the
        // year part may have to be widened first.
        QString form = language.dateFormat(QLocale::ShortFormat);
        // The test is needed because the replacement works on each "yy" it finds: "dd/MM/yy"
        // becomes "dd/MM/yyyy", but a pattern that already has "yyyy" would end up with eight
        // letters.
        if (!form.contains(QLatin1String("yyyy")))
            form.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        const QString today = language.toString(QDate::currentDate(), form);
        // A missing session costs only the user's name: the line is still built, with the date and
        // an empty name, so the date of the report is not lost with it.
        const auto* session = modServices::Service<infTextsSession>::get("modCaptionsCommon.getCaptionPrintedByLine");
        return text(key::captionPrintedByLine, {today, session ? session->loggedInUserName() : QString()});
    } catch (...) {
        // If the session or the lookup throws, the whole line is empty, so a report can still be
        // laid out without it.
        return QString();
    }
}

QString getCaptionConfidentialReportTitle()
{
    try {
        // Only the program's name is put in capitals, before it is filled in: "Card Maker" goes in
        // as "CARD MAKER". The words around it keep the case of the catalogue entry, so a title
        // all in capitals needs an entry written that way.
        return text(key::captionConfidentialReportTitle, {modTextsHost::programName().toUpper()});
    } catch (...) {
        // As with the welcome caption, a failure gives an empty title and is not reported, so the
        // caller cannot tell it from a blank text.
        return QString();
    }
}

} // namespace modCaptionsCommon
