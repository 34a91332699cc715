#include "windows/admin/frmAdminAccChangePassword.h"

#include "windows/launcher/modWindowDialogs.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/admin/modAdminWindows.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modEntryBoxes.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/clsAdminDBIAcc.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAdminAccChangePassword::frmAdminAccChangePassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccChangePassword"));
    setWindowTitle(QStringLiteral("Change Password"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    const auto line = [this, form](QLabel*& label, QLineEdit*& edit, const char* labelName, const char* name,
                                   const char* text) {
        label = new QLabel(QString::fromUtf8(text), this);
        label->setObjectName(QString::fromLatin1(labelName));
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setEchoMode(QLineEdit::Password);
        modEntryBoxes::selectTextOnFocus(edit);
        label->setBuddy(edit);
        form->addRow(label, edit);
    };
    line(lblOldPassword, txtOldPassword, "lblOldPassword", "txtOldPassword", "&Old Password");
    line(lblNewPassword, txtNewPassword, "lblNewPassword", "txtNewPassword", "&New Password");
    line(lblConfirmNewPassword, txtConfirmNewPassword, "lblConfirmNewPassword", "txtConfirmNewPassword",
         "&Re-type New Password");
    layout->addLayout(form);
    layout->addStretch(1);
    clsDialogButtons buttons(this);
    buttons.separateFrom(layout).plainButtons().windowHandlesButtons();
    cmdOK = buttons.add("cmdOK", u"Ok", clsDialogButtons::Role::Accept);
    cmdCancel = buttons.add("cmdCancel", u"Cancel", clsDialogButtons::Role::Reject);
    cmdHelp = buttons.add("cmdHelp", u"Help", clsDialogButtons::Role::Help);
    layout->addLayout(buttons.row());
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminAccChangePassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdminAccChangePassword::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminAccChangePassword::cmdHelp_Click);
    setMinimumWidth(360);
    modL10::localizeForm(this);
}

void frmAdminAccChangePassword::initializeData(const clsAdminAccUser* user)
{
    if (!user)
        return;
    m_user.assignObject(user);
    setWindowTitle(modL10::tr(QStringLiteral("Change Password - [{%s}]"), m_user.getUserName()));
    txtOldPassword->clear();
    txtOldPassword->setFocus();
}

bool frmAdminAccChangePassword::isOldPasswordMatched()
{
    // Checked as the login checks it: the entry hashed with the account's
    // salt against the stored hash. No store to ask counts as a mismatch.
    const auto acc = modAdminWindows::accountStore();
    if (acc && acc->verifyUserPassword(m_user.getUserName(), txtOldPassword->text()))
        return true;
    modMessages::showInvalidOldPasswordMessage();
    txtOldPassword->setFocus();
    return false;
}

bool frmAdminAccChangePassword::isConfirmPasswordMatched()
{
    if (txtNewPassword->text() == txtConfirmNewPassword->text())
        return true;
    modCaptionsCommon::showPasswordMismatchMessage();
    txtConfirmNewPassword->setFocus();
    return false;
}

bool frmAdminAccChangePassword::isEmptyPasswordConfirmed()
{
    if (!txtNewPassword->text().isEmpty())
        return true;
    const bool yes = modCLShare::showMessage(QStringLiteral("The new password is empty: anyone may then log in as {%s} "
                                                           "without a password.{\\n}Remove the password of this account?"),
                                             mb::YesNo | mb::DefaultButton2 | mb::Exclamation,
                                             QStringLiteral("Remove Password"), true, {m_user.getUserName()})
        == mb::Yes;
    if (!yes)
        txtNewPassword->setFocus();
    return yes;
}

void frmAdminAccChangePassword::cmdOK_Click()
{
    if (!isOldPasswordMatched() || !isConfirmPasswordMatched() || !isEmptyPasswordConfirmed())
        return;
    // The copy holds only the salted hash, never the typed text.
    m_user.setPassword(modPasswordHash::hashPassword(txtNewPassword->text()));
    txtOldPassword->clear();
    txtNewPassword->clear();
    txtConfirmNewPassword->clear();
    m_exitStatus = true;
    accept();
}

void frmAdminAccChangePassword::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmAdminAccChangePassword::cmdHelp_Click() { clsDialogButtons::showHelp(this); }

bool frmAdminAccChangePassword::changeLoggedInUserPassword(QWidget* parent)
{
    const AdminAccUserPtr current = modApp::getAdminAccUser();
    const auto acc = modAdminWindows::accountStore();
    if (!current || current->isBlank() || !acc)
        return false;
    // The stored account, not the session's copy, is what is rewritten.
    const AdminAccAccountPtr stored = acc->getUserFromID(current->getUserID(), false);
    if (!stored) {
        modMessages::showPasswordNotChangedMessage();
        return false;
    }
    clsAdminAccUser changed;
    changed.assignObject(stored.get());
    if (!modDialogs::showChangePasswordDialog(&changed, parent))
        return false;
    if (!acc->modifyUser(changed)) {
        modMessages::showPasswordNotChangedMessage();
        return false;
    }
    current->setPassword(changed.getPassword());
    return true;
}
