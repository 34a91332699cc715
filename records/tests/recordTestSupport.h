#pragma once
// A people table on SQLite (a file) or on a PostgreSQL server the test
// starts, and a second connection to it that plays another desk.
#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/recordpages/clsKeyedTable.h"
#include "images/acquire/modCaptureImage.h"
#include "records/editor/infRecordEditorHost.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "testsupport/tempPostgres.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace recordTests {

// A host of the record editor that permits every action and records none.
class QuietHost : public infRecordEditorHost {
public:
    bool requestActionPermission(int32_t) override { return true; }
    void actionCompleted(int32_t, const QList<QVariant>&) override {}
    void logRecords(int32_t, const QList<QVariant>&) override {}
    bool removeRecordDependants(const QList<QVariant>&) override { return true; }
    bool printRecords(const QList<QVariant>&) override { return true; }
};

// The first device of the scanner's test backend; empty without it.
inline QString testCaptureDevice()
{
    modCaptureImage::initializeAcquisitionDevices();
    for (const QString& name : modCaptureImage::getAcquisitionDevices())
        if (name.contains(QLatin1String("(test:0)")))
            return name;
    return {};
}

inline TempPostgres* sharedServer(QString* why)
{
    // Kept for the whole test program and stopped at its exit: a server
    // left running would outlive the test with its folder.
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

inline void exec(const std::shared_ptr<ado::Connection>& c, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(c->database());
    if (binds.isEmpty()) {
        // PostgreSQL prepares no DDL.
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString() << " " << sql.toStdString();
        return;
    }
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString() << " " << sql.toStdString();
    for (const QVariant& b : binds)
        q.addBindValue(b);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << " " << sql.toStdString();
}

inline QVariant scalar(const std::shared_ptr<ado::Connection>& c, const QString& sql, const QVariantList& binds = {})
{
    QSqlQuery q(c->database());
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

// A new, empty SQLite file.
inline QString newSqliteFile(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

// A data session over a new SQLite file at path made by the statements,
// linked to its table "people" as the Records window links it.
inline void linkPeopleSession(const QString& path, clsZDOSession& session, const QStringList& statements)
{
    QFile(path).open(QIODevice::WriteOnly);
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=") + path));
    for (const QString& sql : statements)
        exec(c, sql);
    c->close();
    clsZDOAddress address;
    address.setDBType(10);
    address.setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=") + path);
    session.setAddress(&address);
    session.synchronize(false);
    session.getCommand()->setLinkedTable(QStringLiteral("people"));
}

// One row of a filter as the criteria grid builds it.
struct Criterion {
    QString column;
    int32_t method = 2;
    QString value;
};

// A filter of the criteria joined with AND.
inline clsZDOFilter criteriaFilter(const std::vector<Criterion>& criteria)
{
    clsZDOFilter filter;
    filter.setFilterOption(1);
    for (std::size_t i = 0; i < criteria.size(); ++i) {
        clsZDOFilterCriteria row;
        row.setColumnName(criteria[i].column);
        row.setCompareMethod(criteria[i].method);
        clsZDOColumnValue value;
        value.setValue(criteria[i].value);
        row.setColumnValue(&value);
        row.setLogicalOperation(i + 1 < criteria.size() ? 2 : 1);
        filter.getFilterCriteriaList()->addFilterCriteria(&row);
    }
    return filter;
}

// One database per test: "sqlite" or "postgres". open() skips the test
// only when no PostgreSQL server can start here.

class PeopleDatabase {
public:
    bool open(const std::string& engine, int32_t rows, QString* why)
    {
        if (engine == "sqlite") {
            m_connection = QStringLiteral("Data Source=") + newSqliteFile(m_dir, QStringLiteral("people.db"));
        } else {
            TempPostgres* server = sharedServer(why);
            if (!server) {
                skipped = true;
                return false;
            }
            m_connection = server->connectionString();
        }
        desk = std::make_shared<ado::Connection>();
        other = std::make_shared<ado::Connection>();
        if (!desk->open(m_connection) || !other->open(m_connection)) {
            *why = desk->lastError() + other->lastError();
            return false;
        }
        const bool pg = engine == "postgres";
        exec(desk, QStringLiteral("DROP TABLE IF EXISTS people"));
        exec(desk, pg ? QStringLiteral("CREATE TABLE people (id SERIAL PRIMARY KEY, name VARCHAR(40), badge VARCHAR(20), "
                                       "visits INTEGER DEFAULT 0, seen TIMESTAMP)")
                      : QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, badge TEXT, "
                                       "visits INTEGER DEFAULT 0, seen TIMESTAMP)"));
        if (rows > 0) {
            desk->beginTransaction();
            QSqlQuery q(desk->database());
            q.prepare(QStringLiteral("INSERT INTO people (name, badge, visits) VALUES (?, ?, ?)"));
            for (int32_t i = 1; i <= rows; ++i) {
                q.bindValue(0, QStringLiteral("Person %1").arg(i, 4, 10, QLatin1Char('0')));
                q.bindValue(1, QStringLiteral("B%1").arg(i));
                q.bindValue(2, i % 7);
                q.exec();
            }
            desk->commitTransaction();
        }
        return true;
    }

    bool skipped = false;
    QString connectionString() const { return m_connection; }
    std::shared_ptr<ado::Connection> desk;
    std::shared_ptr<ado::Connection> other;

private:
    QTemporaryDir m_dir;
    QString m_connection;
};

} // namespace recordTests
