#include "windows/launcher/clsDialogLauncher.h"

#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"

#include "shell/startup/modShellUiHost.h"

#include <QApplication>

std::optional<int32_t> clsDialogLauncher::chooseColor(QWidget* parent, int32_t color)
{
    return modDialogs::showColorDialog(parent, color);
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
                                                                QWidget* owner)
{
    return modDialogs::showPrintDialog(document, false, owner);
}

bool clsDialogLauncher::showVFDialog(int32_t kind, const clsItemDescList& descriptors, ItemDescPtr& descriptor,
                                     const std::shared_ptr<clsDocument>& document)
{
    // The editor checks a new name against the fields already listed.
    ItemDescListPtr list = std::make_shared<clsItemDescList>();
    list->assignObject(descriptors);
    return modDialogs::showVFDialog(kind, list, descriptor, document.get(), modShellUiHost::mainWindow());
}

QVariant clsDialogLauncher::showDateSelector(const QVariant& date, QWidget* owner)
{
    return modDialogs::showDateSelector(date, owner);
}

bool clsDialogLauncher::showLaunchProcess(const QString& program, const QStringList& arguments)
{
    return modDialogs::showLaunchProcess(program, arguments);
}

bool clsDialogLauncher::showDropDownListsSetupDialog(clsDropDownLists* lists, QWidget* owner)
{
    return modDialogs::showDropDownListsSetupDialog(lists, owner);
}

bool clsDialogLauncher::showDropDownListPropertiesDialog(clsDropDownLists* lists, const QString& listName,
                                                         QWidget* owner)
{
    return modDialogs::showDropDownListPropertiesDialog(lists, listName, owner);
}

bool clsDialogLauncher::showContentsForFileDialog(const QString& path, QWidget* owner)
{
    return modDialogs::showContentsForFileDialog(path, owner);
}

bool clsDialogLauncher::showSignaturePadSettingsDialog(const QString& deviceName, QWidget* owner)
{
    return modDialogs::showSignaturePadSettingsDialog(deviceName, owner);
}

QString clsDialogLauncher::showInsertSpecialCharDialog(QWidget* owner)
{
    return modDialogs::showInsertSpecialCharDialog(owner);
}

QString clsDialogLauncher::showUccAIListDialog(const QString& identifier, QWidget* owner)
{
    return modDialogs::showUccAIListDialog(identifier, owner);
}

std::shared_ptr<clsVFSerialNumber> clsDialogLauncher::showSerialNumberOptionsDialog(
    const std::shared_ptr<clsVFSerialNumber>& field, bool showSubsequentTermOptions, QWidget* owner)
{
    return modDialogs::showSerialNumberOptionsDialog(field, showSubsequentTermOptions, owner);
}

bool clsDialogLauncher::showUserListDialog(int32_t userIDToSelect, QWidget* owner)
{
    return modDialogs::showUserListDialog(userIDToSelect, owner);
}

int32_t clsDialogLauncher::showSaveDPIDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner)
{
    return modDialogs::showSaveDPIDialog(document, owner);
}

bool clsDialogLauncher::showAddImageOptionsDialog(int32_t& source, QWidget* owner)
{
    return modDialogs::showAddImageOptionsDialog(source, owner);
}

bool clsDialogLauncher::showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check,
                                                 QWidget* owner)
{
    return modDialogs::showVerifyPasswordDialog(path, check, owner);
}

bool clsDialogLauncher::showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                                               clsPrintability& printability, QWidget* owner)
{
    return modDialogs::showPrintabilityDialog(title, appliesTo, session, printability, owner);
}

int32_t clsDialogLauncher::showUserDialog(int32_t userID, QWidget* owner)
{
    return modDialogs::showUserDialog(userID, owner);
}

bool clsDialogLauncher::showFunctionalGroupDialog(int32_t groupID, clsAdminAccFunctionalGroup& stored, QWidget* owner)
{
    return modDialogs::showFunctionalGroupDialog(groupID, stored, owner);
}

bool clsDialogLauncher::showFunctionalGroupListDialog(int32_t groupIDToSelect, QWidget* owner)
{
    return modDialogs::showFunctionalGroupListDialog(groupIDToSelect, owner);
}

bool clsDialogLauncher::captureSignature(const QString& deviceName, const QString& path, QWidget* owner)
{
    return modDialogs::captureSignature(deviceName, path, owner);
}

bool clsDialogLauncher::showTemplateListDialog(const std::shared_ptr<clsTemplateDB>& catalogue, QString& productName,
                                               QWidget* owner)
{
    return modDialogs::showTemplateListDialog(catalogue, productName, owner);
}

bool clsDialogLauncher::showSelectTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                                                 clsPageSettings& pageSettings, clsDocumentSettings& documentSettings,
                                                 QWidget* owner)
{
    return modDialogs::showSelectTemplateDialog(catalogue, group, pageSettings, documentSettings, owner);
}

std::optional<QStringList> clsDialogLauncher::showExportTemplatesDialog(QStringList& productNames, QWidget* owner)
{
    return modDialogs::showExportTemplatesDialog(productNames, owner);
}

bool clsDialogLauncher::showSearchTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                                                 QString& productName, QString& categoryName, bool listUnassigned,
                                                 QWidget* owner)
{
    return modDialogs::showSearchTemplateDialog(catalogue, group, productName, categoryName, listUnassigned, owner);
}

bool clsDialogLauncher::showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int32_t& displayUnit,
                                                 QString& printerName, QWidget* owner)
{
    return modDialogs::showContinuousFeedDialog(templateInfo, displayUnit, printerName, owner);
}
