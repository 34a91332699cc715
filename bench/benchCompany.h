#pragma once
// A company file for the visitor benchmarks: the schema, a card source, a
// location and `rows` person log entries this year, one every 31 seconds
// from 1 January, analysed for the planner. `action` is the SQL of each
// row's action (over the row number i), `name` the prefix of its RF1 text.
#include "shell/databases/clsDBSession.h"
#include "visitor/store/modCompanySchema.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <memory>

namespace benchCompany {

inline DBSessionPtr makeLogCompany(const QString& path, int rows, const QString& action, const QString& name,
                                   QString* why)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.close();
    auto s = std::make_shared<clsDBSession>();
    s->setFilePath(path);
    const QString year = QString::number(QDate::currentDate().year());
    const QString insert =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, "
                       "CardHolderID, RF1, FlagID) SELECT %3, 1 + i % 2, strftime('%Y-%m-%dT%H:%M:%S.000', "
                       "'%2-01-01', '+' || (i * 31 % 31536000) || ' seconds'), 1, 1, 1, 'C' || (i % 100000), "
                       "'%4' || i, 0 FROM n")
            .arg(rows)
            .arg(year, action, name);
    QString failure;
    if (!s->synchronize() || !modCompanySchema::createCompanyTables(*s, &failure)
        || !s->execute(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')"))
        || !s->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")) || !s->execute(insert)
        || !s->execute(QStringLiteral("ANALYZE"))) {
        *why = failure.isEmpty() ? s->readErrorMessage() : failure;
        return nullptr;
    }
    return s;
}

} // namespace benchCompany
