#pragma once
// The accounts of the open company file, read from its table accUser
// through the company database holder's session.
#include "shell/databases/infLoginAccounts.h"

#include <QList>

class clsCompanyAccounts : public infLoginAccounts {
public:
    inline static const QString kAdministrator = QStringLiteral("Administrator");

    SetupState getSetupState() override;
    AdminAccUserPtr getUserAccount(const QString& userName) override;
    // A password an earlier version stored as typed is replaced by its
    // salted hash after it verifies.
    bool isValidPassword(const QString& userName, const QString& password) override;
    QString getUserNameFromID(int32_t userID) override;

private:
    // Every account in table order; false when the table cannot be read.
    bool readUsers(QList<AdminAccUserPtr>& users);
    AdminAccUserPtr findUser(const QList<AdminAccUserPtr>& users, const QString& userName) const;
    void upgradeStoredPassword(const clsAdminAccUser& user, const QString& password);
};
