#include "windows/accounts/modVisitorWindows.h"

#include "shell/startup/modApp.h"
#include "widgets/lists/modListControls.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/accounts/frmSecurityLog.h"
#include "windows/launcher/modWindowDialogs.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/store/modVisitorStores.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace modVisitorWindows {

std::shared_ptr<clsAdminDBIAcc> accountStore()
{
    return modVisitorStores::accounts();
}

void showError(const QString& text)
{
    modMessageBox::service().show(text, mb::OKOnly | mb::Exclamation, modTextsHost::programName());
}

bool mayManageAccounts()
{
    // The members of "Administrators" only, as the User Accounts command.
    if (modCompanyRights::isAllowed(modCompanyRights::Right::UserAccounts))
        return true;
    showError(modL10::getLocalizedString(QStringLiteral("You are not allowed to change user accounts.")));
    return false;
}

void showStoreError(const clsAdminDBIAcc* store, const QString& fallback)
{
    showError(store && !store->lastError().isEmpty() ? store->lastError() : fallback);
}

QTableWidget* makeListGrid(QWidget* parent, const char* objectName, const QStringList& headers)
{
    auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    grid->setObjectName(QString::fromLatin1(objectName));
    grid->setHorizontalHeaderLabels(headers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop of the Tab key: Tab goes on to the next control, not from
    // cell to cell round the rows, which it never leaves.
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    modListControls::fitColumnsToHeadings(grid);
    return grid;
}

void addCheckItem(QListWidget* list, const QString& text, int32_t id, bool checked)
{
    auto* item = new QListWidgetItem(text, list);
    item->setData(Qt::UserRole, id);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QList<int32_t> checkedIDs(const QListWidget* list)
{
    QList<int32_t> ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids.append(list->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

int32_t selectedID(const QTableWidget* grid)
{
    const int row = grid->currentRow();
    const QTableWidgetItem* item = row >= 0 ? grid->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

bool showUserAccounts(QWidget* parent, int32_t userIDToSelect)
{
    return modDialogs::showUserListDialog(userIDToSelect, parent);
}

namespace {

// The workstation still shows the invitation and the open company's
// accounts are readable and not set up.
bool isAccountSetupOffered()
{
    if (!isAccountSetupInvitationShown())
        return false;
    const auto acc = accountStore();
    const std::optional<bool> done = acc ? acc->isUserAccountsSetupDone() : std::nullopt;
    return done && !*done;
}

} // namespace

bool offerAccountSetupLater(QWidget* parent, std::function<void(bool)> done)
{
    if (!isAccountSetupOffered())
        return false;
    auto* invitation = new frmAuthorizationSetupInvitation(parent);
    invitation->setAttribute(Qt::WA_DeleteOnClose);
    invitation->setWindowModality(Qt::WindowModal);
    QObject::connect(invitation, &QDialog::finished, invitation, [invitation, parent, done] {
        const bool yes = invitation->getExitStatus();
        QTimer::singleShot(0, parent, [parent, done, yes] {
            const bool changed = yes && showUserAccounts(parent, 0);
            if (done)
                done(changed);
        });
    });
    invitation->open();
    return true;
}

bool offerAccountSetup(QWidget* parent)
{
    if (!isAccountSetupOffered())
        return false;
    frmAuthorizationSetupInvitation invitation(parent);
    invitation.exec();
    return invitation.getExitStatus() && showUserAccounts(parent, 0);
}

bool showUserGroups(QWidget* parent)
{
    return modDialogs::showFunctionalGroupListDialog(0, parent);
}

bool maySeeSecurityLog()
{
    return modCompanyRights::isAllowed(modCompanyRights::Right::SecurityLog);
}

bool showSecurityLog(QWidget* parent)
{
    if (!maySeeSecurityLog()) {
        showError(modL10::getLocalizedString(QStringLiteral("You are not allowed to view the security log.")));
        return false;
    }
    frmSecurityLog dialog(parent);
    if (!dialog.initializeUI())
        return false;
    dialog.exec();
    return true;
}

} // namespace modVisitorWindows
