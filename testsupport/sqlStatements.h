#pragma once
// Runs statements that set a test's database up, each a failure of the
// test (with the engine's words) when it fails.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline bool runStatements(const std::shared_ptr<ado::Connection>& c, const QStringList& statements)
{
    for (const QString& sql : statements) {
        ado::Command command(c, sql);
        if (!command.execute()) {
            ADD_FAILURE() << sql.toStdString() << ": " << command.lastError().toStdString();
            return false;
        }
    }
    return true;
}

// On a connection of its own, opened with the connection string.
inline bool runStatements(const QString& connectionString, const QStringList& statements)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(connectionString)) {
        ADD_FAILURE() << c->lastError().toStdString();
        return false;
    }
    return runStatements(c, statements);
}
