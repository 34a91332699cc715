#include "visitor/accounts/clsStoreLoginAccounts.h"

#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"

#include <QEventLoop>
#include <QTimer>

namespace {

void waitKeepingEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

clsStoreLoginAccounts::clsStoreLoginAccounts(std::function<std::shared_ptr<clsAdminDBIAcc>()> store)
    : m_store(std::move(store)), m_wait(waitKeepingEvents)
{
}

std::shared_ptr<clsAdminDBIAcc> clsStoreLoginAccounts::store() const
{
    if (m_store)
        return m_store();
    const AdminDBPtr holder = modApp::getAdminDB();
    return holder ? std::dynamic_pointer_cast<clsAdminDBIAcc>(holder->getDBIAcc()) : nullptr;
}

infLoginAccounts::SetupState clsStoreLoginAccounts::getSetupState()
{
    const auto acc = store();
    const std::optional<bool> done = acc ? acc->isUserAccountsSetupDone() : std::nullopt;
    if (!done)
        return SetupState::Unreadable;
    return *done ? SetupState::SetUp : SetupState::NotSetUp;
}

AdminAccUserPtr clsStoreLoginAccounts::getUserAccount(const QString& userName)
{
    const auto acc = store();
    AdminAccAccountPtr account = acc ? acc->getUserFromName(userName, true) : nullptr;
    // The login makes this account the logged-in user next.
    modAdminAccRoles::rememberAccount(account);
    return account;
}

int clsStoreLoginAccounts::nextDelay() const
{
    if (m_failures < kFreeAttempts)
        return 0;
    const int doublings = std::min(m_failures - kFreeAttempts, 15);
    return std::min(1000 << doublings, kMaxDelayMs);
}

bool clsStoreLoginAccounts::isValidPassword(const QString& userName, const QString& password)
{
    if (const int delay = nextDelay(); delay > 0 && m_wait)
        m_wait(delay);
    const auto acc = store();
    const bool valid = acc && acc->verifyUserPassword(userName, password);
    m_failures = valid ? 0 : m_failures + 1;
    return valid;
}
