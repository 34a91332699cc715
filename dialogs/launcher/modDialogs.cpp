#include "dialogs/launcher/modDialogs.h"

#include "designer/dialogs/frmSpacing.h"
#include "designer/dialogs/modObjectDialogs.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/panels/clsInsertSymbolDialog.h"
#include "designer/panels/frmColors.h"
#include "designer/panels/frmSymbols.h"
#include "designer/surface/jDesignSurface.h"
#include "designer/surface/modPropertyEditors.h"
#include "dialogs/data/frmZDOInsertDBField.h"
#include "records/source/modDataSourceDialogs.h"
#include "core/taggedtext/modTaggedField.h"
#include "platform/runtime/rtVariant.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modPropertyDialogsKeys.h"

#include <QApplication>

namespace modDialogs {

void showNotAvailableYet()
{
    modCatalogue::show(modPropertyDialogs::key::dialogNotAvailable, mb::Information);
}

std::optional<int32_t> showColorDialog(QWidget* owner, int32_t color)
{
    return launch("modDialogs.showColorDialog", std::optional<int32_t>(), [&]() -> std::optional<int32_t> {
        frmColors dialog(owner);
        dialog.setColorInRGBLong(color);
        dialog.exec();
        if (!dialog.getExitStatus())
            return std::nullopt;
        return dialog.getColorInRGBLong();
    });
}

void showInsertSymbolDialog(infRichTextBox& box)
{
    launch("modDialogs.showInsertSymbolDialog", false, [&] {
        frmSymbols dialog(QApplication::activeWindow());
        dialog.exec();
        if (dialog.getExitStatus())
            clsInsertSymbolDialog::insertSymbol(box, dialog.getSelectedFont(), dialog.getSelectedChar());
        return true;
    });
}

QString showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner)
{
    dataSourceChanged = false;
    if (!document)
        return {};
    return launch("modDialogs.showInsertDBFieldDialog", QString(), [&] {
        frmZDOInsertDBField dialog(owner);
        dialog.setControlData(document, pictureFields, showDataSourceLink);
        dialog.exec();
        dataSourceChanged = dialog.getHasDBSourceChanged();
        return dialog.getExitStatus() ? modTaggedField::getFieldTag(dialog.getSelectedField()) : QString();
    });
}

bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    return modDataSourceDialogs::showDatabaseSourceDialog(document, owner);
}

bool showObjectPropertiesDialog(QWidget* owner, clsObject& object)
{
    return launch("modDialogs.showObjectPropertiesDialog", false, [&] {
        std::unique_ptr<frmPropertyDialog> dialog = modObjectDialogs::makeDialog(object.getObjectType(), owner);
        if (!dialog) {
            showNotAvailableYet();
            return false;
        }
        if (auto* window = qobject_cast<frmOUDoc*>(owner)) {
            dialog->setDocument(window->documentData());
            dialog->setDisplayUnit(window->getDisplayUnit());
            QObject::connect(dialog.get(), &frmPropertyDialog::objectApplied, window,
                             [window] { window->surface()->refreshDocument(); });
        } else if (auto* host = qobject_cast<frmPropertyDialog*>(owner)) {
            // A member opened from its group's dialog: the group's document,
            // and an Apply repaints through the group dialog's own caller.
            dialog->setDocument(host->getDocument());
            dialog->setDisplayUnit(host->displayUnit());
            QObject::connect(dialog.get(), &frmPropertyDialog::objectApplied, host,
                             &frmPropertyDialog::objectApplied);
        }
        dialog->setOriginalObject(&object);
        dialog->disableApply(false);
        dialog->exec();
        return dialog->changedObject();
    });
}

std::optional<int32_t> showInterspacingDialog(QWidget* owner, int32_t direction, int32_t displayUnit)
{
    return launch("modDialogs.showInterspacingDialog", std::optional<int32_t>(), [&]() -> std::optional<int32_t> {
        frmSpacing dialog(owner);
        dialog.initializeUI(direction, displayUnit);
        dialog.exec();
        if (!dialog.getExitStatus())
            return std::nullopt;
        return static_cast<int32_t>(rt::roundHalfEven(dialog.getSpacing()));
    });
}

void installObjectDialogs()
{
    for (int32_t kind : modObjectDialogs::kinds())
        modPropertyEditors::setEditor(kind, showObjectPropertiesDialog);
}

} // namespace modDialogs
