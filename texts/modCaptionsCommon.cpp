#include "texts/modCaptionsCommon.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"

namespace modCaptionsCommon {
namespace {

QString text(QStringView key, const QVariantList& args = {})
{
    try {
        return modL10::getLocalizedString(key.toString(), args);
    } catch (...) {
        return QString();
    }
}

} // namespace

void showUnknownErrorMessage(const QString& location)
{
    modCLShare::showMessage(key::unknownError.toString(), mb::Exclamation | mb::OKOnly, QString(), true,
                            {location});
}

void showOutOfMemoryErrorMessage(const QString& location)
{
    modCLShare::showMessage(key::outOfMemory.toString(),
                            mb::Critical | mb::OKOnly, QString(), true, {location});
}

void showPrinterErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(key::printerError.toString(), mb::Critical | mb::OKOnly,
                            QString(), true, {location, number, description});
}

void showGeneralErrorMessage(int32_t number, const QString& location, const QString& description)
{
    modCLShare::showMessage(key::generalError.toString(),
                            mb::Critical | mb::OKOnly, QString(), true, {location, number, description});
}

void showDataErrorText(const QString& text)
{
    modCLShare::showMessage(text, mb::Critical | mb::OKOnly, QString(), false);
}

void showCannotInstantiateMessage(const QString& className)
{
    modCLShare::showMessage(key::cannotInstantiate.toString(), mb::Critical | mb::OKOnly,
                            QString(), true, {QStringLiteral("kvqCreateObject:"), className});
}

QString getTableSourceKindCaption(int32_t kind)
{
    switch (kind) {
    case 1: return modL10::getLocalizedString(key::view.toString());
    case 2: return modL10::getLocalizedString(key::query.toString());
    case 3: return modL10::getLocalizedString(key::customJoin.toString());
    default: return modL10::getLocalizedString(key::table.toString());
    }
}

QString getTableSourceKindPluralCaption(int32_t kind)
{
    switch (kind) {
    case 0: return modL10::getLocalizedString(key::tables.toString());
    case 1: return modL10::getLocalizedString(key::views.toString());
    case 2: return modL10::getLocalizedString(key::queries.toString());
    case 3: return modL10::getLocalizedString(key::customJoins.toString());
    default: return modL10::getLocalizedString(key::allTableTypes.toString());
    }
}

QString getCaptionAllFields() { return text(key::captionAllFields); }
QString getCaptionAnyPartOfField() { return text(key::captionAnyPartOfField); }
QString getCaptionWholeField() { return text(key::captionWholeField); }
QString getCaptionStartOfField() { return text(key::captionStartOfField); }
QString getCaptionEndOfField() { return text(key::captionEndOfField); }
QString getCaptionJoinSetup() { return text(key::captionJoinSetup); }
QString getCaptionSortSetup() { return text(key::captionSortSetup); }
QString getCaptionSelectDatabaseField() { return text(key::captionSelectDatabaseField); }
QString getMessageNoDatabaseLinkedFields() { return text(key::messageNoDatabaseLinkedFields); }
QString getCaptionAddFieldTo(const QString& tableName) { return text(key::captionAddFieldTo, {tableName}); }
QString getCaptionPageOfPages(int32_t page, int32_t pageCount) { return text(key::captionPageOfPages, {page, pageCount}); }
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
QString getCaptionAddDuplicate() { return text(key::captionAdd); }
QString getCaptionEditItem(const QString& itemName) { return text(key::captionEditItem, {itemName}); }
QString getCaptionUpdate() { return text(key::captionUpdate); }
QString getCaptionDuplicateItem(const QString& itemName) { return text(key::captionDuplicateItem, {itemName}); }
QString getCaptionCustomizeItem(const QString& itemName) { return text(key::captionCustomizeItem, {itemName}); }
QString getCaptionOk() { return text(key::captionOk); }
QString getCaptionMatchesFound(int32_t matchCount) { return text(key::captionMatchesFound, {matchCount}); }
QString getCaptionPageSetup(const QString& productName) { return text(key::captionPageSetup, {productName}); }
QString getCaptionLayersOf(const QString& documentCaption) { return text(key::captionLayersOf, {documentCaption}); }
QString getMessageNoObjectsInLayer(const QString& layerName) { return text(key::messageNoObjectsInLayer, {layerName}); }
QString getCaptionHorizontalSpacing() { return text(key::captionHorizontalSpacing); }
QString getCaptionVerticalSpacing() { return text(key::captionVerticalSpacing); }
QString getMessageDatabaseConnectionError() { return text(key::databaseConnectionError); }
QString getDescriptionFieldTypeText() { return text(key::descriptionFieldTypeText); }
QString getDescriptionFieldTypeNumber() { return text(key::descriptionFieldTypeNumber); }
QString getDescriptionFieldTypeAutoNumber() { return text(key::descriptionFieldTypeAutoNumber); }
QString getDescriptionFieldTypeBoolean() { return text(key::descriptionFieldTypeBoolean); }
QString getDescriptionFieldTypeDateTime() { return text(key::descriptionFieldTypeDateTime); }
QString getDescriptionFieldTypeImageData() { return text(key::descriptionFieldTypeImageData); }
QString getDescriptionFieldTypeImagePath() { return text(key::descriptionFieldTypeImagePath); }
QString getDescriptionFieldTypeBinaryData() { return text(key::descriptionFieldTypeBinaryData); }
QString getDescriptionFieldTypeBarcode() { return text(key::descriptionFieldTypeBarcode); }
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
QString getDescriptionDataTypeDate(const QString& dateText) { return text(key::descriptionDataTypeDate, {dateText}); }
QString getDescriptionDataTypeDBDate() { return text(key::descriptionDataTypeDBDate); }
QString getDescriptionDataTypeDBTime() { return text(key::descriptionDataTypeDBTime); }
QString getDescriptionDataTypeDBTimeStamp() { return text(key::descriptionDataTypeDBTimeStamp); }
QString getDescriptionDataTypeFileTime() { return text(key::descriptionDataTypeFileTime); }
QString getDescriptionDataTypeBinary() { return text(key::descriptionDataTypeBinary); }
QString getDescriptionDataTypeVarBinary() { return text(key::descriptionDataTypeVarBinary); }
QString getDescriptionDataTypeLongVarBinary() { return text(key::descriptionDataTypeLongVarBinary); }
QString getCaptionFilterSetup(bool showName, const QString& filterName)
{
    QString suffix = QStringLiteral("...");
    if (showName)
        suffix = QStringLiteral(" - [") + (filterName.isEmpty() ? QStringLiteral("*") : filterName) + QLatin1Char(']');
    return text(key::captionFilterSetup) + suffix;
}
QString getCaptionNoFieldsPresent(bool imageFieldsOnly)
{
    return imageFieldsOnly ? text(key::captionNoImageFieldsPresent) : text(key::captionNoDataFieldsPresent);
}
QVariant getCropMarksCaption(int32_t code)
{
    switch (code) {
    case 0: return text(key::captionNoMarks);
    case 1: return text(key::captionDottedMarks);
    case 2: return text(key::captionCrossMarks);
    case 3: return text(key::captionEdgeMarks);
    default: return QVariant();
    }
}
QString getMessageFieldTypeNotSupported(const QString& typeName) { return text(key::messageTypeNotSupported, {typeName}); }
QString getMessageDataTypeNotSupported(const QString& typeName) { return text(key::messageTypeNotSupported, {typeName}); }
QString getCaptionObtainFromSingleField(const QString& noun)
{
    return QStringLiteral("Obtain ") + noun + QStringLiteral(" from a sin&gle database field");
}
QString getCaptionBuildByCombiningFields(const QString& noun)
{
    return QStringLiteral("Build ") + noun + QStringLiteral(" by combining te&xt and one or more database fields");
}

} // namespace modCaptionsCommon
