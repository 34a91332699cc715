#pragma once
// The published data-type codes of the original data-access library, and
// the way our engines' column types map onto them. The data layer
// classifies every column by these codes (text, number, date, binary ...),
// so a column of a PostgreSQL table and of an SQLite file that hold the same
// kind of value get the same code.
#include "platform/ado/adoDialect.h"

#include <QMetaType>
#include <QString>
#include <cstdint>

namespace ado {

enum DataType : int32_t {
    adUnsupported = -1,
    adEmpty = 0,
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBSTR = 8,
    adBoolean = 11,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adUnsignedSmallInt = 18,
    adUnsignedInt = 19,
    adBigInt = 20,
    adUnsignedBigInt = 21,
    adFileTime = 64,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTime = 134,
    adDBTimeStamp = 135,
    adVarNumeric = 139,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

struct TypeAndSize {
    int32_t type = adVarWChar;
    int32_t size = 0;   // characters or bytes of a sized type, else 0
};

// From a declared column type as SQLite keeps it or PostgreSQL names it
// ("VARCHAR(30)", "character varying", "INTEGER", "timestamp without time
// zone", "bytea" ...). declaredSize, when above 0, is the engine's own
// length of the column. A type we do not know gives adUnsupported; an empty
// declaration (an SQLite column of any type) is text.
TypeAndSize typeFromDeclared(const QString& declared, int32_t declaredSize = -1);

// From the value type a driver gives for a column and its length (ODBC
// sources and result sets).
TypeAndSize typeFromMetaType(QMetaType type, int32_t length);

// The column type to write in CREATE TABLE / ALTER TABLE for a code on an
// engine; empty when the engine has no column of that kind. autoNumber
// asks for a column the engine numbers itself.
QString sqlTypeFor(Driver driver, int32_t adoType, int32_t size, bool autoNumber);

} // namespace ado
