#pragma once
// The columns of the record a pass draws, as the database-bound objects
// read them. The data layer installs it over its recordsets; until then
// (and in tests) anything that reads the current record of a result set can
// answer. Binary columns (BLOB, PostgreSQL bytea, ODBC binary) give their
// bytes as a QByteArray; other columns their value as the database gave it.
#include <QString>
#include <QVariant>
#include <optional>

class clsDrawContext;
class clsZDOSession;

class infRecordColumns {
public:
    static constexpr const char* serviceName = "infRecordColumns";
    virtual ~infRecordColumns() = default;

    struct Column {
        QVariant value;
        bool binary = false;
    };

    // Whether the pass stands on a record of a recordset.
    virtual bool hasRecord(const clsDrawContext& context) const = 0;
    // The current record's column of that name (compared without regard to
    // case); nullopt without a record or without such a column.
    virtual std::optional<Column> currentColumn(const clsDrawContext& context, const QString& name) const = 0;
    // Whether the session's recordset has a column of that name; False
    // without a session.
    virtual bool hasColumn(const clsZDOSession* session, const QString& name) const = 0;
};
