#pragma once
// Small operations the data layer repeats on its connections and fields:
// transactions, auto-numbered columns, a new empty database file, escaping
// of text for SQL literals and LIKE patterns, and reading and writing one
// field value with the conversions the record forms rely on.
//
// A value is written only when it fits its column: a text longer than the
// column, a text that is not a number in a numeric column, a fraction in a
// whole-number column or a text that is no date in a date column is
// refused with a message naming the column; nothing is cut or turned into 0.
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

namespace ado {
class Connection;
class Recordset;
struct FieldInfo;
} // namespace ado

namespace modADO {

// What a field write needs to know of its column.
struct FieldDesc {
    QString name;
    int32_t type = 0;          // data-type code (platform/ado/adoTypes.h)
    int32_t definedSize = 0;   // characters of a sized text column
    bool nullable = true;
    bool fixedLength = false;  // CHAR columns: read back without the padding
};

bool supportsTransactions(const ado::Connection* connection);
bool rollbackTransaction(ado::Connection* connection);

bool isAutoIncrementField(const ado::FieldInfo* field);
bool isNullableField(const ado::FieldInfo* field);

// Creates an empty database file at the path (an SQLite file, the form our
// Access-era databases take). An existing file is an error, never
// overwritten. A failure shows the engine's message and gives false.
bool createAccessDatabase(const QString& path);

// 0 (a 16-bit integer) for numeric types, ";" for every other type: what a
// stored query's parameters get when it is opened only to learn its columns.
QVariant getPlaceholderParameterValue(int32_t type);

// "[" "]" "_" "%" "^" "*" "?" each put in brackets, so a LIKE pattern matches them
// as themselves.
QString escapeLikeWildcards(const QString& text);
// The text safe inside a quoted SQL literal: the quote doubled, and with
// isLikePattern the LIKE wildcards escaped first.
QString escapeSQLText(const QString& text, bool isLikePattern, const QString& quote);

// Checks and converts a value for its column. The converted value (a
// number, a date, a Boolean, the text itself, or Null) comes back in
// *stored; a value that does not fit gives false and the message in
// *error. A blank value is Null in a nullable column and 0, false, an
// empty text or the current moment in one that refuses Null.
bool convertFieldValue(const FieldDesc& field, const QVariant& value, QVariant* stored, QString* error);

// Writes the value into the current row of the recordset. On success the
// caller's value becomes what the field now holds (as
// getADODBFieldValue reads it); on a refusal it is left alone, the message
// is in *error and the result is false.
bool setADODBFieldValue(ado::Recordset& recordset, int32_t fieldIndex, const FieldDesc& field, QVariant& value,
                        QString* error = nullptr);

// A field value as the record forms take it: a blank value is 0 in a
// numeric column and an empty text elsewhere; fixed-length text without
// its trailing blanks and NUL characters.
QVariant normaliseFieldValue(const FieldDesc& field, const QVariant& value);
QVariant getADODBFieldValue(const ado::Recordset& recordset, int32_t fieldIndex, const FieldDesc& field);

// The current moment in the form a date/time column of the type takes:
// the date for 7 and 133, date and time for 64 and 135, the time for 134;
// Empty for every other type.
QVariant getCurrentDateTimeValue(int32_t type);

// A date value as it is bound into a table: SQLite keeps dates as text, in
// the form the engine translation binds a date of a filter in (the date
// alone for a date or a moment at midnight, else the date and the time,
// "yyyy-MM-dd HH:mm:ss" with the milliseconds when there are any; a time
// alone "HH:mm:ss"), so that "On", "Before" and "After" a day and a sort
// compare like with like. Other engines take the value as it is, as does
// SQLite any value that is no date.
QVariant storedDateValue(const QVariant& value, bool sqlite);

} // namespace modADO
