#include "windows/launcher/clsDialogLauncher.h"

#include "dialogs/barcode/modBarcodeDialogs.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"

#include "shell/startup/modShellUiHost.h"

#include <QApplication>

std::optional<int32_t> clsDialogLauncher::chooseColor(QWidget* parent, int32_t color)
{
    bool accepted = false;
    const int32_t chosen = modDialogs::showColorsDialog(parent, color, &accepted);
    // Cancelled, a swatch takes its own colour back made safe; one that
    // holds no colour of its own (a system colour) keeps it rather than
    // turning to the blue the dialog started on.
    if (!accepted && (color < 0 || color > 0xFFFFFF))
        return std::nullopt;
    return chosen;
}

void clsDialogLauncher::showInsertSymbolDialog(infRichTextBox& box)
{
    modDialogs::showInsertSymbolDialog(box);
}

QString clsDialogLauncher::showInsertDBFieldDialog(const std::shared_ptr<clsDocument>& document, bool pictureFields,
                                                   bool showDataSourceLink, bool& dataSourceChanged, QWidget* owner)
{
    return modDialogs::showInsertDBFieldDialog(document, pictureFields, showDataSourceLink, dataSourceChanged, owner);
}

bool clsDialogLauncher::showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    return modDialogs::showDatabaseSourceDialog(document, owner);
}

infPrintDialogs::Result clsDialogLauncher::showPrintDialog(const std::shared_ptr<clsDocument>& document,
                                                           QWidget* owner)
{
    return modDialogs::showPrintDialog(document, true, owner);
}

infPrintDialogs::Result clsDialogLauncher::printSelectedRecords(const std::shared_ptr<clsDocument>& document,
                                                                QWidget* owner, const QString& listedPlaces,
                                                                int32_t listedRows)
{
    return modDialogs::showPrintDialog(document, false, owner, {listedPlaces, listedRows});
}

bool clsDialogLauncher::showVFDialog(int32_t kind, const clsItemDescList& descriptors, ItemDescPtr& descriptor,
                                     const std::shared_ptr<clsDocument>& document)
{
    // The editor checks a new name against the fields already listed.
    ItemDescListPtr list = std::make_shared<clsItemDescList>();
    list->assignObject(descriptors);
    return modDialogs::showVFDialog(kind, list, descriptor, document.get(), modShellUiHost::mainWindow());
}

std::shared_ptr<clsVFSerialNumber> clsDialogLauncher::showSerialNumberOptionsDialog(
    const std::shared_ptr<clsVFSerialNumber>& field, bool showSubsequentTermOptions, QWidget* owner)
{
    return modDialogs::showSerialNumberOptionsDialog(field, showSubsequentTermOptions, owner);
}

QString clsDialogLauncher::showUccAIDataDialog(const QString& element, int32_t codeSet, QWidget* owner)
{
    return modBarcodeDialogs::showUccAIDataDialog(element, codeSet, owner);
}
