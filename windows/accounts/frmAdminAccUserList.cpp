/*
 * Wraps the account list in a dialog that adds Close and Help beneath it. The constructor creates
 * the list first and then copies its control pointers into members of the same names, so code
 * holding the dialog works on the list's own widgets. Filling the list, the selection and the
 * changed flag are all passed on to the list.
 */
#include "windows/accounts/frmAdminAccUserList.h"

#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminAccUserList::frmAdminAccUserList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccUserList"));
    setWindowTitle(QStringLiteral("User Accounts"));
    jAdminAccUserList1 = new jAdminAccUserList(this);
    jAdminAccUserList1->setObjectName(QStringLiteral("jAdminAccUserList1"));
    // Second pointers to widgets the list made in its constructor, so these lines must follow its
    // creation. They stay valid as long as the list does.
    msgUsers = jAdminAccUserList1->msgUsers;
    cmdManageFunctionalGroups = jAdminAccUserList1->cmdManageFunctionalGroups;
    cmdAdd = jAdminAccUserList1->cmdAdd;
    cmdModify = jAdminAccUserList1->cmdModify;
    cmdDelete = jAdminAccUserList1->cmdDelete;
    cmdUnlock = jAdminAccUserList1->cmdUnlock;
    lblLoginState = jAdminAccUserList1->lblLoginState;
    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdClose->setDefault(true);
    cmdHelp = dialogButtons.help();
    connect(cmdClose, &QPushButton::clicked, this, &frmAdminAccUserList::cmdClose_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminAccUserList::cmdHelp_Click);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the list the extra height when the window grows; the button row keeps its
    // own.
    layout->addWidget(jAdminAccUserList1, 1);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmAdminAccUserList::cmdClose_Click()
{
    // Escape and the title bar's close end the same way.
    accept();
}

void frmAdminAccUserList::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}
