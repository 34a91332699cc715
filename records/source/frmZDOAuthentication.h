#pragma once
// "Database Authentication": the login and password a data session
// connects with. The dialog edits a copy: Test Connection tries the values
// on a scratch copy of the session, and only Ok writes them into the
// caller's session. The password is kept for this run, and in the desktop
// keyring when the user asks; it is never written into a document.
#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class clsZDOSession;

class frmZDOAuthentication : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOAuthentication(QWidget* parent = nullptr);

    // Shows the session's login and password; no session changes nothing.
    void intializeZDOSession(clsZDOSession* session);
    bool getExitStatus() const { return m_exitStatus; }

    QLineEdit* txtLogin = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkRemember = nullptr;
    QPushButton* cmdTestConnection = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdTestConnection_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    clsZDOSession* m_session = nullptr;
    bool m_exitStatus = false;
};
