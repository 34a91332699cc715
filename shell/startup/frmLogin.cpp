#include "shell/startup/frmLogin.h"

#include "shell/databases/infLoginAccounts.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modEntryBoxes.h"
#include "shell/startup/modStartupMessages.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

frmLogin::frmLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(modL10::getLocalizedString(QStringLiteral("{%s} Login"), {modTextsHost::programName()}));
    modL10::setDoNotTranslate(this);

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);

    auto* lblUserName = new QLabel(QStringLiteral("&User name:"), this);
    lblUserName->setObjectName(QStringLiteral("lblUserName"));
    lblUserName->setBuddy(txtUserName);
    auto* lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    lblPassword->setBuddy(txtPassword);

    auto* form = new QFormLayout;
    form->addRow(lblUserName, txtUserName);
    form->addRow(lblPassword, txtPassword);

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("fraButtons"));
    cmdOK = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);
    connect(cmdHelp, &QPushButton::clicked, this, &frmLogin::cmdHelp_Click);
    // The box's own accept/reject would close the dialog before the check.
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    cmdOK->setEnabled(false);
    connect(txtUserName, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdOK->setEnabled(!text.isEmpty()); });
    // The user who last logged in here, while that account exists.
    if (const auto local = modApp::getPrdLocal())
        txtUserName->setText(modLoginAccounts::service().getUserNameFromID(local->getLastLoginID()));
    txtUserName->setFocus();
    txtUserName->selectAll();
    for (QLineEdit* box : {txtUserName, txtPassword})
        modEntryBoxes::selectTextOnFocus(box);
    modL10::localizeForm(this);
    // The first window of the day is as wide as its title needs on a
    // desktop that draws minimise and maximise on every title bar (whatever
    // the window asks), beside its icon and close button: the program's name
    // in it is not cut in any language.
    QFont bold = font();
    bold.setBold(true);
    setMinimumWidth(std::max(minimumSizeHint().width(), QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarRoom));
}

void frmLogin::cmdOK_Click()
{
    const QString userName = txtUserName->text();
    if (userName.isEmpty())
        return;
    infLoginAccounts& accounts = modLoginAccounts::service();
    AdminAccUserPtr account;
    const infLoginAccounts::LogOn logOn = accounts.checkLogOn(userName, txtPassword->text());
    if (logOn.valid)
        account = accounts.getUserAccount(userName);
    if (!account) {
        // A lock is told as a lock, for whatever password: the name takes
        // no log-on here until then (a name with no account is locked
        // alike, so this tells nothing of which names exist). For the same
        // reason a name with no account sends the focus to the password
        // box as a wrong password does, not back to the name.
        if (logOn.lockedUntil.isValid())
            modStartupMessages::showLogOnLockedMessage(logOn.lockedUntil);
        else
            modStartupMessages::showInvalidPasswordMessage();
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    }
    modApp::setAdminAccUser(account);
    if (const auto local = modApp::getPrdLocal())
        local->setLastLoginID(account->getUserID());
    m_exitStatus = true;
    accept();
}

void frmLogin::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}

void frmLogin::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}
