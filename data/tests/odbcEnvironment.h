#pragma once
// One ODBC set-up per test program: the driver manager reads its ini files
// once per process. System DSNs on the SQLite ODBC driver: CardsDSN and
// Payroll on one file (a Cardholders table), StaffDSN on another
// (Cardholders and Departments, for sessions that join); an empty user
// odbc.ini.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace dataTests {

struct OdbcEnvironment {
    QTemporaryDir dir;
    QString database;
    QString staffDatabase;
    bool ready = false;
};

inline const QString kSqliteOdbcDriver = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so");

inline bool runAll(const QString& path, const QStringList& statements)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path)))
        return false;
    for (const QString& sql : statements)
        if (!ado::Command(c, sql).execute())
            return false;
    return true;
}

inline OdbcEnvironment& odbcEnvironment()
{
    static OdbcEnvironment env = [] {
        OdbcEnvironment e;
        e.database = e.dir.filePath(QStringLiteral("cards.db"));
        e.staffDatabase = e.dir.filePath(QStringLiteral("staff.db"));
        if (!runAll(e.database,
                    {QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, Name VARCHAR(30), Photo BLOB)"),
                     QStringLiteral("INSERT INTO Cardholders VALUES (1, 'Ana', NULL)")}))
            return e;
        if (!runAll(e.staffDatabase,
                    {QStringLiteral("CREATE TABLE Departments (DeptID INTEGER PRIMARY KEY, DeptName VARCHAR(30))"),
                     QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, LastName VARCHAR(30), "
                                    "DeptID INTEGER, Since DATE)"),
                     QStringLiteral("INSERT INTO Departments VALUES (1, 'Sales'), (2, 'Security')"),
                     QStringLiteral("INSERT INTO Cardholders VALUES (1, 'Smith', 1, '2021-03-01'), "
                                    "(2, 'Oduya', 2, '2024-06-01'), (3, 'Smythe', 2, '2019-01-01'), "
                                    "(4, 'Jones', 1, '2025-02-02')")}))
            return e;
        QFile inst(e.dir.filePath(QStringLiteral("odbcinst.ini")));
        inst.open(QIODevice::WriteOnly);
        inst.write(QStringLiteral("[SQLite3 Test]\nDriver=%1\n").arg(kSqliteOdbcDriver).toUtf8());
        inst.close();
        QFile ini(e.dir.filePath(QStringLiteral("odbc.ini")));
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[CardsDSN]\nDriver=SQLite3 Test\nDatabase=%1\n\n[Payroll]\nDriver=SQLite3 Test\n"
                                 "Database=%1\n\n[StaffDSN]\nDriver=SQLite3 Test\nDatabase=%2\n")
                      .arg(e.database, e.staffDatabase)
                      .toUtf8());
        ini.close();
        qputenv("ODBCSYSINI", e.dir.path().toUtf8());
        qputenv("ODBCINI", e.dir.filePath(QStringLiteral("user.ini")).toUtf8());
        e.ready = true;
        return e;
    }();
    return env;
}

} // namespace dataTests
