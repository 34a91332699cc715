#pragma once
// What the start-up login asks of the company file's accounts. The
// composition root installs the accounts subsystem's store; without one
// (the shell on its own) the company file's own store answers
// (clsCompanyAccounts).
#include "shell/databases/clsAdminAccUser.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

class infLoginAccounts {
public:
    static constexpr const char* serviceName = "infLoginAccounts";
    enum class SetupState {
        NotSetUp,   // at most one account, and no "Administrator" with a password
        SetUp,      // a login is needed
        Unreadable, // the account table could not be read: no one may log in
    };

    virtual ~infLoginAccounts() = default;
    virtual SetupState getSetupState() = 0;
    // The account of that user name (case ignored); nullptr when there is
    // none or the table cannot be read.
    virtual AdminAccUserPtr getUserAccount(const QString& userName) = 0;
    // The name and password verify against the stored account.
    virtual bool isValidPassword(const QString& userName, const QString& password) = 0;
    // A log-on attempt. Refused with lockedUntil set: the name takes no
    // log-on at this workstation before then, whatever the password (a
    // name with no account alike, so a lock tells nothing of which names
    // exist). A store without lock-outs checks the password alone.
    struct LogOn {
        bool valid = false;
        QDateTime lockedUntil;
    };
    virtual LogOn checkLogOn(const QString& userName, const QString& password)
    {
        return {isValidPassword(userName, password), QDateTime()};
    }
    // The user name of the account with that ID; empty when there is none.
    virtual QString getUserNameFromID(int32_t userID) = 0;
};

namespace modLoginAccounts {
// The installed store, else the company file's own.
infLoginAccounts& service();
} // namespace modLoginAccounts
