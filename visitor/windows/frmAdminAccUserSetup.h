#pragma once
// "User Setup": one account's full name, user name, password (typed twice;
// left empty when modifying, the stored one stays), description and the
// user groups it belongs to. OK stores the account with its groups in one
// step; when the store refuses, the dialog stays open with the reason.
#include "visitor/accounts/clsAdminAccAccount.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmAdminAccUserSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminAccUserSetup(QWidget* parent = nullptr);
    // 0 for a new account. False (after showing why) when the account or
    // the groups cannot be read.
    bool initializeUI(int32_t userID);
    int32_t userID() const { return m_user.getUserID(); }

    QLineEdit* txtFullname = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtConfirmPassword = nullptr;
    QLineEdit* txtDescription = nullptr;
    QListWidget* lstFunctionalGroups = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdOk_Click();

private:
    clsAdminAccAccount m_user;
};
