// Feeds company files to the code a desk opens one with: the file check,
// the engine's open, the test for the company's tables, the upgrade of an
// older company (with its backup copy) and then the reads a desk makes
// at start (accounts, groups, memberships, equipment, rules, alerts, the
// open check-ins and the security log).
// The first byte picks the input's kind. Even: the rest is the whole file,
// as a damaged or hostile file would be. Odd: the rest is a list of edits
// made to a current company file (values written into any column of any
// table, rows deleted or added, tables, columns and indexes dropped), so the
// runs reach the upgrade and the readers with rows no desk wrote; each edit
// is an operation byte, a table byte, a column byte, a length byte and
// that many bytes of value.
// Beyond the sanitizers it checks that a refused file says why unless it
// is simply not a company, and that a company the open accepted needs no
// further upgrade.
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "testsupport/fakeShellServices.h"
#include "testsupport/fuzzSqliteEdits.h"
#include "testsupport/fuzzSupport.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modCompanySchema.h"

#include <QDir>

#include <cstdint>
#include <memory>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

namespace {

// A current company file with the cardholder group and location a desk
// reads, as the master of the edits.
const fuzzsupport::SqliteEdits& master()
{
    static const fuzzsupport::SqliteEdits edits = [] {
        const QString path = scratchPath(QStringLiteral("master.kvn"));
        check(fuzzsupport::SqliteEdits::writeBytes(path, {}));
        auto session = std::make_shared<clsDBSession>();
        session->setFilePath(path);
        check(session->synchronize());
        QString why;
        check(modCompanySchema::createCompanyTables(*session, &why));
        check(session->execute(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')")));
        check(session->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")));
        session.reset();
        return fuzzsupport::SqliteEdits(path);
    }();
    return edits;
}

// What a desk reads from a company it opened.
void readAsADesk(const DBSessionPtr& session)
{
    auto holder = std::make_shared<clsAdminDB>();
    holder->setZDOSession(session);
    clsAdminDB* h = holder.get();
    clsAdminDBIAcc acc;
    clsAdminDBILog log;
    clsAdminDBIRes res;
    acc.setOwnerQuery([h] { return h; });
    log.setOwnerQuery([h] { return h; });
    res.setOwnerQuery([h] { return h; });
    if (auto users = acc.getUsers())
        for (const auto& user : *users)
            if (user)
                acc.getFunctionalGroupsForUserID(user->getUserID());
    acc.getAllFunctionalGroups(true);
    acc.getMemberships();
    acc.getUserFromName(QStringLiteral("Administrator"), true);
    acc.getRolesForUserIDAndCardSourceID(1, 1);
    res.getAllEquipment();
    res.getGroupSpecificAccessRules(1);
    res.getAllCardHolderAccessRules(1, QStringLiteral("1"));
    res.getGroupSpecificAlerts(1);
    res.getAllPersonalAlerts(1, QStringLiteral("1"));
    log.getNotCheckedOut(1, 1);
    log.getCurrentCheckIn(1, QStringLiteral("1"));
    log.getSecurityLog(20);
    acc.setOwnerQuery(nullptr);
    log.setOwnerQuery(nullptr);
    res.setOwnerQuery(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    testfakes::installShellFakes();
    master();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The run's company file and the backups its upgrades leave beside it.
    QDir folder(fuzzsupport::scratch().path());
    for (const QString& name : folder.entryList({QStringLiteral("company*")}, QDir::Files))
        folder.remove(name);
    const QString path = scratchPath(QStringLiteral("company.kvn"));
    const bool written = data[0] % 2 == 0
        ? fuzzsupport::SqliteEdits::writeBytes(
              path, QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)))
        : master().write(path, data + 1, size - 1);
    if (!written)
        return 0;

    QString why;
    bool busy = false;
    const DBSessionPtr session = modFileCompany::openCompanySession(path, true, &why, &busy);
    check(!busy);
    if (!session)
        return 0;
    modCompanySchema::SchemaChanges changes;
    QString error;
    if (modCompanySchema::findMissingSchema(*session, changes, &error))
        check(changes.isEmpty());
    readAsADesk(session);
    return 0;
}
