/*
 * Runs each dialog as a local object: it is filled first, shown modally, and asked for its result
 * before it is destroyed. The answer comes from the dialog's own getter, not from what exec
 * returns. The two drop-down list dialogs also run inside modDialogs::quietly, which is handed
 * false as the result for a failure.
 */
#include "records/forms/modRecordFormDialogs.h"

#include "records/forms/frmAutoTabOrder.h"
#include "records/forms/frmZDORecordView.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "records/lists/frmDropDownListProperties.h"
#include "records/lists/frmDropDownListsSetup.h"
#include "shell/launch/modLaunch.h"

namespace modRecordFormDialogs {

bool showTabOrderDialog(clsZDORecordView* view, QWidget* parent)
{
    // A view without column attributes has nothing to order, so no dialog opens and the caller
    // sees the same false as for no change.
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
    // Only the view and the columns are tested; values and document are passed on as they come, so
    // initializeDialog receives a null document unchanged.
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
    if (!lists)
        return false;
    return modDialogs::quietly(false, [&] {
        frmDropDownListsSetup dialog(parent);
        dialog.initialize(lists);
        modDialogs::showModal(dialog);
        return dialog.getOkClicked();
    });
}

bool showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName, QWidget* parent)
{
    if (!lists)
        return false;
    return modDialogs::quietly(false, [&] {
        frmDropDownListProperties dialog(parent);
        // The dialog gets its own copy of the name.
        dialog.initialize(lists, QString(listName));
        modDialogs::showModal(dialog);
        return dialog.getOkClicked();
    });
}

} // namespace modRecordFormDialogs
