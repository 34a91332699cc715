#pragma once
// What the start-up login asks of the company file's accounts. The company
// file's own account store implements it (clsCompanyAccounts) until the
// accounts subsystem registers its account interface in its place.
#include "shell/databases/clsAdminAccUser.h"

#include <QString>
#include <cstdint>
#include <memory>

class infLoginAccounts {
public:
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
    // The user name of the account with that ID; empty when there is none.
    virtual QString getUserNameFromID(int32_t userID) = 0;
};

namespace modLoginAccounts {
// nullptr puts the company file's own store back.
void setService(std::shared_ptr<infLoginAccounts> service);
infLoginAccounts& service();
} // namespace modLoginAccounts
