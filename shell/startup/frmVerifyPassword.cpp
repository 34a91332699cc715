#include "shell/startup/frmVerifyPassword.h"

#include "core/helpers/clsMousePointer.h"
#include "shell/help/modHelp.h"
#include "shell/launch/modLaunch.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kLongestShownPath = 50;


} // namespace

frmVerifyPassword::frmVerifyPassword(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVerifyPassword"));
    setWindowTitle(QStringLiteral("Password"));

    lblPasswordMsg = new QLabel(QStringLiteral("&Enter password to open file"), this);
    lblPasswordMsg->setObjectName(QStringLiteral("lblPasswordMsg"));
    lblFilePath = new QLabel(this);
    lblFilePath->setObjectName(QStringLiteral("lblFilePath"));
    lblFilePath->setTextFormat(Qt::PlainText);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    lblPasswordMsg->setBuddy(txtPassword);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPasswordMsg);
    layout->addWidget(lblFilePath);
    layout->addWidget(txtPassword);
    layout->addLayout(buttons);

    cmdOK->setEnabled(false);
    txtPassword->setFocus();
    txtPassword->installEventFilter(this);
    m_exitStatus = false;

    connect(txtPassword, &QLineEdit::textChanged, this, &frmVerifyPassword::txtPassword_Change);
    connect(cmdOK, &QPushButton::clicked, this, &frmVerifyPassword::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmVerifyPassword::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmVerifyPassword::cmdHelp_Click);
    modL10::setDoNotTranslate(lblFilePath);
    modL10::localizeForm(this);
}

QString frmVerifyPassword::displayPath(const QString& path)
{
    return path.size() <= kLongestShownPath ? path : QStringLiteral("...") + path.right(kLongestShownPath - 3);
}

void frmVerifyPassword::setFilePath(const QString& path)
{
    m_filePath = path;
    // A label without a buddy shows "&" as it is: no escaping needed.
    lblFilePath->setText(displayPath(path));
}

void frmVerifyPassword::txtPassword_Change()
{
    cmdOK->setEnabled(!txtPassword->text().isEmpty());
}

void frmVerifyPassword::cmdOK_Click()
{
    if (m_check && m_check(txtPassword->text())) {
        m_exitStatus = true;
        accept();
        return;
    }
    modCaptionsCommon::showIncorrectDocumentPasswordMessage(m_filePath);
    txtPassword->selectAll();
    txtPassword->setFocus();
}

void frmVerifyPassword::cmdCancel_Click()
{
    m_exitStatus = false;
    reject();
}

void frmVerifyPassword::cmdHelp_Click()
{
    modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this));
}

bool frmVerifyPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtPassword && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtPassword, [edit = txtPassword] { edit->selectAll(); });
    return QDialog::eventFilter(watched, event);
}

namespace modDialogs {

bool showVerifyPasswordDialog(const QString& path, const std::function<bool(const QString&)>& check, QWidget* owner)
{
    // Opening a file runs under the wait pointer; the prompt shows the
    // normal one, and the previous comes back also after a failure.
    clsMousePointer pointer;
    pointer.showNormalState();
    const bool entered = quietly(false, [&] {
        frmVerifyPassword dialog(owner);
        dialog.setFilePath(path);
        dialog.setPasswordCheck(check);
        showModal(dialog);
        return dialog.getExitStatus();
    });
    pointer.restorePreviousState();
    return entered;
}

} // namespace modDialogs
