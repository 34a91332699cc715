#include "platform/ado/adoSQLiteQuery.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoValue.h"
#include "platform/runtime/rtVariant.h"

#include <QDateTime>
#include <QSqlDriver>
#include <sqlite3.h>

namespace ado {

namespace {

sqlite3* handleOf(const Connection& connection)
{
    if (connection.driver() != Driver::SQLite || !connection.isOpen())
        return nullptr;
    const QSqlDatabase db = connection.database();
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool bindText(sqlite3_stmt* st, int at, const QString& text)
{
    return sqlite3_bind_text16(st, at, text.utf16(), int(text.size() * sizeof(QChar)), SQLITE_TRANSIENT) == SQLITE_OK;
}

// As the Qt driver binds a value.
bool bind(sqlite3_stmt* st, int at, const QVariant& given)
{
    const QVariant v = toBindValue(given);
    if (v.isNull())
        return sqlite3_bind_null(st, at) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(st, at, b.constData(), int(b.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::Bool:
    case QMetaType::Int: return sqlite3_bind_int(st, at, v.toInt()) == SQLITE_OK;
    case QMetaType::Double: return sqlite3_bind_double(st, at, v.toDouble()) == SQLITE_OK;
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(st, at, v.toLongLong()) == SQLITE_OK;
    case QMetaType::QDateTime: return bindText(st, at, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(st, at, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString: return bindText(st, at, v.toString());
    default: return bindText(st, at, v.toString());
    }
}

QVariant read(sqlite3_stmt* st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, column));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, column));
        return QVariant(QByteArray(p, sqlite3_column_bytes(st, column)));
    }
    case SQLITE_NULL: return rt::Null();
    default: {
        const auto* p = static_cast<const QChar*>(sqlite3_column_text16(st, column));
        return QVariant(QString(p, sqlite3_column_bytes16(st, column) / int(sizeof(QChar))));
    }
    }
}

} // namespace

bool sqliteQueryFlat(const Connection& connection, const QString& sql, const QVariantList& parameters,
                     QList<QVariant>& out)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &st, nullptr) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        return false;
    }
    bool ok = sqlite3_bind_parameter_count(st) == parameters.size();
    for (int i = 0; ok && i < parameters.size(); ++i)
        ok = bind(st, i + 1, parameters[i]);
    QList<QVariant> values;
    const int columns = sqlite3_column_count(st);
    int step = SQLITE_ROW;
    while (ok && (step = sqlite3_step(st)) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            values.append(read(st, c));
    ok = ok && step == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!ok)
        return false;
    out.append(values);
    return true;
}

} // namespace ado
