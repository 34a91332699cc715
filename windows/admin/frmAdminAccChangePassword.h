#pragma once
// Change Password: the old password, the new one and the new one again, for
// a copy of an account. The old password is checked against the stored hash
// (as the login checks it); the new one must be typed the same twice, and
// an empty new password is taken only when the user confirms that the
// account is to have none. OK leaves the new password hashed in the copy;
// the caller stores it.
#include "shell/databases/clsAdminAccUser.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmAdminAccChangePassword : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminAccChangePassword(QWidget* parent = nullptr);

    void initializeData(const clsAdminAccUser* user);
    const clsAdminAccUser& getUser() const { return m_user; }
    bool getExitStatus() const { return m_exitStatus; }

    // The logged-in user's own password: the dialog, then the account store.
    // A store that refuses says so; true when the new password was stored.
    static bool changeLoggedInUserPassword(QWidget* parent);

    QLabel* lblOldPassword = nullptr;
    QLineEdit* txtOldPassword = nullptr;
    QLabel* lblNewPassword = nullptr;
    QLineEdit* txtNewPassword = nullptr;
    QLabel* lblConfirmNewPassword = nullptr;
    QLineEdit* txtConfirmNewPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    bool isOldPasswordMatched();
    bool isConfirmPasswordMatched();
    bool isEmptyPasswordConfirmed();

    clsAdminAccUser m_user;
    bool m_exitStatus = false;
};
