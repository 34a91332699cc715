/*
 * Translates column types between three vocabularies: the type names engines declare, the value
 * types Qt drivers report and the codes of DataType. The two readers, typeFromDeclared and
 * typeFromMetaType, share text(), so a text without a usable length becomes a long text in both.
 * sqlTypeFor goes the other way and writes a column type for a table definition. The way back is
 * not exact: a tiny integer is written as SMALLINT and reads back as adSmallInt.
 */
#include "platform/ado/adoTypes.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

namespace ado {

namespace {

// A text column without a stated length is a long text: the length ODBC
// and SQLite report for such columns is not a limit.
constexpr int32_t kShortTextLimit = 255;

// Takes the first number after an opening parenthesis: "varchar( 30 )" gives 30 and
// "numeric(10,2)" gives 10. No parenthesis, no digits right after it, or a number too big for an
// int gives 0, which the caller treats as no stated length.
int32_t sizeIn(const QString& declared)
{
    static const QRegularExpression re(QStringLiteral("\\(\\s*(\\d+)"));
    const QRegularExpressionMatch m = re.match(declared);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A size of 0 or less makes even a fixed-length text a long text, so a caller that wants adWChar
// must pass at least 1.
TypeAndSize text(int32_t size, bool fixed)
{
    if (size <= 0)
        return {adLongVarWChar, 0};
    return {fixed ? adWChar : adVarWChar, size};
}

} // namespace

TypeAndSize typeFromDeclared(const QString& declared, int32_t declaredSize)
{
    const QString d = declared.trimmed().toLower();
    // The engine's own length wins over the written one: "varchar(30)" with a declaredSize of 50
    // has size 50.
    int32_t size = declaredSize > 0 ? declaredSize : sizeIn(d);
    // Only the part before the first parenthesis names the type, so "timestamp(3) without time
    // zone" is looked up as "timestamp".
    QString base = d.section(u'(', 0, 0).trimmed();
    if (base.isEmpty())
        return {adVarWChar, kShortTextLimit};
    // Names are compared whole and against the lower-cased declaration, so entries in the lists
    // below must be lower case, and "int unsigned" matches none of them.
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (base == QLatin1String(n))
                return true;
        return false;
    };
    if (is({"integer", "int", "int4", "long", "mediumint", "serial", "counter", "autoincrement"}))
        return {adInteger, 0};
    if (is({"smallint", "int2", "short", "smallserial"}))
        return {adSmallInt, 0};
    if (is({"tinyint"}))
        return {adTinyInt, 0};
    if (is({"byte", "unsigned tinyint"}))
        return {adUnsignedTinyInt, 0};
    if (is({"bigint", "int8", "bigserial"}))
        return {adBigInt, 0};
    if (is({"real", "single", "float4"}))
        return {adSingle, 0};
    if (is({"double", "double precision", "float", "float8"}))
        return {adDouble, 0};
    if (is({"numeric", "decimal"}))
        return {adNumeric, 0};
    if (is({"money", "currency"}))
        return {adCurrency, 0};
    if (is({"boolean", "bool", "bit", "yesno", "logical"}))
        return {adBoolean, 0};
    if (is({"date"}))
        return {adDBDate, 0};
    // The prefix also takes "time without time zone". "timestamp" starts with the same letters and
    // has to be kept out here to reach its own branch below.
    if (base.startsWith(QLatin1String("time")) && !base.startsWith(QLatin1String("timestamp")))
        return {adDBTime, 0};
    if (is({"datetime", "smalldatetime"}) || base.startsWith(QLatin1String("timestamp")))
        return {adDBTimeStamp, 0};
    if (is({"text", "memo", "clob", "longtext", "longchar", "mediumtext", "ntext", "long varchar"}))
        return {adLongVarWChar, 0};
    if (is({"varchar", "nvarchar", "character varying", "varchar2", "string", "varying character",
            "national character varying"}))
        return text(size, false);
    // In SQL a CHAR without a length holds one character, unlike a VARCHAR without one, which
    // becomes a long text above.
    if (is({"char", "nchar", "character", "bpchar", "national character"}))
        return text(size > 0 ? size : 1, true);
    if (is({"blob", "bytea", "longbinary", "image", "oleobject", "longblob", "mediumblob", "general"}))
        return {adLongVarBinary, 0};
    if (is({"varbinary", "binary varying"}))
        return size > 0 ? TypeAndSize{adVarBinary, size} : TypeAndSize{adLongVarBinary, 0};
    if (is({"binary"}))
        return size > 0 ? TypeAndSize{adBinary, size} : TypeAndSize{adLongVarBinary, 0};
    if (is({"uuid", "guid", "uniqueidentifier"}))
        return {adGUID, 0};
    return {adUnsupported, 0};
}

TypeAndSize typeFromMetaType(QMetaType type, int32_t length)
{
    switch (type.id()) {
    case QMetaType::Bool: return {adBoolean, 0};
    case QMetaType::Short: return {adSmallInt, 0};
    case QMetaType::UShort: return {adUnsignedSmallInt, 0};
    case QMetaType::Char:
    case QMetaType::SChar: return {adTinyInt, 0};
    case QMetaType::UChar: return {adUnsignedTinyInt, 0};
    case QMetaType::Int: return {adInteger, 0};
    case QMetaType::UInt: return {adUnsignedInt, 0};
    case QMetaType::LongLong: return {adBigInt, 0};
    case QMetaType::ULongLong: return {adUnsignedBigInt, 0};
    case QMetaType::Float: return {adSingle, 0};
    case QMetaType::Double: return {adDouble, 0};
    case QMetaType::QDate: return {adDBDate, 0};
    case QMetaType::QTime: return {adDBTime, 0};
    case QMetaType::QDateTime: return {adDBTimeStamp, 0};
    case QMetaType::QByteArray:
        return length > 0 && length <= 8000 ? TypeAndSize{adVarBinary, length} : TypeAndSize{adLongVarBinary, 0};
    case QMetaType::QString:
        // A length of 255 stays a sized text; 256 is passed on as 0 and so becomes adLongVarWChar.
        return text(length > 0 && length <= kShortTextLimit ? length : 0, false);
    default: break;
    }
    return {adUnsupported, 0};
}

QString sqlTypeFor(Driver driver, int32_t adoType, int32_t size, bool autoNumber)
{
    const bool pg = driver == Driver::PostgreSQL;
    // Decided before the type switch: the size plays no part, and adoType only chooses between the
    // two PostgreSQL serials.
    if (autoNumber) {
        if (pg)
            return adoType == adBigInt ? QStringLiteral("BIGSERIAL") : QStringLiteral("SERIAL");
        // SQLite numbers an INTEGER PRIMARY KEY itself; elsewhere the
        // column is a plain integer.
        return QStringLiteral("INTEGER");
    }
    const QString n = QString::number(size > 0 ? size : 255);
    switch (adoType) {
    case adSmallInt:
    case adTinyInt:
    case adUnsignedTinyInt: return QStringLiteral("SMALLINT");
    // Unsigned codes go to the next wider signed type: 65535 does not fit a SMALLINT, which ends
    // at 32767.
    case adInteger:
    case adUnsignedSmallInt: return QStringLiteral("INTEGER");
    case adBigInt:
    case adUnsignedInt:
    case adUnsignedBigInt: return QStringLiteral("BIGINT");
    case adSingle: return QStringLiteral("REAL");
    case adDouble: return pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("DOUBLE");
    // Reads back through typeFromDeclared as adNumeric, because the name before the parenthesis is
    // "numeric".
    case adCurrency: return QStringLiteral("NUMERIC(19,4)");
    case adDecimal:
    case adNumeric:
    case adVarNumeric: return QStringLiteral("NUMERIC");
    case adBoolean: return QStringLiteral("BOOLEAN");
    case adDBDate: return QStringLiteral("DATE");
    case adDBTime: return QStringLiteral("TIME");
    case adDate:
    case adDBTimeStamp:
    case adFileTime: return pg ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME");
    case adChar:
    case adWChar: return QStringLiteral("CHAR(%1)").arg(n);
    case adBSTR:
    case adVarChar:
    case adVarWChar: return QStringLiteral("VARCHAR(%1)").arg(n);
    case adLongVarChar:
    case adLongVarWChar: return QStringLiteral("TEXT");
    case adBinary:
    case adVarBinary:
    case adLongVarBinary: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    default: break;
    }
    return QString();
}

} // namespace ado
