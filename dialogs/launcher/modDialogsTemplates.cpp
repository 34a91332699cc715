// The launchers of the dialogs the template windows open through
// infTemplateDialogs.
#include "dialogs/launcher/modDialogs.h"

#include "document/clsDocumentSettings.h"
#include "document/clsPageSettings.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "document/clsTemplateInfo.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/managers/frmExportTemplates.h"
#include "templates/managers/frmItemList.h"
#include "templates/pagesetup/frmContinuousFeed.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

namespace modDialogs {

bool showTemplateListDialog(const std::shared_ptr<clsTemplateDB>& catalogue, QString& productName, QWidget* owner)
{
    return launch("showTemplateListDialog", false, [&] {
        frmItemList dialog(catalogue, owner);
        dialog.initializeUIForProducts(modL10::tr(QStringLiteral("Copy Data From...")));
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        productName = dialog.getListItemName();
        return !productName.isEmpty();
    });
}

bool showSelectTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                              clsPageSettings& pageSettings, clsDocumentSettings& documentSettings, QWidget* owner)
{
    return launch("modDialogs.showSelectTemplateDialog", false, [&] {
        frmSelectTemplate dialog(catalogue, group, owner);
        showModal(dialog);
        auto chosen = dialog.getTemplateInfo();
        if (!dialog.getExitStatus() || !chosen)
            return false;
        pageSettings.setTemplateInfo(chosen);
        documentSettings.setDisplayUnit(dialog.getMeasuringUnit());
        return true;
    });
}

std::optional<QStringList> showExportTemplatesDialog(QStringList& productNames, QWidget* owner)
{
    if (productNames.isEmpty())
        return std::nullopt;
    std::optional<QStringList> result;
    launch("showExportTemplatesDialog", false, [&] {
        frmExportTemplates dialog(owner);
        dialog.initializeUI(productNames);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        result = dialog.getDestinationFiles();
        productNames = dialog.getSelectedTemplates();
        return true;
    });
    return result;
}

bool showSearchTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                              QString& productName, QString& categoryName, bool listUnassigned, QWidget* owner)
{
    return quietly(false, [&] {
        frmFindTemplate dialog(catalogue, group, owner);
        dialog.listUnassigned(listUnassigned);
        showModal(dialog);
        if (!dialog.getExitStatus() || dialog.getProductName().isEmpty())
            return false;
        categoryName = dialog.getCategoryName();
        productName = dialog.getProductName();
        return true;
    });
}

bool showContinuousFeedDialog(std::shared_ptr<clsTemplateInfo>& templateInfo, int32_t& displayUnit,
                              QString& printerName, QWidget* owner)
{
    if (!templateInfo)
        templateInfo = std::make_shared<clsTemplateInfo>();
    return launch("showContinuousFeedDialog", false, [&] {
        frmContinuousFeed wizard(owner);
        wizard.initializeValuesForContinuousFeed(*templateInfo, displayUnit, printerName);
        showModal(wizard);
        if (!wizard.getExitStatus() || !wizard.getProductInfo())
            return false;
        templateInfo->assignObject(*wizard.getProductInfo());
        displayUnit = wizard.getMeasuringUnit();
        printerName = wizard.getPrinterName();
        return true;
    });
}

} // namespace modDialogs
