#pragma once
// A fresh company database for each test, on either engine: an SQLite file
// in a temporary folder, or a new database on a PostgreSQL server that the
// test program starts once (skipped where no server can start). Tests take
// the engine as their parameter and run the same cases on both.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAdminDB.h"
#include "testsupport/tempPostgres.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modCompanySchema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace storetest {

// A scope of a group at a location (0: every location), for the whole
// group or one cardholder; the store fills in its rule or alert.
inline clsAdminResScope scopeAt(int32_t location, int32_t group, const QString& holder = QString())
{
    clsAdminResScope scope;
    scope.setLocationID(location);
    scope.setCardSourceID(group);
    scope.setCardHolderID(holder);
    return scope;
}

enum class Engine { SQLite, PostgreSQL };

inline std::string engineName(const ::testing::TestParamInfo<Engine>& info)
{
    return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

// The one server of this test program; nullptr (with why) when none starts.
inline TempPostgres* postgres(QString* why)
{
    static std::unique_ptr<TempPostgres> server;
    static QString failure;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto s = std::make_unique<TempPostgres>();
        if (s->start(&failure))
            server = std::move(s);
    }
    if (why)
        *why = failure;
    return server.get();
}

// Where a company database is: what a second session (another desk) opens.
struct CompanyAddress {
    QString filePath;
    QString connectionString;

    DBSessionPtr openSession() const
    {
        auto session = std::make_shared<clsDBSession>();
        if (filePath.isEmpty())
            session->setConnectionString(connectionString);
        else
            session->setFilePath(filePath);
        return session;
    }
};

// Makes a new, empty company database; false (with why) when it cannot.
inline bool createCompany(Engine engine, const QTemporaryDir& dir, CompanyAddress& address, QString* why)
{
    if (engine == Engine::SQLite) {
        address.filePath = dir.filePath(QStringLiteral("company.kvn"));
        QFile file(address.filePath);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.close();
    } else {
        TempPostgres* server = postgres(why);
        if (!server)
            return false;
        static int counter = 0;
        const QString name = QStringLiteral("company%1").arg(++counter);
        auto admin = std::make_shared<ado::Connection>();
        if (!admin->open(server->connectionString())) {
            *why = admin->lastError();
            return false;
        }
        ado::Command create(admin, QStringLiteral("CREATE DATABASE %1").arg(name));
        if (!create.execute()) {
            *why = create.lastError();
            return false;
        }
        address.connectionString =
            server->connectionString().replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=") + name);
    }
    auto session = address.openSession();
    return modCompanySchema::createCompanyTables(*session, why);
}

// One desk on the company database: its holder with the visitor store's
// parts on its session. Nobody signs in to it: its stores write what the
// tests ask (the rights a change needs are tested where a user signs in).
struct Desk {
    std::shared_ptr<clsAdminDB> holder = std::make_shared<clsAdminDB>();
    std::shared_ptr<clsAdminDBIAcc> acc = std::make_shared<clsAdminDBIAcc>();
    std::shared_ptr<clsAdminDBILog> log = std::make_shared<clsAdminDBILog>();
    std::shared_ptr<clsAdminDBIRes> res = std::make_shared<clsAdminDBIRes>();

    explicit Desk(const CompanyAddress& address)
    {
        holder->setZDOSession(address.openSession());
        clsAdminDB* h = holder.get();
        acc->setOwnerQuery([h] { return h; });
        log->setOwnerQuery([h] { return h; });
        res->setOwnerQuery([h] { return h; });
        acc->setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
        log->setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
        res->setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
    }
    ~Desk()
    {
        acc->setOwnerQuery(nullptr);
        log->setOwnerQuery(nullptr);
        res->setOwnerQuery(nullptr);
    }
    DBSessionPtr session() const
    {
        const DBSessionPtr s = holder->getZDOSession();
        s->isLinked();
        return s;
    }
    // One value of a query, for checking what the tables hold.
    QVariant scalar(const QString& sql, const QVariantList& values = {}) const
    {
        ado::QueryResult rows;
        if (!session()->executeQuery(sql, values, rows) || rows.rows.isEmpty() || rows.rows.first().isEmpty())
            return QVariant();
        return rows.rows.first().first();
    }
    // A statement of the test's own; a failure is printed.
    bool run(const QString& sql, const QVariantList& values = {}) const
    {
        if (session()->execute(sql, values))
            return true;
        ADD_FAILURE() << sql.toStdString() << ": " << session()->readErrorMessage().toStdString();
        return false;
    }
};

class CompanyStoreTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        QString why;
        if (!createCompany(GetParam(), m_dir, address, &why)) {
            if (GetParam() == Engine::PostgreSQL && !postgres(nullptr))
                GTEST_SKIP() << "PostgreSQL server cannot start here: " << why.toStdString();
            FAIL() << "company database not created: " << why.toStdString();
        }
        desk = std::make_unique<Desk>(address);
    }

    // The cardholder group "Visitors" (ID 1) and the locations "Lobby" (1)
    // and "Dock" (2).
    void addVisitorsLobbyAndDock()
    {
        ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')")));
        ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby'), ('Dock')")));
    }

    QTemporaryDir m_dir;
    CompanyAddress address;
    std::unique_ptr<Desk> desk;
};

// A company with the cardholder group "Visitors" and the locations
// "Lobby" and "Dock".
class CompanyWithPlacesTest : public CompanyStoreTest {
protected:
    void SetUp() override
    {
        CompanyStoreTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            addVisitorsLobbyAndDock();
    }
};

#define STORE_TEST_ENGINES(suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Engines, suite,                                                                    \
                             ::testing::Values(storetest::Engine::SQLite, storetest::Engine::PostgreSQL),       \
                             storetest::engineName)

} // namespace storetest
