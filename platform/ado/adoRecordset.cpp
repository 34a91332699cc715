#include "platform/ado/adoRecordset.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoPgCursor.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/ado/adoSchema.h"
#include "platform/ado/adoValue.h"
#include "platform/runtime/rtThreads.h"
#include "platform/runtime/rtVariant.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <mutex>
#include <limits>
#include <vector>

namespace ado {

namespace {

const QString kClosed = QStringLiteral("Operation is not allowed when the object is closed.");
const QString kNoCurrent = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");
const QString kChanged = QStringLiteral(
    "The record cannot be saved: another user changed or deleted it since it was read.");

bool isNullish(const QVariant& v) { return rt::isNull(v) || rt::isEmpty(v); }

// A table of 20,000 rows or more has its keys read only when needed (and on
// SQLite and PostgreSQL kept in a store of their own, not in memory).
constexpr int kDeferredFrom = 20000;
// The keys of the first page, read by the query that reads every key (the
// same statement, limited), so that they stand in its order.
constexpr int kFirstRows = 500;
// The first page of a sorted query on SQLite: the rows a window shows
// first, read with their values. The engine keeps no more than that many as
// it passes over the table, where sorting them all (to read every key)
// would take several times as long, and keeping a first page of keys
// (kFirstRows) some 20% longer again.
constexpr int kFirstSortedRows = 50;
// The rows a search in key order reads at a time (findTextInKeyOrder).
constexpr int kFindBatch = 64;
// Rows from this many on are let go on the process's worker when the
// recordset closes (a filter or a sort opens it again at once): going over
// every row to free it is work the user would wait for before the new rows
// are shown. Fewer are let go at once, for less than waking the worker.
constexpr qsizetype kRowsLetGoOffThread = 2048;
// Waking the worker (and its freeing while the new rows are read) costs the
// caller about as much as letting go itself of this many key rows of a
// keyset that hold a number each.
constexpr qsizetype kKeyRowsWorthAWake = 16384;

// A column of the table, as a select list names it.
QString d_quoted(const Connection& connection, const QString& table, const QString& column)
{
    return connection.dialect().quote(table) + u'.' + connection.dialect().quote(column);
}

// PostgreSQL's refusal of a statement after another failed in the same
// transaction (SQLSTATE 25P02).
bool isAbortedTransaction(const QString& message) { return message.contains(QLatin1String("25P02")); }

} // namespace

struct Recordset::Stream {
    // The connection goes after the query or cursor read on it.
    std::unique_ptr<Connection> connection;
    std::unique_ptr<QSqlQuery> query;
    std::unique_ptr<PgCursor> cursor;
    // The server's snapshot just before the query, and the number of its
    // rows counted in that snapshot.
    QString snapshot;
    int count = 0;
    // Where the row's key columns and values stand among the query's.
    QList<int> keyAt;
    int valuesFrom = 0;
    // The rows of the next page read from the stream (streamTo).
    int page = 1000;
    QElapsedTimer age;
    // What the stream's timer goes with: it does not fire once the stream
    // has ended.
    QObject timerContext;
};

struct Recordset::WalkAhead {
    QString sql;
    std::unique_ptr<PgCursor> cursor;
    QObject timerContext;
};

namespace {

// How long a walk reads from its stream. The stream's statement stays open
// on the server while it runs, which holds back the server's clean-up of
// old rows and keeps a lock on the table against changes of its columns;
// from then on the walk's rows are read by key.
constexpr qint64 kStreamMs = 10000;

// Runs a forward-only query read row by row as the server sends its rows.
// Without parameters it runs as it stands: the driver prepares a statement
// as PREPARE and runs it as EXECUTE, and the server keeps the whole result
// of an EXECUTE (spilling it to disk past its working memory) before it
// sends the first row, so a walk of a large table would wait for all of it
// and read it twice. With parameters they are bound, never put in the text.
bool execStreamed(QSqlQuery& query, const QString& sql, const QVariantList& parameters)
{
    query.setForwardOnly(true);
    if (parameters.isEmpty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const QVariant& v : parameters)
        query.addBindValue(toBindValue(v));
    return query.exec();
}

} // namespace

bool Recordset::open(std::shared_ptr<Connection> connection, const QString& sql,
                     const QVariantList& parameters, const QString& updateTable, const QString& namingTable)
{
    close();
    m_error.clear();
    if (!connection || !connection->isOpen())
        return m_error.fail(errNotOpen, kClosed);
    // The open's statements (the table's key, its columns, the first page,
    // the count) read the file as it stands once, locking it once.
    const SQLiteOpeningRead opening(*connection);
    const auto start = [&](const QString& text, const QString& hidden) {
        m_connection = connection;
        m_sql = text;
        m_parameters = parameters;
        m_requestedTable = updateTable;
        m_identityTable = namingTable;
        m_hiddenRowid = !hidden.isEmpty();
        m_hiddenColumn = hidden;
    };
    // The rows are named by their table's key or rowid even where the
    // query does not select it: it is then selected ahead of the query's
    // columns, only to name the rows (they are not written through it). A
    // query that cannot take it (a table under another name, an
    // aggregate) is read as it stands, its rows named by place.
    ErrorState identityFailed;
    const auto withIdentity = [&](const QString& selected, const QString& column) {
        const QString text = queryWithIdentity(selected);
        if (text.isEmpty())
            return false;
        start(text, column);
        if (fetch())
            return true;
        close();
        identityFailed = m_error;
        m_error.clear();
        return false;
    };
    // The query as it stands, after its reading with the rows' identity
    // failed: inside a PostgreSQL transaction that failure's own error is
    // what to tell, since every later statement is refused.
    const auto asItStands = [&] {
        start(sql, QString());
        if (fetch())
            return true;
        if (!identityFailed.message().isEmpty() && isAbortedTransaction(m_error.message()))
            m_error = identityFailed;
        return false;
    };
    start(sql, QString());
    const QString table = identityTable();
    const bool sqlite = connection->driver() == Driver::SQLite;
    // A walk's connection is made before the table's key is read: a new
    // connection's first read of the catalog takes the server about as
    // long as making the connection. One the open does not take goes with
    // the open.
    connectWalkEarly();
    const auto walkConnectingEnds = qScopeGuard([this] { m_walkConnecting.reset(); });
    const QStringList key = table.isEmpty() ? QStringList() : primaryKey(*connection, table);
    const Dialect& d = connection->dialect();
    const QString placed = QStringLiteral(" AS ") + d.quote(kPlaceColumn);
    if (sqlite && !table.isEmpty() && key.isEmpty()) {
        if (const QString alias = rowidAlias(*connection, table);
            !alias.isEmpty() && withIdentity(d_quoted(*connection, table, alias), alias))
            return true;
        // Rows of several tables (a join) are numbered as the caller said,
        // a view's rows in the fixed order the record list numbers them by.
        const QString numbering = m_placeNumbering.isEmpty() ? placeNumbering(*connection, table, d.quote(table))
                                                             : m_placeNumbering;
        if (!numbering.isEmpty() && withIdentity(numbering + placed, kPlaceColumn))
            return true;
        return asItStands();
    }
    if (!fetch())
        return false;
    // A failed statement would spoil an open PostgreSQL transaction.
    if (m_identity != Identity::None || key.size() > 1
        || (connection->inTransaction() && connection->driver() == Driver::PostgreSQL))
        return true;
    if (key.isEmpty()) {
        // A server table without a key (or the rows of a join): its rows
        // are named by their number in the fixed order the record list
        // numbers them by too.
        const QString numbering = m_placeNumbering.isEmpty() ? placeNumbering(*connection, table, d.quote(table))
                                                             : m_placeNumbering;
        if (numbering.isEmpty() || withIdentity(numbering + placed, kPlaceColumn))
            return true;
        return asItStands();
    }
    if (withIdentity(d_quoted(*connection, table, key.first()), key.first()))
        return true;
    return asItStands();
}

QString Recordset::queryWithIdentity(const QString& selected) const
{
    const QString table = identityTable();
    static const QRegularExpression plain(QStringLiteral("^\\s*select\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression whole(QStringLiteral("\\b(distinct|group\\s+by|union|intersect|except)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch head = plain.match(m_sql);
    if (table.isEmpty() || selected.isEmpty() || !head.hasMatch() || m_sql.contains(u';') || whole.match(m_sql).hasMatch())
        return {};
    return m_sql.left(head.capturedEnd()) + selected + QStringLiteral(", ") + m_sql.mid(head.capturedEnd());
}

QVariant Recordset::rowIdentity(int position) const
{
    if (!m_open || position < 1 || position > rowsTotal())
        return {};
    if (!m_keysComplete && position > m_knownKeys && !(m_windowed && holds(position - 1)) && !knowKeysTo(position))
        return {};
    if (position > rowsTotal())
        return {};
    if (m_keyStore && !holds(position - 1)) {
        // A block of the stored keys, so that asking place after place
        // (matching a selection) reads them a block at a time.
        constexpr int kBlock = 1024;
        const int at = position - 1;
        if (at < m_keyBlockFrom || at >= m_keyBlockFrom + int(m_keyBlock.size())) {
            QList<QVariant> keys;
            if (!storedKeys(at, std::min(rowsTotal(), at + kBlock), keys))
                return {};
            m_keyBlock = std::move(keys);
            m_keyBlockFrom = at;
        }
        return m_keyBlock.value(at - m_keyBlockFrom);
    }
    const Row* known = knownRow(position - 1);
    if (!known)
        return {};
    // A keyset's row is named by its key: a walk's row makes no value here.
    const Row& row = *known;
    switch (m_identity) {
    case Identity::PrimaryKey: {
        if (m_keyset)
            return row.key;
        if (m_keyFields.size() == 1)
            return valueOf(row, m_keyFields.first());
        QVariantList parts;
        for (int f : m_keyFields)
            parts << valueOf(row, f);
        return parts;
    }
    case Identity::Rowid:
        if (m_rowidField >= 0)
            return valueOf(row, m_rowidField);
        return m_keyset ? row.key : row.rowid.value_or(QVariant());
    case Identity::None: break;
    }
    return position;
}

int Recordset::positionOfIdentity(const QVariant& identity) const
{
    if (!hasRowIdentity() || !identity.isValid())
        return 0;
    const QString wanted = keyText(identity);
    const auto among = [&](int from, int count) {
        for (int p = from + 1; p <= from + count; ++p)
            if (keyText(rowIdentity(p)) == wanted)
                return p;
        return 0;
    };
    const auto stored = [&] {
        if (const int p = among(m_held, int(m_rows.size())); p > 0)
            return p;
        return storedPlace(identity) + 1;
    };
    if (m_keyStore)
        return stored();
    if (const int p = among(0, m_keysComplete ? rowsTotal() : m_knownKeys); p > 0 || m_keysComplete)
        return p;
    if (const int p = m_windowed ? among(m_held, int(m_rows.size())) : 0; p > 0)
        return p;
    if (!knowAllKeys())
        return 0;
    return !m_keyStore ? among(0, rowsTotal()) : stored();
}

bool Recordset::openTable(std::shared_ptr<Connection> connection, const QString& table)
{
    close();
    m_error.clear();
    if (!connection || !connection->isOpen())
        return m_error.fail(errNotOpen, kClosed);
    const SQLiteOpeningRead opening(*connection);
    QList<ColumnInfo> cols;
    if (!columns(*connection, table, cols))
        return m_error.fail(errItemNotFound, QStringLiteral("The table \"%1\" does not exist.").arg(table));
    const Dialect& d = connection->dialect();
    const QString alias = primaryKey(*connection, table).isEmpty() ? rowidAlias(*connection, table) : QString();
    m_hiddenRowid = !alias.isEmpty();
    m_sql = QStringLiteral("SELECT %1* FROM %2")
                .arg(m_hiddenRowid ? d.quote(alias) + QStringLiteral(", ") : QString(), d.quote(table));
    m_connection = std::move(connection);
    m_parameters.clear();
    m_requestedTable = table;
    m_identityTable.clear();
    m_hiddenColumn.clear();
    return fetch();
}

bool Recordset::requery()
{
    m_error.clear();
    if (!m_open)
        return m_error.fail(errNotOpen, kClosed);
    const SQLiteOpeningRead opening(*m_connection);
    return fetch();
}

Recordset::Recordset() = default;

Recordset::~Recordset() { close(); }

int Recordset::rowsTotal() const
{
    if (m_stream)
        return m_stream->count;
    return m_keyStore ? m_keyStore->count() : m_keysComplete ? int(m_rows.size()) : m_deferredCount;
}

void Recordset::close()
{
    m_walkAhead.reset();
    dropWindow();
    m_keyOrdered.reset();
    dropStoredKeys();
    m_pageQuery.reset();
    m_pageQuerySql.clear();
    m_refusedPageSql.clear();
    m_snapshotQuery.reset();
    m_countSnapshot.clear();
    m_open = false;
    m_connection.reset();
    m_fields.clear();
    // A row holds values, Qt's shared data and shared batches only, which
    // may be let go on another thread. The key rows of a keyset hold their
    // key and, the few read, their values: fewer than kKeyRowsWorthAWake of
    // them with number keys are let go here.
    const bool fewKeyRows = m_keyset && m_rows.size() < kKeyRowsWorthAWake && !m_rows.isEmpty()
        && m_rows.constFirst().key.holdsNothingToFree() && m_rows.constLast().key.holdsNothingToFree();
    if (m_rows.size() >= kRowsLetGoOffThread && !fewKeyRows)
        rt::letGoOffThread(std::exchange(m_rows, QList<Row>()));
    m_rows.clear();
    m_pos = 0;
    m_table.clear();
    m_columnOf.clear();
    m_keyFields.clear();
    m_rowidAlias.clear();
    m_rowidField = -1;
    m_identity = Identity::None;
    m_editMode = EditMode::None;
    m_pending.clear();
    m_keyset = false;
    m_hiddenKey = false;
    m_keysComplete = true;
    m_knownKeys = 0;
    m_keyColumns.clear();
    m_lazyFields.clear();
    m_pageSelect = QStringLiteral("*");
    m_columnCache.clear();
    m_keptPages.clear();
    m_keptBlobs.clear();
    m_openMark.reset();
    m_walkingForward = false;
}

bool Recordset::fetch()
{
    dropWindow();
    m_keyOrdered.reset();
    dropStoredKeys();
    m_pageQuery.reset();
    m_pageQuerySql.clear();
    m_refusedPageSql.clear();
    m_editMode = EditMode::None;
    m_pending.clear();
    m_columnCache.clear();
    m_keptPages.clear();
    m_keptBlobs.clear();
    m_keyset = false;
    m_hiddenKey = false;
    m_keysComplete = true;
    m_knownKeys = 0;
    m_typed = false;
    m_lazyFields.clear();
    m_pageSelect = QStringLiteral("*");
    if (fetchKeyset())
        return true;
    m_keyset = false;
    m_hiddenKey = false;
    m_keysComplete = true;
    m_knownKeys = 0;
    m_keptPages.clear();
    m_lazyFields.clear();
    m_pageSelect = QStringLiteral("*");
    const ErrorState keyset = m_error;
    m_error.clear();
    if (fetchAll())
        return true;
    // Inside a PostgreSQL transaction (a filter's read-only one) the
    // keyset's failure refuses every later statement: its own error (the
    // filter's division by zero, its unknown column) is what to tell.
    if (!keyset.message().isEmpty() && isAbortedTransaction(m_error.message()))
        m_error = keyset;
    return false;
}

bool Recordset::fetchAll()
{
    Command cmd(m_connection, m_sql);
    cmd.setParameters(m_parameters);
    QueryResult result;
    if (!cmd.executeQuery(result)) {
        const int32_t n = cmd.lastErrorNumber();
        const QString m = cmd.lastError();
        close();
        return m_error.fail(n, m);
    }
    m_fields = result.fields;
    m_rows.clear();
    m_rows.reserve(result.rows.size());
    for (auto& values : result.rows) {
        Row r;
        if (m_hiddenRowid && !values.isEmpty())
            r.rowid = values.takeFirst();
        r.values = std::move(values);
        m_rows.append(std::move(r));
    }
    if (m_hiddenRowid && !m_fields.isEmpty())
        m_fields.removeFirst();
    m_pos = 0;
    m_open = true;
    resolveIdentity();
    return true;
}

QString Recordset::keyedQuery(const QStringList& select) const
{
    return QStringLiteral("SELECT %1 FROM (%2) AS q").arg(select.join(QStringLiteral(", ")), m_sql);
}

bool Recordset::queryFlat(const QString& sql, QList<QVariant>& values, const QVariantList& extra) const
{
    values.clear();
    const QVariantList binds = m_parameters + extra;
    if (sqliteQueryFlat(*m_connection, sql, binds, values))
        return true;
    Command cmd(m_connection, sql);
    cmd.setParameters(binds);
    QList<FieldInfo> fields;
    return cmd.executeFlat(fields, values);
}

QStringList Recordset::keysSelected() const
{
    const Dialect& d = m_connection->dialect();
    QStringList select;
    for (const QString& k : m_keyColumns)
        select << QStringLiteral("q.") + d.quote(k);
    return select;
}

QString Recordset::keyText(const QVariant& key) const
{
    if (key.typeId() != QMetaType::QVariantList)
        return key.toString();
    QStringList parts;
    for (const QVariant& v : key.toList())
        parts << v.toString();
    return parts.join(QChar(0x1f));
}

Recordset::KeyRead Recordset::readKeys(QList<QVariant>& out) const
{
    out.clear();
    QStringList select = keysSelected();
    // SQLite's keys in a sorted order are sorted here when that gives the
    // engine's order: its sorter takes most of the time of the query.
    const int width = int(m_keyColumns.size());
    QList<QVariant> flat;
    // A single integer key on SQLite (the usual INTEGER PRIMARY KEY) is
    // read straight into numbers: what is made per key is most of the time
    // of reading the keys of a large table.
    std::vector<qlonglong> keys;
    const bool sorted = sqliteSortedKeys(*m_connection, m_sql, m_parameters, select, flat);
    // The keys read at open by this query, if any (taken once).
    std::optional<std::pair<QString, std::vector<qlonglong>>> atOpen = std::exchange(m_keysAtOpen, std::nullopt);
    const bool readAtOpen = !sorted && width == 1 && atOpen && atOpen->first == keyedQuery(select);
    if (readAtOpen)
        keys = std::move(atOpen->second);
    const bool integerKeys = !sorted && width == 1
                             && (readAtOpen || sqliteIntegerColumn(*m_connection, keyedQuery(select), m_parameters, keys));
    if (!sorted && !integerKeys) {
        Command cmd(m_connection, keyedQuery(select));
        cmd.setParameters(m_parameters);
        QList<FieldInfo> fields;
        if (!sqliteQueryFlat(*m_connection, keyedQuery(select), m_parameters, flat) && !cmd.executeFlat(fields, flat)) {
            m_error.fail(cmd.lastErrorNumber(), cmd.lastError());
            return KeyRead::Failed;
        }
    }
    const int count = integerKeys ? int(keys.size()) : int(flat.size()) / width;
    if (integerKeys || width > 1)
        out.reserve(count);
    bool integers = width == 1;
    if (integerKeys) {
        for (qlonglong k : keys)
            out.append(QVariant(k));
    }
    for (int r = 0; !integerKeys && r < count; ++r) {
        for (int c = 0; c < width; ++c)
            if (isNullish(flat.at(r * width + c)))
                return KeyRead::Unusable;
        if (width == 1)
            integers = integers && (flat.at(r).typeId() == QMetaType::LongLong || flat.at(r).typeId() == QMetaType::Int);
        else
            out.append(QVariant(QVariantList(flat.mid(r * width, width))));
    }
    // One key a row: the values read are the keys, not copied.
    if (!integerKeys && width == 1)
        out = std::move(flat);
    flat = QList<QVariant>();
    // A key met twice (a join that repeats the table's rows) cannot tell
    // its rows apart: such a query is fetched whole.
    if (integers && count > 0 && !integerKeys) {
        keys.reserve(size_t(count));
        for (const QVariant& k : std::as_const(out))
            keys.push_back(k.toLongLong());
    }
    return keysRepeat(out, integers ? &keys : nullptr) ? KeyRead::Unusable : KeyRead::Read;
}

bool Recordset::keysRepeat(const QList<QVariant>& keys, std::vector<qlonglong>* numbers) const
{
    if (numbers && !numbers->empty()) {
        const auto [low, high] = std::minmax_element(numbers->begin(), numbers->end());
        const quint64 span = quint64(*high) - quint64(*low) + 1;
        if (span <= quint64(numbers->size()) * 64) {
            // Keys of a table are mostly dense: one bit per possible key.
            std::vector<bool> seen(size_t(span), false);
            for (qlonglong k : *numbers) {
                const size_t at = size_t(quint64(k) - quint64(*low));
                if (seen[at])
                    return true;
                seen[at] = true;
            }
            return false;
        }
        std::sort(numbers->begin(), numbers->end());
        return std::adjacent_find(numbers->begin(), numbers->end()) != numbers->end();
    }
    if (numbers)
        return false;
    QSet<QString> seen;
    seen.reserve(keys.size());
    for (const QVariant& key : keys) {
        const QString k = keyText(key);
        if (seen.contains(k))
            return true;
        seen.insert(k);
    }
    return false;
}

std::optional<Recordset::KeyRead> Recordset::readKeysWithRows(QList<QVariant>& out,
                                                              std::shared_ptr<const SQLiteRows>& rows) const
{
    out.clear();
    rows.reset();
    // A walk forward over the short sorted result of SQLite whose first
    // page was read at open: the engine sorts the rows with their values,
    // as it did for that page, rather than the keys alone and then the rows
    // read again by key, page after page. Only where the statement keeps
    // the order of the keys read alone (the same plan: the same scan and
    // sort), and without binary values, which a walk reads when asked for.
    if (!m_walkingForward || !m_typed || m_keyStore || m_pageSql == m_sql
        || m_connection->driver() != Driver::SQLite || m_deferredCount >= kDeferredFrom)
        return std::nullopt;
    for (int i = 0; i < m_fields.size(); ++i)
        if (!isLazy(i) && m_fields[i].type.id() == QMetaType::QByteArray)
            return std::nullopt;
    QStringList select = keysSelected();
    // Where the keys are among the row's columns, the rows alone, the keys
    // taken from them: with the keys read again before them, the engine
    // sorts larger rows (the sorted column is then kept twice too), a
    // fifth more of its time.
    const QList<int> inRow = keysAmongRowColumns();
    const QString withRows = inRow.isEmpty() ? keyedQuery(QStringList(select) << storeRowSelect())
                                             : keyedQuery({storeRowSelect()});
    if (!sqliteSamePlan(*m_connection, keyedQuery(select), withRows))
        return std::nullopt;
    QList<QVariant> flat;
    const int width = int(m_keyColumns.size());
    // The values kept as the engine gave them, one block for every row: a
    // walk makes only those it reads.
    if (!sqliteQueryBatch(*m_connection, withRows, m_parameters, inRow.isEmpty() ? width : 0, flat, rows))
        return std::nullopt;
    const int count = rows->rows();
    if (count > 0 && rows->columns() != m_fields.size()) {
        rows.reset();
        return std::nullopt;
    }
    if (!inRow.isEmpty()) {
        flat.reserve(qsizetype(count) * width);
        for (int r = 0; r < count; ++r)
            for (const int c : inRow)
                flat.append(rows->value(r, c));
    }
    if (flat.size() != qsizetype(count) * width) {
        rows.reset();
        return std::nullopt;
    }
    std::vector<qlonglong> numbers;
    bool integers = width == 1;
    if (width == 1) {
        for (const QVariant& key : std::as_const(flat)) {
            if (isNullish(key))
                return KeyRead::Unusable;
            integers = integers && (key.typeId() == QMetaType::LongLong || key.typeId() == QMetaType::Int);
            if (integers)
                numbers.push_back(key.toLongLong());
        }
        out = std::move(flat);
    } else {
        out.reserve(count);
        for (int r = 0; r < count; ++r) {
            for (int c = 0; c < width; ++c)
                if (isNullish(flat.at(r * width + c)))
                    return KeyRead::Unusable;
            out.append(QVariant(QVariantList(flat.mid(r * width, width))));
        }
    }
    if (keysRepeat(out, integers ? &numbers : nullptr))
        return KeyRead::Unusable;
    return KeyRead::Read;
}

namespace {

bool readsOneTable(const QueryWords& words);

// The query whose columns are the query's own: the query read of one
// table without its condition (which only leaves rows out), where the
// words before it hold no value of their own; else the query itself.
QString columnsQuery(const QString& sql)
{
    QueryWords words;
    if (!topLevelWords(sql, words) || !readsOneTable(words))
        return sql.trimmed();
    static const QSet<QString> shaping{QStringLiteral("group"), QStringLiteral("having"), QStringLiteral("window")};
    if (std::any_of(words.cbegin(), words.cend(), [](const auto& w) { return shaping.contains(w.first); }))
        return sql.trimmed();
    for (const auto& [word, at] : std::as_const(words))
        if (word == QLatin1String("where")) {
            const QString head = sql.left(at);
            return head.contains(u'?') ? sql.trimmed() : head.trimmed();
        }
    return sql.trimmed();
}

// The probe of a table's columns for a query of every column of one
// table, quoted, in any order ("select * from \"t\" order by ..."): that
// query's columns are the table's, as the record view reads them (by this
// same text); empty for any other query.
QString tableProbeOf(const QString& sql)
{
    static const QRegularExpression plain(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+(\"(?:[^\"]|\"\")+\"(?:\\.\"(?:[^\"]|\"\")+\")?)"
                       "\\s*(?:order\\s+by\\s.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = plain.match(sql);
    QueryWords words;
    if (!m.hasMatch() || !topLevelWords(sql, words))
        return QString();
    static const QSet<QString> combining{QStringLiteral("union"), QStringLiteral("intersect"),
                                         QStringLiteral("except")};
    if (std::any_of(words.cbegin(), words.cend(), [](const auto& w) { return combining.contains(w.first); }))
        return QString();
    return QStringLiteral("SELECT * FROM ") + m.captured(1) + QStringLiteral(" WHERE 1 = 0");
}

} // namespace

bool Recordset::readFields()
{
    const Dialect& d = m_connection->dialect();
    m_fields.clear();
    m_lazyFields.clear();
    m_pageSelect = QStringLiteral("*");
    // A query's columns are those of the same query without its order, or
    // its condition, as long as the schema stays the one they were read
    // in: a sort or a filter chosen on rows read before takes the columns
    // read then.
    const std::optional<qlonglong> schema =
        m_connection->driver() == Driver::SQLite ? sqliteSchemaVersion(*m_connection) : std::nullopt;
    const QString unordered = schema ? columnsQuery(m_pageSql) : m_pageSql.trimmed();
    if (schema && m_fieldsRead.schema == schema && m_fieldsRead.sql == unordered
        && m_fieldsRead.connection.lock() == m_connection) {
        m_fields = m_fieldsRead.fields;
    } else {
        // On a server, a query of every column of one table has the
        // table's columns, read once for the records and the record view
        // of one open (probedFields).
        const QString tableProbe = m_connection->driver() == Driver::PostgreSQL && m_parameters.isEmpty()
            ? tableProbeOf(m_sql)
            : QString();
        if (std::optional<QList<FieldInfo>> kept =
                tableProbe.isEmpty() ? std::nullopt : probedFields(*m_connection, tableProbe)) {
            m_fields = std::move(*kept);
        } else {
            Command probe(m_connection, keyedQuery({QStringLiteral("*")}) + QStringLiteral(" WHERE 1 = 0"));
            probe.setParameters(m_parameters);
            QueryResult none;
            if (!probe.executeQuery(none))
                return m_error.fail(probe.lastErrorNumber(), probe.lastError());
            m_fields = none.fields;
            if (!tableProbe.isEmpty())
                keepProbedFields(*m_connection, tableProbe, m_fields);
        }
        m_fieldsRead = schema ? FieldsRead{m_connection, unordered, schema, m_fields} : FieldsRead();
    }
    // The hidden key, first of the query's columns, is no field: a page
    // selects the others by name, and the key beside them.
    if (m_hiddenKey) {
        if (m_fields.isEmpty() || m_fields.first().name.compare(m_keyColumns.value(0), Qt::CaseInsensitive) != 0)
            return m_error.fail(errProvider, QStringLiteral("The records changed their columns; read them again."));
        m_fields.removeFirst();
    }
    QStringList names, select;
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString n = m_fields[i].name;
        const bool binary = m_fields[i].type.id() == QMetaType::QByteArray;
        if (binary)
            m_lazyFields << i;
        names << n.toLower();
        select << (binary ? QStringLiteral("NULL AS ") + d.quote(n) : QStringLiteral("q.") + d.quote(n));
    }
    if (QSet<QString>(names.begin(), names.end()).size() != names.size())
        m_lazyFields.clear();
    if (!m_lazyFields.isEmpty() || m_hiddenKey)
        m_pageSelect = select.join(QStringLiteral(", "));
    // On SQLite the first page goes through the driver only to type the
    // columns the engine could not type without rows (an expression, a
    // column declared without a type): where it typed them all, the page
    // is read straight from SQLite as later pages are, the same values.
    if (m_connection->driver() == Driver::SQLite && !m_fields.isEmpty())
        m_typed = std::all_of(m_fields.cbegin(), m_fields.cend(),
                              [](const FieldInfo& f) { return f.type.isValid(); });
    return true;
}

namespace {

// Whether the query reads the rows of one table (no join, no second table
// in its FROM): its rows are then that table's, each key once.
bool readsOneTable(const QueryWords& words)
{
    static const QSet<QString> ends{QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("group"),
                                    QStringLiteral("having"), QStringLiteral("window"), QStringLiteral("limit")};
    int from = -1;
    for (int i = 0; i < words.size() && from < 0; ++i)
        if (words[i].first == QLatin1String("from"))
            from = i;
    if (from < 0)
        return false;
    for (int i = from + 1; i < words.size() && !ends.contains(words[i].first); ++i)
        if (words[i].first == QLatin1String(",") || words[i].first == QLatin1String("join")
            || words[i].first == QLatin1String("from"))
            return false;
    return true;
}

// Whether the query reads every row of its table (none filtered, grouped
// or limited), so that the table's size is the number of its rows.
bool readsEveryRow(const QueryWords& words)
{
    static const QSet<QString> narrowing{QStringLiteral("where"), QStringLiteral("group"),
                                         QStringLiteral("having"), QStringLiteral("limit"),
                                         QStringLiteral("offset"), QStringLiteral("distinct"),
                                         QStringLiteral("fetch")};
    return std::none_of(words.cbegin(), words.cend(), [](const auto& w) { return narrowing.contains(w.first); });
}

// The query without its closing ORDER BY, for counting its rows: a
// server sorts a subquery's rows even when only their number is asked.
QString withoutOrderBy(const QString& sql, const QueryWords& words)
{
    // An order that takes a value of its own keeps it, and stays.
    for (qsizetype i = words.size() - 2; i >= 0; --i)
        if (words[i].first == QLatin1String("order") && words[i + 1].first == QLatin1String("by"))
            return sql.indexOf(u'?', words[i].second) < 0 ? sql.left(words[i].second) : sql;
    return sql;
}

} // namespace

QString Recordset::countQuery(bool withSnapshot) const
{
    QueryWords words;
    return QStringLiteral("SELECT %1COUNT(*) FROM (%2) AS q")
        .arg(withSnapshot ? QStringLiteral("txid_current_snapshot()::text, ") : QString(),
             topLevelWords(m_sql, words) ? withoutOrderBy(m_sql, words) : m_sql);
}

bool Recordset::countRows(int& count, QString* snapshot) const
{
    // On SQLite the number is read straight from the engine, as the keys are.
    if (!snapshot && m_connection->driver() == Driver::SQLite) {
        QList<QVariant> n;
        if (sqliteQueryFlat(*m_connection, countQuery(), m_parameters, n) && n.size() == 1) {
            count = int(n.first().toLongLong());
            return true;
        }
    }
    // The server's snapshot in the same statement: the one the rows were
    // counted in.
    Command counting(m_connection, countQuery(snapshot != nullptr));
    counting.setParameters(m_parameters);
    QueryResult n;
    const int at = snapshot ? 1 : 0;
    if (!counting.executeQuery(n) || n.rows.isEmpty() || n.rows.first().size() <= at)
        return m_error.fail(counting.lastErrorNumber(), counting.lastError());
    count = int(n.rows.first().at(at).toLongLong());
    if (snapshot)
        *snapshot = n.rows.first().first().toString();
    return true;
}

Recordset::Deferred Recordset::openDeferred()
{
    const Driver driver = m_connection->driver();
    QueryWords words;
    if ((driver != Driver::SQLite && driver != Driver::PostgreSQL) || !topLevelWords(m_sql, words)
        || !readsOneTable(words))
        return Deferred::NotDeferred;
    int firstRows = kFirstRows;
    QStringList select = keysSelected();
    const int width = int(m_keyColumns.size());
    QList<QVariant> flat;
    // On a server the page's values come with its keys, one statement
    // less each time a table's rows are opened; typed by the driver as the
    // first page read by key would be (loadAround). SQLite reads them
    // from the file in hand, but for a short sorted result's (below).
    QList<QList<QVariant>> valued;
    // Where each row of valued begins its values (after its key's).
    int valuesFrom = width;
    // Or SQLite's first page, its values kept together as the engine gave
    // them (the rows take them from it when asked for): a filter or a sort
    // then lets go of a few blocks rather than of each value of the page.
    std::shared_ptr<const SQLiteRows> page;
    const auto hasValues = [&] { return !valued.isEmpty() || page; };
    // On a server, the number of rows and the snapshot they were counted
    // in, read with the first page where asked (pageCount -1 when not).
    int pageCount = -1;
    QString pageSnapshot;
    // The first page's keys and values by one statement through the
    // driver, the query limited to rows; Opened when read. Counting, each
    // row also carries the number of the query's rows and the server's
    // snapshot, worked out once (a subquery of no outer column) in the
    // snapshot the page is read in: the count's round trip is the page's.
    const auto readValued = [&](int rows, bool counting) {
        QStringList selected = QStringList(select) << storeRowSelect();
        if (counting)
            selected << QStringLiteral("(SELECT txid_current_snapshot()::text)")
                     << QStringLiteral("(%1)").arg(countQuery());
        Command first(m_connection, keyedQuery(selected) + QStringLiteral(" LIMIT %1").arg(rows));
        first.setParameters(m_parameters);
        QueryResult result;
        if (!first.executeQuery(result)) {
            m_error.fail(first.lastErrorNumber(), first.lastError());
            return Deferred::Failed;
        }
        const int counts = counting ? 2 : 0;
        if (result.fields.size() != width + m_fields.size() + counts)
            return Deferred::NotDeferred;
        if (counting) {
            result.fields.resize(result.fields.size() - counts);
            if (!result.rows.isEmpty()) {
                const QList<QVariant>& any = result.rows.first();
                pageSnapshot = any.at(any.size() - 2).toString();
                pageCount = int(any.last().toLongLong());
            }
            for (QList<QVariant>& row : result.rows)
                row.resize(row.size() - counts);
        }
        typeByPage(result.fields, width);
        valued = std::move(result.rows);
        flat.reserve(valued.size() * width);
        for (const QList<QVariant>& row : std::as_const(valued))
            for (int c = 0; c < width; ++c)
                flat.append(row.value(c));
        return Deferred::Opened;
    };
    // The rows counted before the first page, -1 when not.
    int counted = -1;
    if (driver == Driver::PostgreSQL) {
        if (!readFields())
            return Deferred::Failed;
        // A table the server knows to be large, read whole, has the walk's
        // cursor started before its first page is read; any other waits
        // for the first page to fill.
        const bool large = m_rowEstimate >= kDeferredFrom && readsEveryRow(words);
        rememberAsLarge(large);
        if (large)
            prepareWalk();
        // A table that large fills its first page: its rows are counted
        // by the page's statement.
        if (const Deferred read = readValued(kFirstRows, large && m_parameters.isEmpty()); read != Deferred::Opened)
            return read;
    } else {
        // A sorted query has its first page read with its values by one
        // statement, straight from SQLite where the columns are typed
        // without rows, else through the driver (which types them, as the
        // first page read by key would be). A move past it reads the keys
        // of a first page of keys (knowKeysTo); the others are read when
        // something first needs them, all at once: in memory for fewer rows
        // than are deferred (completeKeys), else into a store (storeKeys).
        if (m_pageSql != m_sql) {
            if (!countRows(counted))
                return Deferred::Failed;
            {
                if (!readFields())
                    return Deferred::Failed;
                firstRows = kFirstSortedRows;
                if (m_typed
                    && sqliteQueryBatch(*m_connection, keyedQuery(QStringList(select) << storeRowSelect())
                                            + QStringLiteral(" LIMIT %1").arg(firstRows),
                                        m_parameters, width, flat, page)) {
                    if (page->rows() > 0 && page->columns() != m_fields.size())
                        return Deferred::NotDeferred;
                    if (page->rows() == 0)
                        page.reset();
                } else if (const Deferred read = readValued(firstRows, false); read != Deferred::Opened) {
                    return read;
                }
            }
        }
        // Else the first page's rows are read with their keys by one
        // statement where the engine types the columns without rows: the
        // page read by key next would read the same rows again. A full page
        // is kept only where that statement reads the rows in the keys' own
        // order (the keys alone may be read through another index, in its
        // order): the first page's places are then those every key gives.
        // A shorter one holds every row, and no other key is read.
        if (firstRows == kFirstRows && m_pageSql == m_sql) {
            if (!readFields())
                return Deferred::Failed;
            const QString withRows = keyedQuery(QStringList(select) << storeRowSelect());
            if (m_typed
                && sqliteQueryBatch(*m_connection, withRows + QStringLiteral(" LIMIT %1").arg(kFirstRows), m_parameters,
                                    width, flat, page)
                && (page->rows() == 0 || page->columns() != m_fields.size()
                    || (page->rows() == kFirstRows && !sqliteSamePlan(*m_connection, keyedQuery(select), withRows)))) {
                flat.clear();
                page.reset();
            }
        }
        if (firstRows == kFirstRows && !hasValues()
            && !queryFlat(keyedQuery(select) + QStringLiteral(" LIMIT %1").arg(kFirstRows), flat))
            return Deferred::Failed;
    }
    const int known = int(flat.size()) / width;
    if (known == 0)
        return Deferred::Failed;
    QList<Row> rows(known);
    QSet<QString> seen;
    for (int r = 0; r < known; ++r) {
        for (int c = 0; c < width; ++c)
            if (isNullish(flat.at(r * width + c)))
                return Deferred::NotDeferred;
        rows[r].key = width == 1 ? flat.at(r) : QVariant(QVariantList(flat.mid(r * width, width)));
        rows[r].loaded = false;
        if (page) {
            rows[r].batch = page;
            rows[r].batchRow = r;
            rows[r].batchFrom = 0;
        } else if (!valued.isEmpty()) {
            rows[r].values = valuesFrom ? valued[r].mid(valuesFrom) : std::move(valued[r]);
        }
        if (hasValues()) {
            rows[r].loaded = true;
            rows[r].identityKnown = true;
            rows[r].blobsLoaded = m_lazyFields.isEmpty();
        }
        const QString text = keyText(rows[r].key);
        if (seen.contains(text))
            return Deferred::NotDeferred;
        seen.insert(text);
    }
    m_rows = std::move(rows);
    m_knownKeys = known;
    // The number of rows by one COUNT, unless the first page held them all.
    int count = known;
    m_countSnapshot.clear();
    if (known == firstRows) {
        // On a server, a walk's cursor is started while the rows are
        // counted where the server estimates the table as large (it is let
        // go should the rows be few), unless it was already; and the count
        // keeps the snapshot it was made in, for the walk that needs the
        // number of rows while it reads them (streamTo).
        if (driver == Driver::PostgreSQL && !m_walkAhead && m_rowEstimate >= kDeferredFrom)
            prepareWalk();
        // On SQLite a single integer key's values are read, up to as many
        // as are deferred, instead of the rows counted: fewer than that are
        // every key, which the keyset then reads at once (below), and the
        // table is walked once for both.
        std::vector<qlonglong> keys;
        const QString keysQuery = keyedQuery(select);
        if (counted >= 0) {
            count = counted;
        } else if (pageCount >= 0) {
            count = pageCount;
            m_countSnapshot = pageSnapshot;
        } else if (driver == Driver::SQLite && width == 1 && firstRows == kFirstRows
                 && sqliteIntegerColumn(*m_connection, keysQuery + QStringLiteral(" LIMIT %1").arg(kDeferredFrom),
                                        m_parameters, keys)
                 && keys.size() < size_t(kDeferredFrom)) {
            count = int(keys.size());
            m_keysAtOpen.emplace(keysQuery, std::move(keys));
        } else if (!countRows(count, driver == Driver::PostgreSQL ? &m_countSnapshot : nullptr)) {
            return Deferred::Failed;
        }
        count = std::max(known, count);
    }
    m_deferredCount = count;
    m_openMark = sqliteChangeMark(*m_connection);
    m_keysComplete = count == known;
    m_keyset = true;
    m_open = true;
    m_pos = 0;
    // A table of a few thousand rows has every key read at once, cheap at
    // that size: its rows keep the places they had at open, whatever
    // another desk deletes meanwhile (but for SQLite's sorted first page,
    // above).
    if (count < kDeferredFrom)
        m_walkAhead.reset();
    const bool complete = count >= kDeferredFrom || firstRows != kFirstRows || completeKeys();
    m_keysAtOpen.reset();
    if (!complete)
        return Deferred::Failed;
    if (!m_keyset)
        return Deferred::Opened;
    if (!hasValues() && !readFields())
        return Deferred::Failed;
    if (hasValues()) {
        // The first page is read: the rows it holds are kept as a page.
        m_typed = true;
        QList<int> places;
        for (int p = 0; p < known; ++p)
            places << p;
        m_keptPages.push_back(places);
    }
    // Else once they are counted as many.
    if (driver == Driver::PostgreSQL && !m_walkAhead && !m_keysComplete)
        prepareWalk();
    // A first page shorter than a page read by key is the page: reading
    // around its first row would read every key.
    if (firstRows == kFirstRows && !hasValues() && !loadAround(0))
        return Deferred::Failed;
    return Deferred::Opened;
}

bool Recordset::completeKeys() const
{
    if (m_keyStore)
        return loadStoredKeys();
    if (!m_open || !m_keyset || m_keysComplete)
        return true;
    QList<QVariant> keys;
    // The rows' values where they were read with the keys, in one block.
    std::shared_ptr<const SQLiteRows> values;
    const std::optional<KeyRead> withRows = readKeysWithRows(keys, values);
    const KeyRead read = withRows ? *withRows : readKeys(keys);
    if (read == KeyRead::Failed)
        return false;
    auto* self = const_cast<Recordset*>(this);
    if (read == KeyRead::Unusable || keys.isEmpty())
        return self->readWholeAfterAll();
    // The first page's rows, set aside while a window is held.
    const QList<Row>& firstPage = m_windowed ? m_firstPage : m_rows;
    bool same = keys.size() == m_deferredCount && firstPage.size() == m_knownKeys;
    for (int p = 0; same && p < m_knownKeys; ++p)
        same = keyText(keys.at(p)) == keyText(firstPage[p].key);
    // A window's rows must stand at their places among the keys too.
    for (int p = m_held; same && m_windowed && p < m_held + int(m_rows.size()); ++p)
        same = p < keys.size() && keyText(keys.at(p)) == keyText(rowAt(p).key);
    if (same && m_windowed) {
        // The first page and the window's rows at their places, the other
        // rows made there, each taking its key.
        QList<Row> rows = std::move(m_firstPage);
        rows.resize(keys.size());
        for (int p = m_knownKeys; p < keys.size(); ++p) {
            Row& row = rows[p];
            if (holds(p)) {
                row = std::move(rowAt(p));
            } else {
                row.loaded = false;
                row.key = std::move(keys[p]);
            }
        }
        std::deque<QList<int>> kept = std::move(m_firstPagesKept);
        for (QList<int>& page : m_keptPages)
            kept.push_back(std::move(page));
        m_rows = std::move(rows);
        dropWindow();
        m_keptPages = std::move(kept);
    } else if (same) {
        // The rows made in place, each taking its key.
        m_rows.resize(keys.size());
        for (int p = m_knownKeys; p < keys.size(); ++p) {
            Row& row = m_rows[p];
            row.loaded = false;
            row.key = std::move(keys[p]);
        }
    } else {
        // The rows changed since the first page was read: the keys read now
        // decide the places; rows already read keep their values, and the
        // current row stays current where it is still there.
        const QString current = holds(m_pos) && rowAt(m_pos).key.isValid() ? keyText(rowAt(m_pos).key) : QString();
        int pos = -1;
        for (int r = 0; !current.isEmpty() && pos < 0 && r < keys.size(); ++r)
            if (keyText(keys.at(r)) == current)
                pos = r;
        QList<int> kept;
        QList<Row> rows = rowsOfKeys(keys, 0, kept);
        dropWindow();
        takePlaces(std::move(rows), 0, pos >= 0 ? pos : std::min(m_pos, int(keys.size())), pos < 0 && !current.isEmpty(),
                   kept);
    }
    if (values && values->rows() == m_rows.size()) {
        // The rows not read before take the values read with their keys,
        // kept as one page.
        QList<int> page;
        for (int p = 0; p < m_rows.size(); ++p) {
            Row& row = m_rows[p];
            if (row.loaded)
                continue;
            row.values = QList<QVariant>();
            row.batch = values;
            row.batchRow = p;
            row.batchFrom = 0;
            row.loaded = true;
            row.identityKnown = true;
            row.blobsLoaded = m_lazyFields.isEmpty();
            page << p;
        }
        if (!page.isEmpty()) {
            m_keptPages.push_back(std::move(page));
            releaseOldPages();
        }
    }
    m_keysComplete = true;
    m_knownKeys = int(m_rows.size());
    m_deferredCount = 0;
    return true;
}

bool Recordset::readWholeAfterAll()
{
    dropWindow();
    dropStoredKeys();
    const int pos = m_pos;
    m_keyset = false;
    m_hiddenKey = false;
    m_keysComplete = true;
    m_knownKeys = 0;
    m_lazyFields.clear();
    m_pageSelect = QStringLiteral("*");
    m_columnCache.clear();
    m_keptPages.clear();
    m_keptBlobs.clear();
    if (!fetchAll())
        return false;
    m_pos = std::min(pos, int(m_rows.size()));
    return true;
}

QList<Recordset::Row> Recordset::rowsOfKeys(const QList<QVariant>& keys, int first, QList<int>& kept) const
{
    QHash<QString, int> readAt;
    for (int p = 0; p < m_rows.size(); ++p)
        if (m_rows[p].loaded && m_rows[p].key.isValid())
            readAt.insert(keyText(m_rows[p].key), p);
    QList<Row> rows(keys.size());
    for (int r = 0; r < keys.size(); ++r) {
        if (const auto it = readAt.constFind(keyText(keys.at(r))); it != readAt.constEnd()) {
            rows[r] = std::move(m_rows[it.value()]);
            kept << first + r;
        } else {
            rows[r].loaded = false;
        }
        rows[r].key = keys.at(r);
    }
    return rows;
}

void Recordset::takePlaces(QList<Row>&& rows, int held, int pos, bool currentGone, const QList<int>& kept) const
{
    // A row changed here but deleted meanwhile cannot take the change: it
    // is dropped rather than written into the row now at its place.
    if (currentGone && m_editMode == EditMode::Editing) {
        auto* self = const_cast<Recordset*>(this);
        self->m_pending.clear();
        self->m_editMode = EditMode::None;
        m_error.fail(errRowChanged, kChanged);
    }
    m_rows = std::move(rows);
    m_held = held;
    m_pos = pos;
    m_keptPages.clear();
    if (!kept.isEmpty())
        m_keptPages.push_back(kept);
    m_keptBlobs.clear();
    m_columnCache.clear();
}

bool Recordset::knowAllKeys() const
{
    if (!m_open || !m_keyset || m_keysComplete)
        return true;
    switch (storeKeys()) {
    case Stored::Stored: return true;
    case Stored::Failed: return false;
    case Stored::NotStored: break;
    }
    return completeKeys();
}

bool Recordset::knowKeysTo(int position) const
{
    // A large sorted table opened with its first page alone: a move just
    // past it reads the keys of a first page of keys, by the same statement
    // limited, rather than every key, and every key is read only past those.
    if (m_keysComplete || m_keyStore || m_windowed || position > kFirstRows || m_knownKeys != kFirstSortedRows
        || int(m_rows.size()) != m_knownKeys || rowsTotal() < kDeferredFrom || m_pageSql == m_sql)
        return knowAllKeys();
    QStringList select = keysSelected();
    const int width = int(m_keyColumns.size());
    QList<QVariant> flat;
    if (!queryFlat(keyedQuery(select) + QStringLiteral(" LIMIT %1").arg(kFirstRows), flat))
        return false;
    const int read = int(flat.size()) / width;
    QList<QVariant> keys;
    keys.reserve(read);
    for (int r = 0; r < read; ++r)
        keys << (width == 1 ? flat.at(r) : QVariant(QVariantList(flat.mid(r * width, width))));
    // The rows changed since the first page was read (or ties stand in
    // another order): every key decides the places, as past these.
    bool same = read == kFirstRows;
    for (int p = 0; same && p < m_knownKeys; ++p)
        same = keyText(keys.at(p)) == keyText(m_rows[p].key);
    for (int p = m_knownKeys; same && p < read; ++p)
        same = !isNullish(keys.at(p));
    if (!same)
        return knowAllKeys();
    m_rows.resize(read);
    for (int p = m_knownKeys; p < read; ++p) {
        Row& row = m_rows[p];
        row.loaded = false;
        row.key = std::move(keys[p]);
    }
    m_knownKeys = read;
    return true;
}

Recordset::Stored Recordset::storeKeys() const
{
    // Keys written while the caller's transaction is open would not be
    // the rows it sees.
    const Driver driver = m_connection->driver();
    if (!m_open || !m_keyset || m_keysComplete || m_keyStore
        || (driver != Driver::SQLite && driver != Driver::PostgreSQL) || m_connection->inTransaction()
        || rowsTotal() < kDeferredFrom)
        return Stored::NotStored;
    QStringList select = keysSelected();
    // A walk forward (a print, an export) has the rows' values written
    // beside their keys, read back in order while the file is not changed
    // (SQLiteKeyStore::write); not their pictures, read when asked for, nor
    // for a move elsewhere, which needs only the keys, nor for a walk
    // during which the file was changed already (a print that counts its
    // labels into it), whose rows will be read by key all the same.
    int values = 0;
    if (driver == Driver::SQLite && m_walkingForward && m_typed && m_openMark
        && sqliteChangeMark(*m_connection) == m_openMark) {
        bool binary = false;
        for (int i = 0; i < m_fields.size(); ++i)
            binary = binary || (!isLazy(i) && m_fields[i].type.id() == QMetaType::QByteArray);
        if (!binary) {
            values = int(m_fields.size());
            select << storeRowSelect();
        }
    }
    auto store = std::make_unique<SQLiteKeyStore>();
    // An empty key (a key column SQLite lets hold NULL) names no row: the
    // keys are read as a keyset does elsewhere, which reads such rows whole.
    if (driver == Driver::PostgreSQL) {
        // A server's keys come over the connection row after row into the
        // store; only whole numbers and texts, which the store gives back
        // as the server compares them (a BIGINT comes from the driver as an
        // unsigned number where it is not negative).
        if (!keysStorable())
            return Stored::NotStored;
        // A walk forward has the rows' values written beside the keys
        // too, from the same query, when the store gives back every field
        // (but the pictures, read when asked for) as the driver gives it;
        // they are read back while no transaction has ended on the server
        // since just before the query (its snapshot, read before each page).
        QString snapshot;
        QList<int> keyAt;
        if (m_walkingForward && m_typed) {
            bool kept = true;
            for (int i = 0; kept && i < m_fields.size(); ++i)
                kept = isLazy(i) || SQLiteKeyStore::keepsValuesOf(m_fields[i].type);
            if (kept && serverSnapshot(snapshot)) {
                values = int(m_fields.size());
                // The key's columns are taken from the row's where it
                // holds them, rather than sent twice.
                for (const QString& k : std::as_const(m_keyColumns))
                    for (int i = 0; i < m_fields.size(); ++i)
                        if (!isLazy(i) && m_fields[i].name.compare(k, Qt::CaseInsensitive) == 0) {
                            keyAt << i;
                            break;
                        }
                if (keyAt.size() == m_keyColumns.size())
                    select.clear();
                else
                    keyAt.clear();
                select << storeRowSelect();
            }
        }
        QSqlQuery keys(m_connection->database());
        if (!execStreamed(keys, keyedQuery(select), m_parameters) || !store->writeRows(keys, int(m_keyColumns.size()), values, keyAt) || store->count() <= 0)
            return Stored::NotStored;
        if (!store->keepsValues())
            snapshot.clear();
        m_storeSnapshot = snapshot;
    } else if (!store->write(*m_connection, keyedQuery(select), m_parameters, int(m_keyColumns.size()), values)
               || store->count() <= 0) {
        return Stored::NotStored;
    }
    m_keyStore = std::move(store);
    return placeStoredKeys();
}

namespace {

// Whether a key part of the type can be kept in a store: a whole number or
// a text.
bool storableKeyType(int type)
{
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::ULongLong
        || type == QMetaType::QString;
}

} // namespace

bool Recordset::keyFieldsStorable() const
{
    // A rowid is a whole number.
    if (m_hiddenKey)
        return true;
    return !m_keyColumns.isEmpty() && std::all_of(m_keyColumns.cbegin(), m_keyColumns.cend(), [this](const QString& k) {
        return storableKeyType(field(fieldIndex(k)).type.id());
    });
}

bool Recordset::keysStorable() const
{
    const QVariant first = m_rows.isEmpty() ? QVariant() : m_rows.first().key;
    const QVariantList parts = m_keyColumns.size() == 1 ? QVariantList{first} : first.toList();
    return std::all_of(parts.cbegin(), parts.cend(), [](const QVariant& part) { return storableKeyType(part.typeId()); });
}

Recordset::Stored Recordset::placeStoredKeys() const
{
    const int count = m_keyStore->count();
    if (!m_windowed)
        m_held = 0;
    QList<QVariant> first;
    if (!storedKeys(0, std::min(count, m_knownKeys), first)) {
        dropStoredKeys();
        return Stored::Failed;
    }
    // The first page's rows, set aside while a window is held.
    const QList<Row>& firstPage = m_windowed ? m_firstPage : m_rows;
    bool same = count == m_deferredCount && int(firstPage.size()) == m_knownKeys && int(first.size()) == m_knownKeys;
    for (int p = 0; same && p < m_knownKeys; ++p)
        same = keyText(first.at(p)) == keyText(firstPage[p].key);
    if (same && m_windowed) {
        // A window's rows are then the rows held, if they stand at their
        // places among the keys stored; the first page goes.
        QList<QVariant> held;
        if (!storedKeys(m_held, std::min(count, m_held + int(m_rows.size())), held)) {
            dropStoredKeys();
            return Stored::Failed;
        }
        same = held.size() == m_rows.size();
        for (int r = 0; same && r < held.size(); ++r)
            same = keyText(held.at(r)) == keyText(m_rows[r].key);
        if (same) {
            const int from = m_held;
            dropWindow();
            m_held = from;
        }
    }
    if (!same) {
        // The rows changed since the first page was read: the keys stored
        // now decide the places; rows already read keep their values, and
        // the current row stays current where it is still there.
        const QString current =
            holds(m_pos) && rowAt(m_pos).key.isValid() ? keyText(rowAt(m_pos).key) : QString();
        const int pos = current.isEmpty() ? -1 : storedPlace(rowAt(m_pos).key);
        const int at = pos >= 0 ? pos : std::min(m_pos, count);
        constexpr int kPage = 500;
        const int from = std::max(0, std::min(at - kPage / 4, count - kPage));
        QList<QVariant> keys;
        if (!storedKeys(from, std::min(count, from + kPage), keys)) {
            dropStoredKeys();
            return Stored::Failed;
        }
        QList<int> kept;
        QList<Row> rows = rowsOfKeys(keys, from, kept);
        dropWindow();
        takePlaces(std::move(rows), from, at, pos < 0 && !current.isEmpty(), kept);
    }
    m_keysComplete = true;
    m_knownKeys = 0;
    m_deferredCount = 0;
    return Stored::Stored;
}

bool Recordset::storedKeys(int from, int to, QList<QVariant>& keys) const
{
    keys.clear();
    if (to <= from)
        return true;
    if (m_stream && to > m_keyStore->count() && !finishStream())
        return false;
    const int width = int(m_keyColumns.size());
    QList<QVariant> flat;
    if (!m_keyStore || !m_keyStore->read(from, to, flat))
        return m_error.fail(errProvider, QStringLiteral("The keys of the records could not be read again; read the records again."));
    if (width == 1) {
        keys = std::move(flat);
        return true;
    }
    keys.reserve(to - from);
    for (qsizetype r = 0; r < flat.size(); r += width)
        keys.append(QVariant(QVariantList(flat.mid(r, width))));
    return true;
}

int Recordset::storedPlace(const QVariant& key) const
{
    if (m_stream && !finishStream())
        return -1;
    const QVariantList parts = m_keyColumns.size() == 1 ? QVariantList{key} : key.toList();
    // The key as it is, else compared as text (a key read as a number
    // matching the same key read as text).
    const int at = m_keyStore ? m_keyStore->place(parts, false) : -1;
    return at >= 0 || !m_keyStore ? at : m_keyStore->place(parts, true);
}

bool Recordset::holdRows(int from, int to, const QList<QVariant>* given, int givenFrom) const
{
    if (!m_keyStore)
        return true;
    const int start = m_held, end = m_held + int(m_rows.size());
    if (from >= start && to <= end)
        return true;
    // The rows held stay held where the new ones join them, up to a few
    // pages: a walk holds the same rows at its end as at its start.
    constexpr int kHeldRows = 2000;
    const bool after = !m_rows.isEmpty() && from >= start && from <= end;
    const bool before = !m_rows.isEmpty() && !after && to >= start && to <= end;
    QList<QVariant> keys;
    const int readFrom = after ? end : from, readTo = before ? start : to;
    if (given)
        keys = given->mid(readFrom - givenFrom, readTo - readFrom);
    else if (!storedKeys(readFrom, readTo, keys))
        return false;
    QList<Row> fresh(keys.size());
    for (int r = 0; r < keys.size(); ++r) {
        fresh[r].loaded = false;
        fresh[r].key = keys.at(r);
    }
    if (after) {
        m_rows.append(std::move(fresh));
        const int first = std::max(start, std::min(from, to - kHeldRows));
        m_rows.remove(0, first - start);
        m_held = first;
    } else if (before) {
        fresh.append(std::move(m_rows));
        m_rows = std::move(fresh);
        m_held = from;
        m_rows.resize(std::min(end, std::max(to, from + kHeldRows)) - from);
    } else {
        m_rows = std::move(fresh);
        m_held = from;
    }
    return true;
}

bool Recordset::loadStoredKeys() const
{
    // Every key in memory, the rows held keeping their places and values.
    if (m_stream && !finishStream())
        return false;
    QList<QVariant> keys;
    if (!storedKeys(0, rowsTotal(), keys))
        return false;
    QList<Row> rows(keys.size());
    for (int r = 0; r < keys.size(); ++r) {
        if (holds(r)) {
            rows[r] = std::move(rowAt(r));
        } else {
            rows[r].loaded = false;
            rows[r].key = keys.at(r);
        }
    }
    m_rows = std::move(rows);
    m_held = 0;
    m_keysComplete = true;
    m_knownKeys = int(m_rows.size());
    dropStoredKeys();
    return true;
}

void Recordset::dropStoredKeys() const
{
    m_stream.reset();
    m_keyStore.reset();
    m_storeSnapshot.clear();
    // A window's rows stand at their places without a store.
    if (!m_windowed)
        m_held = 0;
    m_keyBlock.clear();
    m_keyBlockFrom = 0;
}

bool Recordset::fetchKeyset()
{
    // Only a single SELECT can stand inside another query, and only rows
    // of a table with a primary key can be found again by key. A probe
    // that fails inside a PostgreSQL transaction would spoil it.
    // A SQLite table without a key has its rows named by the rowid open()
    // selected ahead of the query's columns: they are found again by it as
    // by a key, so its rows are read a page at a time too.
    static const QRegularExpression rowidName(QStringLiteral("^(rowid|_rowid_|oid)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const bool hiddenKey = m_hiddenRowid && m_connection->driver() == Driver::SQLite
                           && rowidName.match(m_hiddenColumn).hasMatch();
    if (identityTable().isEmpty() || (m_hiddenRowid && !hiddenKey))
        return false;
    const QString text = m_sql.trimmed();
    if (!text.startsWith(QLatin1String("select"), Qt::CaseInsensitive) || text.contains(u';'))
        return false;
    // A page finds its rows by key through the query only when the engine
    // can push the key condition into it; grouped, distinct, limited or
    // combined results would be computed whole for every page.
    static const QRegularExpression whole(QStringLiteral("\\b(distinct|group\\s+by|limit|top|union|intersect|except)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (whole.match(text).hasMatch())
        return false;
    if (m_connection->inTransaction() && m_connection->driver() == Driver::PostgreSQL)
        return false;
    connectWalkEarly();
    const QStringList key = hiddenKey ? QStringList{m_hiddenColumn} : primaryKey(*m_connection, identityTable(), &m_rowEstimate);
    m_hiddenKey = hiddenKey;
    if (key.isEmpty()) {
        m_walkConnecting.reset();
        return false;
    }
    m_keyColumns = key;
    QueryWords words;
    m_pageSql = topLevelWords(m_sql, words) ? withoutOrderBy(m_sql, words) : m_sql;
    const Deferred deferred = openDeferred();
    m_walkConnecting.reset();
    // A walk's cursor started while opening goes unless the rows opened
    // deferred.
    if (deferred != Deferred::Opened)
        m_walkAhead.reset();
    // Keys that will be kept in the temporary database (storeKeys) leave
    // the cache as it is: the engine's sorter, which puts them in order,
    // holds up to the cache's size in memory, and a walk through a large
    // table would fill a larger cache with pages it does not read again.
    const bool storable = deferred == Deferred::Opened && !m_keysComplete && !m_connection->inTransaction();
    if (m_connection->driver() == Driver::SQLite && !storable) {
        // A cache of up to 32 MB keeps the pages of a large table that the
        // rows are read from by key, in sorted order, from being read again
        // and again. Asked once the rows are counted, a count having no use
        // for it, and where the file is read anyway, so a lock held
        // elsewhere is waited for once.
        sqliteSetCacheSize(*m_connection, 32768);
    }
    if (deferred == Deferred::Failed) {
        m_rows.clear();
        m_keptPages.clear();
        return false;
    }
    if (deferred == Deferred::NotDeferred) {
        QList<QVariant> keys;
        if (readKeys(keys) != KeyRead::Read || keys.isEmpty())
            return false;
        m_rows.clear();
        m_rows.resize(keys.size());
        for (int r = 0; r < keys.size(); ++r) {
            m_rows[r].loaded = false;
            m_rows[r].batch.reset();
            m_rows[r].key = keys.at(r);
        }
        m_keysComplete = true;
        m_knownKeys = int(m_rows.size());
        m_keyset = true;
        m_open = true;
        m_pos = 0;
        if (!readFields() || !loadAround(0))
            return false;
    }
    resolveIdentity();
    // The identity found from the fields must be the key the rows were
    // read by.
    if (m_hiddenKey)
        return m_identity == Identity::Rowid && m_rowidField < 0;
    bool same = m_identity == Identity::PrimaryKey && m_keyFields.size() == key.size();
    for (int i = 0; same && i < m_keyFields.size(); ++i)
        same = m_columnOf.value(m_keyFields[i]).compare(key[i], Qt::CaseInsensitive) == 0;
    if (!same) {
        m_open = false;
        return false;
    }
    return true;
}

void Recordset::typeByPage(const QList<FieldInfo>& page, int from) const
{
    // A column the engine could not type without rows takes the type its
    // values give.
    auto& fields = const_cast<Recordset*>(this)->m_fields;
    for (int i = 0; i < fields.size() && from + i < page.size(); ++i)
        if (!fields[i].type.isValid() && !isLazy(i))
            fields[i].type = page[from + i].type;
}

bool Recordset::loadAround(int pos, int around) const
{
    constexpr int kPage = 500;
    // A read elsewhere than the stream's next rows: its keys first.
    if (m_stream && !finishStream())
        return false;
    int count = rowsTotal();
    int from = std::max(0, std::min(pos - kPage / 4, count - kPage));
    int to = std::min(count, from + kPage);
    // A window held serves the pages it holds; a page of the first rows
    // has them put back in its place (unless the current row, held there,
    // is being changed).
    const bool windowHolds = m_windowed && holds(from) && holds(to - 1);
    if (m_windowed && !windowHolds && to <= m_knownKeys && !(m_editMode != EditMode::None && holds(m_pos)))
        leaveWindow();
    if (!m_keysComplete && (to > m_knownKeys || m_windowed) && !windowHolds) {
        // Rows whose keys are not read yet: every key is read first, which
        // may move the row asked for.
        const QVariant wantedKey = holds(pos) ? rowAt(pos).key : QVariant();
        const bool isCurrent = pos == m_pos;
        if (!knowKeysTo(to))
            return false;
        if (isCurrent) {
            pos = m_pos;
        } else if (wantedKey.isValid()) {
            for (int p = m_held; p < m_held + int(m_rows.size()); ++p)
                if (keyText(rowAt(p).key) == keyText(wantedKey)) {
                    pos = p;
                    break;
                }
            if (m_keyStore && !holds(pos))
                if (const int at = storedPlace(wantedKey); at >= 0)
                    pos = at;
        }
        if (!m_keyset)
            return true;
        count = rowsTotal();
        from = std::max(0, std::min(pos - kPage / 4, count - kPage));
        to = std::min(count, from + kPage);
    }
    // Fewer rows asked for (a jump) are read around pos alone; the keys
    // are known as for a whole page.
    if (around > 0 && around < kPage) {
        from = std::max(0, std::min(pos - around / 4, count - around));
        to = std::min(count, from + around);
    }
    if (m_keyStore && m_typed && !m_connection->inTransaction()
        && (m_connection->driver() == Driver::SQLite || m_keyStore->keepsValues())) {
        switch (loadStoredRows(from, to)) {
        case StoredRows::Read: return true;
        case StoredRows::Failed: return false;
        case StoredRows::Unavailable: break;
        }
    }
    if (!holdRows(from, to))
        return false;
    QList<int> wanted;
    for (int p = from; p < to; ++p)
        if (!rowAt(p).loaded)
            wanted << p;
    if (wanted.isEmpty())
        return true;

    const Dialect& d = m_connection->dialect();
    const int width = int(m_keyColumns.size());
    // A hidden key, no field, is selected after the fields to place the
    // rows by, and let go once they are placed.
    const int hidden = m_hiddenKey ? 1 : 0;
    const QString pageSelect = m_hiddenKey ? m_pageSelect + QStringLiteral(", q.") + d.quote(m_keyColumns.first())
                                           : m_pageSelect;
    // The page's query: its keys each bound in a list of conditions.
    QVariantList binds;
    QString sql;
    const auto keyedPage = [&] {
        if (!sql.isEmpty())
            return;
        binds = m_parameters;
        QString where;
        if (width == 1) {
            where = QStringLiteral("q.") + d.quote(m_keyColumns.first()) + QStringLiteral(" IN (");
            for (int i = 0; i < wanted.size(); ++i) {
                where += i ? QStringLiteral(", ?") : QStringLiteral("?");
                binds << rowAt(wanted[i]).key;
            }
            where += u')';
        } else {
            QStringList one;
            for (const QString& k : m_keyColumns)
                one << QStringLiteral("q.") + d.quote(k) + QStringLiteral(" = ?");
            const QString tuple = u'(' + one.join(QStringLiteral(" AND ")) + u')';
            QStringList tuples;
            for (int p : wanted) {
                tuples << tuple;
                binds << rowAt(p).key.toList();
            }
            where = tuples.join(QStringLiteral(" OR "));
        }
        // The rows are placed by their keys: the page's query leaves the
        // order out, so that the engine does not sort them.
        sql = QStringLiteral("SELECT %1 FROM (%2) AS q WHERE %3").arg(pageSelect, m_pageSql, where);
    };

    // The first page goes through the driver, which also types the columns
    // the engine could not type without rows; later pages go straight to
    // SQLite where the connection is one.
    QList<QList<QVariant>> rows;
    QList<QVariant> flat;
    // Whole-number keys go to SQLite as one list (a JSON array): a query of
    // one parameter, rather than one a key, costs the engine little to
    // read.
    // The page's query with its whole-number keys as that one list; false
    // when a key is another value.
    const auto listedPage = [&](QString& listedSql, QVariantList& listedBinds) {
        if (width != 1 || m_connection->driver() != Driver::SQLite)
            return false;
        QString list = QStringLiteral("[");
        for (int i = 0; i < wanted.size(); ++i) {
            const QVariant& key = rowAt(wanted[i]).key;
            if (key.typeId() != QMetaType::LongLong && key.typeId() != QMetaType::Int)
                return false;
            if (i)
                list += u',';
            list += QString::number(key.toLongLong());
        }
        list += u']';
        listedBinds = m_parameters;
        listedBinds << list;
        listedSql = QStringLiteral("SELECT %1 FROM (%2) AS q WHERE q.%3 IN (SELECT value FROM json_each(?))")
                        .arg(pageSelect, m_pageSql, d.quote(m_keyColumns.first()));
        return true;
    };
    const auto byList = [&] {
        QString listedSql;
        QVariantList listedBinds;
        return listedPage(listedSql, listedBinds) && sqliteQueryFlat(*m_connection, listedSql, listedBinds, flat);
    };
    const PageRead byArray = readPageByArray(wanted, rows);
    if (byArray == PageRead::Failed)
        return false;
    if (byArray == PageRead::Read) {
        // rows hold the page, as the driver gave it.
    } else if (m_typed && (byList() || (keyedPage(), sqliteQueryFlat(*m_connection, sql, binds, flat)))) {
        const int n = int(m_fields.size()) + hidden;
        rows.reserve(n ? flat.size() / n : 0);
        for (int r = 0; n && r + n <= flat.size(); r += n) {
            QList<QVariant> row;
            row.reserve(n);
            for (int c = r; c < r + n; ++c)
                row.append(std::move(flat[c]));
            rows.append(std::move(row));
        }
    } else {
        // Through the driver too the keys go as one list where they can: a
        // parameter for each of a page's keys costs the driver a name made
        // for it and the engine a search of the names before it. Where the
        // list is not read, the keys are bound one by one.
        QueryResult result;
        QString listedSql;
        QVariantList listedBinds;
        bool read = false;
        if (listedPage(listedSql, listedBinds)) {
            Command listed(m_connection, listedSql);
            listed.setParameters(listedBinds);
            read = listed.executeQuery(result);
        }
        if (!read) {
            keyedPage();
            Command cmd(m_connection, sql);
            cmd.setParameters(binds);
            result = QueryResult();
            if (!cmd.executeQuery(result))
                return m_error.fail(cmd.lastErrorNumber(), cmd.lastError());
        }
        if (m_fields.isEmpty())
            const_cast<Recordset*>(this)->m_fields = result.fields;
        typeByPage(result.fields, 0);
        if (result.fields.size() != m_fields.size() + hidden)
            return m_error.fail(errProvider, QStringLiteral("The records changed their columns; read them again."));
        rows = std::move(result.rows);
        m_typed = true;
    }
    QList<int> keyIndex;
    if (m_hiddenKey)
        keyIndex << int(m_fields.size());
    for (const QString& k : m_keyColumns) {
        if (m_hiddenKey)
            break;
        int at = -1;
        for (int i = 0; i < m_fields.size() && at < 0; ++i)
            if (m_fields[i].name.compare(k, Qt::CaseInsensitive) == 0)
                at = i;
        if (at < 0)
            return m_error.fail(errItemNotFound, QStringLiteral("Item cannot be found in the collection: \"%1\".").arg(k));
        keyIndex << at;
    }
    // Rows named by a whole number (the usual key) are found by it, others
    // by their key's text.
    const auto whole = [](const QVariant& v) {
        return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
    };
    const bool numbered =
        width == 1 && std::all_of(wanted.cbegin(), wanted.cend(), [&](int p) { return whole(rowAt(p).key); });
    QHash<qlonglong, int> byNumber;
    QHash<QString, int> byText;
    for (int p : wanted) {
        if (numbered)
            byNumber.insert(rowAt(p).key.toLongLong(), p);
        else
            byText.insert(keyText(rowAt(p).key), p);
    }
    for (auto& values : rows) {
        int at = -1;
        if (numbered) {
            const QVariant key = values.value(keyIndex.first());
            bool ok = whole(key);
            const qlonglong number = ok ? key.toLongLong() : key.toString().toLongLong(&ok);
            if (const auto it = ok ? byNumber.constFind(number) : byNumber.constEnd(); it != byNumber.constEnd()) {
                at = it.value();
                byNumber.erase(it);
            }
        } else {
            QVariant key;
            if (width == 1) {
                key = values.value(keyIndex.first());
            } else {
                QVariantList parts;
                for (int i : keyIndex)
                    parts << values.value(i);
                key = parts;
            }
            if (const auto it = byText.constFind(keyText(key)); it != byText.constEnd()) {
                at = it.value();
                byText.erase(it);
            }
        }
        if (at < 0)
            continue;
        if (m_hiddenKey)
            values.removeLast();
        Row& row = rowAt(at);
        row.batch.reset();
        row.values = std::move(values);
        row.loaded = true;
        row.identityKnown = true;
        row.blobsLoaded = m_lazyFields.isEmpty();
    }
    // Rows deleted since their keys were read: empty, and not written to.
    QList<int> gone = numbered ? byNumber.values() : byText.values();
    for (int p : std::as_const(gone)) {
        Row& row = rowAt(p);
        row.batch.reset();
        row.values = QList<QVariant>(m_fields.size(), rt::Null());
        row.loaded = true;
        row.blobsLoaded = true;
        row.identityKnown = false;
    }
    m_keptPages.push_back(wanted);
    releaseOldPages();
    return true;
}

Recordset::PageRead Recordset::readPageByArray(const QList<int>& wanted, QList<QList<QVariant>>& rows) const
{
    if (!m_typed || m_connection->driver() != Driver::PostgreSQL || m_keyColumns.size() != 1 || wanted.isEmpty())
        return PageRead::NotUsable;
    const auto whole = [&](int p) {
        const int type = rowAt(p).key.typeId();
        return type == QMetaType::LongLong || type == QMetaType::Int;
    };
    const bool numbers = std::all_of(wanted.cbegin(), wanted.cend(), whole);
    const bool texts = !numbers && std::all_of(wanted.cbegin(), wanted.cend(), [&](int p) {
        return rowAt(p).key.typeId() == QMetaType::QString;
    });
    if (!numbers && !texts)
        return PageRead::NotUsable;
    // A text key of fixed length compared with a text would lose its
    // padding, and no longer match the padded keys given.
    if (texts)
        for (const FieldInfo& f : m_fields)
            if (f.fixedLength && f.name.compare(m_keyColumns.first(), Qt::CaseInsensitive) == 0)
                return PageRead::NotUsable;
    const Dialect& d = m_connection->dialect();
    const QString sql = QStringLiteral("SELECT %1 FROM (%2) AS q WHERE q.%3 = ANY (CAST(? AS %4[]))")
                            .arg(m_pageSelect, m_pageSql, d.quote(m_keyColumns.first()),
                                 numbers ? QStringLiteral("bigint") : QStringLiteral("text"));
    if (sql == m_refusedPageSql)
        return PageRead::NotUsable;
    const QSqlDatabase db = m_connection->database();
    // Prepared on the connection as it is now (not one closed and opened
    // again since).
    if (!m_pageQuery || m_pageQuerySql != sql || m_pageQuery->driver() != db.driver()) {
        // A statement the server refuses (a key of a type no text compares
        // with) would spoil an open transaction.
        if (m_connection->inTransaction())
            return PageRead::NotUsable;
        m_pageQuery.reset();
        auto query = std::make_unique<QSqlQuery>(db);
        query->setForwardOnly(true);
        if (!query->prepare(sql)) {
            m_refusedPageSql = sql;
            return PageRead::NotUsable;
        }
        m_pageQuery = std::move(query);
        m_pageQuerySql = sql;
    }
    // The keys as an array's text: {1,2,3}, or each text quoted, its
    // quotes and backslashes escaped.
    QString array;
    array.reserve(wanted.size() * 12);
    array += u'{';
    for (int i = 0; i < wanted.size(); ++i) {
        if (i)
            array += u',';
        const QVariant& key = rowAt(wanted[i]).key;
        if (numbers) {
            array += QString::number(key.toLongLong());
            continue;
        }
        array += u'"';
        for (const QChar c : key.toString()) {
            if (c == u'"' || c == u'\\')
                array += u'\\';
            array += c;
        }
        array += u'"';
    }
    array += u'}';
    int at = 0;
    for (const QVariant& v : m_parameters)
        m_pageQuery->bindValue(at++, toBindValue(v));
    m_pageQuery->bindValue(at, array);
    if (!m_pageQuery->exec()) {
        const QSqlError error = m_pageQuery->lastError();
        m_pageQuery.reset();
        m_pageQuerySql.clear();
        m_error.fail(errProvider, sqlErrorText(error));
        return PageRead::Failed;
    }
    const int n = m_pageQuery->record().count();
    if (n != m_fields.size()) {
        m_pageQuery->finish();
        m_error.fail(errProvider, QStringLiteral("The records changed their columns; read them again."));
        return PageRead::Failed;
    }
    rows.reserve(wanted.size());
    while (m_pageQuery->next()) {
        QList<QVariant> row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(fromSqlValue(m_pageQuery->value(i)));
        rows.append(std::move(row));
    }
    const QSqlError error = m_pageQuery->lastError();
    m_pageQuery->finish();
    if (error.isValid()) {
        m_error.fail(errProvider, sqlErrorText(error));
        return PageRead::Failed;
    }
    return PageRead::Read;
}

bool Recordset::serverSnapshot(QString& out) const
{
    // Run as it is, not prepared: a prepared statement costs the server
    // two round trips more (its PREPARE, and its DEALLOCATE when the
    // records close) for a text it parses in no time.
    const QSqlDatabase db = m_connection->database();
    if (!m_snapshotQuery || m_snapshotQuery->driver() != db.driver()) {
        m_snapshotQuery = std::make_unique<QSqlQuery>(db);
        m_snapshotQuery->setForwardOnly(true);
    }
    const bool ok =
        m_snapshotQuery->exec(QStringLiteral("SELECT txid_current_snapshot()::text")) && m_snapshotQuery->next();
    out = ok ? m_snapshotQuery->value(0).toString() : QString();
    m_snapshotQuery->finish();
    return ok && !out.isEmpty();
}

namespace {

// A key's column as the store gives it back: a whole number as a signed
// one (the driver gives a BIGINT as an unsigned one where it is not
// negative), a text as it is.
QVariant storedKeyPart(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return QVariant(value.toLongLong());
    default: return fromSqlValue(value);
    }
}

} // namespace

Recordset::Streamed Recordset::streamTo(int pos) const
{
    // Pages of the stream larger than those read by key: the server's
    // snapshot is asked before each, a round trip to the server. A walk
    // through a cursor has its pages grow from the first (kPage rows) to
    // kLongPage rows, while the rows of a page hold no more than
    // kPageBytes of the cursor's batches: a long walk then asks a few
    // times in a hundred thousand rows rather than once a thousand, and
    // holds a few pages' rows whatever the number of rows.
    constexpr int kPage = 1000;
    constexpr int kLongPage = 8000;
    constexpr size_t kPageBytes = size_t(2) << 20;
    if (!m_stream) {
        // A walk forward leaving the rows read at open (a print, an export).
        if (m_connection->driver() != Driver::PostgreSQL || !m_keyset || m_keysComplete || m_keyStore || !m_typed
            || m_held != 0 || pos != m_knownKeys || int(m_rows.size()) != m_knownKeys || m_connection->inTransaction())
            return Streamed::NotStreamed;
        switch (startStream()) {
        case Stored::Stored: break;
        case Stored::Failed: return Streamed::Failed;
        case Stored::NotStored: return Streamed::NotStreamed;
        }
        if (!m_stream)
            return Streamed::NotStreamed;
    }
    if (pos != m_keyStore->count() || m_held + int(m_rows.size()) != pos)
        return Streamed::NotStreamed;
    // The stream's rows are the server's as long as no transaction has
    // ended since just before its query, the caller has none open, and
    // the walk holds the stream only a while (kStreamMs): from then on
    // the rows are read by key.
    QString now;
    if (m_connection->inTransaction() || m_stream->age.elapsed() > kStreamMs || !serverSnapshot(now)
        || now != m_stream->snapshot)
        return finishStream() ? Streamed::NotStreamed : Streamed::Failed;
    // The page's rows are read onto the end of those held.
    const qsizetype held = m_rows.size();
    if (!readStream(m_stream->page, &m_rows)) {
        m_rows.resize(held);
        failStream();
        return Streamed::Failed;
    }
    const int read = int(m_rows.size() - held);
    if (m_stream && m_stream->cursor && m_stream->cursor->batch()) {
        const PgBatch& batch = *m_stream->cursor->batch();
        const size_t perRow = std::max<size_t>(1, batch.bytes() / size_t(std::max(1, batch.rows())));
        m_stream->page = std::clamp(int(std::min<size_t>(kPageBytes / perRow, size_t(m_stream->page) * 2)), kPage,
                                    kLongPage);
    }
    // More rows than counted: the count was not the stream's after all.
    if (m_stream && m_keyStore->count() > m_stream->count && !finishStream()) {
        m_rows.resize(held);
        return Streamed::Failed;
    }
    // The rows held stay held up to a few pages, as holdRows keeps them.
    constexpr int kHeldRows = 2000;
    QList<int> places;
    places.reserve(read);
    for (int p = pos; p < pos + read; ++p)
        places << p;
    if (const int drop = int(m_rows.size()) - std::max(kHeldRows, int(places.size()) + 1); drop > 0) {
        m_rows.remove(0, drop);
        m_held += drop;
    }
    if (!places.isEmpty()) {
        m_keptPages.push_back(places);
        releaseOldPages();
    }
    return Streamed::Read;
}

QString Recordset::streamQuery(QList<int>& keyAt, int& valuesFrom) const
{
    const Dialect& d = m_connection->dialect();
    const int width = int(m_keyColumns.size());
    keyAt.clear();
    valuesFrom = 0;
    // The key's columns taken from the row's where it holds them.
    for (const QString& k : std::as_const(m_keyColumns))
        for (int i = 0; i < m_fields.size(); ++i)
            if (!isLazy(i) && m_fields[i].name.compare(k, Qt::CaseInsensitive) == 0) {
                keyAt << i;
                break;
            }
    QStringList select;
    if (keyAt.size() != width) {
        keyAt.clear();
        for (int k = 0; k < width; ++k) {
            select << QStringLiteral("q.") + d.quote(m_keyColumns.at(k));
            keyAt << k;
        }
        valuesFrom = width;
    }
    select << storeRowSelect();
    return keyedQuery(select);
}

std::unique_ptr<PgCursor> Recordset::startCursor(const QString& sql, bool counting) const
{
    // In the snapshot of the count at open the rows are counted already.
    const QString countSql = counting ? countQuery() : QString();
    if (std::unique_ptr<PgCursor> connecting = std::move(m_walkConnecting)) {
        // One declared as the open began serves where it reads this query
        // and counts as asked; else it goes, and a cursor of this query
        // starts anew.
        if (connecting->declaredSql().isEmpty())
            connecting->declare(sql, countSql, m_countSnapshot);
        if (connecting->declaredSql() == sql && connecting->counts() == counting)
            return connecting;
    }
    return PgCursor::start(m_connection->serverParameters(), sql, countSql, m_countSnapshot);
}

namespace {

// The queries (each its server's connection parameters and its text) whose
// table the server last estimated as large, in this process, each with the
// query its walk's cursor was last declared with (empty when none was).
struct MetAsLarge {
    std::mutex mutex;
    QHash<QByteArray, QString> queries;
};

MetAsLarge& metAsLargeQueries()
{
    static MetAsLarge met;
    return met;
}

// Kept as a digest: the parameters may hold the password.
QByteArray metAsLargeKey(const Connection& connection, const QString& sql)
{
    QCryptographicHash key(QCryptographicHash::Sha256);
    key.addData(PgCursor::parametersDigest(connection.serverParameters()));
    key.addData(sql.toUtf8());
    return key.result();
}

} // namespace

std::optional<QString> Recordset::metAsLarge() const
{
    MetAsLarge& met = metAsLargeQueries();
    const QByteArray key = metAsLargeKey(*m_connection, m_sql);
    std::lock_guard lock(met.mutex);
    const auto it = met.queries.constFind(key);
    return it == met.queries.constEnd() ? std::nullopt : std::optional<QString>(it.value());
}

void Recordset::rememberAsLarge(bool large) const
{
    MetAsLarge& met = metAsLargeQueries();
    const QByteArray key = metAsLargeKey(*m_connection, m_sql);
    std::lock_guard lock(met.mutex);
    if (!large)
        met.queries.remove(key);
    else if (!met.queries.contains(key))
        met.queries.insert(key, QString());
}

void Recordset::rememberWalkQuery(const QString& walkSql) const
{
    MetAsLarge& met = metAsLargeQueries();
    const QByteArray key = metAsLargeKey(*m_connection, m_sql);
    std::lock_guard lock(met.mutex);
    if (const auto it = met.queries.find(key); it != met.queries.end())
        it.value() = walkSql;
}

void Recordset::connectWalkEarly() const
{
    // A query whose table was large when last opened has its walk's
    // connection made while the table's keys and columns are read, and its
    // cursor declared there at once with the query it was declared with
    // then: the server finds the first rows while this connection reads
    // the table's columns, keys and first page. The walk takes it only
    // where the open leads to the same query (startCursor). The cursor
    // started as the connection opened (takeForeseenWalk) serves as that
    // one where it reads the same query; the first records opened on the
    // connection take it or let it go, and then the next connection opened
    // so starts none.
    std::unique_ptr<PgCursor> foreseen = m_connection->driver() == Driver::PostgreSQL
        ? m_connection->takeForeseenWalk()
        : nullptr;
    if (m_walkConnecting || m_connection->driver() != Driver::PostgreSQL || !m_parameters.isEmpty()
        || m_connection->inTransaction()) {
        if (foreseen)
            PgCursor::forget(m_connection->serverParameters());
        return;
    }
    const std::optional<QString> met = metAsLarge();
    if (met && foreseen && foreseen->declaredSql() == *met) {
        m_walkConnecting = std::move(foreseen);
        return;
    }
    if (foreseen)
        PgCursor::forget(m_connection->serverParameters());
    if (!met)
        return;
    m_walkConnecting = PgCursor::connect(m_connection->serverParameters());
    if (!met->isEmpty())
        m_walkConnecting->declare(*met, QString(), QString());
}

void Recordset::prepareWalk() const
{
    m_walkAhead.reset();
    if (m_connection->driver() != Driver::PostgreSQL || !m_parameters.isEmpty() || m_keyStore
        || m_connection->inTransaction() || !keyFieldsStorable() || (!m_rows.isEmpty() && !keysStorable()))
        return;
    // Rows with a column the cursor never reads (a date with a time) are
    // read through the driver when they are walked.
    for (int i = 0; i < m_fields.size(); ++i)
        if (!isLazy(i) && m_fields[i].type.isValid() && !PgCursor::mayRead(m_fields[i].type))
            return;
    auto ahead = std::make_unique<WalkAhead>();
    QList<int> keyAt;
    int valuesFrom = 0;
    ahead->sql = streamQuery(keyAt, valuesFrom);
    // It counts nothing itself: the walk that takes it checks that it reads
    // in the count's snapshot, and starts one that counts where it does not.
    ahead->cursor = startCursor(ahead->sql, false);
    rememberWalkQuery(ahead->sql);
    // A list nobody walks lets its cursor go, and the connection with it.
    QTimer::singleShot(kStreamMs, &ahead->timerContext, [this] { m_walkAhead.reset(); });
    m_walkAhead = std::move(ahead);
}

Recordset::Stored Recordset::startStream() const
{
    if (!keysStorable())
        return Stored::NotStored;
    auto stream = std::make_unique<Stream>();
    const int width = int(m_keyColumns.size());
    const QString sql = streamQuery(stream->keyAt, stream->valuesFrom);
    const int columns = stream->valuesFrom + int(m_fields.size());
    // The rows' snapshot, and their number in it.
    QString before;
    int count = m_deferredCount;
    bool unchanged = false;
    // A query without parameters is read through a cursor on a connection
    // of its own (the one started at open, or one started now), where its
    // columns allow it; else row by row through the driver. The cursor
    // reads its rows in the snapshot it counted them in, or in the one
    // they were counted in at open.
    std::unique_ptr<WalkAhead> ahead = std::move(m_walkAhead);
    std::unique_ptr<PgCursor> cursor = ahead && ahead->sql == sql ? std::move(ahead->cursor) : nullptr;
    ahead.reset();
    if (m_parameters.isEmpty()) {
        if (!cursor)
            cursor = startCursor(sql, true);
        PgCursor::State state = cursor->ready();
        // The cursor started at open reads in a snapshot of its own, taken
        // before the count: should a transaction have ended between the
        // two, one started now counts the rows it reads.
        if (state == PgCursor::State::Ready && cursor->count() < 0 && cursor->snapshot() != m_countSnapshot) {
            cursor = startCursor(sql, true);
            state = cursor->ready();
        }
        switch (state) {
        case PgCursor::State::Ready:
            if (cursor->columns() != columns)
                return Stored::NotStored;
            before = cursor->snapshot();
            if (cursor->count() >= 0)
                count = int(cursor->count());
            else if (before != m_countSnapshot)
                return Stored::NotStored;
            unchanged = true;
            stream->cursor = std::move(cursor);
            // The next connection opened so foresees this walk.
            PgCursor::walked(m_connection->serverParameters(), sql);
            break;
        case PgCursor::State::Refused: return Stored::NotStored;
        case PgCursor::State::NotOpened:
        case PgCursor::State::Unconverted: break;
        }
        cursor.reset();
    }
    if (!stream->cursor) {
        // A connection of the stream's own: a statement run on the
        // recordset's connection meanwhile (a page by key, a picture, an
        // edit) would end a forward-only result still being read there.
        // Its query lasts as long as the walk: the statement time-out is
        // the walk's bound below.
        stream->connection = m_connection->openTwin();
        if (!stream->connection)
            return Stored::NotStored;
        {
            QSqlQuery unbounded(stream->connection->database());
            if (!unbounded.exec(QStringLiteral("SET statement_timeout = 0")))
                return Stored::NotStored;
        }
        // The number of rows in the snapshot the stream's query starts
        // from: the one counted at open while no transaction has ended
        // since, else counted again.
        if (!serverSnapshot(before))
            return Stored::NotStored;
        if (before != m_countSnapshot && !countRows(count))
            return Stored::Failed;
        stream->query = std::make_unique<QSqlQuery>(stream->connection->database());
        if (!execStreamed(*stream->query, sql, m_parameters) || stream->query->record().count() != columns)
            return Stored::NotStored;
        // A transaction ended while the query started: its rows may not
        // be the ones counted.
        QString after;
        unchanged = serverSnapshot(after) && after == before;
    }
    auto store = std::make_unique<SQLiteKeyStore>();
    if (!store->beginKeys(width))
        return Stored::NotStored;
    stream->snapshot = before;
    stream->count = count;
    stream->age.start();
    m_keyStore = std::move(store);
    m_stream = std::move(stream);
    m_held = 0;
    // A walk left standing (a list the user stopped paging through) ends
    // its stream all the same once its time is up, as its next move would:
    // the rest of the keys are read and the stream's statement and
    // connection closed.
    QTimer::singleShot(kStreamMs, &m_stream->timerContext, [this] { finishStream(); });
    // The rows read at open come first again: their keys are stored.
    if (!readStream(m_knownKeys, nullptr)) {
        failStream();
        return Stored::Failed;
    }
    QList<QVariant> first;
    bool same = unchanged && m_stream && storedKeys(0, std::min(m_keyStore->count(), m_knownKeys), first)
        && int(first.size()) == m_knownKeys;
    for (int p = 0; same && p < m_knownKeys; ++p)
        same = keyText(first.at(p)) == keyText(m_rows[p].key);
    if (!same) {
        // The rows changed since: every key is stored, and places them.
        if (!finishStream())
            return Stored::Failed;
        return placeStoredKeys();
    }
    m_keysComplete = true;
    m_knownKeys = 0;
    m_deferredCount = 0;
    return Stored::Stored;
}

bool Recordset::readStream(int rows, QList<Row>* into) const
{
    PgCursor* cursor = m_stream->cursor.get();
    QSqlQuery* query = m_stream->query.get();
    const auto next = [&] { return cursor ? cursor->next() : query->next(); };
    const auto value = [&](int i) { return cursor ? cursor->value(i) : query->value(i); };
    const QList<int>& keyAt = m_stream->keyAt;
    const int width = int(keyAt.size()), n = int(m_fields.size()), from = m_stream->valuesFrom;
    QList<QVariant> keys;
    keys.reserve(qsizetype(rows) * width);
    if (into && into->isEmpty())
        into->reserve(rows);
    // A whole number of a key read from the cursor's batch straight as the
    // store keeps it.
    const auto keyPart = [&](int k) {
        QVariant part = cursor ? cursor->batch()->wholeNumber(cursor->row(), k) : QVariant();
        return part.isValid() ? part : storedKeyPart(value(k));
    };
    bool more = true;
    for (int r = 0; r < rows && (more = next()); ++r) {
        if (!into) {
            for (int k : keyAt)
                keys.append(keyPart(k));
            continue;
        }
        Row& row = into->emplaceBack();
        if (cursor) {
            // The row's values stay in the cursor's batch until asked for.
            row.batch = cursor->batch();
            row.batchRow = cursor->row();
            row.batchFrom = from;
            for (int k : keyAt)
                keys.append(keyPart(k));
        } else {
            row.values.reserve(n);
            for (int i = from; i < from + n; ++i) {
                QVariant v = value(i);
                row.values.append(v.isValid() && !v.isNull() ? std::move(v) : fromSqlValue(v));
            }
            // The key's columns as the row holds them, where it does.
            for (int k : keyAt)
                keys.append(storedKeyPart(from == 0 ? row.values.at(k) : value(k)));
        }
        row.key = width == 1 ? keys.last() : QVariant(QVariantList(keys.mid(keys.size() - width, width)));
        row.blobsLoaded = m_lazyFields.isEmpty();
    }
    if (!more && cursor && !cursor->error().isEmpty())
        return m_error.fail(errProvider, cursor->error());
    if (!more && query && query->lastError().isValid())
        return m_error.fail(errProvider, sqlErrorText(query->lastError()));
    if (!m_keyStore->appendKeys(keys))
        return m_error.fail(errProvider, QStringLiteral("The keys of the records could not be kept; read the records again."));
    if (!more) {
        // The stream's end: the keys stored are every row's, counted so.
        m_stream.reset();
    }
    return true;
}

QVariant Recordset::valueOf(const Row& row, int index)
{
    if (!row.batch)
        return row.values.value(index);
    QVariant value = row.batch->value(row.batchRow, row.batchFrom + index);
    if (value.isValid() && !value.isNull())
        return value;
    return fromSqlValue(value);
}

void Recordset::settleRow(Row& row) const
{
    const int n = int(m_fields.size());
    QList<QVariant> values;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values.append(valueOf(row, i));
    row.values = std::move(values);
    row.batch.reset();
}

bool Recordset::finishStream() const
{
    constexpr int kBatch = 5000;
    while (m_stream)
        if (!readStream(kBatch, nullptr)) {
            failStream();
            return false;
        }
    return true;
}

void Recordset::failStream() const
{
    const ErrorState error = m_error;
    const int counted = m_stream ? m_stream->count : rowsTotal();
    m_stream.reset();
    if (!m_keysComplete) {
        // Failed as it started: the rows read at open stay as they were.
        dropStoredKeys();
    } else if (loadStoredKeys()) {
        m_keysComplete = false;
        m_knownKeys = int(m_rows.size());
        m_deferredCount = std::max(counted, m_knownKeys);
        m_countSnapshot.clear();
    }
    m_error = error;
}

QString Recordset::storeRowSelect() const
{
    return m_pageSelect == QLatin1String("*") ? QStringLiteral("q.*") : m_pageSelect;
}

QList<int> Recordset::keysAmongRowColumns() const
{
    QList<int> at;
    for (const QString& key : m_keyColumns) {
        int found = -1;
        for (int i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].name.compare(key, Qt::CaseInsensitive) == 0) {
                if (found >= 0)
                    return {};
                found = i;
            }
        if (found < 0 || isLazy(found))
            return {};
        at << found;
    }
    return at;
}

Recordset::StoredRows Recordset::loadStoredRows(int from, int to) const
{
    // The places of [from, to) whose rows are not read, as one range.
    int first = -1, last = -1;
    for (int p = from; p < to; ++p)
        if (!holds(p) || !rowAt(p).loaded) {
            if (first < 0)
                first = p;
            last = p + 1;
        }
    if (first < 0)
        return StoredRows::Read;
    const int width = int(m_keyColumns.size());
    const int n = int(m_fields.size());
    QList<QVariant> flat;
    std::shared_ptr<const SQLiteRows> batch;
    std::vector<bool> gone;
    bool read = false;
    if (m_connection->driver() == Driver::PostgreSQL) {
        // The values a walk forward wrote beside the keys stand while the
        // server's snapshot is the one before their query; from the first
        // transaction that ends after it on, every page is read by key.
        QString now;
        if (!m_keyStore->keepsValues() || m_storeSnapshot.isEmpty() || !serverSnapshot(now)
            || now != m_storeSnapshot) {
            m_keyStore->dropKeptValues();
            m_storeSnapshot.clear();
            return StoredRows::Unavailable;
        }
        read = m_keyStore->keptRows(first, last, flat);
        gone.assign(size_t(last - first), false);
    } else {
        if (!m_keyStore->hasRows()
            && !m_keyStore->prepareRows(storeRowSelect(), m_pageSql, m_keyColumns, m_parameters, width + 1 + n))
            return StoredRows::Unavailable;
        read = m_keyStore->rows(first, last, batch, gone);
    }
    const int stride = width + n;
    if (!read
        || (batch ? batch->rows() != last - first || batch->columns() != stride
                  : flat.size() != qsizetype(last - first) * stride)) {
        m_error.fail(errProvider, QStringLiteral("The records could not be read again; read them again."));
        return StoredRows::Failed;
    }
    // A key's columns are made at once; a batch's values stay in it until
    // asked for.
    const auto part = [&](int r, int k) { return batch ? batch->value(r, k) : flat.at(qsizetype(r) * stride + k); };
    QList<QVariant> keys;
    keys.reserve(last - first);
    for (int r = 0; r < last - first; ++r) {
        if (width == 1) {
            keys.append(part(r, 0));
            continue;
        }
        QVariantList parts;
        for (int k = 0; k < width; ++k)
            parts.append(part(r, k));
        keys.append(QVariant(parts));
    }
    if (!holdRows(from, to, &keys, first))
        return StoredRows::Failed;
    QList<int> wanted;
    for (int p = first; p < last; ++p) {
        Row& row = rowAt(p);
        if (row.loaded)
            continue;
        row.batch.reset();
        wanted << p;
        const qsizetype at = qsizetype(p - first) * stride;
        if (gone[size_t(p - first)]) {
            // Deleted since its key was stored: empty, and not written to.
            row.values = QList<QVariant>(n, rt::Null());
            row.blobsLoaded = true;
            row.identityKnown = false;
        } else {
            row.values.clear();
            if (batch) {
                row.batch = batch;
                row.batchRow = p - first;
                row.batchFrom = width;
            } else {
                row.values.reserve(n);
                for (qsizetype c = at + width; c < at + stride; ++c)
                    row.values.append(std::move(flat[c]));
            }
            row.blobsLoaded = m_lazyFields.isEmpty();
            row.identityKnown = true;
        }
        row.loaded = true;
    }
    m_keptPages.push_back(wanted);
    releaseOldPages();
    return StoredRows::Read;
}

bool Recordset::isReleasable(int pos) const
{
    if (!holds(pos))
        return false;
    const Row& row = rowAt(pos);
    return m_keyset && pos != m_pos && row.identityKnown && row.key.isValid();
}

void Recordset::releaseOldPages() const
{
    // A few pages around the rows in use; the first of them is dropped
    // once more were read.
    constexpr size_t kKeptPages = 4;
    while (m_keptPages.size() > kKeptPages) {
        for (int p : m_keptPages.front())
            if (isReleasable(p) && rowAt(p).loaded) {
                Row& row = rowAt(p);
                row.batch.reset();
                row.values = QList<QVariant>();
                row.loaded = false;
                row.blobsLoaded = m_lazyFields.isEmpty();
            }
        m_keptPages.pop_front();
    }
}

void Recordset::releaseOldBlobs() const
{
    constexpr size_t kKeptRows = 16;
    while (m_keptBlobs.size() > kKeptRows) {
        const int p = m_keptBlobs.front();
        m_keptBlobs.pop_front();
        if (!isReleasable(p) || !rowAt(p).loaded || !rowAt(p).blobsLoaded)
            continue;
        Row& row = settledAt(p);
        for (int i : m_lazyFields)
            if (i < row.values.size())
                row.values[i] = rt::Null();
        row.blobsLoaded = false;
    }
}

QString Recordset::keyCondition(const Row& row, QVariantList& binds) const
{
    const Dialect& d = m_connection->dialect();
    QStringList parts;
    const QVariantList key = m_keyColumns.size() == 1 ? QVariantList{row.key} : row.key.toList();
    for (int k = 0; k < m_keyColumns.size(); ++k) {
        parts << QStringLiteral("q.") + d.quote(m_keyColumns[k]) + QStringLiteral(" = ?");
        binds << key.value(k);
    }
    return parts.join(QStringLiteral(" AND "));
}

bool Recordset::loadBlobs(int pos) const
{
    Row& row = settledAt(pos);
    if (row.blobsLoaded)
        return true;
    const Dialect& d = m_connection->dialect();
    QStringList select;
    for (int i : m_lazyFields)
        select << QStringLiteral("q.") + d.quote(m_fields[i].name);
    QVariantList binds;
    const QString where = keyCondition(row, binds);
    QList<QVariant> flat;
    if (m_picturesInRuns && m_connection)
        m_connection->holdRowReads();
    if (auto byRowid = readBlobsByRowid(row, where, binds))
        flat = std::move(*byRowid);
    else if (!queryFlat(keyedQuery(select) + QStringLiteral(" WHERE ") + where, flat, binds))
        return m_error.fail(errProvider, QStringLiteral("The record's pictures could not be read."));
    for (int f = 0; f < m_lazyFields.size(); ++f)
        row.values[m_lazyFields[f]] = flat.size() == m_lazyFields.size() ? flat.at(f) : rt::Null();
    row.blobsLoaded = true;
    m_keptBlobs.push_back(pos);
    releaseOldBlobs();
    return true;
}

std::optional<QList<QVariant>> Recordset::readBlobsByRowid(const Row& row, const QString& where,
                                                           const QVariantList& binds) const
{
    // SQLite, a key of one whole number: where it is the rowid of the
    // table the binary fields are read from, each is read straight from
    // the file into its value, not by the engine into a value of its own
    // that is then copied. Their types and sizes are asked first, with the
    // query's own condition, so a row the query leaves out has none, and
    // a text or number in a binary column is read as before.
    if (m_connection->driver() != Driver::SQLite || m_keyColumns.size() != 1
        || (row.key.typeId() != QMetaType::LongLong && row.key.typeId() != QMetaType::Int))
        return std::nullopt;
    // Looked at again for another query, key, fields or connection (the
    // fields compared in place: this runs for every card printed).
    RowidBlobs& kept = m_rowidBlobs;
    const auto sameFields = [&] {
        if (kept.fields.size() != m_lazyFields.size())
            return false;
        for (int f = 0; f < m_lazyFields.size(); ++f)
            if (kept.fields[f] != m_fields[m_lazyFields[f]].name)
                return false;
        return true;
    };
    if (kept.sql != m_sql || kept.keys != m_keyColumns || !sameFields() || kept.connection.lock() != m_connection) {
        QStringList lazy;
        for (int i : m_lazyFields)
            lazy << m_fields[i].name;
        kept = RowidBlobs{m_sql, m_keyColumns, lazy, m_connection, {}, {}};
        const Dialect& d = m_connection->dialect();
        QStringList probe{QStringLiteral("q.") + d.quote(m_keyColumns.first())}, kinds;
        for (const QString& name : std::as_const(lazy)) {
            probe << QStringLiteral("q.") + d.quote(name);
            kinds << QStringLiteral("typeof(%1), length(%1)").arg(probe.last());
        }
        const auto found = sqliteRowidColumns(*m_connection, m_sql, keyedQuery(probe), m_parameters);
        if (found && found->size() == size_t(lazy.size())) {
            kept.columns = std::make_shared<const std::vector<SQLiteRowidColumn>>(*found);
            kept.kinds = keyedQuery(kinds) + QStringLiteral(" WHERE ");
        }
    }
    if (!kept.columns)
        return std::nullopt;
    return sqliteReadBlobs(*m_connection, kept.kinds + where, m_parameters + binds, *kept.columns,
                           row.key.toLongLong());
}

void Recordset::setReadsPicturesInRuns(bool on)
{
    m_picturesInRuns = on;
    if (!on && m_connection)
        m_connection->letRowReadsGo();
}

QList<QVariant> Recordset::columnValues(int index) const
{
    QList<QVariant> out;
    if (!m_open || index < 0 || index >= m_fields.size())
        return out;
    out.reserve(m_rows.size());
    if (!completeKeys())
        return {};
    if (!m_keyset) {
        for (const Row& row : m_rows)
            out << valueOf(row, index);
        return out;
    }
    auto cached = m_columnCache.constFind(index);
    if (cached == m_columnCache.constEnd()) {
        QStringList select = keysSelected();
        select << QStringLiteral("q.") + m_connection->dialect().quote(m_fields[index].name);
        QList<QVariant> flat;
        QList<QVariant> column(m_rows.size(), rt::Null());
        const int width = int(m_keyColumns.size()) + 1;
        if (queryFlat(keyedQuery(select), flat)) {
            const int n = int(flat.size()) / width;
            // Keys found by their number where every key is a whole number
            // (a column of no declared type may hold texts among them).
            const auto whole = [](const QVariant& v) {
                return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
            };
            bool numbered = width == 2 && std::all_of(m_rows.cbegin(), m_rows.cend(), [&](const Row& row) {
                return !row.key.isValid() || whole(row.key);
            });
            for (int r = 0; numbered && r < n; ++r)
                numbered = whole(flat.at(r * width));
            if (numbered) {
                QHash<qlonglong, int> at;
                at.reserve(m_rows.size());
                for (int p = 0; p < m_rows.size(); ++p)
                    if (m_rows[p].key.isValid())
                        at.insert(m_rows[p].key.toLongLong(), p);
                for (int r = 0; r < n; ++r)
                    if (const auto it = at.constFind(flat.at(r * width).toLongLong()); it != at.constEnd())
                        column[it.value()] = flat.at(r * width + 1);
            } else {
                QHash<QString, int> at;
                at.reserve(m_rows.size());
                for (int p = 0; p < m_rows.size(); ++p)
                    if (m_rows[p].key.isValid())
                        at.insert(keyText(m_rows[p].key), p);
                for (int r = 0; r < n; ++r) {
                    const QVariant key = width == 2 ? flat.at(r * width)
                                                    : QVariant(QVariantList(flat.mid(r * width, width - 1)));
                    if (const auto it = at.constFind(keyText(key)); it != at.constEnd())
                        column[it.value()] = flat.at(r * width + width - 1);
                }
            }
        } else {
            // The column cannot be named alone (a name the query repeats):
            // read the rows themselves.
            for (int p = 0; p < m_rows.size(); ++p) {
                if (!m_rows[p].loaded && !loadAround(p))
                    return {};
                column[p] = valueOf(m_rows[p], index);
            }
        }
        cached = m_columnCache.insert(index, column);
    }
    const QList<QVariant>& column = cached.value();
    for (int p = 0; p < m_rows.size(); ++p)
        out << (m_rows[p].loaded && (m_rows[p].blobsLoaded || !isLazy(index)) ? valueOf(m_rows[p], index)
                                                                                : column.value(p));
    return out;
}

namespace {

// The characters outside ASCII whose case folds to an ASCII character (as
// a case-blind comparison of texts sees them), with that character.
const QList<std::pair<QChar, QChar>>& foldsIntoAscii()
{
    static const QList<std::pair<QChar, QChar>> pairs = [] {
        QList<std::pair<QChar, QChar>> found;
        for (char32_t u = 0x80; u <= 0xFFFF; ++u) {
            const QChar c(static_cast<char16_t>(u));
            if (c.isSurrogate())
                continue;
            const QChar folded = c.toCaseFolded();
            if (folded.unicode() < 0x80)
                found.append({c, folded});
        }
        return found;
    }();
    return pairs;
}

} // namespace

QString Recordset::textCondition(int index, const QString& text, bool contains, QVariantList& binds) const
{
    const Dialect& d = m_connection->dialect();
    const QString column = QStringLiteral("q.") + d.quote(m_fields[index].name);
    // A whole text is compared by a collation that compares as the caller
    // does. Otherwise LIKE compares ASCII letters without regard to case, as
    // the caller does, and other characters as they are, so only those whose
    // case folds to an ASCII letter of the text (the long s, the Kelvin
    // sign) can make another row match: rows holding one are left to the
    // caller, and so is a text outside ASCII. Padding of fixed-length texts
    // is left to the caller too: such a field is searched for the text
    // anywhere in it.
    if (text.contains(QChar(0)))
        return {};
    QString condition;
    QString bound = text;
    const bool wildcards = contains || m_fields[index].fixedLength;
    const QString folding = wildcards ? QString() : sqliteCaseFoldingCollation(*m_connection);
    if (folding.isEmpty())
        for (QChar c : text)
            if (c.unicode() > 0x7F)
                return {};
    if (!folding.isEmpty()) {
        // Equal as the caller compares: no other row can match.
        condition = QStringLiteral("%1 = ? COLLATE %2").arg(column, folding);
    } else if (wildcards) {
        bound.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
        bound.replace(QStringLiteral("%"), QStringLiteral("\\%"));
        bound.replace(QStringLiteral("_"), QStringLiteral("\\_"));
        bound = QStringLiteral("%") + bound + QStringLiteral("%");
        condition = QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
    } else {
        condition = QStringLiteral("%1 = ? COLLATE NOCASE").arg(column);
    }
    binds << bound;
    const QString lower = text.toLower();
    for (const auto& [other, letter] : foldsIntoAscii())
        if (folding.isEmpty() && lower.contains(letter)) {
            condition += QStringLiteral(" OR %1 LIKE ?").arg(column);
            binds << QStringLiteral("%") + other + QStringLiteral("%");
        }
    return u'(' + condition + u')';
}

std::optional<QList<std::pair<int, QVariant>>> Recordset::textCandidates(int index, const QString& text,
                                                                         bool contains) const
{
    if (!m_open || !m_keyset || m_keyColumns.size() != 1 || index < 0 || index >= m_fields.size() ||
        m_connection->dialect().driver() != Driver::SQLite)
        return std::nullopt;
    if (!completeKeys() || !m_keyset)
        return std::nullopt;
    const Dialect& d = m_connection->dialect();
    const QString column = QStringLiteral("q.") + d.quote(m_fields[index].name);
    QVariantList binds = m_parameters;
    const QString condition = textCondition(index, text, contains, binds);
    if (condition.isEmpty())
        return std::nullopt;
    const QString sql = keyedQuery({QStringLiteral("q.") + d.quote(m_keyColumns.first()), column}) +
                        QStringLiteral(" WHERE ") + condition;
    QList<QVariant> flat;
    if (!sqliteQueryFlat(*m_connection, sql, binds, flat))
        return std::nullopt;
    // The found rows' places: their keys looked up among the few found,
    // walking the rows in order.
    const auto whole = [](const QVariant& key) {
        return key.typeId() == QMetaType::LongLong || key.typeId() == QMetaType::Int;
    };
    QHash<qlonglong, QVariant> found;
    found.reserve(flat.size() / 2);
    qlonglong lowest = std::numeric_limits<qlonglong>::max(), highest = std::numeric_limits<qlonglong>::min();
    bool wholeFound = true;
    for (qsizetype r = 0; r + 1 < flat.size(); r += 2) {
        const qlonglong key = flat.at(r).toLongLong();
        wholeFound = wholeFound && whole(flat.at(r));
        found.insert(key, flat.at(r + 1));
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }
    QList<std::pair<int, QVariant>> out;
    // Rows read in the order of keys that run on by one (a table without
    // gaps in its key): each found key is looked for at the place that
    // order gives it, and the rows are walked only where one is elsewhere.
    // The keys are unique, so a key met at its place is the row found.
    if (wholeFound && !m_rows.isEmpty() && whole(m_rows.first().key)) {
        const qlonglong first = m_rows.first().key.toLongLong();
        QList<int> places;
        places.reserve(found.size());
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            const qlonglong at = it.key() - first;
            if (it.key() < first || at >= m_rows.size())
                break;
            const QVariant& key = m_rows[int(at)].key;
            if (!whole(key) || key.toLongLong() != it.key())
                break;
            places << int(at);
        }
        if (places.size() == found.size()) {
            std::sort(places.begin(), places.end());
            for (int p : std::as_const(places))
                out.append({p + 1, found.value(m_rows[p].key.toLongLong())});
            return out;
        }
    }
    for (int p = 0; p < m_rows.size(); ++p) {
        const QVariant& key = m_rows[p].key;
        if (key.typeId() != QMetaType::LongLong && key.typeId() != QMetaType::Int)
            return std::nullopt;
        const qlonglong k = key.toLongLong();
        if (k < lowest || k > highest)
            continue;
        if (const auto it = found.constFind(k); it != found.constEnd())
            out.append({p + 1, it.value()});
    }
    return out;
}

std::optional<int> Recordset::findText(int index, const QString& text, bool contains, int from, bool forward,
                                       const std::function<bool(const QVariant&)>& accept) const
{
    if (const std::optional<int> found = findTextInKeyOrder(index, text, contains, from, forward, accept))
        return found;
    const auto found = textCandidates(index, text, contains);
    if (!found)
        return std::nullopt;
    if (forward) {
        for (const auto& [at, cell] : *found)
            if (at >= from && accept(cell))
                return at;
    } else {
        for (auto it = found->crbegin(); it != found->crend(); ++it)
            if (it->first <= from && accept(it->second))
                return it->first;
    }
    return 0;
}

std::optional<int> Recordset::findTextInKeyOrder(int index, const QString& text, bool contains, int from,
                                                 bool forward, const std::function<bool(const QVariant&)>& accept) const
{
    // Only the deferred keyset of SQLite whose keys are not all read, nor
    // kept in a store, of one whole-number key, and read unsorted.
    // A pending edit stays with its row, which the move saves first.
    if (!m_open || !m_keyset || m_keysComplete || m_keyStore || m_stream || m_editMode != EditMode::None
        || m_keyColumns.size() != 1 || index < 0
        || index >= m_fields.size() || m_connection->driver() != Driver::SQLite || m_pageSql != m_sql
        || m_connection->inTransaction() || from < 1 || from > rowsTotal())
        return std::nullopt;
    const auto whole = [](const QVariant& v) {
        return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
    };
    const Row* first = knownRow(0);
    if (!first || !whole(first->key))
        return std::nullopt;
    // The places counted at open stand while nothing is committed to the
    // file: its rows are those counted then.
    if (!m_openMark || sqliteChangeMark(*m_connection) != m_openMark)
        return std::nullopt;
    const Dialect& d = m_connection->dialect();
    const QString key = QStringLiteral("q.") + d.quote(m_keyColumns.first());
    const QString keys = keyedQuery({key});
    // The engine reads the keys in their own order where the query read
    // in that order runs by the same plan (no sort of its own, the same
    // scan): then a row's place is the number of keys below its own.
    if (!m_keyOrdered)
        m_keyOrdered = sqliteSamePlan(*m_connection, keys, keys + QStringLiteral(" ORDER BY ") + key);
    if (!*m_keyOrdered)
        return std::nullopt;
    QVariantList binds = m_parameters;
    const QString condition = textCondition(index, text, contains, binds);
    if (condition.isEmpty())
        return std::nullopt;
    // The key at the place the search starts from.
    QVariant start;
    if (const Row* known = knownRow(from - 1)) {
        start = known->key;
    } else {
        QList<QVariant> flat;
        if (!queryFlat(keys + QStringLiteral(" ORDER BY %1 LIMIT 1 OFFSET %2").arg(key).arg(from - 1), flat)
            || flat.size() != 1)
            return std::nullopt;
        start = flat.first();
    }
    if (!whole(start))
        return std::nullopt;
    // The rows that may hold the text, a few at a time from the start on,
    // so that the engine stops soon after the first the caller takes.
    const QString column = QStringLiteral("q.") + d.quote(m_fields[index].name);
    const auto batchSql = [&](bool inclusive) {
        return keyedQuery({key, column}) + QStringLiteral(" WHERE ") + condition
               + QStringLiteral(" AND %1 %2 ? ORDER BY %1 %3 LIMIT %4")
                     .arg(key, forward ? (inclusive ? QStringLiteral(">=") : QStringLiteral(">"))
                                       : (inclusive ? QStringLiteral("<=") : QStringLiteral("<")),
                          forward ? QStringLiteral("ASC") : QStringLiteral("DESC"))
                     .arg(kFindBatch);
    };
    QVariant found;
    QVariant bound = start;
    for (bool inclusive = true; !found.isValid(); inclusive = false) {
        QList<QVariant> flat;
        if (!sqliteQueryFlat(*m_connection, batchSql(inclusive), QVariantList(binds) << bound, flat))
            return std::nullopt;
        for (qsizetype r = 0; r + 1 < flat.size() && !found.isValid(); r += 2) {
            if (!whole(flat.at(r)))
                return std::nullopt;
            if (accept(flat.at(r + 1)))
                found = flat.at(r);
        }
        if (flat.size() < 2 * kFindBatch)
            break;
        bound = flat.at(flat.size() - 2);
    }
    if (!found.isValid())
        return 0;
    // Its place: the keys below its own, counted by the engine.
    QList<QVariant> counted;
    if (!queryFlat(keyedQuery({QStringLiteral("COUNT(*)")}) + QStringLiteral(" WHERE %1 < ?").arg(key), counted,
                   {found})
        || counted.size() != 1)
        return std::nullopt;
    const int pos = int(counted.first().toLongLong());
    if (pos < 0 || pos >= rowsTotal())
        return std::nullopt;
    // The page a move to it reads (loadAround) is held, its keys read in
    // their order, unless they are known already.
    constexpr int kPage = 500;
    const int count = rowsTotal();
    const int pageFrom = std::max(0, std::min(pos - kPage / 4, count - kPage));
    const int pageTo = std::min(count, pageFrom + kPage);
    const bool inFirst = pageTo <= m_knownKeys;
    const bool inWindow = m_windowed && holds(pageFrom) && holds(pageTo - 1);
    if (!inFirst && !inWindow && !holdWindow(pageFrom, pageTo, pos, found))
        return std::nullopt;
    if (const Row* row = knownRow(pos); !row || keyText(row->key) != keyText(found))
        return std::nullopt;
    return pos + 1;
}

bool Recordset::holdWindow(int from, int to, int at, const QVariant& key) const
{
    const Dialect& d = m_connection->dialect();
    const QString k = QStringLiteral("q.") + d.quote(m_keyColumns.first());
    const QString keys = keyedQuery({k});
    QList<QVariant> before, after;
    if (!queryFlat(keys + QStringLiteral(" WHERE %1 < ? ORDER BY %1 DESC LIMIT %2").arg(k).arg(at - from), before,
                   {key})
        || !queryFlat(keys + QStringLiteral(" WHERE %1 >= ? ORDER BY %1 LIMIT %2").arg(k).arg(to - at), after, {key})
        || before.size() != at - from || after.size() != to - at || after.isEmpty()
        || keyText(after.first()) != keyText(key))
        return false;
    QList<Row> rows(to - from);
    for (int r = 0; r < rows.size(); ++r) {
        Row& row = rows[r];
        row.loaded = false;
        const int b = at - from - 1 - r;
        row.key = r < at - from ? before.at(b) : after.at(r - (at - from));
    }
    // The rows of the window held before keep their values.
    if (m_windowed) {
        for (int r = 0; r < rows.size(); ++r)
            if (holds(from + r) && rowAt(from + r).loaded && keyText(rowAt(from + r).key) == keyText(rows[r].key))
                rows[r] = std::move(rowAt(from + r));
    } else {
        m_firstPage = std::move(m_rows);
        m_firstPagesKept = std::move(m_keptPages);
        m_windowed = true;
    }
    m_keptPages.clear();
    m_keptBlobs.clear();
    m_rows = std::move(rows);
    m_held = from;
    return true;
}

void Recordset::leaveWindow() const
{
    // Used only where the rows held are of no more use than the first page.
    if (!m_windowed)
        return;
    m_rows = std::move(m_firstPage);
    m_keptPages = std::move(m_firstPagesKept);
    dropWindow();
}

void Recordset::dropWindow() const
{
    if (m_windowed)
        m_held = 0;
    m_windowed = false;
    m_firstPage = QList<Row>();
    m_firstPagesKept.clear();
    m_keptBlobs.clear();
}

void Recordset::resolveIdentity()
{
    m_table.clear();
    m_columnOf = QList<QString>(m_fields.size());
    m_keyFields.clear();
    m_rowidAlias.clear();
    m_rowidField = -1;
    m_identity = Identity::None;

    // The table is never guessed from the columns' origins: in a join of a
    // table with itself every column names that table, and a guess would
    // write one row's values into another.
    const QString table = identityTable();
    if (table.isEmpty())
        return;
    if (m_hiddenRowid && m_hiddenColumn == kPlaceColumn) {
        // Numbered rows (a table without a key, a join): named by their
        // number only, never written through it.
        m_rowidAlias = m_hiddenColumn;
        m_identity = Identity::Rowid;
        return;
    }
    QList<ColumnInfo> cols;
    if (!columns(*m_connection, table, cols))
        return;
    // Edits go only to the table asked for; the identity table alone
    // names the rows.
    m_table = m_requestedTable.isEmpty() ? QString() : table;
    QStringList key;
    for (const ColumnInfo& c : cols)
        if (c.primaryKey)
            key << c.name;
    for (int i = 0; i < m_fields.size(); ++i)
        for (const ColumnInfo& c : cols)
            if (c.name.compare(m_fields[i].name, Qt::CaseInsensitive) == 0)
                m_columnOf[i] = c.name;
    m_rowidAlias = rowidAlias(*m_connection, table);
    if (m_hiddenRowid && !m_hiddenColumn.isEmpty()) {
        // Selected ahead of the query's columns only to name the rows.
        m_rowidAlias = m_hiddenColumn;
        m_identity = Identity::Rowid;
        return;
    }

    if (!key.isEmpty()) {
        for (const QString& k : primaryKey(*m_connection, table)) {
            const int i = int(m_columnOf.indexOf(k));
            if (i < 0) {
                m_keyFields.clear();
                break;
            }
            m_keyFields << i;
        }
        if (!m_keyFields.isEmpty())
            m_identity = Identity::PrimaryKey;
        return;
    }
    if (m_rowidAlias.isEmpty())
        return;
    if (m_hiddenRowid) {
        m_identity = Identity::Rowid;
        return;
    }
    // A query that selected the rowid itself under one of its names.
    for (int i = 0; i < m_fields.size(); ++i) {
        const QString n = m_fields[i].name;
        if (m_columnOf[i].isEmpty()
            && (n.compare(QLatin1String("rowid"), Qt::CaseInsensitive) == 0
                || n.compare(QLatin1String("_rowid_"), Qt::CaseInsensitive) == 0
                || n.compare(QLatin1String("oid"), Qt::CaseInsensitive) == 0)) {
            m_rowidField = i;
            m_identity = Identity::Rowid;
            return;
        }
    }
}

bool Recordset::isUpdatable() const
{
    return m_open && m_identity != Identity::None && !m_table.isEmpty() && m_hiddenColumn.isEmpty() && m_connection
        && !m_connection->isReadOnly();
}

const FieldInfo& Recordset::field(int index) const
{
    static const FieldInfo none;
    return index >= 0 && index < m_fields.size() ? m_fields[index] : none;
}

int Recordset::fieldIndex(const QString& name) const
{
    // Names that differ only in case have the same length (each character
    // is folded on its own), so a name of another length is passed over
    // without comparing it: a print asks for a field of every record.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.size() == name.size()
            && (m_fields[i].name == name || m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0))
            return i;
    return -1;
}

QStringList Recordset::fieldNames() const
{
    QStringList out;
    for (const FieldInfo& f : m_fields)
        out << f.name;
    return out;
}

bool Recordset::isFieldUpdatable(int index) const
{
    return isUpdatable() && index >= 0 && index < m_columnOf.size() && !m_columnOf[index].isEmpty();
}

bool Recordset::isBOF() const { return !m_open || rowsTotal() == 0 || m_pos < 0; }

bool Recordset::isEOF() const { return !m_open || rowsTotal() == 0 || m_pos >= rowsTotal(); }

bool Recordset::checkOpen() const
{
    if (!m_open)
        return m_error.fail(errNotOpen, kClosed);
    return true;
}

bool Recordset::checkCurrent() const
{
    if (!checkOpen())
        return false;
    if (!hasCurrentRecord())
        return m_error.fail(errNoCurrentRecord, kNoCurrent);
    return (holds(m_pos) && rowAt(m_pos).loaded) || loadAround(m_pos);
}

bool Recordset::leaveRow()
{
    return m_editMode == EditMode::None || update();
}

bool Recordset::moveFirst()
{
    m_error.clear();
    if (!checkOpen() || !leaveRow())
        return false;
    if (rowsTotal() == 0)
        return m_error.fail(errNoCurrentRecord, kNoCurrent);
    return moveTo(0);
}

bool Recordset::moveLast()
{
    m_error.clear();
    if (!checkOpen() || !leaveRow())
        return false;
    if (rowsTotal() == 0)
        return m_error.fail(errNoCurrentRecord, kNoCurrent);
    return moveTo(rowsTotal() - 1);
}

bool Recordset::moveNext()
{
    m_error.clear();
    if (!checkOpen())
        return false;
    if (isEOF())
        return m_error.fail(errNoCurrentRecord, kNoCurrent);
    if (!leaveRow())
        return false;
    return moveTo(m_pos + 1);
}

bool Recordset::movePrevious()
{
    m_error.clear();
    if (!checkOpen())
        return false;
    if (isBOF())
        return m_error.fail(errNoCurrentRecord, kNoCurrent);
    if (!leaveRow())
        return false;
    return moveTo(m_pos - 1);
}

int Recordset::absolutePosition() const { return hasCurrentRecord() ? m_pos + 1 : 0; }

bool Recordset::setAbsolutePosition(int position)
{
    m_error.clear();
    if (!checkOpen())
        return false;
    if (position < 1 || position > rowsTotal())
        return m_error.fail(errArguments, QStringLiteral("The position %1 is outside the records.").arg(position));
    if (!leaveRow())
        return false;
    return moveTo(position - 1);
}

bool Recordset::moveTo(int pos)
{
    // A row of a keyset is read when the cursor lands on it: when its page
    // cannot be read (the server went away), the move fails and the cursor
    // stays, rather than standing on a row whose values are unknown.
    m_walkingForward = pos == m_pos + 1;
    const Streamed streamed = m_walkingForward ? streamTo(pos) : Streamed::NotStreamed;
    if (streamed == Streamed::Failed)
        return false;
    // A walk (a move to the next or previous row) reads a whole page; a
    // jump (a record found, a position chosen) the rows a window shows
    // around it, and a walk on from there reads whole pages again.
    constexpr int kJumpRows = 32;
    const bool step = m_walkingForward || pos == m_pos - 1;
    if (streamed == Streamed::NotStreamed && pos >= 0 && pos < rowsTotal() && (!holds(pos) || !rowAt(pos).loaded)
        && !loadAround(pos, step ? 0 : kJumpRows))
        return false;
    // Every key read just now may have found fewer rows than counted.
    m_pos = std::min(pos, rowsTotal());
    return true;
}

QVariant Recordset::value(int index) const
{
    m_error.clear();
    if (!checkCurrent())
        return QVariant();
    if (index < 0 || index >= m_fields.size()) {
        m_error.fail(errItemNotFound, QStringLiteral("Item cannot be found in the collection."));
        return QVariant();
    }
    const auto pending = m_pending.constFind(index);
    if (pending != m_pending.constEnd())
        return pending.value();
    if (isLazy(index) && !loadBlobs(m_pos))
        return QVariant();
    // A walk's row makes only the value asked for.
    return valueOf(m_rows[m_pos - m_held], index);
}

QVariant Recordset::value(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0) {
        m_error.fail(errItemNotFound, QStringLiteral("Item cannot be found in the collection: \"%1\".").arg(name));
        return QVariant();
    }
    return value(i);
}

QVariant Recordset::originalValue(int index) const
{
    if (!hasCurrentRecord() || index < 0 || index >= m_fields.size())
        return QVariant();
    if ((!holds(m_pos) || !rowAt(m_pos).loaded) && !loadAround(m_pos))
        return QVariant();
    if (!hasCurrentRecord())
        return QVariant();
    if (isLazy(index) && !loadBlobs(m_pos))
        return QVariant();
    return valueOf(rowAt(m_pos), index);
}

bool Recordset::setValue(int index, const QVariant& value)
{
    m_error.clear();
    if (!checkCurrent())
        return false;
    if (index < 0 || index >= m_fields.size())
        return m_error.fail(errItemNotFound, QStringLiteral("Item cannot be found in the collection."));
    if (!isUpdatable())
        return m_error.fail(errNotUpdatable, QStringLiteral("The records cannot be modified."));
    if (!isFieldUpdatable(index))
        return m_error.fail(errNotUpdatable,
            QStringLiteral("The field \"%1\" cannot be modified.").arg(m_fields[index].name));
    // The value as read must be known: the save compares it.
    if (isLazy(index) && !loadBlobs(m_pos))
        return false;
    if (m_editMode == EditMode::None)
        m_editMode = EditMode::Editing;
    m_pending[index] = value;
    return true;
}

bool Recordset::setValue(const QString& name, const QVariant& value)
{
    const int i = fieldIndex(name);
    if (i < 0)
        return m_error.fail(errItemNotFound, QStringLiteral("Item cannot be found in the collection: \"%1\".").arg(name));
    return setValue(i, value);
}

bool Recordset::addNew()
{
    m_error.clear();
    if (!checkOpen() || !leaveRow())
        return false;
    if (!isUpdatable())
        return m_error.fail(errNotUpdatable, QStringLiteral("The records cannot be modified."));
    // The new row goes after every row: their keys are read first.
    if (!completeKeys())
        return false;
    Row r;
    for (int i = 0; i < m_fields.size(); ++i)
        r.values << rt::Null();
    r.identityKnown = false;
    m_posBeforeAdd = m_pos;
    m_rows.append(std::move(r));
    m_pos = int(m_rows.size()) - 1;
    m_editMode = EditMode::Adding;
    return true;
}

void Recordset::cancelUpdate()
{
    if (m_editMode == EditMode::Adding && !m_rows.isEmpty()) {
        m_rows.removeLast();
        m_pos = m_posBeforeAdd;
    }
    m_editMode = EditMode::None;
    m_pending.clear();
}

bool Recordset::update()
{
    m_error.clear();
    if (!checkOpen())
        return false;
    if (m_editMode == EditMode::None)
        return true;
    return m_editMode == EditMode::Adding ? saveNew() : saveEdit();
}

QString Recordset::identityCondition(const Row& row, QVariantList& binds) const
{
    const Dialect& d = m_connection->dialect();
    QStringList parts;
    if (m_identity == Identity::PrimaryKey) {
        for (int f : m_keyFields) {
            const QVariant v = row.values.value(f);
            parts << d.equalsCondition(column(f), isNullish(v));
            if (!isNullish(v))
                binds << v;
        }
    } else {
        const QVariant id = m_rowidField >= 0 ? row.values.value(m_rowidField)
                            : m_keyset            ? row.key
                                                  : row.rowid.value_or(QVariant());
        parts << d.equalsCondition(m_rowidAlias, false);
        binds << id;
    }
    return parts.join(QStringLiteral(" AND "));
}

bool Recordset::refreshRow(Row& row, const QString& where, const QVariantList& binds)
{
    const Dialect& d = m_connection->dialect();
    QStringList cols;
    QList<int> targets;
    for (int i = 0; i < m_columnOf.size(); ++i) {
        if (!m_columnOf[i].isEmpty()) {
            cols << d.quote(m_columnOf[i]);
            targets << i;
        }
    }
    const bool wantRowid = !m_rowidAlias.isEmpty() && (m_hiddenRowid || m_rowidField >= 0);
    if (wantRowid)
        cols << d.quote(m_rowidAlias);
    if (cols.isEmpty())
        return false;
    Command cmd(m_connection, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(QStringLiteral(", ")), d.quote(m_table), where));
    cmd.setParameters(binds);
    QueryResult result;
    if (!cmd.executeQuery(result) || result.rows.size() != 1)
        return false;
    const QList<QVariant>& values = result.rows.first();
    for (int t = 0; t < targets.size(); ++t)
        row.values[targets[t]] = values.value(t);
    if (wantRowid) {
        row.rowid = values.value(int(targets.size()));
        if (m_rowidField >= 0)
            row.values[m_rowidField] = *row.rowid;
    }
    row.identityKnown = true;
    return true;
}

bool Recordset::saveEdit()
{
    if (!isUpdatable())
        return m_error.fail(errNotUpdatable, QStringLiteral("The records cannot be modified."));
    Row& row = settledAt(m_pos);
    if (!row.identityKnown)
        return m_error.fail(errNotUpdatable,
            QStringLiteral("The record cannot be found again to save it; read the records again first."));
    if (m_pending.isEmpty()) {
        m_editMode = EditMode::None;
        return true;
    }
    const Dialect& d = m_connection->dialect();
    QStringList sets;
    QVariantList binds;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        sets << d.quote(column(it.key())) + QStringLiteral(" = ?");
        binds << it.value();
    }
    QString where = identityCondition(row, binds);
    // The changed columns must still hold what was read: otherwise someone
    // else changed the row and this save would silently undo their change.
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        if (m_keyFields.contains(it.key()))
            continue;
        const QVariant original = row.values.value(it.key());
        where += QStringLiteral(" AND ") + d.equalsCondition(column(it.key()), isNullish(original));
        if (!isNullish(original))
            binds << original;
    }
    Command cmd(m_connection,
                QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(d.quote(m_table), sets.join(QStringLiteral(", ")), where));
    cmd.setParameters(binds);
    if (!cmd.execute())
        return m_error.fail(cmd.lastErrorNumber(), cmd.lastError());
    if (cmd.rowsAffected() == 0)
        return m_error.fail(errRowChanged, kChanged);
    m_columnCache.clear();
    m_keptPages.clear();
    m_keptBlobs.clear();

    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        row.values[it.key()] = isNullish(it.value()) ? rt::Null() : it.value();
    m_pending.clear();
    m_editMode = EditMode::None;
    // Read the row back so the values are as the database stored them.
    QVariantList keyBinds;
    const QString keyWhere = identityCondition(row, keyBinds);
    refreshRow(row, keyWhere, keyBinds);
    return true;
}

bool Recordset::saveNew()
{
    if (!isUpdatable())
        return m_error.fail(errNotUpdatable, QStringLiteral("The records cannot be modified."));
    const Dialect& d = m_connection->dialect();
    QStringList cols, marks;
    QVariantList binds;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        cols << d.quote(column(it.key()));
        marks << QStringLiteral("?");
        binds << it.value();
    }
    QString sql = cols.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(d.quote(m_table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(d.quote(m_table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));

    Row& row = m_rows[m_pos];
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        row.values[it.key()] = isNullish(it.value()) ? rt::Null() : it.value();

    QString where;
    QVariantList whereBinds;
    bool keysGiven = m_identity == Identity::PrimaryKey;
    for (int f : m_keyFields)
        keysGiven = keysGiven && m_pending.contains(f) && !isNullish(m_pending.value(f));

    if (d.supportsReturning() && m_identity == Identity::PrimaryKey) {
        QStringList keyCols;
        for (int f : m_keyFields)
            keyCols << d.quote(column(f));
        Command cmd(m_connection, sql + QStringLiteral(" RETURNING ") + keyCols.join(QStringLiteral(", ")));
        cmd.setParameters(binds);
        QueryResult result;
        if (!cmd.executeQuery(result))
            return m_error.fail(cmd.lastErrorNumber(), cmd.lastError());
        if (!result.rows.isEmpty())
            for (int k = 0; k < m_keyFields.size(); ++k)
                row.values[m_keyFields[k]] = result.rows.first().value(k);
        where = identityCondition(row, whereBinds);
    } else {
        Command cmd(m_connection, sql);
        cmd.setParameters(binds);
        if (!cmd.execute())
            return m_error.fail(cmd.lastErrorNumber(), cmd.lastError());
        const QVariant newId = cmd.lastInsertId();
        if (!m_rowidAlias.isEmpty() && newId.isValid()) {
            row.rowid = newId;
            where = d.equalsCondition(m_rowidAlias, false);
            whereBinds << newId;
        } else if (keysGiven) {
            where = identityCondition(row, whereBinds);
        } else if (m_keyFields.size() == 1 && newId.isValid()) {
            row.values[m_keyFields.first()] = newId;
            where = identityCondition(row, whereBinds);
        }
    }
    m_pending.clear();
    m_editMode = EditMode::None;
    m_columnCache.clear();
    m_keptPages.clear();
    m_keptBlobs.clear();
    // Read the new row back: defaults and numbers the database gave it.
    // A row that cannot be found again stays as written and cannot be
    // edited until the records are read again.
    if (!where.isEmpty())
        refreshRow(row, where, whereBinds);
    return true;
}

bool Recordset::deleteCurrent()
{
    m_error.clear();
    if (!checkCurrent())
        return false;
    if (m_editMode == EditMode::Adding) {
        cancelUpdate();
        return true;
    }
    m_pending.clear();
    m_editMode = EditMode::None;
    if (!isUpdatable())
        return m_error.fail(errNotUpdatable, QStringLiteral("The records cannot be modified."));
    // The rows after it move up a place: their keys are read first.
    if (!completeKeys())
        return false;
    if (!hasCurrentRecord())
        return m_error.fail(errNoCurrentRecord, kNoCurrent);
    const Row& row = settledAt(m_pos);
    if (!row.identityKnown)
        return m_error.fail(errNotUpdatable,
            QStringLiteral("The record cannot be found again to delete it; read the records again first."));
    QVariantList binds;
    const QString where = identityCondition(row, binds);
    Command cmd(m_connection, QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_connection->dialect().quote(m_table), where));
    cmd.setParameters(binds);
    if (!cmd.execute())
        return m_error.fail(cmd.lastErrorNumber(), cmd.lastError());
    if (cmd.rowsAffected() == 0)
        return m_error.fail(errRowChanged, kChanged);
    m_rows.removeAt(m_pos);
    m_columnCache.clear();
    m_keptPages.clear();
    m_keptBlobs.clear();
    return true;
}

} // namespace ado
