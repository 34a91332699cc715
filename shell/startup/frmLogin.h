#pragma once
// The login dialog: a user name and a password, checked against the
// company file's accounts. On success the account becomes the logged-in
// user before the dialog closes. The password is never pre-filled, shown or
// kept by the dialog. The user name of the last login on this workstation
// (LastLoginID of the location preferences) is offered.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);
    // Pixels of a title bar that are not the title: the window's icon and
    // the three buttons with their margins.
    static constexpr int kTitleBarRoom = 124;
    // True after a user logged in through OK.
    bool getExitStatus() const { return m_exitStatus; }

    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    bool m_exitStatus = false;
};
