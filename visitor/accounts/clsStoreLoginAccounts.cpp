#include "visitor/accounts/clsStoreLoginAccounts.h"

#include "core/helpers/clsMousePointer.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/startup/modApp.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/store/modVisitorStores.h"

#include <QEventLoop>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>

namespace {

// The window keeps painting while it waits; the pointer shows that the try
// is being answered.
void waitKeepingEvents(int milliseconds)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

clsStoreLoginAccounts::clsStoreLoginAccounts(std::function<std::shared_ptr<clsAdminDBIAcc>()> store,
                                             std::function<std::shared_ptr<clsAdminDBILog>()> log)
    : m_store(std::move(store)), m_log(std::move(log)), m_wait(waitKeepingEvents), m_clock([] { return QDateTime::currentDateTime(); })
{
}

std::shared_ptr<clsAdminDBIAcc> clsStoreLoginAccounts::store() const
{
    if (m_store)
        return m_store();
    return modVisitorStores::accounts();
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

QString clsStoreLoginAccounts::getUserNameFromID(int32_t userID)
{
    const auto acc = store();
    const AdminAccAccountPtr account = acc ? acc->getUserFromID(userID, false) : nullptr;
    return account ? account->getUserName() : QString();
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
    return checkLogOn(userName, password).valid;
}

infLoginAccounts::LogOn clsStoreLoginAccounts::checkLogOn(const QString& userName, const QString& password)
{
    if (const int delay = nextDelay(); delay > 0 && m_wait)
        m_wait(delay);
    const auto acc = store();
    int32_t userID = 0;
    clsAdminDBIAcc::LoginDetail detail;
    auto check = acc ? acc->checkLogin(userName, password, m_clock(), &userID, &detail)
                     : clsAdminDBIAcc::LoginCheck::Invalid;
    // A name locked at this workstation and tried again and again (someone
    // trying password after password here, faster than a person retries)
    // still gets its password checked on its turn, after a short wait the
    // window keeps answering through: the right one lets its owner in, a
    // wrong one counts and locks again. Turns come one at a time, so the
    // lock keeps guesses as slow as before.
    bool checked = check != clsAdminDBIAcc::LoginCheck::Locked;
    if (check == clsAdminDBIAcc::LoginCheck::Locked && m_wait) {
        const qint64 turn = acc->takeLoginTurn(userName, m_clock());
        if (turn > 0) {
            const qint64 wait = turn - m_clock().toMSecsSinceEpoch();
            if (wait > 0)
                m_wait(int(std::min<qint64>(wait, clsAdminDBIAcc::kMaxTurnWaitMs)));
            detail = clsAdminDBIAcc::LoginDetail();
            check = acc->checkLogin(userName, password, m_clock(), &userID, &detail, true);
            checked = true;
        }
    }
    LogOn result;
    result.valid = check == clsAdminDBIAcc::LoginCheck::Valid;
    if (detail.lockedUntilMs > 0 && !result.valid)
        result.lockedUntil = QDateTime::fromMSecsSinceEpoch(detail.lockedUntilMs);
    // Only a password checked and found wrong lengthens the wait before the
    // next try: a try the lock refused told nothing of the password, and
    // counting it would keep the owner, retrying during the lock, waiting
    // long after it is over.
    if (result.valid)
        m_failures = 0;
    else if (checked)
        ++m_failures;
    if (!result.valid && acc)
        logFailure(detail, check == clsAdminDBIAcc::LoginCheck::Locked);
    return result;
}

void clsStoreLoginAccounts::logFailure(const clsAdminDBIAcc::LoginDetail& detail, bool refusedLocked)
{
    std::shared_ptr<clsAdminDBILog> log;
    if (m_log) {
        log = m_log();
    } else {
        log = modVisitorStores::logs();
    }
    if (!log)
        return;
    clsAdminDBILog::SecurityEntry entry;
    entry.dateOfEvent = m_clock();
    entry.event = refusedLocked ? clsAdminDBILog::SecurityEvent::LockedLogon : clsAdminDBILog::SecurityEvent::FailedLogon;
    entry.userName = detail.userID > 0 ? detail.accountName : QString();
    entry.userID = detail.userID;
    const auto registry = modApp::getRegistryDB();
    const auto app = registry ? registry->getDBIApp() : nullptr;
    entry.locationID = app ? app->readLocationID() : 0;
    const auto acc = store();
    entry.workstation = acc ? acc->workstation() : QSysInfo::machineHostName();
    // A log that cannot be written does not decide the log-on.
    log->addSecurityLogEntry(entry);
    if (detail.lockStarted) {
        clsAdminDBILog::SecurityEntry locked = entry;
        locked.id = 0;
        locked.event = clsAdminDBILog::SecurityEvent::Locked;
        locked.comments = QDateTime::fromMSecsSinceEpoch(detail.lockedUntilMs).toUTC().toString(Qt::ISODate);
        log->addSecurityLogEntry(locked);
    }
}
