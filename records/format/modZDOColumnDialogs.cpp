#include "records/format/modZDOColumnDialogs.h"

#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/session/clsZDORecordView.h"
#include "data/types/modADODataTypes.h"
#include "records/format/frmZDOColumnFormatBinary.h"
#include "records/format/frmZDOColumnFormatBoolean.h"
#include "records/format/frmZDOColumnFormatDateTime.h"
#include "records/format/frmZDOColumnFormatNumeric.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "texts/modCLShare.h"

#include <memory>

namespace modZDOColumnDialogs {

namespace {

std::unique_ptr<frmZDOColumnFormat> dialogFor(int32_t type, QWidget* parent, const clsZDORecordView* view)
{
    // Tested in this order.
    if (modADODataTypes::isTextDataType(type)) {
        auto text = std::make_unique<frmZDOColumnFormatText>(parent);
        QStringList columns;
        if (view) {
            const clsZDOColumnAttributesList& list = view->getColumnAttributesList();
            for (int32_t i = 1; i <= list.getNumberOfItems(); ++i)
                if (const auto a = list.getColumnAttriubtesAtIndex(i))
                    columns << a->getColumnName();
        }
        text->setChoices(view ? view->getDropDownListsBlock() : QString(), columns);
        return text;
    }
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
    return modADODataTypes::isTextDataType(columnType) || modADODataTypes::isNumericDataType(columnType)
        || modADODataTypes::isDateTimeDataType(columnType) || modADODataTypes::isBinaryDataType(columnType)
        || modADODataTypes::isBooleanDataType(columnType);
}

bool showZDOColumnAttributesDialog(clsZDOColumnAttributes* attributes, QWidget* parent, const clsZDORecordView* view,
                                   QString* lists)
{
    try {
        if (!attributes)
            return false;
        auto dialog = dialogFor(attributes->getColumnType(), parent, view);
        if (!dialog)
            return false;
        dialog->setColumnAttributes(attributes);
        dialog->exec();
        // Lists set up with OK in Setup belong to the record view whatever
        // became of the column's format.
        const auto* text = dynamic_cast<const frmZDOColumnFormatText*>(dialog.get());
        const bool listsChanged = lists && text && text->isDropDownListsChanged();
        if (listsChanged)
            *lists = text->dropDownListsBlock();
        return dialog->getOkClicked() || listsChanged;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modDialogs.showZDOColumnAttributesDialog"), &e);
        return false;
    }
}

} // namespace modZDOColumnDialogs
