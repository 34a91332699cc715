/*
 * Builds a small login form, fills it from the data session the caller hands over, and lets the
 * user try the values before they are accepted. intializeZDOSession must run after construction
 * and before the dialog is shown, since it stores the session pointer that the test and Ok both
 * work on. The test goes from the boxes to a temporary session, through a probe where the address
 * needs one, and then to a real synchronize. Ok goes from the boxes to the caller's session and
 * then to the password store.
 */
#include "records/source/frmZDOAuthentication.h"

#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "records/source/modConnectProbe.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/help/modHelp.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modMSGReliabilityKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

frmZDOAuthentication::frmZDOAuthentication(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOAuthentication"));
    setWindowTitle(QStringLiteral("Database Authentication"));
    auto* frame = new QGroupBox(QStringLiteral("Database Authentication"), this);
    frame->setObjectName(QStringLiteral("fraAuthentication"));
    auto* note = new QLabel(QStringLiteral("Please provide login and password for the database."), frame);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    auto* lblLogin = new QLabel(QStringLiteral("&Login"), frame);
    lblLogin->setObjectName(QStringLiteral("lblLogin"));
    txtLogin = new QLineEdit(frame);
    txtLogin->setObjectName(QStringLiteral("txtLogin"));
    lblLogin->setBuddy(txtLogin);
    auto* lblPassword = new QLabel(QStringLiteral("&Password"), frame);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    txtPassword = new QLineEdit(frame);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword);
    chkRemember = new QCheckBox(modCatalogue::text(modMSGReliability::key::captionRememberDatabasePassword), frame);
    chkRemember->setObjectName(QStringLiteral("chkRemember"));
    // Without a desktop keyring the box stays visible but disabled, and cmdOK_Click then passes
    // false for remembering.
    chkRemember->setEnabled(modDatabaseSecrets::isKeyringAvailable());
    cmdTestConnection = new QPushButton(QStringLiteral("Test &Connection..."), frame);
    cmdTestConnection->setObjectName(QStringLiteral("cmdTestConnection"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(note, 0, 0, 1, 2);
    grid->addWidget(lblLogin, 1, 0);
    grid->addWidget(txtLogin, 1, 1);
    grid->addWidget(lblPassword, 2, 0);
    grid->addWidget(txtPassword, 2, 1);
    grid->addWidget(chkRemember, 3, 1);
    grid->addWidget(cmdTestConnection, 4, 1, Qt::AlignRight);

    // okCancelHelp fills in cmdOK, cmdCancel and cmdHelp, so this has to come before the tab order
    // and the connections that use those pointers.
    QHBoxLayout* buttons = clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setTabOrder(txtLogin, txtPassword);
    setTabOrder(txtPassword, chkRemember);
    setTabOrder(chkRemember, cmdTestConnection);
    setTabOrder(cmdTestConnection, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, cmdHelp);

    connect(cmdTestConnection, &QPushButton::clicked, this, &frmZDOAuthentication::cmdTestConnection_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDOAuthentication::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDOAuthentication::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZDOAuthentication::cmdHelp_Click);
    // Runs last, when every caption it has to translate is in place.
    modL10::localizeForm(this);
}

// The pointer is kept, not owned: the session must outlive the dialog's use of it.
void frmZDOAuthentication::intializeZDOSession(clsZDOSession* session)
{
    if (!session)
        return;
    m_session = session;
    const clsZDOAddress* address = session->getAddress();
    txtLogin->setText(address->getUserID());
    QString password = address->getUserPassword();
    // A password the session already carries wins. The store is asked only when there is a login
    // without a password, so an address with neither shows two empty boxes.
    if (password.isEmpty() && !address->getUserID().isEmpty())
        password = modDatabaseSecrets::findPassword(*address);
    txtPassword->setText(password);
}

void frmZDOAuthentication::cmdTestConnection_Click()
{
    if (!m_session)
        return;
    try {
        // A scratch copy: the caller's session changes only on Ok.
        clsZDOSession scratch;
        scratch.assignObject(m_session);
        clsZDOAddress* address = scratch.getAddress();
        // Trimmed exactly as Ok trims them, so the test tries what Ok would write: " anna " is
        // tested as "anna".
        address->setUserID(txtLogin->text().trimmed());
        address->setUserPassword(txtPassword->text().trimmed());
        const QString password = address->getUserPassword();
        // Where a probe is needed, it must reach the database before synchronize is tried. A
        // cancelled probe ends the test without a message; a failed one shows its error, or the
        // general message when it has none.
        if (modConnectProbe::needsProbe(*address)) {
            const modConnectProbe::Result probe = modConnectProbe::probe(*address, password, this);
            if (probe.cancelled)
                return;
            if (!probe.reached) {
                if (probe.error.isEmpty())
                    modMSGDB::showTestConnectionUnknownErrorMessage();
                else
                    modMSGDB::showTestConnectionErrorMessage(probe.error);
                return;
            }
        }
        // The outcome is read from the session's state: linked means success, otherwise its error
        // text is shown with the password passed along for scrubbing, and with no text the general
        // message appears.
        scratch.synchronize(false);
        if (scratch.isLinked())
            modMSGDB::showTestConnectionSucceededMessage();
        else if (!scratch.peekErrorMessage().isEmpty())
            modMSGDB::showTestConnectionErrorMessage(
                modConnectProbe::scrubCredentials(scratch.readErrorMessage(), {password}));
        else
            modMSGDB::showTestConnectionUnknownErrorMessage();
        scratch.getConnection()->closeConnection();
    } catch (const std::exception& e) {
        // Qt does not support exceptions leaving a slot, so a failure is reported here and the
        // dialog stays open.
        modCLShare::reportCaught(QStringLiteral("frmZDOAuthentication.cmdTestConnection_Click"), &e);
    }
}

// No successful test is required first. With no session bound, nothing is written but the dialog
// still accepts.
void frmZDOAuthentication::cmdOK_Click()
{
    if (m_session) {
        clsZDOAddress* address = m_session->getAddress();
        address->setUserID(txtLogin->text().trimmed());
        address->setUserPassword(txtPassword->text().trimmed());
        // The address already holds the new login here, so the password is kept under the values
        // just entered. An empty password goes into the session but is not kept.
        if (!address->getUserPassword().isEmpty())
            modDatabaseSecrets::keepPassword(*address, address->getUserPassword(),
                                             chkRemember->isEnabled() && chkRemember->isChecked());
    }
    m_exitStatus = true;
    accept();
}

// The session needs no restoring, because nothing typed has been written to it.
void frmZDOAuthentication::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmZDOAuthentication::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }
