#pragma once
// "User Accounts": the account list (jAdminAccUserList) above Close and
// Help. There is no Save or Cancel: the list stores every change when it is
// confirmed, and the dialog tells its opener whether something changed.
#include "windows/accounts/jAdminAccUserList.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

class frmAdminAccUserList : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminAccUserList(QWidget* parent = nullptr);
    void initializeDialog(int32_t userIDToSelect) { jAdminAccUserList1->initializeUI(userIDToSelect); }
    void initializeUI(int32_t userIDToSelect) { initializeDialog(userIDToSelect); }
    bool isSetupChanged() const { return jAdminAccUserList1->isSetupChanged(); }
    int32_t selectedUserID() const { return jAdminAccUserList1->selectedUserID(); }

    jAdminAccUserList* jAdminAccUserList1 = nullptr;
    // The list's controls, as the list has them.
    QTableWidget* msgUsers = nullptr;
    QPushButton* cmdManageFunctionalGroups = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUnlock = nullptr;
    QLabel* lblLoginState = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdClose_Click();
    void cmdHelp_Click();
};
