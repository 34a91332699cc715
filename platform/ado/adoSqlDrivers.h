#pragma once
// Qt's SQL module registers the clean-up of its driver list for the
// program's exit the first time it looks a driver up, behind a flag that
// nothing guards against two threads. Two threads making the program's
// first connections at the same moment may both register it; at exit the
// second copy then finds the flag cleared by the first, registers itself
// again, and does so at every turn, so that the program never ends. Every
// connection is made after this first look-up, which runs once
// (addSqlDatabase).
#include <QSqlDatabase>
#include <QStringList>

#include <mutex>

namespace ado {

inline void lookUpSqlDriversOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { QSqlDatabase::drivers(); });
}

// QSqlDatabase::addDatabase, after that first look-up.
inline QSqlDatabase addSqlDatabase(const QString& type, const QString& connectionName)
{
    lookUpSqlDriversOnce();
    return QSqlDatabase::addDatabase(type, connectionName);
}

} // namespace ado
