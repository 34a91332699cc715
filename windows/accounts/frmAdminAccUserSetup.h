#pragma once
// "User Setup": one account's full name, user name, password (typed twice;
// when modifying, boxes left untouched keep the stored one, boxes typed in
// and emptied again remove it) and the user groups it
// belongs to. Names and passwords are taken as typed (nothing is trimmed).
// OK stores the account with its groups in one step; when the store
// refuses, the dialog stays open with the reason. The description is not
// edited here: an edited account keeps its own.
#include "visitor/accounts/clsAdminAccAccount.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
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
    QFrame* fraUserFunctionalGroups = nullptr;
    QLabel* lblUserFunctionalGroupsCaption = nullptr;
    QListWidget* lstFunctionalGroups = nullptr;
    // Carries the account's built-in mark; never shown.
    QCheckBox* chkIsBuiltIn = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdHelp_Click();

private:
    clsAdminAccAccount m_user;
    // Either password box was typed in since the account was shown.
    bool m_passwordEdited = false;
};
