#include "shell/startup/frmLaunchProcess.h"

#include "shell/launch/modLaunch.h"
#include "texts/infProgramIdentity.h"
#include "texts/modL10.h"
#include "texts/modServices.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmLaunchProcess::frmLaunchProcess(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLaunchProcess"));
    setWindowTitle(QStringLiteral("Title"));
    lblMessage = new QLabel(QStringLiteral("Message"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    // The caller gives the title and the message, already looked up.
    modL10::setDoNotTranslate(this);
    modL10::setDoNotTranslate(lblMessage);
    modL10::localizeForm(this);
}

void frmLaunchProcess::initialize(const QString& program, const QStringList& arguments, const QString& title,
                                  const QString& message)
{
    m_program = program;
    m_arguments = arguments;
    setWindowTitle(title);
    lblMessage->setText(message);
}

void frmLaunchProcess::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_launchDone)
        return;
    m_launchDone = true;
    // Start once the window is on screen.
    QTimer::singleShot(0, this, &frmLaunchProcess::launch);
}

void frmLaunchProcess::launch()
{
    if (m_program.isEmpty()) {
        finish(false);
        return;
    }
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        const bool normal = status == QProcess::NormalExit;
        m_exitCode = normal ? exitCode : -1;
        finish(normal && exitCode == 0);
    });
    m_process->start(m_program, m_arguments);
}

void frmLaunchProcess::finish(bool status)
{
    m_exitStatus = status;
    if (m_process && m_process->state() == QProcess::NotRunning)
        m_process->deleteLater();
    QDialog::done(status ? QDialog::Accepted : QDialog::Rejected);
}

void frmLaunchProcess::reject()
{
    if (m_process && m_process->state() != QProcess::NotRunning)
        return;
    QDialog::reject();
}

namespace modDialogs {

bool showLaunchProcess(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    bool result = false;
    launch("modDialogs.showLaunchProcess", false, [&] {
        const auto* identity = modServices::Service<infProgramIdentity>::get("modDialogs.showLaunchProcess");
        const QString cardProgram = identity ? identity->cardProgramName() : QString();
        const QString thisProgram = identity ? identity->programName() : QString();
        frmLaunchProcess dialog;
        dialog.initialize(program, arguments, modL10::getLocalizedString(QStringLiteral("Editing Design...")),
                          modL10::getLocalizedString(
                              QStringLiteral("Close {%s} when you are finished to return to {%s}."),
                              {cardProgram, thisProgram}));
        showModal(dialog);
        result = dialog.getExitStatus();
        return result;
    });
    return result;
}

} // namespace modDialogs
