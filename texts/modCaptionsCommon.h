#pragma once
// The general captions and message boxes that both programs show. Each
// English text is the key of the language database.
#include <QString>
#include <QVariant>
#include <cstdint>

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

} // namespace modCaptionsCommon
