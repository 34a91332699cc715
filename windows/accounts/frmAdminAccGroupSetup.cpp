#include "windows/accounts/frmAdminAccGroupSetup.h"

#include "shell/help/modHelp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/accounts/jAdminAccRoles.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmAdminAccGroupSetup::frmAdminAccGroupSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccFunctionalGroup"));
    setWindowTitle(QStringLiteral("User Group Properties"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* general = new QWidget(SSTab1);
    general->setObjectName(QStringLiteral("fraTabs0"));
    auto* form = new QFormLayout(general);
    txtName = new QLineEdit(general);
    txtName->setObjectName(QStringLiteral("txtName"));
    lblName = new QLabel(QStringLiteral("&Name:"), general);
    lblName->setObjectName(QStringLiteral("lblName"));
    lblName->setBuddy(txtName);
    txtDescription = new QPlainTextEdit(general);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDescription->setTabChangesFocus(true);
    txtDescription->installEventFilter(this);
    lblDescription = new QLabel(QStringLiteral("&Description:"), general);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setBuddy(txtDescription);
    chkIsBuiltIn = new QCheckBox(QStringLiteral("&Built-In"), general);
    chkIsBuiltIn->setObjectName(QStringLiteral("chkIsBuiltIn"));
    chkIsBuiltIn->hide();
    form->addRow(lblName, txtName);
    form->addRow(lblDescription, txtDescription);
    form->addRow(chkIsBuiltIn);
    SSTab1->addTab(general, QStringLiteral("&General"));

    auto* roles = new QWidget(SSTab1);
    roles->setObjectName(QStringLiteral("fraTabs1"));
    auto* rolesLayout = new QVBoxLayout(roles);
    lblRoleCaption = new QLabel(QStringLiteral("Select the roles from the below list:"), roles);
    lblRoleCaption->setObjectName(QStringLiteral("lblRoleCaption"));
    jAdminAccRoles1 = new jAdminAccRoles(roles);
    jAdminAccRoles1->setObjectName(QStringLiteral("jAdminAccRoles1"));
    rolesLayout->addWidget(lblRoleCaption);
    rolesLayout->addWidget(jAdminAccRoles1);
    rolesLayout->addStretch(1);
    SSTab1->addTab(roles, QStringLiteral("&Roles"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    clsDialogButtons buttons(this, clsDialogButtons::Arrangement::Box);
    cmdOK = buttons.ok();
    cmdCancel = buttons.cancel();
    cmdHelp = buttons.plainButtons().windowHandlesButtons().help();
    buttons.addTo(layout);
    connect(cmdOK, &QPushButton::clicked, this, &frmAdminAccGroupSetup::cmdOK_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminAccGroupSetup::cmdHelp_Click);
    SSTab1->setCurrentIndex(TabGeneral);
    modL10::localizeForm(this);
    // The dialog opens on the group's name, where a user begins to type,
    // however it is opened; not on the tab bar, from which typing goes
    // nowhere. OK stays the default there.
    txtName->setFocus();
}

bool frmAdminAccGroupSetup::initializeUI(int32_t groupID)
{
    const auto acc = modVisitorWindows::accountStore();
    if (!acc) {
        modVisitorWindows::showStoreError(nullptr, modL10::getLocalizedString(QStringLiteral("No company file is open.")));
        return false;
    }
    m_group = clsAdminAccFunctionalGroup();
    m_forAdd = groupID <= 0;
    if (!m_forAdd) {
        const AdminAccFunctionalGroupPtr group = acc->getFunctionalGroupFromID(groupID);
        if (!group) {
            modVisitorWindows::showStoreError(acc.get(),
                                              modL10::getLocalizedString(QStringLiteral("The group no longer exists.")));
            return false;
        }
        m_group.assignObject(*group);
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + m_group.getName());
    }
    txtName->setText(m_group.getName());
    txtDescription->setPlainText(m_group.getDescription());
    chkIsBuiltIn->setChecked(m_group.getIsBuiltIn());
    // A new group offers every permission; the user takes away what it
    // should not grant.
    jAdminAccRoles1->setRoles(m_forAdd ? nullptr : &m_group.getRoles());
    SSTab1->setCurrentIndex(TabGeneral);
    txtName->setFocus();
    return true;
}

bool frmAdminAccGroupSetup::isFunctionalGroupNameValid()
{
    const QString name = txtName->text().trimmed();
    if (name.isEmpty()) {
        modMessages::showEnterFunctionalGroupNameMessage();
        return false;
    }
    const auto acc = modVisitorWindows::accountStore();
    if (!acc)
        return true;
    // The group's own name, also in another letter case.
    if (name.compare(m_group.getName(), Qt::CaseInsensitive) == 0)
        return true;
    if (acc->isFunctionalGroupPresent(name)) {
        modMessages::showFunctionalGroupExistsMessage(name);
        return false;
    }
    return true;
}

void frmAdminAccGroupSetup::cmdOK_Click()
{
    if (!isFunctionalGroupNameValid()) {
        if (SSTab1->currentIndex() != TabGeneral)
            SSTab1->setCurrentIndex(TabGeneral);
        txtName->setFocus();
        return;
    }
    const auto acc = modVisitorWindows::accountStore();
    if (!acc || !modVisitorWindows::mayManageAccounts())
        return;
    clsAdminAccFunctionalGroup record;
    record.assignObject(m_group);
    record.setName(txtName->text().trimmed());
    record.setDescription(txtDescription->toPlainText());
    record.setIsBuiltIn(chkIsBuiltIn->isChecked());
    record.setRoles(jAdminAccRoles1->getRoles());
    const bool ok = m_forAdd ? acc->addFunctionalGroup(record) : acc->modifyFunctionalGroup(record);
    if (!ok) {
        if (acc->lastFailureWasNameTaken())
            modCaptionsCommon::showGroupExistsMessage(record.getName());
        else
            modVisitorWindows::showError(acc->lastError());
        txtName->setFocus();
        return;
    }
    m_group.assignObject(record);
    accept();
}

void frmAdminAccGroupSetup::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForWindow(this));
}

bool frmAdminAccGroupSetup::eventFilter(QObject* watched, QEvent* event)
{
    // In the description Enter starts a new line and Escape does not close
    // the dialog, so OK stops being the default button meanwhile.
    if (watched == txtDescription) {
        if (event->type() == QEvent::FocusIn)
            cmdOK->setDefault(false);
        else if (event->type() == QEvent::FocusOut)
            cmdOK->setDefault(true);
    }
    return QDialog::eventFilter(watched, event);
}

void frmAdminAccGroupSetup::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && txtDescription->hasFocus()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
