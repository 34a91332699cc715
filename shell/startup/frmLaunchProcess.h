#pragma once
// A small modal window that starts another program and waits, showing a
// title and a message, until that program has ended. The program is started
// with an argument list (no shell), on the window's first showing only. The
// exit status is true only when the program started, ended normally and
// returned exit code 0; a program that cannot be started, crashes or
// returns another code gives false. The window shows nothing of its own
// about a failure: the opener decides what to tell the user.
#include <QDialog>
#include <QProcess>
#include <QStringList>

class QLabel;

class frmLaunchProcess : public QDialog {
    Q_OBJECT
public:
    explicit frmLaunchProcess(QWidget* parent = nullptr);

    void initialize(const QString& program, const QStringList& arguments, const QString& title,
                    const QString& message);
    bool getExitStatus() const { return m_exitStatus; }
    // The program's exit code; -1 when it did not end normally.
    int getExitCode() const { return m_exitCode; }
    // Whether a program was started (at most one per window).
    bool isLaunchDone() const { return m_launchDone; }

    QLabel* lblMessage = nullptr;

public slots:
    // Escape and the close box do not end the wait.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void launch();
    void finish(bool status);

    QString m_program;
    QStringList m_arguments;
    QProcess* m_process = nullptr;
    bool m_launchDone = false;
    bool m_exitStatus = false;
    int m_exitCode = -1;
};

namespace modDialogs {

// Starts the program (the ID-card program editing a design) and waits in
// this window until it has ended: true then; false when there was no
// program or it could not be started or watched. The window names the
// ID-card program and the program that shows it.
bool showLaunchProcess(const QString& program, const QStringList& arguments);

} // namespace modDialogs
