#include "templates/pagesetup/frmSelectTemplate.h"

#include "document/clsDocumentSettings.h"
#include "document/clsPageSettings.h"
#include "shell/launch/modLaunch.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/startup/modApp.h"
#include "templates/chooser/jSelectTemplate.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::shared_ptr<clsOptionsTemplates> templateOptions()
{
    const auto user = modApp::getPrdUser();
    return user ? user->getOptionsTemplates() : nullptr;
}

} // namespace

frmSelectTemplate::frmSelectTemplate(std::shared_ptr<clsTemplateDB> catalogue, const QString& group, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectTemplate"));
    setWindowTitle(QStringLiteral("Select A Template"));
    jSelectTemplate1 = new jSelectTemplate(this);
    const auto options = templateOptions();
    jSelectTemplate1->initializeUI(std::move(catalogue), group, options ? options->getProductName() : QString());
    if (options && !options->getCategoryName().isEmpty())
        jSelectTemplate1->selectCategory(options->getCategoryName());
    clsDialogButtons dialogButtons(this);
    cmdOK = dialogButtons.ok(u"OK");
    dialogButtons.plainButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help();
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectTemplate::cmdOK_Click);
    QWidget* fraCmdButtons = dialogButtons.frame("fraCmdButtons");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jSelectTemplate1, 1);
    layout->addWidget(fraCmdButtons);
    modL10::localizeForm(this);
}

std::shared_ptr<clsTemplateInfo> frmSelectTemplate::getTemplateInfo() const { return jSelectTemplate1->getTemplateInfo(); }

int32_t frmSelectTemplate::getMeasuringUnit() const { return jSelectTemplate1->getMeasuringUnit(); }

void frmSelectTemplate::cmdOK_Click()
{
    if (const auto options = templateOptions()) {
        options->setMeasuringUnit(jSelectTemplate1->getMeasuringUnit());
        if (!jSelectTemplate1->getSelectedCategory().isEmpty())
            options->setCategoryName(jSelectTemplate1->getSelectedCategory());
        if (!jSelectTemplate1->getSelectedProduct().isEmpty())
            options->setProductName(jSelectTemplate1->getSelectedProduct());
    }
    m_exitStatus = true;
    accept();
}

namespace modDialogs {

bool showSelectTemplateDialog(const std::shared_ptr<clsTemplateDB>& catalogue, const QString& group,
                              clsPageSettings& pageSettings, clsDocumentSettings& documentSettings, QWidget* owner,
                              QString* printerName)
{
    return launch("modDialogs.showSelectTemplateDialog", false, [&] {
        frmSelectTemplate dialog(catalogue, group, owner);
        if (printerName)
            dialog.jSelectTemplate1->setPrinterName(*printerName);
        showModal(dialog);
        auto chosen = dialog.getTemplateInfo();
        if (!dialog.getExitStatus() || !chosen)
            return false;
        pageSettings.setTemplateInfo(chosen);
        documentSettings.setDisplayUnit(dialog.getMeasuringUnit());
        if (printerName && !dialog.jSelectTemplate1->getPrinterName().isEmpty())
            *printerName = dialog.jSelectTemplate1->getPrinterName();
        return true;
    });
}

} // namespace modDialogs
