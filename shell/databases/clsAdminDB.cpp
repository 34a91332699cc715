#include "shell/databases/clsAdminDB.h"

#include "shell/databases/clsAdminDBIPrd.h"
#include "shell/databases/infCompanyStore.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/modCLShare.h"
#include "texts/modServices.h"

namespace {

AdminDBPartPtr makePart(clsAdminDBPart::Kind kind)
{
    // The preference interface is the shell's own.
    if (kind == clsAdminDBPart::Preferences)
        return std::make_shared<clsAdminDBIPrd>();
    const infCompanyStore* store = modServices::Service<infCompanyStore>::find();
    AdminDBPartPtr part = store ? store->makePart(kind) : nullptr;
    return part ? part : std::make_shared<clsAdminDBPart>(kind);
}

} // namespace

QStringList clsAdminDB::requiredTables()
{
    return {QStringLiteral("prdBlock"), QStringLiteral("accFunctionalGroup"), QStringLiteral("resCardSource")};
}

clsAdminDB::clsAdminDB()
    : m_acc(makePart(clsAdminDBPart::Accounts))
    , m_log(makePart(clsAdminDBPart::Logs))
    , m_res(makePart(clsAdminDBPart::Resources))
    // The preference interface is the shell's own.
    , m_prd(std::make_shared<clsAdminDBIPrd>())
{
    for (const AdminDBPartPtr& part : {m_acc, m_log, AdminDBPartPtr(m_prd), m_res})
        part->setOwnerQuery([this] { return this; });
}

clsAdminDB::~clsAdminDB()
{
    for (const AdminDBPartPtr& part : {m_acc, m_log, AdminDBPartPtr(m_prd), m_res})
        part->setOwnerQuery(nullptr);
}

void clsAdminDB::assignObject(const clsAdminDB* other)
{
    if (other && other != this)
        m_session = other->m_session;
}

bool clsAdminDB::isLinked() const
{
    return m_session && m_session->isLinked();
}

bool clsAdminDB::loadDB(bool exclusive)
{
    try {
        m_busy = false;
        m_loadError.clear();
        if (const infCompanyStore* store = modServices::Service<infCompanyStore>::find()) {
            m_session.reset();
            DBSessionPtr session =
                store->openSession(modFilePathsCommon::getAdminDBPath(), exclusive, &m_loadError, &m_busy);
            // A failed load still holds a session (isLoaded), as below. The
            // store has found the required tables in the session it gives.
            m_session = session ? session : std::make_shared<clsDBSession>();
            return session != nullptr;
        }
        m_session = std::make_shared<clsDBSession>();
        m_session->setFilePath(modFilePathsCommon::getAdminDBPath());
        m_session->setExclusiveLock(exclusive);
        const auto busy = [](const QString& text) {
            return text.contains(QLatin1String("locked"), Qt::CaseInsensitive)
                || text.contains(QLatin1String("busy"), Qt::CaseInsensitive);
        };
        if (!m_session->synchronize()) {
            m_busy = busy(m_session->peekErrorMessage());
            return false;
        }
        // The table list reads as empty while another desk holds the file
        // locked; the schema is read once first so a lock held beyond the
        // busy time-out shows as such instead of as an invalid file.
        ado::QueryResult schema;
        if (!m_session->executeQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, schema)) {
            m_busy = busy(m_session->peekErrorMessage());
            if (m_busy)
                return false;
            m_session->readErrorMessage();
        }
        return hasRequiredTables();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAdminDB.loadDB"), &e);
        return false;
    }
}

bool clsAdminDB::hasRequiredTables() const
{
    if (!m_session || !m_session->connection())
        return false;
    const QStringList present = ado::tables(*m_session->connection());
    for (const QString& table : requiredTables())
        if (!present.contains(table, Qt::CaseInsensitive))
            return false;
    return true;
}
