#pragma once
// The accounts of the company file with their full name, user name and
// groups; Add and Modify open the User Setup dialog, Delete asks first,
// Unlock clears an account's failed log-ons, Groups... opens the user
// groups. Every change is stored when it is confirmed; a refusal of the
// store is shown and nothing is lost.
#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

class jAdminAccUserList : public QWidget {
    Q_OBJECT
public:
    explicit jAdminAccUserList(QWidget* parent = nullptr);
    void initializeUI(int32_t userIDToSelect);
    bool isSetupChanged() const { return m_changed; }
    // True while the list shows its "no users" row.
    bool isUserListEmpty() const;
    // An empty list asks whether to go on without users.
    bool isInputValid() const;
    // The user ID of the selected row; 0 when none.
    int32_t selectedUserID() const;

    QTableWidget* msgUsers = nullptr;
    QPushButton* cmdManageFunctionalGroups = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    // Clears the selected account's failed log-ons and lock-out.
    QPushButton* cmdUnlock = nullptr;
    // The selected account's failed log-ons and lock-out, empty while none.
    QLabel* lblLoginState = nullptr;

public slots:
    void cmdManageFunctionalGroups_Click();
    void cmdAdd_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdUnlock_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The columns share the grid's width (full name 2/7, user name 1/7, the
    // groups the rest), none narrower than its heading.
    void spreadColumns();
    // userIDToSelect -1 keeps the selected account, or the row at the same
    // position when it is gone.
    void fillGridWithUsers(int32_t userIDToSelect);
    void refreshButtons();
    void showNoUsers();
    void showLoginState();

    bool m_changed = false;
};
