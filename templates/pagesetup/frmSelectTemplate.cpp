#include "templates/pagesetup/frmSelectTemplate.h"

#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/startup/modApp.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/pagesetup/modDialogButtons.h"
#include "texts/modL10.h"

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
    const auto dialogButtons = modDialogButtons::addOkCancelHelp(this, "cmdOK", "OK");
    cmdOK = dialogButtons.ok;
    cmdCancel = dialogButtons.cancel;
    cmdHelp = dialogButtons.help;
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectTemplate::cmdOK_Click);
    auto* fraCmdButtons = new QWidget(this);
    fraCmdButtons->setObjectName(QStringLiteral("fraCmdButtons"));
    auto* buttons = new QHBoxLayout(fraCmdButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp}) {
        b->setParent(fraCmdButtons);
        buttons->addWidget(b);
    }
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
