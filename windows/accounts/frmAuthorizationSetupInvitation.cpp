/*
 * Asks whether to set up accounts and remembers whether to ask again at startup. The check box
 * opens on the stored option, and both answers write it back through storeShowAtStartup. Yes also
 * sets m_exitStatus, which the opener reads after the dialog ends. Closing by the title bar passes
 * through reject() as well, so closeEvent raises m_closeBox meanwhile to keep that path from
 * storing.
 */
#include "windows/accounts/frmAuthorizationSetupInvitation.h"

#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::shared_ptr<clsAdminPrdLocal> localRecord()
{
    return modApp::getPrdLocal();
}

} // namespace

bool modVisitorWindows::isAccountSetupInvitationShown()
{
    // Without a local record or its dialog options the answer is true: the invitation is shown
    // unless a stored option says otherwise.
    const auto local = localRecord();
    const auto options = local ? local->getOptionsShowDialogs() : nullptr;
    return options ? options->getShowAuthorizationSetupDialog() : true;
}

frmAuthorizationSetupInvitation::frmAuthorizationSetupInvitation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAuthorizationSetupInvitation"));
    setWindowTitle(QStringLiteral("Protect Application"));
    lblInvitation = new QLabel(this);
    lblInvitation->setObjectName(QStringLiteral("lblInvitation"));
    lblInvitation->setWordWrap(true);
    lblInvitation->setText(
        modL10::getLocalizedString(modCaptionsCommon::key::messageAuthorizationSetupInvitation.toString()));
    chkShowAtStartup = new QCheckBox(QStringLiteral("&Show at startup"), this);
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    chkShowAtStartup->setToolTip(QStringLiteral("Uncheck this box if you don't want to see this window next time"));
    chkShowAtStartup->setChecked(modVisitorWindows::isAccountSetupInvitationShown());
    cmdYes = modWindowKit::button(this, "cmdYes", "&Yes", modWindowKit::Enter::LeavesToDefault);
    cmdYes->setDefault(true);
    // Enter on a focused "No" answers No; elsewhere it answers Yes.
    cmdNo = modWindowKit::button(this, "cmdNo", "&No", modWindowKit::Enter::Takes);
    connect(cmdYes, &QPushButton::clicked, this, &frmAuthorizationSetupInvitation::cmdYes_Click);
    connect(cmdNo, &QPushButton::clicked, this, &frmAuthorizationSetupInvitation::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAtStartup);
    buttons->addStretch();
    buttons->addWidget(cmdYes);
    buttons->addWidget(cmdNo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInvitation);
    layout->addLayout(buttons);
    lblInvitation->setMinimumWidth(360);
    // A question opens on its answer, the default button, as a message box
    // does: the box before it in the row would otherwise take the focus
    // (and Space would clear it) while Enter answered Yes.
    cmdYes->setFocus();
    modL10::localizeForm(this);
}

void frmAuthorizationSetupInvitation::cmdYes_Click()
{
    // Set only here, so No, Escape and the title bar all leave it false.
    m_exitStatus = true;
    storeShowAtStartup();
    accept();
}

// Reached from the No button, from Escape and from closeEvent; only the last arrives with
// m_closeBox set and skips the storing.
void frmAuthorizationSetupInvitation::reject()
{
    if (!m_closeBox)
        storeShowAtStartup();
    QDialog::reject();
}

void frmAuthorizationSetupInvitation::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject() on a visible dialog, so the flag must be up before that
    // call. It is lowered afterwards so that a later No or Escape on the same object stores the
    // box again.
    m_closeBox = true;
    QDialog::closeEvent(event);
    m_closeBox = false;
}

void frmAuthorizationSetupInvitation::storeShowAtStartup() const
{
    const auto local = localRecord();
    const auto options = local ? local->getOptionsShowDialogs() : nullptr;
    // With no options to write to, the choice is dropped without a message and the dialog still
    // closes as answered.
    if (!options)
        return;
    // The change is made on a copy of all the dialog options and the copy is set as a whole, so
    // the other options keep their values.
    clsOptionsDialogs changed;
    changed.assignObject(options.get());
    changed.setShowAuthorizationSetupDialog(chkShowAtStartup->isChecked());
    local->setOptionsShowDialogs(&changed);
}
