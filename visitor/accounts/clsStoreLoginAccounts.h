#pragma once
// The start-up login over the company file's account store: accounts come
// with their groups (and so their roles), a store that cannot be read lets
// nobody in, and repeated failed attempts wait longer and longer before the
// next check (the wait keeps the window's events running).
#include "shell/databases/infLoginAccounts.h"

#include <QDateTime>
#include <functional>

class clsAdminDBIAcc;

class clsStoreLoginAccounts : public infLoginAccounts {
public:
    // Failures in a row before the first wait; the wait doubles from one
    // second up to kMaxDelayMs.
    static constexpr int kFreeAttempts = 3;
    static constexpr int kMaxDelayMs = 30000;

    using Waiter = std::function<void(int milliseconds)>;
    // The store of the open company file by default.
    explicit clsStoreLoginAccounts(std::function<std::shared_ptr<clsAdminDBIAcc>()> store = {});

    SetupState getSetupState() override;
    AdminAccUserPtr getUserAccount(const QString& userName) override;
    bool isValidPassword(const QString& userName, const QString& password) override;

    // Tests wait without the clock.
    void setWaiter(Waiter waiter) { m_wait = std::move(waiter); }
    // The wait before the next check, in milliseconds.
    int nextDelay() const;

private:
    std::shared_ptr<clsAdminDBIAcc> store() const;

    std::function<std::shared_ptr<clsAdminDBIAcc>()> m_store;
    Waiter m_wait;
    int m_failures = 0;
};
