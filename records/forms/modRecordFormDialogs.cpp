#include "records/forms/modRecordFormDialogs.h"

#include "records/forms/frmAutoTabOrder.h"
#include "records/forms/frmZDORecordView.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "texts/infDialogLauncher.h"
#include "texts/modServices.h"

namespace modRecordFormDialogs {

bool showTabOrderDialog(clsZDORecordView* view, QWidget* parent)
{
    if (!view || view->getColumnAttributesList().getNumberOfItems() == 0)
        return false;
    frmZDORecordView dialog(parent);
    dialog.initializeFormat(view);
    dialog.exec();
    return dialog.isFormatModified();
}

bool showRecordViewCustomizationDialog(clsZDORecordView* view, const QStringList& columns,
                                       const QStringList& pictureColumns, const QHash<QString, QVariant>& values,
                                       const std::shared_ptr<clsDocument>& document, QWidget* parent)
{
    if (!view || columns.isEmpty())
        return false;
    frmZDORecordViewCustomization dialog(parent);
    dialog.initializeDialog(view, columns, pictureColumns, values, document);
    dialog.exec();
    return dialog.getExitStatus();
}

int32_t showAutoTabOrderDialog(QWidget* parent)
{
    frmAutoTabOrder dialog(parent);
    dialog.exec();
    return dialog.getColumnOrderStyle();
}

bool showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* parent)
{
    auto* launcher = modServices::Service<infDialogLauncher>::get("modRecordFormDialogs.showDropDownListsSetupDialog");
    return launcher && launcher->showDropDownListsSetupDialog(lists, parent);
}

bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName, QWidget* parent)
{
    auto* launcher =
        modServices::Service<infDialogLauncher>::get("modRecordFormDialogs.showDropDownListPropertiesDialog");
    return launcher && launcher->showDropDownListPropertiesDialog(lists, listName, parent);
}

} // namespace modRecordFormDialogs
