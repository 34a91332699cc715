/*
 * Runs the policy panel in a modal dialog and ends with one of two records. setSecurityPolicy()
 * keeps a copy of the incoming record in m_result and gives the panel the record itself;
 * cmdOk_Click() then replaces the copy with what the panel returns. Call it before showing the
 * dialog, and read the result and exit status after it closes.
 */
#include "windows/admin/frmSecurityPolicy.h"

#include "dialogs/preferences/jSecurityPolicy.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

frmSecurityPolicy::frmSecurityPolicy(QWidget* parent)
    : QDialog(parent), m_result(std::make_shared<clsSecurityPolicy>())
{
    setObjectName(QStringLiteral("frmSecurityPolicy"));
    setWindowTitle(QStringLiteral("Security Policy"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    jSecurityPolicy1 = new jSecurityPolicy(this);
    jSecurityPolicy1->setObjectName(QStringLiteral("jSecurityPolicy1"));
    // Until setSecurityPolicy() is called, the panel is given the same default record that
    // m_result holds, so neither starts out with null.
    jSecurityPolicy1->setSecurityPolicy(m_result);
    layout->addWidget(jSecurityPolicy1, 1);

    fraCommands = new QFrame(this);
    fraCommands->setObjectName(QStringLiteral("fraCommands"));
    clsDialogButtons buttons(this);
    buttons.inFrame(fraCommands).plainButtons().windowHandlesButtons();
    cmdOk = buttons.add("cmdOk", u"Ok", clsDialogButtons::Role::Accept);
    cmdCancel = buttons.add("cmdCancel", u"Cancel", clsDialogButtons::Role::Reject);
    cmdHelp = buttons.add("cmdHelp", u"Help", clsDialogButtons::Role::Help);
    fraCommands->setLayout(buttons.row());
    layout->addWidget(fraCommands);
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmSecurityPolicy::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSecurityPolicy::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSecurityPolicy::cmdHelp_Click);
    modL10::localizeForm(this);
}

void frmSecurityPolicy::setSecurityPolicy(SecurityPolicyPtr& policy)
{
    if (!policy)
        policy = std::make_shared<clsSecurityPolicy>();
    // After an earlier Ok, m_result can be the same object as policy. Copying into a new object
    // keeps the snapshot apart from the record being edited.
    m_result = std::make_shared<clsSecurityPolicy>();
    m_result->assignObject(policy.get());
    jSecurityPolicy1->setSecurityPolicy(policy);
}

void frmSecurityPolicy::cmdOk_Click()
{
    // If the panel returns null, the snapshot stays the result, so m_result does not become null
    // here.
    if (const SecurityPolicyPtr edited = jSecurityPolicy1->getSecurityPolicy())
        m_result = edited;
    m_exitStatus = true;
    accept();
}

void frmSecurityPolicy::cmdCancel_Click() { reject(); }

void frmSecurityPolicy::cmdHelp_Click() { clsDialogButtons::showHelp(this); }

void frmSecurityPolicy::reject()
{
    m_exitStatus = false;
    QDialog::reject();
}
