/*
 * Lists the user accounts with their groups and lets the user add, change, delete and unlock them.
 * The grid is rebuilt from the store by fillGridWithUsers after each stored change except an
 * unlock, which only refreshes the log-on state below the list. Each cell carries its account's
 * ID, and the click handlers work from the selected ID, not from a row number. The grid's "tag"
 * property tells a real list from the single row that says there are no users.
 */
#include "windows/accounts/jAdminAccUserList.h"
#include "core/helpers/modLocale.h"

#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/accounts/modVisitorWindows.h"
#include "windows/launcher/modWindowDialogs.h"
#include "visitor/store/modVisitorStores.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QSysInfo>
#include <algorithm>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

jAdminAccUserList::jAdminAccUserList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jAdminAccUserList"));
    msgUsers = modVisitorWindows::makeListGrid(
        this, "msgUsers", {QStringLiteral("Full Name"), QStringLiteral("User Name"), QStringLiteral("Group")});
    msgUsers->setMinimumSize(480, 200);
    // The viewport's size is what the column widths are shared out of, so its resize events are
    // the ones watched.
    msgUsers->viewport()->installEventFilter(this);
    // A focused button takes Enter: Enter on Add adds, not Close.
    cmdManageFunctionalGroups = modWindowKit::button(this, "cmdManageFunctionalGroups", "&Groups...");
    cmdAdd = modWindowKit::button(this, "cmdAdd", "&Add");
    cmdModify = modWindowKit::button(this, "cmdModify", "&Modify");
    cmdDelete = modWindowKit::button(this, "cmdDelete", "&Delete");
    cmdUnlock = modWindowKit::button(this, "cmdUnlock", "U&nlock");
    lblLoginState = new QLabel(this);
    lblLoginState->setObjectName(QStringLiteral("lblLoginState"));
    lblLoginState->setWordWrap(true);
    // showLoginState sets this text already localized.
    modL10::setDoNotTranslate(lblLoginState);
    connect(cmdManageFunctionalGroups, &QPushButton::clicked, this, &jAdminAccUserList::cmdManageFunctionalGroups_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &jAdminAccUserList::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &jAdminAccUserList::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &jAdminAccUserList::cmdDelete_Click);
    connect(cmdUnlock, &QPushButton::clicked, this, &jAdminAccUserList::cmdUnlock_Click);
    connect(msgUsers, &QTableWidget::itemSelectionChanged, this, [this] { showLoginState(); });
    // A double click does not pass through the Modify button, so cmdModify_Click checks the
    // selection itself rather than relying on the button being disabled.
    connect(msgUsers, &QTableWidget::cellDoubleClicked, this, [this] { cmdModify_Click(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdManageFunctionalGroups, cmdAdd, cmdModify, cmdDelete, cmdUnlock})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(msgUsers);
    layout->addWidget(lblLoginState);
    layout->addLayout(buttons);
}

void jAdminAccUserList::initializeUI(int32_t userIDToSelect)
{
    fillGridWithUsers(userIDToSelect);
}

int32_t jAdminAccUserList::selectedUserID() const
{
    return modVisitorWindows::selectedID(msgUsers);
}

void jAdminAccUserList::fillGridWithUsers(int32_t userIDToSelect)
{
    // -1 keeps the selected account, or else the row at the same position.
    const int previousRow = msgUsers->currentRow();
    // This has to be read before the rows are removed below, because the IDs live in the grid's
    // items.
    if (userIDToSelect == -1)
        userIDToSelect = selectedUserID();
    // Undoes what showNoUsers left: a remaining span would spread the first user over all columns,
    // and a remaining tag would make isUserListEmpty report no users for a filled list.
    msgUsers->clearSpans();
    msgUsers->setProperty("tag", QString());
    msgUsers->setRowCount(0);
    const auto acc = modVisitorWindows::accountStore();
    const auto users = acc ? acc->getUsers() : std::nullopt;
    // A failed read is kept apart from an empty list: the grid stays without rows and without the
    // tag, so the message row is not shown.
    if (!users) {
        modVisitorWindows::showStoreError(acc.get(), modL10::getLocalizedString(QStringLiteral("No company file is open.")));
        refreshButtons();
        return;
    }
    for (const AdminAccAccountPtr& user : *users) {
        const auto groups = acc->getFunctionalGroupsForUserID(user->getUserID());
        QStringList names;
        // If the groups cannot be read, the user is still listed, with an empty group cell.
        for (const auto& group : groups.value_or(QList<AdminAccFunctionalGroupPtr>()))
            names.append(group->getName());
        const int row = msgUsers->rowCount();
        msgUsers->insertRow(row);
        const QStringList cells{user->getFullName(), user->getUserName(), names.join(QStringLiteral(", "))};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, user->getUserID());
            msgUsers->setItem(row, c, item);
        }
    }
    if (users->isEmpty()) {
        showNoUsers();
        refreshButtons();
        return;
    }
    int select = -1;
    for (int row = 0; row < msgUsers->rowCount() && select < 0; ++row)
        if (msgUsers->item(row, 0)->data(Qt::UserRole).toInt() == userIDToSelect)
            select = row;
    // When the last of five rows is deleted, previousRow is 4 and four rows remain, so row 3 is
    // selected; after deleting row 2, row 2 is selected again. With no earlier row (-1) it is the
    // first.
    if (select < 0 && msgUsers->rowCount() > 0)
        select = std::clamp(previousRow, 0, msgUsers->rowCount() - 1);
    if (select >= 0)
        msgUsers->selectRow(select);
    spreadColumns();
    refreshButtons();
}

bool jAdminAccUserList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == msgUsers->viewport() && event->type() == QEvent::Resize)
        spreadColumns();
    // The event is only observed; passing it on lets the viewport handle its own resize.
    return QWidget::eventFilter(watched, event);
}

void jAdminAccUserList::spreadColumns()
{
    QHeaderView* header = msgUsers->horizontalHeader();
    const int usable = msgUsers->viewport()->width();
    const int shares[] = {2, 1};
    int widths[2];
    // Full name and user name start with 2/7 and 1/7 of the width, but never less than their
    // headings: at 700 pixels that is 200 and 100, leaving 400 for the groups.
    for (int c = 0; c < 2; ++c)
        widths[c] = std::max(usable * shares[c] / 7, header->sectionSizeHint(c));
    // A name wider than its share (the built-in "Administrator" in 1/7 of
    // the list) takes what it needs from the groups, which keep room for
    // their heading: a user name is not cut to "Administr...".
    const int margins = 2 * (msgUsers->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, msgUsers) + 1) + 1;
    // The full name is served first, and the spare width is worked out again for the user name.
    // With 700 pixels, widths of 200 and 100 and a group heading of 60, 340 are spare; a user name
    // needing 130 gets 30 of them. The message row of an empty list is not measured, or its long
    // text would widen the first column.
    for (int c = 0; c < 2; ++c) {
        int needed = 0;
        for (int row = 0; row < msgUsers->rowCount() && !isUserListEmpty(); ++row)
            if (const QTableWidgetItem* item = msgUsers->item(row, c))
                needed = std::max(needed, msgUsers->fontMetrics().horizontalAdvance(item->text()) + margins);
        const int spare = usable - widths[0] - widths[1] - header->sectionSizeHint(2);
        // std::clamp requires an upper bound not below the lower one, so a spare width of zero or
        // less is kept out.
        if (spare > 0)
            widths[c] += std::clamp(needed - widths[c], 0, spare);
    }
    for (int c = 0; c < 2; ++c)
        header->resizeSection(c, widths[c]);
    // The last column stretches over the rest.
}

void jAdminAccUserList::showNoUsers()
{
    msgUsers->setRowCount(1);
    msgUsers->setSpan(0, 0, 1, msgUsers->columnCount());
    auto* item = new QTableWidgetItem(modMessages::getMessageNoUsersSpecified());
    item->setTextAlignment(Qt::AlignCenter);
    // Enabled but not selectable or editable, so the message cannot be picked like an account.
    item->setFlags(Qt::ItemIsEnabled);
    msgUsers->setItem(0, 0, item);
    msgUsers->setProperty("tag", modMessages::getCaptionNoUsers());
}

bool jAdminAccUserList::isUserListEmpty() const
{
    // The row count cannot answer this, since the message itself takes up one row.
    return msgUsers->property("tag").toString() == modMessages::getCaptionNoUsers();
}

bool jAdminAccUserList::isInputValid() const
{
    // The question is asked only when the list shows the message row; otherwise the input counts
    // as valid at once.
    return !isUserListEmpty() || modCaptionsCommon::confirmContinueWithoutUsers();
}

void jAdminAccUserList::refreshButtons()
{
    // Both tests are needed: a failed read leaves no rows, while an empty list leaves one row that
    // is not an account.
    const bool any = msgUsers->rowCount() > 0 && !isUserListEmpty();
    cmdModify->setEnabled(any);
    cmdDelete->setEnabled(any);
    showLoginState();
}

void jAdminAccUserList::showLoginState()
{
    const auto acc = modVisitorWindows::accountStore();
    const int32_t id = selectedUserID();
    const auto state = acc && id > 0 ? acc->getLoginState(id) : std::nullopt;
    QString text;
    // A running lock takes precedence over the plain count. Once it has expired, the failures are
    // still shown if there are any.
    if (state && state->isLocked(QDateTime::currentDateTime()))
        text = modL10::getLocalizedString(
            QStringLiteral("Locked until {%s} after {%s} failed log-ons."),
            {modLocale::shortDateLongTime(QLocale(), QDateTime::fromMSecsSinceEpoch(state->lockedUntilMs)),
             QString::number(state->failures)});
    else if (state && state->failures > 0)
        text = modL10::getLocalizedString(QStringLiteral("{%s} failed log-ons since the last log-on."),
                                          {QString::number(state->failures)});
    lblLoginState->setText(text);
    lblLoginState->setVisible(!text.isEmpty());
    // Unlock is offered before an account is locked too: two failures without a lock already
    // enable it, and so does a stored lock time that has passed.
    cmdUnlock->setEnabled(state && (state->failures > 0 || state->lockedUntilMs > 0));
}

void jAdminAccUserList::cmdUnlock_Click()
{
    const int32_t id = selectedUserID();
    const auto acc = modVisitorWindows::accountStore();
    if (id <= 0 || !acc || !modVisitorWindows::mayManageAccounts())
        return;
    // The account is read first because its name is needed for the log entry.
    const AdminAccAccountPtr user = acc->getUserFromID(id, false);
    if (!user || !acc->clearLoginFailures(id)) {
        modVisitorWindows::showStoreError(acc.get(), modL10::getLocalizedString(QStringLiteral("The user no longer exists.")));
        return;
    }
    // Who cleared whose lock-out goes to the security log.
    if (const auto log = modVisitorStores::logs()) {
        clsAdminDBILog::SecurityEntry entry;
        entry.dateOfEvent = QDateTime::currentDateTime();
        entry.event = clsAdminDBILog::SecurityEvent::LockoutCleared;
        entry.userName = user->getUserName();
        entry.userID = id;
        entry.workstation = QSysInfo::machineHostName();
        const AdminAccUserPtr current = modApp::getAdminAccUser();
        // The entry's user is the account that was unlocked; whoever unlocked it is named in the
        // comments, which stay empty when nobody is logged on.
        entry.comments = current ? current->getUserName() : QString();
        log->addSecurityLogEntry(entry);
    }
    m_changed = true;
    showLoginState();
}

void jAdminAccUserList::cmdManageFunctionalGroups_Click()
{
    if (modVisitorWindows::showUserGroups(window())) {
        m_changed = true;
        // Groups may have been renamed or removed, which changes the group column, so the grid is
        // rebuilt around the same account.
        fillGridWithUsers(selectedUserID());
    }
}

void jAdminAccUserList::cmdAdd_Click()
{
    if (!modVisitorWindows::mayManageAccounts())
        return;
    // ID 0 asks for a new account. The dialog returns the stored ID, which is then selected, or 0
    // when nothing was stored.
    if (const int32_t stored = modDialogs::showUserDialog(0, window())) {
        m_changed = true;
        fillGridWithUsers(stored);
    }
}

void jAdminAccUserList::cmdModify_Click()
{
    const int32_t id = selectedUserID();
    if (id <= 0 || !modVisitorWindows::mayManageAccounts())
        return;
    if (modDialogs::showUserDialog(id, window()) != 0) {
        m_changed = true;
        fillGridWithUsers(id);
    }
}

void jAdminAccUserList::cmdDelete_Click()
{
    const int32_t id = selectedUserID();
    const auto acc = modVisitorWindows::accountStore();
    if (id <= 0 || !acc || !modVisitorWindows::mayManageAccounts())
        return;
    const AdminAccAccountPtr user = acc->getUserFromID(id, false);
    if (!user) {
        // The account is already gone from the store, so the list is brought up to date without a
        // question.
        fillGridWithUsers(-1);
        return;
    }
    if (user->getIsBuiltIn()) {
        modCaptionsCommon::showCannotDeleteBuiltInUserMessage(user->getFullName());
        return;
    }
    if (!modCaptionsCommon::confirmDeleteUser(user->getUserName()))
        return;
    const AdminAccUserPtr current = modApp::getAdminAccUser();
    // The store is also told who is deleting, with 0 when nobody is logged on. If it refuses, its
    // own error is shown and the grid stays as it is.
    if (!acc->deleteUserAccount(id, current ? current->getUserID() : 0)) {
        modVisitorWindows::showError(acc->lastError());
        return;
    }
    m_changed = true;
    // The account that moved into the deleted row is selected.
    fillGridWithUsers(-1);
}
