#include "records/format/modZDOColumnDialogs.h"

#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/types/modADODataTypes.h"
#include "records/format/frmZDOColumnFormatBinary.h"
#include "records/format/frmZDOColumnFormatBoolean.h"
#include "records/format/frmZDOColumnFormatDateTime.h"
#include "records/format/frmZDOColumnFormatNumeric.h"
#include "texts/modCLShare.h"

#include <memory>

namespace modZDOColumnDialogs {

namespace {

std::unique_ptr<frmZDOColumnFormat> dialogFor(int32_t type, QWidget* parent)
{
    // Tested in this order; text columns have a dialog of their own.
    if (modADODataTypes::isTextDataType(type))
        return nullptr;
    if (modADODataTypes::isNumericDataType(type))
        return std::make_unique<frmZDOColumnFormatNumeric>(parent);
    if (modADODataTypes::isDateTimeDataType(type))
        return std::make_unique<frmZDOColumnFormatDateTime>(parent);
    if (modADODataTypes::isBinaryDataType(type))
        return std::make_unique<frmZDOColumnFormatBinary>(parent);
    if (modADODataTypes::isBooleanDataType(type))
        return std::make_unique<frmZDOColumnFormatBoolean>(parent);
    return nullptr;
}

} // namespace

bool hasColumnFormatDialog(int32_t columnType)
{
    return !modADODataTypes::isTextDataType(columnType)
        && (modADODataTypes::isNumericDataType(columnType) || modADODataTypes::isDateTimeDataType(columnType)
            || modADODataTypes::isBinaryDataType(columnType) || modADODataTypes::isBooleanDataType(columnType));
}

bool showZDOColumnAttributesDialog(clsZDOColumnAttributes* attributes, QWidget* parent)
{
    try {
        if (!attributes)
            return false;
        auto dialog = dialogFor(attributes->getColumnType(), parent);
        if (!dialog)
            return false;
        dialog->setColumnAttributes(attributes);
        dialog->exec();
        return dialog->getOkClicked();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modDialogs.showZDOColumnAttributesDialog"), &e);
        return false;
    }
}

} // namespace modZDOColumnDialogs
