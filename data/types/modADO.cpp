/*
 * Converts loose values into what a column of a given ADO type can hold, and reads fields back in
 * a uniform shape. convertFieldValue picks its branch by type and either fills the result or
 * refuses with a message; setADODBFieldValue runs it, writes to the recordset and reads the field
 * back through getADODBFieldValue and normaliseFieldValue, so the caller ends up with what a later
 * read gives. Beside these stand helpers for transactions, for a new SQLite file, for escaping SQL
 * text and for the date texts SQLite stores. Nothing is remembered between calls.
 */
#include "data/types/modADO.h"
#include "core/helpers/modLocale.h"

#include "core/helpers/modString.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/ado/adoField.h"
#include "platform/ado/adoRecordset.h"
#include "platform/ado/adoTypes.h"
#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtVariant.h"
#include "shell/databases/modDatabaseErrors.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGDB.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <limits>

namespace modADO {

namespace {

using modCatalogue::text;
namespace key = modZDOTexts::key;

// Returns false in every case, so that a caller can fill in the message and leave in one
// statement. A null error pointer just drops the message.
bool refuse(QString* error, QStringView message, const QVariantList& args)
{
    if (error)
        *error = text(message, args);
    return false;
}

// Keeps messages readable when a long text is refused: 41 characters become the first 40 and three
// points.
QString shown(const QVariant& v)
{
    QString t = rt::cStr(v);
    return t.size() > 40 ? t.left(40) + QStringLiteral("...") : t;
}

// The range of each whole-number type.
bool integerRange(int32_t type, double& lo, double& hi)
{
    switch (type) {
    case 2: lo = -32768; hi = 32767; return true;
    case 16: lo = -128; hi = 127; return true;
    case 17: lo = 0; hi = 255; return true;
    case 18: lo = 0; hi = 65535; return true;
    case 3: lo = -2147483648.0; hi = 2147483647.0; return true;
    case 19: lo = 0; hi = 4294967295.0; return true;
    case 20: lo = -9.2233720368547758e18; hi = 9.2233720368547758e18; return true;
    case 21: lo = 0; hi = 1.8446744073709552e19; return true;
    default: break;
    }
    // lo and hi stay untouched for other types; convertFieldValue then stores the number as a
    // double without a whole-number or range test.
    return false;
}

// Date and time texts: the stored fixed form, ISO 8601, and the user's
// locale forms, with weekday names and commas left out.
bool readDateTime(const QString& raw, QDateTime& out)
{
    QString t = raw.trimmed();
    t.replace(u',', u' ');
    const QLocale locale;
    // Names go only as whole words, in any case. In an English locale "Monday, 5 May 2025" becomes
    // "5 May 2025" once simplified() has closed the gaps.
    for (int d = 1; d <= 7; ++d) {
        for (QLocale::FormatType f : {QLocale::LongFormat, QLocale::ShortFormat}) {
            const QString name = locale.dayName(d, f);
            if (!name.isEmpty())
                t.remove(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                                            QRegularExpression::CaseInsensitiveOption));
        }
    }
    t = t.simplified();
    // A text of nothing but a weekday ends up empty here and is no date.
    if (t.isEmpty())
        return false;
    bool ok = false;
    // The first reader that accepts the text wins, so the fixed forms come before the locale ones:
    // a stored date must not depend on the user's settings.
    const rt::OleDate ole = rt::OleDate::fromText(t, &ok);
    if (ok) {
        out = ole.toDateTime();
        return true;
    }
    for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
        out = QDateTime::fromString(t, f);
        if (out.isValid())
            return true;
        const QDate d = QDate::fromString(t, f);
        if (d.isValid()) {
            out = QDateTime(d, QTime(0, 0));
            return true;
        }
    }
    // A date as the program shows it, its year in four digits.
    if (const QDate shown = locale.toDate(t, modLocale::shortDateFormat(locale)); shown.isValid()) {
        out = QDateTime(shown, QTime(0, 0));
        return true;
    }
    for (QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
        out = locale.toDateTime(t, f);
        if (out.isValid())
            return true;
        const QDate d = locale.toDate(t, f);
        if (d.isValid()) {
            out = QDateTime(d, QTime(0, 0));
            return true;
        }
        const QTime tm = locale.toTime(t, f);
        if (tm.isValid()) {
            // A time alone is placed on 30 December 1899, day zero of OLE dates: "14:30" becomes
            // 1899-12-30 14:30. convertFieldValue does the same with a QTime.
            out = QDateTime(QDate(1899, 12, 30), tm);
            return true;
        }
    }
    const QTime tm = QTime::fromString(t, Qt::ISODate);
    if (tm.isValid()) {
        out = QDateTime(QDate(1899, 12, 30), tm);
        return true;
    }
    return false;
}

// For 4 March 2025 14:30, type 133 keeps the date, type 134 keeps 14:30, and other types keep
// both.
QVariant dateValueFor(int32_t type, const QDateTime& dt)
{
    switch (type) {
    case 133: return dt.date();
    case 134: return dt.time();
    default: break;
    }
    return dt;
}

} // namespace

bool supportsTransactions(const ado::Connection* connection)
{
    return connection && connection->isOpen()
        && connection->database().driver()->hasFeature(QSqlDriver::Transactions);
}

// False means either that the connection is missing, closed or without transactions, or that the
// rollback itself failed; the caller cannot tell which.
bool rollbackTransaction(ado::Connection* connection)
{
    if (!supportsTransactions(connection))
        return false;
    return connection->rollbackTransaction();
}

bool isAutoIncrementField(const ado::FieldInfo* field) { return field && field->autoIncrement; }
// A null field gives false here as well as above, so false does not prove that the field is
// required.
bool isNullableField(const ado::FieldInfo* field) { return field && !field->required; }

// Problems are shown to the user here, so the caller gets only success or failure and need not
// report again.
bool createAccessDatabase(const QString& path)
{
    // An existing file is refused and left alone. This also means that the removal further down
    // can only hit a file that was not there before.
    if (QFileInfo::exists(path)) {
        modMSGDB::showErrorMessage(text(key::databaseFileExists, {path}));
        return false;
    }
    ado::Connection c;
    ado::ConnectionString cs;
    cs.set(QStringLiteral("Data Source"), path);
    cs.set(QStringLiteral("Create"), QStringLiteral("True"));
    if (!c.open(cs.toString())) {
        modMSGDB::showErrorMessage(modDatabaseErrors::openFailure(c).text);
        return false;
    }
    // SQLite writes the file at the first statement; a fixed page size and
    // the schema version make it a complete, empty database.
    QSqlQuery q(c.database());
    if (!q.exec(QStringLiteral("PRAGMA user_version = 1"))) {
        modMSGDB::showErrorMessage(ado::sqlErrorText(q.lastError()));
        // Closed before the removal, since some platforms do not delete a file that is still open.
        c.close();
        QFile::remove(path);
        return false;
    }
    c.close();
    // Success is judged by the file on disk, not by the statement alone.
    return QFileInfo(path).isFile();
}

QVariant getPlaceholderParameterValue(int32_t type)
{
    if (modADODataTypes::isNumericDataType(type))
        return QVariant::fromValue<int16_t>(0);
    return QStringLiteral(";");
}

// "*" and "?" are wildcards of the stored dialect as well (the engine
// translation turns them into "%" and "_"), so they are bracketed too.
QString escapeLikeWildcards(const QString& text)
{
    // One pass over the input, so the brackets added are not bracketed again as they would be by
    // one replacement after another. "50%_a" becomes "50[%][_]a".
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'[' || c == u']' || c == u'_' || c == u'%' || c == u'^' || c == u'*' || c == u'?') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

// Doubles the quote inside the text but does not put quotes around it. As a LIKE pattern, "O'Neil
// 5%" with an apostrophe as quote becomes "O''Neil 5[%]".
QString escapeSQLText(const QString& text, bool isLikePattern, const QString& quote)
{
    QString t = isLikePattern ? escapeLikeWildcards(text) : text;
    // Replacing an empty string would insert at every position, so an empty quote means no
    // doubling.
    if (!quote.isEmpty())
        t.replace(quote, quote + quote);
    return t;
}

// stored is written only on success and error only on refusal. The blank case must come first, as
// the branches below expect a real value.
bool convertFieldValue(const FieldDesc& field, const QVariant& value, QVariant* stored, QString* error)
{
    using namespace modADODataTypes;
    const int32_t type = field.type;
    QVariant v = value;
    if (rt::isBlank(v) || (v.canConvert<QString>() && v.typeId() == QMetaType::QString && v.toString().isEmpty())) {
        // An empty text counts as blank, so a nullable text column gets Null and not an empty
        // string. A required column gets 0, false, the current date or time, or an empty text by
        // its type; other types are refused.
        if (field.nullable) {
            *stored = rt::Null();
            return true;
        }
        if (isNumericDataType(type))
            *stored = 0;
        else if (isBooleanDataType(type))
            *stored = false;
        else if (isDateTimeDataType(type))
            *stored = getCurrentDateTimeValue(type);
        else if (isTextDataType(type))
            *stored = QString();
        else
            return refuse(error, key::fieldValueRequired, {field.name});
        return true;
    }
    if (isBinaryDataType(type)) {
        if (v.typeId() != QMetaType::QByteArray)
            return refuse(error, key::fieldValueWrongKind, {field.name});
        *stored = v;
        return true;
    }
    if (isTextDataType(type)) {
        const QString t = rt::cStr(v);
        // Too long a text is refused, not cut. Long text types and a defined size of 0 or less
        // have no limit.
        if (!isLongTextDataType(type) && field.definedSize > 0 && t.size() > field.definedSize)
            return refuse(error, key::fieldValueTooLong, {shown(v), field.name, field.definedSize});
        *stored = t;
        return true;
    }
    if (isNumericDataType(type)) {
        double number = 0;
        bool ok = false;
        if (v.typeId() == QMetaType::QString) {
            // "1,5" is read as 1.5. A comma is not a thousands separator, so "1,234" means 1.234
            // and a whole-number column refuses it.
            QString t = v.toString().trimmed();
            // A decimal comma reads as the point; in a whole-number column
            // the fraction is then refused by name rather than dropped.
            t.replace(u',', u'.');
            number = rt::textToDouble(t, &ok);
            if (t.startsWith(u'&'))
                ok = false;
        } else if (v.typeId() == QMetaType::Bool) {
            // True counts as -1, as in OLE Automation.
            number = v.toBool() ? -1 : 0;
            ok = true;
        } else {
            number = v.toDouble(&ok);
        }
        // Without the finite test, a NaN or an infinity would reach the floating-point columns.
        if (!ok || !std::isfinite(number))
            return refuse(error, key::fieldValueNotANumber, {shown(v), field.name});
        double lo = 0, hi = 0;
        if (isIntegerDataType(type) && integerRange(type, lo, hi)) {
            // Tested before the range: for type 2, 70000.5 is reported as not whole and 70000 as
            // out of range.
            if (number != std::floor(number))
                return refuse(error, key::fieldValueNotWhole, {field.name, shown(v)});
            if (number < lo || number > hi)
                return refuse(error, key::fieldValueOutOfRange, {shown(v), field.name});
            *stored = type == 20 || type == 21 || type == 19 ? QVariant(qlonglong(number)) : QVariant(int(number));
            return true;
        }
        *stored = number;
        return true;
    }
    if (isDateTimeDataType(type)) {
        QDateTime dt;
        if (v.typeId() == QMetaType::QDateTime)
            dt = v.toDateTime();
        else if (v.typeId() == QMetaType::QDate)
            dt = QDateTime(v.toDate(), QTime(0, 0));
        else if (v.typeId() == QMetaType::QTime)
            dt = QDateTime(QDate(1899, 12, 30), v.toTime());
        else if (v.userType() == qMetaTypeId<rt::OleDate>())
            dt = v.value<rt::OleDate>().toDateTime();
        else if (!readDateTime(rt::cStr(v), dt))
            return refuse(error, key::fieldValueNotADate, {shown(v), field.name});
        // The typed branches above do not check what they take, so an invalid date or time is
        // caught here.
        if (!dt.isValid())
            return refuse(error, key::fieldValueNotADate, {shown(v), field.name});
        *stored = dateValueFor(type, dt);
        return true;
    }
    if (isBooleanDataType(type)) {
        // Texts must match one of the listed words, so "2" is refused, whereas a value that is not
        // text is left to rt::cBool.
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed().toLower();
            if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("-1")
                || t == QLatin1String("1")) {
                *stored = true;
                return true;
            }
            if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("0")) {
                *stored = false;
                return true;
            }
            return refuse(error, key::fieldValueWrongKind, {field.name});
        }
        *stored = rt::cBool(v);
        return true;
    }
    return refuse(error, key::fieldValueWrongKind, {field.name});
}

// On failure value keeps what the caller passed. On success it is replaced by the field read back,
// so a Null stored in a text column returns as an empty string.
bool setADODBFieldValue(ado::Recordset& recordset, int32_t fieldIndex, const FieldDesc& field, QVariant& value,
                        QString* error)
{
    QVariant stored;
    if (!convertFieldValue(field, value, &stored, error))
        return false;
    if (!recordset.setValue(fieldIndex, stored)) {
        if (error)
            *error = recordset.lastError();
        return false;
    }
    value = getADODBFieldValue(recordset, fieldIndex, field);
    return true;
}

// Blank becomes 0 in numeric columns and an empty text in all others, dates included, so the
// result no longer tells Null from empty.
QVariant normaliseFieldValue(const FieldDesc& field, const QVariant& value)
{
    if (rt::isBlank(value) || (value.typeId() == QMetaType::QString && value.toString().isEmpty())) {
        if (modADODataTypes::isNumericDataType(field.type))
            return 0;
        return QString();
    }
    if (modADODataTypes::isTextDataType(field.type) && field.fixedLength) {
        QString t = rt::cStr(value);
        // Blanks go before the null character: "ab", a null character and two blanks end as "ab".
        while (t.endsWith(u' '))
            t.chop(1);
        return modString::removeTrailingText(t, QString(QChar(0)));
    }
    return value;
}

QVariant getADODBFieldValue(const ado::Recordset& recordset, int32_t fieldIndex, const FieldDesc& field)
{
    // A bad index or closed recordset gives an invalid QVariant, unlike a blank field, which comes
    // back as 0 or an empty text.
    if (!recordset.isOpen() || fieldIndex < 0 || fieldIndex >= recordset.fieldCount()) {
        modCLShare::reportError(QStringLiteral("getADODBFieldValue"), ado::errItemNotFound);
        return QVariant();
    }
    return normaliseFieldValue(field, recordset.value(fieldIndex));
}

QVariant getCurrentDateTimeValue(int32_t type)
{
    // The clock is read once, so date and time cannot fall on either side of midnight.
    // Milliseconds are dropped below, which keeps storedDateValue on its form without a fraction.
    const QDateTime now = QDateTime::currentDateTime();
    switch (type) {
    case 7:
    case 133: return now.date();
    case 64:
    case 135: return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    case 134: return QTime(now.time().hour(), now.time().minute(), now.time().second());
    default: break;
    }
    return QVariant();
}

// Year first and fixed widths make the texts sort in date order. Values for other engines, nulls
// and other kinds pass through unchanged.
QVariant storedDateValue(const QVariant& value, bool sqlite)
{
    if (!sqlite || value.isNull())
        return value;
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        const QTime t = dt.time();
        // Midnight is stored as the date alone: 4 March 2025 00:00 gives "2025-03-04", 14:30 gives
        // "2025-03-04 14:30:00", and a fraction is added only when there are milliseconds.
        if (t == QTime(0, 0))
            return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(t.msec() ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default: return value;
    }
}

} // namespace modADO
