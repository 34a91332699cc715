#include "platform/ado/adoSchema.h"

#include "platform/ado/adoConnection.h"

#include <QHash>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>
#include <vector>

namespace ado {

namespace {

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// PostgreSQL says in its catalog what each column was declared as; the
// driver's record gives only the value type. The columns are read as the
// information schema's columns view gives them (its data_type, maximum
// length, nullability, default and identity), from the catalog itself: the
// view costs several times as much to plan and run, and a table's records
// are opened often.
bool postgresColumns(const Connection& connection, const QString& table, QList<ColumnInfo>& out)
{
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT a.attname, CASE WHEN t.typtype = 'd' THEN CASE WHEN bt.typelem <> 0 AND bt.typlen = -1 THEN 'ARRAY' "
            "WHEN nbt.nspname = 'pg_catalog' THEN format_type(t.typbasetype, NULL) ELSE 'USER-DEFINED' END "
            "ELSE CASE WHEN t.typelem <> 0 AND t.typlen = -1 THEN 'ARRAY' "
            "WHEN nt.nspname = 'pg_catalog' THEN format_type(a.atttypid, NULL) ELSE 'USER-DEFINED' END END, "
            "information_schema._pg_char_max_length(information_schema._pg_truetypid(a.*, t.*), "
            "information_schema._pg_truetypmod(a.*, t.*)), "
            "CASE WHEN a.attnotnull OR (t.typtype = 'd' AND t.typnotnull) THEN 'NO' ELSE 'YES' END, "
            "CASE WHEN a.attgenerated = '' THEN pg_get_expr(ad.adbin, ad.adrelid) END, "
            "CASE WHEN a.attidentity IN ('a', 'd') THEN 'YES' ELSE 'NO' END "
            "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_type t ON t.oid = a.atttypid "
            "JOIN pg_namespace nt ON nt.oid = t.typnamespace "
            "LEFT JOIN pg_attrdef ad ON ad.adrelid = a.attrelid AND ad.adnum = a.attnum "
            "LEFT JOIN pg_type bt ON t.typtype = 'd' AND bt.oid = t.typbasetype "
            "LEFT JOIN pg_namespace nbt ON nbt.oid = bt.typnamespace "
            "WHERE c.relname = ? AND c.relnamespace = current_schema()::regnamespace "
            "AND c.relkind IN ('r', 'v', 'f', 'p') AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum")))
        return false;
    q.addBindValue(table);
    if (!q.exec())
        return false;
    while (q.next()) {
        ColumnInfo c;
        c.name = q.value(0).toString();
        c.typeName = q.value(1).toString();
        c.length = q.value(2).isNull() ? -1 : q.value(2).toInt();
        c.nullable = q.value(3).toString() == QLatin1String("YES");
        c.autoIncrement = q.value(4).toString().startsWith(QLatin1String("nextval("))
            || q.value(5).toString() == QLatin1String("YES");
        out.append(c);
    }
    if (out.isEmpty())
        return false;
    const QStringList key = primaryKey(connection, table);
    const QSqlRecord rec = connection.database().record(table);
    for (ColumnInfo& c : out) {
        c.primaryKey = containsName(key, c.name);
        const int i = rec.indexOf(c.name);
        if (i >= 0)
            c.type = rec.field(i).metaType();
    }
    return true;
}

} // namespace

static QStringList readTables(const Connection& connection)
{
    if (!connection.isOpen())
        return {};
    QStringList out = connection.database().tables(QSql::Tables);
    // SQLite keeps its own bookkeeping tables under the reserved "sqlite_"
    // prefix (sqlite_sequence for AUTOINCREMENT): they are no user data.
    if (connection.driver() == Driver::SQLite)
        out.removeIf([](const QString& n) { return n.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive); });
    return out;
}

static QStringList readViews(const Connection& connection)
{
    if (!connection.isOpen())
        return {};
    return connection.database().tables(QSql::Views);
}

static bool readColumns(const Connection& connection, const QString& table, QList<ColumnInfo>& out)
{
    out.clear();
    if (!connection.isOpen() || table.isEmpty())
        return false;
    const QSqlDatabase db = connection.database();
    if (connection.driver() == Driver::SQLite) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?) ORDER BY cid")))
            return false;
        q.addBindValue(table);
        if (!q.exec())
            return false;
        int keyColumns = 0;
        int integerKey = -1;
        while (q.next()) {
            ColumnInfo c;
            c.name = q.value(0).toString();
            c.typeName = q.value(1).toString();
            c.nullable = q.value(2).toInt() == 0;
            c.primaryKey = q.value(3).toInt() > 0;
            if (c.primaryKey) {
                ++keyColumns;
                if (c.typeName.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    integerKey = int(out.size());
            }
            out.append(c);
        }
        // A lone INTEGER PRIMARY KEY is the rowid: SQLite numbers new rows.
        if (keyColumns == 1 && integerKey >= 0 && !rowidAlias(connection, table).isEmpty())
            out[integerKey].autoIncrement = true;
        const QSqlRecord rec = db.record(table);
        for (ColumnInfo& c : out) {
            const int i = rec.indexOf(c.name);
            if (i >= 0)
                c.type = rec.field(i).metaType();
        }
        return !out.isEmpty();
    }
    if (connection.driver() == Driver::PostgreSQL)
        return postgresColumns(connection, table, out);
    const QSqlRecord rec = db.record(table);
    if (rec.isEmpty())
        return false;
    const QStringList key = primaryKey(connection, table);
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        ColumnInfo c;
        c.name = f.name();
        c.type = f.metaType();
        c.typeName = QString::fromLatin1(f.metaType().name());
        c.nullable = f.requiredStatus() != QSqlField::Required;
        c.length = f.length();
        c.primaryKey = containsName(key, c.name);
        c.autoIncrement = f.isAutoValue();
        out.append(c);
    }
    return true;
}

// PostgreSQL: a table's primary key (its columns in key order) and the
// columns of its foreign keys (each key's columns in its order, the keys
// by name), in one query of the server's own catalog, by the table's exact
// name (the driver folds names without quotes to lower case): the
// information schema's views cost several times as much to plan and run,
// and a table's records are opened often. The constraints are the
// table's own: two tables may each have one of the same name. With them
// the server's estimate of the table's rows (-1 when it has none, as
// before the table was first analysed).
static bool readPostgresKeys(const Connection& connection, const QString& table, QStringList& primary,
                             QStringList& foreign, qint64& estimate)
{
    primary.clear();
    foreign.clear();
    estimate = -1;
    if (!connection.isOpen() || table.isEmpty())
        return false;
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral(
            "SELECT k.contype, a.attname, c.reltuples::bigint FROM pg_class c "
            "JOIN pg_constraint k ON k.conrelid = c.oid AND k.contype IN ('p', 'f') "
            "CROSS JOIN LATERAL unnest(k.conkey) WITH ORDINALITY AS u(attnum, ord) "
            "JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = u.attnum "
            "WHERE c.relname = ? AND c.relnamespace = current_schema()::regnamespace "
            "ORDER BY k.contype, k.conname, u.ord")))
        return false;
    q.addBindValue(table);
    if (!q.exec())
        return false;
    while (q.next()) {
        (q.value(0).toString() == QLatin1String("p") ? primary : foreign) << q.value(1).toString();
        estimate = q.value(2).toLongLong();
    }
    return true;
}

static QStringList readPrimaryKey(const Connection& connection, const QString& table)
{
    if (!connection.isOpen() || table.isEmpty())
        return {};
    if (connection.driver() == Driver::SQLite) {
        QSqlQuery q(connection.database());
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk")))
            return {};
        q.addBindValue(table);
        if (!q.exec())
            return {};
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out;
    }

    const QSqlIndex index = connection.database().primaryIndex(table);
    QStringList out;
    for (int i = 0; i < index.count(); ++i)
        out << index.fieldName(i);
    return out;
}

static QStringList readForeignKeyColumns(const Connection& connection, const QString& table)
{
    if (!connection.isOpen() || table.isEmpty())
        return {};

    QString sql;
    if (connection.driver() == Driver::SQLite)
        sql = QStringLiteral("SELECT \"from\" FROM pragma_foreign_key_list(?) ORDER BY id, seq");
    else
        return {};
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return {};
    q.addBindValue(table);
    if (!q.exec())
        return {};
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString rowidAlias(const Connection& connection, const QString& table)
{
    if (!connection.isOpen() || connection.driver() != Driver::SQLite || table.isEmpty())
        return {};
    const QSqlDatabase db = connection.database();
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ? COLLATE NOCASE")))
            return {};
        q.addBindValue(table);
        if (!q.exec() || !q.next())
            return {};
        if (q.value(0).toString() != QLatin1String("table"))
            return {};
        const QString sql = q.value(1).toString().simplified();
        if (sql.contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive))
            return {};
    }
    QStringList names;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"))) {
        q.addBindValue(table);
        if (q.exec())
            while (q.next())
                names << q.value(0).toString();
    }
    for (const char* alias : {"rowid", "_rowid_", "oid"}) {
        const QString a = QString::fromLatin1(alias);
        if (!containsName(names, a))
            return a;
    }
    return {};
}

namespace {

// The ORDER BY terms of one table's columns, named through the qualifier.
bool numberingTerms(const Connection& connection, const QString& table, const QString& qualifier, QStringList& order)
{
    QList<ColumnInfo> cols;
    if (!columns(connection, table, cols))
        return false;
    const Driver driver = connection.driver();
    for (const ColumnInfo& c : cols) {
        const QString name = qualifier + u'.' + connection.dialect().quote(c.name);
        // PostgreSQL orders every type by its text (json and geometric
        // types have no order of their own); over ODBC the engine is not
        // known, so long binary values, which some engines cannot order,
        // are left out. SQLite orders any value.
        if (driver == Driver::PostgreSQL)
            order << QStringLiteral("CAST(%1 AS TEXT)").arg(name);
        else if (driver == Driver::SQLite || c.type.id() != QMetaType::QByteArray)
            order << name;
    }
    return true;
}

QString rowNumberOver(const QStringList& order)
{
    if (order.isEmpty())
        return {};
    return QStringLiteral("ROW_NUMBER() OVER (ORDER BY %1)").arg(order.join(QStringLiteral(", ")));
}

} // namespace

QString placeNumbering(const Connection& connection, const QString& table, const QString& qualifier)
{
    if (!connection.isOpen() || connection.driver() == Driver::SQLite || table.isEmpty())
        return {};
    QStringList order;
    return numberingTerms(connection, table, qualifier, order) ? rowNumberOver(order) : QString();
}

QString placeNumberingOver(const Connection& connection, const QStringList& tables)
{
    if (!connection.isOpen() || tables.isEmpty())
        return {};
    QStringList order;
    for (const QString& table : tables)
        if (!numberingTerms(connection, table, connection.dialect().quote(table), order))
            return {};
    return rowNumberOver(order);
}

namespace {

// What the schema functions read of a server's connection while a scope
// of it lives, on this thread.
struct SchemaCache {
    const Connection* connection = nullptr;
    int depth = 0;
    std::optional<QStringList> tables, views;
    QHash<QString, std::optional<QList<ColumnInfo>>> columns;
    QHash<QString, QStringList> primaryKeys, foreignKeys;
    QHash<QString, qint64> rowEstimates;
};

thread_local std::vector<SchemaCache> t_caches;

// SQLite's schema is read from the file in hand, which costs less than
// keeping it: only a server's is kept.
SchemaCache* cacheOf(const Connection& connection)
{
    if (connection.driver() == Driver::SQLite)
        return nullptr;
    for (SchemaCache& c : t_caches)
        if (c.connection == &connection)
            return &c;
    return nullptr;
}

} // namespace

SchemaReadScope::SchemaReadScope(const Connection* connection)
    : m_connection(connection)
{
    if (!connection)
        return;
    for (SchemaCache& c : t_caches)
        if (c.connection == connection) {
            ++c.depth;
            return;
        }
    SchemaCache fresh;
    fresh.connection = connection;
    fresh.depth = 1;
    t_caches.push_back(std::move(fresh));
}

SchemaReadScope::~SchemaReadScope()
{
    if (!m_connection)
        return;
    for (auto it = t_caches.begin(); it != t_caches.end(); ++it)
        if (it->connection == m_connection) {
            if (--it->depth == 0)
                t_caches.erase(it);
            return;
        }
}

void schemaMayHaveChanged(const Connection& connection)
{
    for (SchemaCache& c : t_caches)
        if (c.connection == &connection) {
            SchemaCache emptied;
            emptied.connection = c.connection;
            emptied.depth = c.depth;
            c = std::move(emptied);
        }
}

namespace {

// The names in `kept` as the scope keeps them, read by read.
QStringList keptNames(const Connection& connection, std::optional<QStringList> SchemaCache::*kept,
                      QStringList (*read)(const Connection&))
{
    SchemaCache* cache = cacheOf(connection);
    if (!cache)
        return read(connection);
    if (!(cache->*kept))
        cache->*kept = read(connection);
    return *(cache->*kept);
}

} // namespace

QStringList tables(const Connection& connection) { return keptNames(connection, &SchemaCache::tables, readTables); }

QStringList views(const Connection& connection) { return keptNames(connection, &SchemaCache::views, readViews); }

bool columns(const Connection& connection, const QString& table, QList<ColumnInfo>& out)
{
    SchemaCache* cache = cacheOf(connection);
    if (!cache)
        return readColumns(connection, table, out);
    const auto kept = cache->columns.constFind(table);
    if (kept != cache->columns.constEnd()) {
        out = kept->value_or(QList<ColumnInfo>());
        return kept->has_value();
    }
    const bool ok = readColumns(connection, table, out);
    cache->columns.insert(table, ok ? std::optional<QList<ColumnInfo>>(out) : std::nullopt);
    return ok;
}

namespace {

// A table's primary key (primary) or foreign key columns as the scope
// keeps them, read by read. On PostgreSQL one query reads both kinds and
// the estimate of the table's rows, and the scope keeps all three.
QStringList keptKey(const Connection& connection, const QString& table, bool primary, qint64* estimate)
{
    if (estimate)
        *estimate = -1;
    SchemaCache* cache = cacheOf(connection);
    if (connection.driver() == Driver::PostgreSQL) {
        if (cache) {
            const auto& kept = primary ? cache->primaryKeys : cache->foreignKeys;
            if (const auto found = kept.constFind(table); found != kept.constEnd()) {
                if (estimate)
                    *estimate = cache->rowEstimates.value(table, -1);
                return *found;
            }
        }
        QStringList own, foreign;
        qint64 rows = -1;
        readPostgresKeys(connection, table, own, foreign, rows);
        if (cache) {
            cache->primaryKeys.insert(table, own);
            cache->foreignKeys.insert(table, foreign);
            cache->rowEstimates.insert(table, rows);
        }
        if (estimate)
            *estimate = rows;
        return primary ? own : foreign;
    }
    if (!cache)
        return primary ? readPrimaryKey(connection, table) : readForeignKeyColumns(connection, table);
    auto& kept = primary ? cache->primaryKeys : cache->foreignKeys;
    if (const auto found = kept.constFind(table); found != kept.constEnd())
        return *found;
    const QStringList key = primary ? readPrimaryKey(connection, table) : readForeignKeyColumns(connection, table);
    kept.insert(table, key);
    return key;
}

} // namespace

QStringList primaryKey(const Connection& connection, const QString& table, qint64* rowEstimate)
{
    return keptKey(connection, table, true, rowEstimate);
}

QStringList foreignKeyColumns(const Connection& connection, const QString& table)
{
    return keptKey(connection, table, false, nullptr);
}

} // namespace ado
