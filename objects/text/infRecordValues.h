#pragma once
// The values of the record a draw pass stands on, as a database field
// shows them. The data layer, which owns recordsets and their column
// formats, installs it; without it a database field shows nothing.
#include <QString>
#include <optional>

class clsDrawContext;
class clsZDOSession;

class infRecordValues {
public:
    static constexpr const char* serviceName = "infRecordValues";
    virtual ~infRecordValues() = default;
    // The column's value in the current record of the context's data set,
    // as text in the column's display format; nullopt when the context has
    // no record or the record has no such column.
    virtual std::optional<QString> columnText(const clsDrawContext& context, const QString& columnName) const = 0;
    // Whether the session's recordset has the column.
    virtual bool hasColumn(const clsZDOSession* session, const QString& columnName) const = 0;
};
