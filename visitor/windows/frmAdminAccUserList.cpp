/*
 * Shows the stored user accounts in a grid and leads from there to adding, modifying and deleting
 * them and to the user groups. The grid is only a copy: a change goes to the account store, here
 * or through another dialog, and a successful one sets m_changed and refills the grid. Each cell
 * carries its user's ID, by which the handlers find the account to act on. The constructor leaves
 * the grid empty, so initializeUI has to be called to fill it.
 */
#include "visitor/windows/frmAdminAccUserList.h"

#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/windows/frmAdminAccUserSetup.h"
#include "visitor/windows/modVisitorWindows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmAdminAccUserList::frmAdminAccUserList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminAccUserList"));
    setWindowTitle(QStringLiteral("User Accounts"));
    using modVisitorWindows::makeButton;
    msgUsers = modVisitorWindows::makeListGrid(
        this, "msgUsers", {QStringLiteral("Full Name"), QStringLiteral("User Name"), QStringLiteral("Group")});
    msgUsers->setMinimumSize(480, 200);
    cmdManageFunctionalGroups = makeButton(this, "cmdManageFunctionalGroups", "&Groups...");
    cmdAdd = makeButton(this, "cmdAdd", "&Add");
    cmdModify = makeButton(this, "cmdModify", "&Modify");
    cmdDelete = makeButton(this, "cmdDelete", "&Delete");
    cmdClose = makeButton(this, "cmdClose", "Close");
    cmdClose->setDefault(true);
    connect(cmdManageFunctionalGroups, &QPushButton::clicked, this, &frmAdminAccUserList::cmdManageFunctionalGroups_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmAdminAccUserList::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmAdminAccUserList::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmAdminAccUserList::cmdDelete_Click);
    // Close ends the dialog as accepted whether or not anything was changed; m_changed alone
    // records that.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // The signal's row and column are dropped: cmdModify_Click works from the selection and makes
    // the same checks as for the button.
    connect(msgUsers, &QTableWidget::cellDoubleClicked, this, [this] { cmdModify_Click(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdManageFunctionalGroups, cmdAdd, cmdModify, cmdDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgUsers);
    layout->addLayout(buttons);
    // Comes last, when the title, the column headings and the buttons are all in place.
    modL10::localizeForm(this);
}

void frmAdminAccUserList::initializeUI(int32_t userIDToSelect)
{
    fillGridWithUsers(userIDToSelect);
}

int32_t frmAdminAccUserList::selectedUserID() const
{
    return modVisitorWindows::selectedID(msgUsers);
}

// Rebuilds all rows from the store. An ID that is 0 or no longer listed leaves the first row
// selected.
void frmAdminAccUserList::fillGridWithUsers(int32_t userIDToSelect)
{
    msgUsers->setRowCount(0);
    const auto acc = modVisitorWindows::accountStore();
    const auto users = acc ? acc->getUsers() : std::nullopt;
    // A missing store also leaves users empty, so this one test covers both that and a failed
    // read. The rows are already gone by now, so the buttons must be refreshed on this path too.
    if (!users) {
        modVisitorWindows::showStoreError(acc.get(), modL10::getLocalizedString(QStringLiteral("No company file is open.")));
        refreshButtons();
        return;
    }
    for (const AdminAccAccountPtr& user : *users) {
        const auto groups = acc->getFunctionalGroupsForUserID(user->getUserID());
        QStringList names;
        // When one user's groups cannot be read, the row still appears, with an empty Group cell.
        for (const auto& group : groups.value_or(QList<AdminAccFunctionalGroupPtr>()))
            names.append(group->getName());
        const int row = msgUsers->rowCount();
        msgUsers->insertRow(row);
        const QStringList cells{user->getFullName(), user->getUserName(), names.join(QStringLiteral(", "))};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The ID is put in all three cells, so it can be read from whichever column is at
            // hand.
            item->setData(Qt::UserRole, user->getUserID());
            msgUsers->setItem(row, c, item);
        }
        // With users 4, 7 and 9 and 7 asked for, row 0 is selected first and row 1 after it; with
        // 0 asked for, row 0 stays.
        if (user->getUserID() == userIDToSelect || row == 0)
            msgUsers->selectRow(row);
    }
    msgUsers->resizeColumnsToContents();
    refreshButtons();
}

// Goes by the row count alone, so it has to run after every refill; Groups and Add need no row and
// stay enabled.
void frmAdminAccUserList::refreshButtons()
{
    const bool any = msgUsers->rowCount() > 0;
    cmdModify->setEnabled(any);
    cmdDelete->setEnabled(any);
}

void frmAdminAccUserList::cmdManageFunctionalGroups_Click()
{
    if (modVisitorWindows::showUserGroups(this)) {
        m_changed = true;
        // The selected ID is read as the argument, before the refill clears the rows it comes
        // from.
        fillGridWithUsers(selectedUserID());
    }
}

void frmAdminAccUserList::cmdAdd_Click()
{
    if (!modVisitorWindows::mayManageAccounts())
        return;
    frmAdminAccUserSetup setup(this);
    // ID 0 asks for a new account; on false the setup dialog has already told the user why.
    if (!setup.initializeUI(0))
        return;
    if (setup.exec() == QDialog::Accepted) {
        m_changed = true;
        // Only the setup dialog knows the new account's ID, so it is asked for while that dialog
        // still exists.
        fillGridWithUsers(setup.userID());
    }
}

void frmAdminAccUserList::cmdModify_Click()
{
    const int32_t id = selectedUserID();
    // The ID is tested first, so without a selected user the permission is not even asked for.
    if (id <= 0 || !modVisitorWindows::mayManageAccounts())
        return;
    frmAdminAccUserSetup setup(this);
    if (!setup.initializeUI(id))
        return;
    if (setup.exec() == QDialog::Accepted) {
        m_changed = true;
        fillGridWithUsers(id);
    }
}

void frmAdminAccUserList::cmdDelete_Click()
{
    const int32_t id = selectedUserID();
    const auto acc = modVisitorWindows::accountStore();
    if (id <= 0 || !acc || !modVisitorWindows::mayManageAccounts())
        return;
    const QString name = msgUsers->item(msgUsers->currentRow(), 1)->text();
    if (!modVisitorWindows::askYesNo(
            modL10::getLocalizedString(QStringLiteral("Do you want to delete the user \"{%s}\"?"), {name})))
        return;
    const AdminAccUserPtr current = modApp::getAdminAccUser();
    // The store is also told who is deleting, 0 when there is no current user. If it refuses, the
    // grid and m_changed stay as they were.
    if (!acc->deleteUserAccount(id, current ? current->getUserID() : 0)) {
        modVisitorWindows::showError(acc->lastError());
        return;
    }
    m_changed = true;
    fillGridWithUsers(0);
}
