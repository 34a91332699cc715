#include "platform/ado/adoSchema.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSQLiteQuery.h"

#include <QHash>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlError>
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

// The columns named in key marked as the primary key's.
void markKey(QList<ColumnInfo>& columns, const QStringList& key)
{
    for (ColumnInfo& c : columns)
        c.primaryKey = containsName(key, c.name);
}

// The value type Qt's PostgreSQL driver gives a column of the server's
// type `oid` (as its record of a table types it, so that a column read here
// is typed as the driver's own reading would type it).
QMetaType driverTypeOf(qint64 oid)
{
    switch (oid) {
    case 16: return QMetaType(QMetaType::Bool);                        // bool
    case 20: return QMetaType(QMetaType::LongLong);                    // int8
    case 21: case 23: case 24: case 28: case 29: case 2278:            // int2, int4, regproc, xid, cid
        return QMetaType(QMetaType::Int);
    case 700: case 701: case 1700: return QMetaType(QMetaType::Double); // float4, float8, numeric
    case 702: case 703: case 1082: return QMetaType(QMetaType::QDate);  // abstime, reltime, date
    case 1083: case 1266: return QMetaType(QMetaType::QTime);           // time, timetz
    case 1114: case 1184: return QMetaType(QMetaType::QDateTime);       // timestamp, timestamptz
    case 17: return QMetaType(QMetaType::QByteArray);                   // bytea
    default: return QMetaType(QMetaType::QString);
    }
}

// What the server's catalog says of one table: its columns as the
// information schema's columns view gives them (its data_type, maximum
// length, nullability, default and identity) with the driver's value type,
// its primary key (its columns in key order), the columns of its foreign
// keys (each key's columns in its order, the keys by name) and the
// server's estimate of its rows (-1 when it has none, as before the table
// was first analysed).
struct PostgresTable {
    QList<ColumnInfo> columns; // empty when there is no such table
    QStringList primary, foreign;
    qint64 estimate = -1;
};

// The table's facts in one statement, one round trip, read from the
// catalog itself (the information schema's views cost several times as
// much to plan and run, and a table's records are opened often). The
// maximum length is worked out as the information schema's columns view
// works it out (the declared length of a character or bit type, of a
// domain's base type for a domain), inline rather than through that
// schema's functions, which a new connection would read and plan first;
// pg_catalog's namespace is the fixed 11 of every server. The
// table is found by its exact name (the driver folds names without quotes
// to lower case) in the current schema; the constraints are its own (two
// tables may each have one of the same name). The name goes to the server
// as hexadecimal digits, which no setting of the server reads as anything
// but the name.
bool readPostgresTable(const Connection& connection, const QString& table, PostgresTable& out)
{
    out = PostgresTable();
    if (!connection.isOpen() || table.isEmpty())
        return false;
    const QString name = QStringLiteral("convert_from(decode('%1', 'hex'), 'UTF8')")
                             .arg(QString::fromLatin1(table.toUtf8().toHex()));
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "WITH t AS (SELECT oid, relkind, reltuples::bigint AS estimate FROM pg_class "
            "WHERE relname = %1 AND relnamespace = current_schema()::regnamespace) "
            "SELECT 0, a.attnum, NULL::name, a.attname, "
            "CASE WHEN ty.typtype = 'd' THEN CASE WHEN bt.typelem <> 0 AND bt.typlen = -1 THEN 'ARRAY' "
            "WHEN bt.typnamespace = 11 THEN format_type(ty.typbasetype, NULL) ELSE 'USER-DEFINED' END "
            "ELSE CASE WHEN ty.typelem <> 0 AND ty.typlen = -1 THEN 'ARRAY' "
            "WHEN ty.typnamespace = 11 THEN format_type(a.atttypid, NULL) ELSE 'USER-DEFINED' END END, "
            "CASE WHEN m.mod = -1 THEN NULL WHEN m.id IN (1042, 1043) THEN m.mod - 4 "
            "WHEN m.id IN (1560, 1562) THEN m.mod END, "
            "CASE WHEN a.attnotnull OR (ty.typtype = 'd' AND ty.typnotnull) THEN 'NO' ELSE 'YES' END, "
            "CASE WHEN a.attgenerated = '' AND a.atthasdef THEN (SELECT pg_get_expr(ad.adbin, ad.adrelid) "
            "FROM pg_attrdef ad WHERE ad.adrelid = a.attrelid AND ad.adnum = a.attnum) END, "
            "CASE WHEN a.attidentity IN ('a', 'd') THEN 'YES' ELSE 'NO' END, "
            "a.atttypid::bigint, t.estimate "
            "FROM t JOIN pg_attribute a ON a.attrelid = t.oid JOIN pg_type ty ON ty.oid = a.atttypid "
            "LEFT JOIN pg_type bt ON ty.typtype = 'd' AND bt.oid = ty.typbasetype "
            "CROSS JOIN LATERAL (SELECT CASE WHEN ty.typtype = 'd' THEN ty.typbasetype ELSE a.atttypid END AS id, "
            "CASE WHEN ty.typtype = 'd' THEN ty.typtypmod ELSE a.atttypmod END AS mod) m "
            "WHERE t.relkind IN ('r', 'v', 'f', 'p') AND a.attnum > 0 AND NOT a.attisdropped "
            "UNION ALL "
            "SELECT CASE k.contype WHEN 'p' THEN 1 ELSE 2 END, u.ord, k.conname, a.attname, "
            "NULL, NULL, NULL, NULL, NULL, NULL, t.estimate "
            "FROM t JOIN pg_constraint k ON k.conrelid = t.oid AND k.contype IN ('p', 'f') "
            "CROSS JOIN LATERAL unnest(k.conkey) WITH ORDINALITY AS u(attnum, ord) "
            "JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = u.attnum "
            "ORDER BY 1, 3, 2")
                    .arg(name)))
        return false;
    while (q.next()) {
        const int part = q.value(0).toInt();
        out.estimate = q.value(10).toLongLong();
        if (part == 1) {
            out.primary << q.value(3).toString();
        } else if (part == 2) {
            out.foreign << q.value(3).toString();
        } else {
            ColumnInfo c;
            c.name = q.value(3).toString();
            c.typeName = q.value(4).toString();
            c.length = q.value(5).isNull() ? -1 : q.value(5).toInt();
            c.nullable = q.value(6).toString() == QLatin1String("YES");
            c.autoIncrement = q.value(7).toString().startsWith(QLatin1String("nextval("))
                || q.value(8).toString() == QLatin1String("YES");
            c.type = driverTypeOf(q.value(9).toLongLong());
            out.columns.append(c);
        }
    }
    markKey(out.columns, out.primary);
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
    if (connection.driver() == Driver::PostgreSQL) {
        PostgresTable read;
        if (!readPostgresTable(connection, table, read))
            return false;
        out = std::move(read.columns);
        return !out.isEmpty();
    }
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

static QString readRowidAlias(const Connection& connection, const QString& table)
{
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
    if (!connection.isOpen() || table.isEmpty())
        return {};
    // An SQLite table names its rows by rowid; a view has none.
    if (connection.driver() == Driver::SQLite && !views(connection).contains(table, Qt::CaseInsensitive))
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
    QHash<QString, QString> rowidAliases; // SQLite's
    QHash<QString, QList<FieldInfo>> probedFields; // a server's, by the probe's text
    // SQLite: the schema's version when the scope first read the schema
    // (what it reads is of that schema), and whether what it kept was let
    // go meanwhile. The version is read when the scope is first asked for
    // the schema (pending until then): a scope nobody asks reads nothing.
    std::optional<qlonglong> version;
    bool emptied = false;
    bool versionPending = false;
};

thread_local std::vector<SchemaCache> t_caches;

// SQLite: what the last scope of each open connection read, with the
// schema's version it was read at. A later scope of the connection starts
// from it while the schema's version is the same (the engine changes it
// with every change of the schema, by any connection); a connection's
// close lets it go. Named by the connection's name too, which no other
// connection of the process takes.
struct SchemaMemo {
    const Connection* connection = nullptr;
    QString name;
    SchemaCache read;
};
thread_local std::vector<SchemaMemo> t_memos;

void forgetMemo(const Connection& connection)
{
    std::erase_if(t_memos, [&](const SchemaMemo& m) { return m.connection == &connection; });
}

SchemaCache* cacheOf(const Connection& connection)
{
    for (SchemaCache& c : t_caches)
        if (c.connection == &connection) {
            if (c.versionPending) {
                // Starts from what the connection's last scope read while
                // the schema's version is the one it was read at.
                const std::optional<qlonglong> version =
                    connection.isOpen() ? sqliteSchemaVersion(connection) : std::nullopt;
                SchemaCache fresh;
                for (const SchemaMemo& m : t_memos)
                    if (version && m.connection == &connection && m.name == connection.connectionName()
                        && m.read.version == version)
                        fresh = m.read;
                fresh.connection = c.connection;
                fresh.depth = c.depth;
                fresh.version = version;
                fresh.emptied = false;
                fresh.versionPending = false;
                c = std::move(fresh);
            }
            return &c;
        }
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
    fresh.versionPending = connection->driver() == Driver::SQLite && connection->isOpen();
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
            if (--it->depth > 0)
                return;
            if (it->version && !it->emptied && m_connection->isOpen()) {
                forgetMemo(*m_connection);
                SchemaMemo memo{m_connection, m_connection->connectionName(), std::move(*it)};
                memo.read.depth = 0;
                t_memos.push_back(std::move(memo));
            }
            t_caches.erase(it);
            return;
        }
}

void schemaMayHaveChanged(const Connection& connection)
{
    forgetMemo(connection);
    sqliteSchemaMayChange(connection);
    for (SchemaCache& c : t_caches)
        if (c.connection == &connection) {
            SchemaCache emptied;
            emptied.connection = c.connection;
            emptied.depth = c.depth;
            emptied.emptied = true;
            c = std::move(emptied);
        }
}

void schemaConnectionClosed(const Connection& connection) { forgetMemo(connection); }

void keepProbedFields(const Connection& connection, const QString& probe, const QList<FieldInfo>& fields)
{
    if (connection.driver() != Driver::PostgreSQL)
        return;
    if (SchemaCache* cache = cacheOf(connection))
        cache->probedFields.insert(probe, fields);
}

std::optional<QList<FieldInfo>> probedFields(const Connection& connection, const QString& probe)
{
    if (connection.driver() != Driver::PostgreSQL)
        return std::nullopt;
    const SchemaCache* cache = cacheOf(connection);
    if (!cache)
        return std::nullopt;
    const auto it = cache->probedFields.constFind(probe);
    return it == cache->probedFields.constEnd() ? std::nullopt : std::optional<QList<FieldInfo>>(it.value());
}

void schemaVersionRead(const Connection& connection, qlonglong version)
{
    std::erase_if(t_memos, [&](const SchemaMemo& m) { return m.connection == &connection && m.read.version != version; });
    // A scope that has read nothing yet reads the version when asked.
    for (SchemaCache& c : t_caches)
        if (c.connection == &connection && !c.versionPending && c.version != version) {
            SchemaCache emptied;
            emptied.connection = c.connection;
            emptied.depth = c.depth;
            emptied.emptied = true;
            c = std::move(emptied);
        }
}

namespace {

// A server's tables and views in one statement, each list as the driver
// gives it in a statement of its own (a name outside the public schema
// with its schema's before a dot); false when the statement failed.
bool readPostgresNames(const Connection& connection, QStringList& tables, QStringList& views)
{
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT pg_class.relname, pg_namespace.nspname, pg_class.relkind = 'v' FROM pg_class "
                               "LEFT JOIN pg_namespace ON (pg_class.relnamespace = pg_namespace.oid) "
                               "WHERE (pg_class.relkind IN ('r', 'v')) AND (pg_class.relname !~ '^Inv') "
                               "AND (pg_class.relname !~ '^pg_') AND (pg_namespace.nspname != 'information_schema')")))
        return false;
    tables.clear();
    views.clear();
    while (q.next()) {
        const QString schema = q.value(1).toString();
        QString name = q.value(0).toString();
        if (!schema.isEmpty() && schema != QLatin1String("public"))
            name.prepend(u'.').prepend(schema);
        (q.value(2).toBool() ? views : tables).append(name);
    }
    return !q.lastError().isValid();
}

// The names in `kept` as the scope keeps them, read by read. A server's
// tables and views are read together, since a scope that asks for one
// nearly always asks for the other.
QStringList keptNames(const Connection& connection, std::optional<QStringList> SchemaCache::*kept,
                      QStringList (*read)(const Connection&))
{
    SchemaCache* cache = cacheOf(connection);
    if (!cache)
        return read(connection);
    if (!(cache->*kept) && connection.driver() == Driver::PostgreSQL && !cache->tables && !cache->views) {
        QStringList tables, views;
        if (readPostgresNames(connection, tables, views)) {
            cache->tables = std::move(tables);
            cache->views = std::move(views);
        }
    }
    if (!(cache->*kept))
        cache->*kept = read(connection);
    return *(cache->*kept);
}

} // namespace

bool hasTableOrView(const Connection& connection, const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    // Where the scope reads a server's table by its name anyway, a name the
    // catalog gives columns for needs no list of them all.
    QList<ColumnInfo> found;
    if (connection.driver() == Driver::PostgreSQL && cacheOf(connection) && columns(connection, name, found)
        && !found.isEmpty())
        return true;
    return tables(connection).contains(name, Qt::CaseInsensitive) || views(connection).contains(name, Qt::CaseInsensitive);
}

QStringList tables(const Connection& connection) { return keptNames(connection, &SchemaCache::tables, readTables); }

QStringList views(const Connection& connection) { return keptNames(connection, &SchemaCache::views, readViews); }

namespace {

// A PostgreSQL table's columns, keys and estimate read in one query into
// the scope, each kept where the scope holds none yet: what it read before
// stands until it ends. The columns' key marks follow the key it keeps.
void keepPostgresTable(SchemaCache& cache, const Connection& connection, const QString& table)
{
    PostgresTable read;
    const bool ok = readPostgresTable(connection, table, read);
    if (!cache.primaryKeys.contains(table)) {
        cache.primaryKeys.insert(table, read.primary);
        cache.foreignKeys.insert(table, read.foreign);
        cache.rowEstimates.insert(table, read.estimate);
    }
    if (!cache.columns.contains(table)) {
        markKey(read.columns, cache.primaryKeys.value(table));
        cache.columns.insert(table, ok && !read.columns.isEmpty() ? std::optional<QList<ColumnInfo>>(read.columns)
                                                                  : std::nullopt);
    }
}

} // namespace

QString rowidAlias(const Connection& connection, const QString& table)
{
    if (!connection.isOpen() || connection.driver() != Driver::SQLite || table.isEmpty())
        return {};
    SchemaCache* cache = cacheOf(connection);
    if (!cache)
        return readRowidAlias(connection, table);
    if (const auto kept = cache->rowidAliases.constFind(table); kept != cache->rowidAliases.constEnd())
        return *kept;
    const QString alias = readRowidAlias(connection, table);
    cache->rowidAliases.insert(table, alias);
    return alias;
}

bool columns(const Connection& connection, const QString& table, QList<ColumnInfo>& out)
{
    SchemaCache* cache = cacheOf(connection);
    if (!cache)
        return readColumns(connection, table, out);
    auto kept = cache->columns.constFind(table);
    if (kept == cache->columns.constEnd()) {
        if (connection.driver() == Driver::PostgreSQL) {
            keepPostgresTable(*cache, connection, table);
        } else {
            const bool ok = readColumns(connection, table, out);
            cache->columns.insert(table, ok ? std::optional<QList<ColumnInfo>>(out) : std::nullopt);
            return ok;
        }
        kept = cache->columns.constFind(table);
    }
    out = kept->value_or(QList<ColumnInfo>());
    return kept->has_value();
}

namespace {

// A table's primary key (primary) or foreign key columns as the scope
// keeps them, read by read. On PostgreSQL one query reads both kinds, the
// table's columns and the estimate of its rows, and the scope keeps them.
QStringList keptKey(const Connection& connection, const QString& table, bool primary, qint64* estimate)
{
    if (estimate)
        *estimate = -1;
    SchemaCache* cache = cacheOf(connection);
    if (connection.driver() == Driver::PostgreSQL) {
        if (!cache) {
            PostgresTable read;
            readPostgresTable(connection, table, read);
            if (estimate)
                *estimate = read.estimate;
            return primary ? read.primary : read.foreign;
        }
        if (!cache->primaryKeys.contains(table))
            keepPostgresTable(*cache, connection, table);
        if (estimate)
            *estimate = cache->rowEstimates.value(table, -1);
        return (primary ? cache->primaryKeys : cache->foreignKeys).value(table);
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
