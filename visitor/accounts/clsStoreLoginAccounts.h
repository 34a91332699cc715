#pragma once
// The start-up login over the company file's account store: accounts come
// with their groups (and so their roles), a store that cannot be read lets
// nobody in, and repeated failed attempts wait longer and longer before the
// next check (the wait keeps the window's events running). Each account's
// failures and lock-out are kept in the company file (clsAdminDBIAcc::
// checkLogin); every failed log-on and every lock is written to its
// security log.
#include "shell/databases/infLoginAccounts.h"

#include <QDateTime>
#include <functional>

#include "visitor/accounts/clsAdminDBIAcc.h"

class clsAdminDBILog;

class clsStoreLoginAccounts : public infLoginAccounts {
public:
    // Wrong passwords in a row before the first wait; the wait doubles from
    // one second up to kMaxDelayMs. Tries the lock refuses count for none.
    static constexpr int kFreeAttempts = 3;
    static constexpr int kMaxDelayMs = 30000;

    using Waiter = std::function<void(int milliseconds)>;
    // The stores of the open company file by default.
    explicit clsStoreLoginAccounts(std::function<std::shared_ptr<clsAdminDBIAcc>()> store = {},
                                   std::function<std::shared_ptr<clsAdminDBILog>()> log = {});

    SetupState getSetupState() override;
    AdminAccUserPtr getUserAccount(const QString& userName) override;
    bool isValidPassword(const QString& userName, const QString& password) override;
    LogOn checkLogOn(const QString& userName, const QString& password) override;
    QString getUserNameFromID(int32_t userID) override;

    // Tests wait without the clock, and set the time.
    void setWaiter(Waiter waiter) { m_wait = std::move(waiter); }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The wait before the next check, in milliseconds.
    int nextDelay() const;

private:
    std::shared_ptr<clsAdminDBIAcc> store() const;

    // The name is logged only when it is an account's (as stored); any
    // other typed text, a password typed into the name box included, is
    // logged as no name.
    void logFailure(const clsAdminDBIAcc::LoginDetail& detail, bool refusedLocked);

    std::function<std::shared_ptr<clsAdminDBIAcc>()> m_store;
    std::function<std::shared_ptr<clsAdminDBILog>()> m_log;
    Waiter m_wait;
    std::function<QDateTime()> m_clock;
    int m_failures = 0;
};
