#pragma once
// A SQLite file in a temporary folder, filled by the statements given, and
// connections to it; and a connection by its string (a server's), and
// statements run on a connection.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class AdoTestDatabase {
public:
    explicit AdoTestDatabase(const QStringList& statements = {})
    {
        path = dir.filePath(QStringLiteral("test.db"));
        auto c = connect(QStringLiteral(";Create=True"));
        for (const QString& sql : statements) {
            ado::Command cmd(c, sql);
            EXPECT_TRUE(cmd.execute()) << sql.toStdString() << ": " << cmd.lastError().toStdString();
        }
    }

    std::shared_ptr<ado::Connection> connect(const QString& extra = QString()) const
    {
        auto c = std::make_shared<ado::Connection>();
        EXPECT_TRUE(c->open(QStringLiteral("Data Source=\"%1\"").arg(path) + extra)) << c->lastError().toStdString();
        return c;
    }

    // The first column of the first row of a query, on a fresh connection.
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const
    {
        ado::Command cmd(connect(), sql);
        cmd.setParameters(params);
        ado::QueryResult r;
        EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString();
        return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
    }

    QTemporaryDir dir;
    QString path;
};

inline std::shared_ptr<ado::Connection> openOn(const QString& connectionString)
{
    auto c = std::make_shared<ado::Connection>();
    EXPECT_TRUE(c->open(connectionString)) << c->lastError().toStdString();
    return c;
}

inline void execAll(const std::shared_ptr<ado::Connection>& c, const QStringList& statements)
{
    for (const QString& sql : statements) {
        ado::Command cmd(c, sql);
        EXPECT_TRUE(cmd.execute()) << sql.toStdString() << ": " << cmd.lastError().toStdString();
    }
}
