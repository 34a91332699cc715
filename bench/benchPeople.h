#pragma once
// A new SQLite file for the record benchmarks, in a folder kept for the
// whole run, and the connection to it that the benchmark reads through.
#include "platform/ado/adoConnection.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <memory>

namespace benchPeople {

inline std::shared_ptr<ado::Connection> openNewFile(const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile(path).open(QIODevice::WriteOnly);
    auto c = std::make_shared<ado::Connection>();
    c->open(QStringLiteral("Data Source=") + path);
    return c;
}

// A new file of `rows` people (id, name, badge, visits) and a connection
// to it; index, when given, is run after the rows are written.
inline std::shared_ptr<ado::Connection> makePeople(const QString& name, int rows, const QString& index)
{
    auto c = openNewFile(name);
    QSqlQuery q(c->database());
    q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, badge TEXT, visits INTEGER)"));
    c->beginTransaction();
    q.prepare(QStringLiteral("INSERT INTO people (name, badge, visits) VALUES (?, ?, ?)"));
    static const char* const surnames[] = {"Adams", "baker", "Clarke", "DAVIES", "Evans", "fisher", "Green",
                                           "Hughes", "ito", "Jones", "khan", "Lewis", "Morgan", "nguyen"};
    for (int i = 1; i <= rows; ++i) {
        // Names repeat and mix case, in an order unlike the ids' (7919 is
        // prime, and no size here is a multiple of it).
        const int n = int((int64_t(i) * 7919) % rows);
        q.bindValue(0, QStringLiteral("%1 %2").arg(QLatin1String(surnames[n % 14])).arg(n / 14));
        q.bindValue(1, QStringLiteral("B%1").arg(i));
        q.bindValue(2, i % 13);
        q.exec();
    }
    c->commitTransaction();
    if (!index.isEmpty())
        q.exec(index);
    return c;
}

} // namespace benchPeople
