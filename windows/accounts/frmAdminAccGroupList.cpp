#include "windows/accounts/frmAdminAccGroupList.h"

#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/accounts/jAdminAccFGList.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminAccGroupList::frmAdminAccGroupList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccFunctionalGroupList"));
    setWindowTitle(QStringLiteral("User Groups"));
    jAdminAccFunctionalGroupList1 = new jAdminAccFGList(this);
    jAdminAccFunctionalGroupList1->setObjectName(QStringLiteral("jAdminAccFunctionalGroupList1"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdClose = dialogButtons.close();
    // Enter is Close, as in User Accounts, wherever the focus is but on a
    // button: with no default of its own the dialog would take the list's
    // Add, and Enter in the list of groups would open a new group.
    cmdClose->setDefault(true);
    cmdHelp = dialogButtons.help();
    connect(cmdClose, &QPushButton::clicked, this, &frmAdminAccGroupList::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminAccGroupList::cmdHelp_Click);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(jAdminAccFunctionalGroupList1, 1);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmAdminAccGroupList::initializeDialog(int32_t groupID)
{
    jAdminAccFunctionalGroupList1->initializeUI(groupID);
}

bool frmAdminAccGroupList::isSetupChanged() const
{
    return jAdminAccFunctionalGroupList1->isSetupChanged();
}

void frmAdminAccGroupList::cmdClose_Click()
{
    // The title bar's close and Escape end the same way (reject).
    reject();
}

void frmAdminAccGroupList::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}
