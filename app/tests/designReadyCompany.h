#pragma once
// The company a test's fresh application data folder opens (the sample
// company left empty, FreshAppData) has no location, so the designer would
// open in banner mode. The tests of design work open
// it on that company made ready for design at this terminal: one location,
// "Design Room", open to the administrators' group, and this terminal put
// there, all before the main window's first reload.
#include "app/modMainCommon.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

namespace designReadyCompany {

constexpr int32_t kLocationID = 7;
// The built-in administrators' group.
constexpr int32_t kAdministratorsGroup = -1;

// Runs SQL on the open company's file, apart from the program's connections.
inline void runOnCompany(const QStringList& statements)
{
    const QString connection = QStringLiteral("designReadyCompany");
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(modFilePathsCommon::getAdminDBPath());
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        }
    }
    QSqlDatabase::removeDatabase(connection);
}

// Lets the users of a functional group work at the location.
inline void openLocationTo(int32_t groupID)
{
    runOnCompany({QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (%1, %2)")
                      .arg(kLocationID)
                      .arg(groupID)});
}

// Makes the open company ready for design at this terminal.
inline void makeReady()
{
    runOnCompany({QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (%1, 'Design Room')").arg(kLocationID)});
    openLocationTo(kAdministratorsGroup);
    const auto registry = modApp::getRegistryDB();
    ASSERT_TRUE(registry && registry->getDBIApp());
    EXPECT_TRUE(registry->getDBIApp()->writeLocationID(kLocationID));
    // The workstation's preferences are those of its new location, as
    // after Local Settings.
    if (const auto prds = modApp::getStoredPrds())
        prds->loadPrdLocal();
}

// The registered program's main window opens on a ready company: the
// start-up's step that opens it makes the company ready first. Run after
// the program registered its build hooks.
inline void readyBeforeMainWindow()
{
    modMainCommon::BuildHooks hooks = modMainCommon::buildHooks();
    hooks.loadAppSpecificComponents = [open = hooks.loadAppSpecificComponents] {
        makeReady();
        if (open)
            open();
    };
    modMainCommon::setBuildHooks(std::move(hooks));
}

} // namespace designReadyCompany
