/*
 * Answers questions about the company file's accounts by reading the whole accUser table anew for
 * every question, so a change made at another workstation counts at the next call. Lookups run
 * over that fresh list, and a password check goes through the same lookup by name. Nothing here
 * shows a message: a failed read becomes nullptr, an empty name, false or Unreadable. The one
 * write replaces a stored password with its hash after a successful check.
 */
#include "shell/databases/clsCompanyAccounts.h"

#include "platform/runtime/rtVariant.h"
#include "shell/startup/modApp.h"
#include "shell/databases/modPasswordHash.h"
#include "texts/modServices.h"

namespace {

DBSessionPtr companySession()
{
    const AdminDBPtr admin = modApp::getAdminDB();
    if (!admin)
        return nullptr;
    DBSessionPtr session = admin->getZDOSession();
    // isLinked tries to open a closed session, so nullptr also covers a connection that could not
    // be made just now.
    return session && session->isLinked() ? session : nullptr;
}

} // namespace

namespace modLoginAccounts {

infLoginAccounts& service()
{
    // Looked up on each call, so an installed service takes over even after the company file's own
    // accounts have been handed out.
    if (infLoginAccounts* installed = modServices::Service<infLoginAccounts>::find())
        return *installed;
    static clsCompanyAccounts companyFileAccounts;
    return companyFileAccounts;
}

} // namespace modLoginAccounts

bool clsCompanyAccounts::readUsers(QList<AdminAccUserPtr>& users)
{
    users.clear();
    try {
        const DBSessionPtr session = companySession();
        if (!session)
            return false;
        ado::QueryResult rows;
        if (!session->executeQuery(
                QStringLiteral(R"(SELECT ID, FullName, UserName, "Password", Description, IsBuiltIn FROM accUser ORDER BY ID)"),
                {}, rows)) {
            // Reading the text takes it out of the session, so a later reader does not get this
            // failure as its own.
            session->readErrorMessage();
            return false;
        }
        for (const auto& row : rows.rows) {
            // Rows already appended stay in the list here, so callers may use it only after true.
            if (row.size() < 6)
                return false;
            auto user = std::make_shared<clsAdminAccUser>();
            user->setUserID(row[0].toInt());
            user->setFullName(row[1].toString());
            user->setUserName(row[2].toString());
            user->setPassword(row[3].toString());
            user->setDescription(row[4].toString());
            user->setIsBuiltIn(row[5].toInt() != 0);
            users.append(user);
        }
        return true;
    } catch (...) {
        users.clear();
        return false;
    }
}

// Case is ignored; of names differing only in case, the lowest ID wins, as the list is in ID
// order.
AdminAccUserPtr clsCompanyAccounts::findUser(const QList<AdminAccUserPtr>& users, const QString& userName) const
{
    for (const auto& user : users)
        if (user->getUserName().compare(userName, Qt::CaseInsensitive) == 0)
            return user;
    return nullptr;
}

infLoginAccounts::SetupState clsCompanyAccounts::getSetupState()
{
    QList<AdminAccUserPtr> users;
    if (!readUsers(users))
        return SetupState::Unreadable;
    // Two accounts count as set up even when Administrator has no password; a single account does
    // only if it is Administrator with a password.
    if (users.size() > 1)
        return SetupState::SetUp;
    const AdminAccUserPtr admin = findUser(users, kAdministrator);
    return admin && !admin->getPassword().isEmpty() ? SetupState::SetUp : SetupState::NotSetUp;
}

AdminAccUserPtr clsCompanyAccounts::getUserAccount(const QString& userName)
{
    QList<AdminAccUserPtr> users;
    if (!readUsers(users))
        return nullptr;
    return findUser(users, userName);
}

QString clsCompanyAccounts::getUserNameFromID(int32_t userID)
{
    QList<AdminAccUserPtr> users;
    if (userID <= 0 || !readUsers(users))
        return QString();
    for (const auto& user : users)
        if (user->getUserID() == userID)
            return user->getUserName();
    return QString();
}

bool clsCompanyAccounts::isValidPassword(const QString& userName, const QString& password)
{
    const AdminAccUserPtr user = getUserAccount(userName);
    if (!user)
        return false;
    const QString stored = user->getPassword();
    if (!modPasswordHash::verifyPassword(password, stored))
        return false;
    // Must follow the verification, which alone shows that the typed text is the account's
    // password. An empty stored password stays empty.
    if (!stored.isEmpty() && !modPasswordHash::isHashForm(stored))
        upgradeStoredPassword(*user, password);
    return true;
}

void clsCompanyAccounts::upgradeStoredPassword(const clsAdminAccUser& user, const QString& password)
{
    // A failed update leaves the row as it was; the login still succeeds.
    const DBSessionPtr session = companySession();
    if (!session)
        return;
    if (!session->execute(QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE ID = ?)"),
                          QVariantList{modPasswordHash::hashPassword(password), user.getUserID()}))
        session->readErrorMessage();
}
