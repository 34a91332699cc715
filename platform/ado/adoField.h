#pragma once
// What a result column is: its name, the value type the driver gives for it
// and what the driver knows of its size and origin.
#include <QMetaType>
#include <QString>

class QSqlField;

namespace ado {

struct FieldInfo {
    QString name;
    QMetaType type;          // invalid when the driver cannot tell
    int length = -1;         // -1 when unknown
    int precision = -1;
    bool autoIncrement = false;
    bool required = false;   // declared NOT NULL, when the driver tells
    QString table;           // the base table, when the driver tells
    // A text of fixed length, padded by the engine with blanks: CHAR(n) in
    // PostgreSQL (bpchar) and ODBC (SQL_CHAR, SQL_WCHAR), a column declared
    // CHAR(n) in SQLite.
    bool fixedLength = false;
};

FieldInfo fieldInfoOf(const QSqlField& field);

} // namespace ado
