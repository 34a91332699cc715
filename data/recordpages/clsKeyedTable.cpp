#include "data/recordpages/clsKeyedTable.h"

#include "data/command/modZDOEngine.h"
#include "data/types/modADO.h"
#include "platform/ado/adoJetSql.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"
#include "platform/ado/adoSchema.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/runtime/rtThreads.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSet>
#include <QThread>
#include <algorithm>

namespace {

QString likePattern(const QString& text, int32_t match)
{
    QString escaped;
    for (const QChar c : text.toLower()) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    const QString any = QStringLiteral("%");
    return (match == 0 || match == 3 ? any : QString()) + escaped + (match == 0 || match == 2 ? any : QString());
}

} // namespace

clsKeyedTable::clsKeyedTable(std::shared_ptr<ado::Connection> connection, QString table)
    : m_connection(std::move(connection)), m_table(std::move(table))
{
}

clsKeyedTable::~clsKeyedTable() { dropListing(); }

bool clsKeyedTable::fail(const QString& text)
{
    m_error = text;
    return false;
}

void clsKeyedTable::setJoin(const QString& select, const QStringList& tables)
{
    m_joinSelect = select;
    m_joinTables = tables;
}

bool clsKeyedTable::translateJoin(const QString& condition, bool custom, QString& sql, QVariantList& binds)
{
    const QString numbering = ado::placeNumberingOver(*m_connection, m_joinTables);
    if (numbering.isEmpty())
        return fail(modCatalogue::text(modZDOTexts::key::keyedTablesUnreadable, {m_table}));
    const QString text = condition.isEmpty() ? m_joinSelect : m_joinSelect + QStringLiteral(" AND (%1)").arg(condition);
    ado::EngineStatement st;
    QString why;
    if (!modZDOEngine::translate(*m_connection, text, {}, st, &why))
        return fail(why);
    static const QRegularExpression head(QStringLiteral("^\\s*select\\s"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(st.sql);
    if (!st.isReadOnlySelect() || !m.hasMatch())
        return fail(modCatalogue::text(modZDOTexts::key::keyedSingleSelectOnly));
    static const QRegularExpression select(QStringLiteral("\\bselect\\b"), QRegularExpression::CaseInsensitiveOption);
    if (custom && st.sql.count(select) > 1)
        return fail(modCatalogue::text(modZDOTexts::key::keyedFilterOtherTables));
    sql = st.sql.left(m.capturedEnd()) + numbering + QStringLiteral(" AS ") + quoted(ado::kPlaceColumn) + QStringLiteral(", ")
        + st.sql.mid(m.capturedEnd());
    binds = st.values;
    return true;
}

bool clsKeyedTable::openJoin()
{
    if (!translateJoin(QString(), false, m_joinSql, m_joinBinds))
        return false;
    QSqlQuery probe(m_connection->database());
    probe.prepare(QStringLiteral("SELECT * FROM (%1) AS q WHERE 1 = 0").arg(m_joinSql));
    for (const QVariant& b : std::as_const(m_joinBinds))
        probe.addBindValue(b);
    if (!probe.exec())
        return fail(probe.lastError().text());
    const QSqlRecord record = probe.record();
    for (int i = 1; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        // Two columns of one name cannot be told apart in the list's reads.
        if (m_columns.contains(name, Qt::CaseInsensitive))
            return fail(modCatalogue::text(modZDOTexts::key::keyedJoinSharedColumn, {m_table, name}));
        m_columns << name;
        if (record.field(i).metaType().id() == QMetaType::QByteArray)
            m_binary << name;
        else if (record.field(i).metaType().id() == QMetaType::QString)
            m_textColumns << name;
        else if (record.field(i).metaType().id() == QMetaType::Bool)
            m_yesNo << name;
    }
    m_key = ado::kPlaceColumn;
    m_keyIsColumn = false;
    m_open = true;
    refresh();
    return true;
}

bool clsKeyedTable::open()
{
    m_open = false;
    m_error.clear();
    m_placeNumbering.clear();
    if (!m_connection || !m_connection->isOpen())
        return fail(modCatalogue::text(modZDOTexts::key::keyedDatabaseNotOpen));
    if (isJoin()) {
        m_columns.clear();
        m_binary.clear();
        m_textColumns.clear();
        m_requiredYesNo.clear();
        m_yesNo.clear();
        return openJoin();
    }
    QSqlDatabase db = m_connection->database();
    QSqlRecord record = db.record(m_table);
    if (record.isEmpty() && m_table.contains(u'.')) {
        // The driver reads "people.csv" as a schema and a table: the
        // columns are taken from a query that returns no row instead.
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(quoted(m_table))))
            record = probe.record();
    }
    if (record.isEmpty())
        return fail(modCatalogue::text(modZDOTexts::key::keyedTableUnreadable, {m_table}));
    m_columns.clear();
    m_binary.clear();
    m_textColumns.clear();
    m_requiredYesNo.clear();
    m_yesNo.clear();
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        m_columns << record.fieldName(i);
        if (field.metaType().id() == QMetaType::Bool)
            m_yesNo << record.fieldName(i);
        if (field.metaType().id() == QMetaType::QByteArray)
            m_binary << record.fieldName(i);
        else if (field.metaType().id() == QMetaType::QString)
            m_textColumns << record.fieldName(i);
        else if (field.metaType().id() == QMetaType::Bool && field.requiredStatus() == QSqlField::Required
                 && field.defaultValue().toString().isEmpty())
            m_requiredYesNo << record.fieldName(i);
    }
    const QSqlIndex primary = db.primaryIndex(m_table);
    if (primary.count() == 1) {
        m_key = primary.fieldName(0);
        m_keyIsColumn = true;
    } else if (m_connection->driver() == ado::Driver::SQLite && primary.isEmpty()
               && (m_placeNumbering = ado::placeNumbering(*m_connection, m_table, quoted(m_table))).isEmpty()) {
        // A table's rows by rowid; a view, which has none, is numbered below.
        m_key = QStringLiteral("rowid");
        m_keyIsColumn = false;
    } else if (!m_placeNumbering.isEmpty()) {
        m_key = ado::kPlaceColumn;
        m_keyIsColumn = false;
    } else if (primary.isEmpty()
               && !(m_placeNumbering = ado::placeNumbering(*m_connection, m_table, quoted(m_table))).isEmpty()) {
        // A server table without a key: its rows are named by their number
        // in one fixed order over all columns, as the session's recordset
        // names them. Such a row cannot be found again once changed, so
        // the table is only read.
        m_key = ado::kPlaceColumn;
        m_keyIsColumn = false;
    } else {
        return fail(modCatalogue::text(modZDOTexts::key::keyedNoSingleKey, {m_table}));
    }
    m_open = true;
    refresh();
    return true;
}

bool clsKeyedTable::isReadOnly() const
{
    return m_readOnly || isNamedByPlace() || !m_connection || m_connection->isReadOnly();
}

void clsKeyedTable::setSort(const QString& column, bool descending)
{
    m_sortColumn = m_columns.contains(column) && column != m_key ? column : QString();
    m_descending = descending;
    m_thenBy.clear();
    m_pageStarts.clear();
    dropListing();
    dropSamples();
}

void clsKeyedTable::setOrder(const QList<std::pair<QString, bool>>& columns)
{
    // The key names one row: the columns after it never order anything,
    // and ordered by the key first the pages are read by key, in its
    // direction.
    QList<std::pair<QString, bool>> kept;
    std::optional<bool> keyDescending;
    for (const auto& c : columns) {
        if (c.first == m_key) {
            keyDescending = c.second;
            break;
        }
        if (m_columns.contains(c.first))
            kept << c;
    }
    if (kept.isEmpty()) {
        setSort(QString(), keyDescending.value_or(false));
        return;
    }
    setSort(kept.first().first, kept.first().second);
    m_thenBy = kept.mid(1);
    // Ties are broken by the key in the first column's direction; a key
    // named in the other direction orders them so.
    if (keyDescending && *keyDescending != m_descending)
        m_thenBy << std::pair<QString, bool>(m_key, *keyDescending);
}

bool clsKeyedTable::orderServedByIndex(const QString& query)
{
    const bool sqlite = m_connection->driver() == ado::Driver::SQLite;
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    if (!q.prepare((sqlite ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ")) + query
                   + QStringLiteral(" LIMIT 1")))
        return false;
    for (const QVariant& b : sourceBinds())
        q.addBindValue(b);
    if (!q.exec())
        return false;
    // The plan names the sort the engine would make: SQLite's "USE TEMP
    // B-TREE FOR ORDER BY", a "Sort" node of PostgreSQL's.
    static const QRegularExpression pgSort(QStringLiteral("\\bSort\\b"));
    bool sorts = false;
    while (q.next() && !sorts) {
        const QString line = q.value(sqlite ? q.record().count() - 1 : 0).toString();
        sorts = sqlite ? line.contains(QLatin1String("TEMP B-TREE FOR"), Qt::CaseInsensitive)
                       : line.contains(pgSort);
    }
    return !sorts;
}

void clsKeyedTable::Listing::start(std::function<bool()> write)
{
    std::packaged_task<bool()> task(std::move(write));
    written = task.get_future();
    thread = std::thread(std::move(task));
    rt::keepOffThisProcessor(thread);
}

clsKeyedTable::Listing::~Listing()
{
    if (thread.joinable())
        thread.join();
}

void clsKeyedTable::dropListing()
{
    m_orderKeys.reset();
    m_orderKeysTried = false;
    if (m_listing) {
        // The thread stops at the engine's next look, or, reading from a
        // server, as soon as its cursor is stopped (what the server does for
        // it cancelled); its store goes with it.
        m_listing->store->cancel();
        if (m_listing->cursor)
            m_listing->cursor->stop();
        if (m_listing->written.valid())
            m_listing->written.wait();
        m_listing.reset();
    }
}

bool clsKeyedTable::orderListingPending() const
{
    return m_listing && m_listing->written.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

ado::SQLiteKeyStore* clsKeyedTable::takeListed(std::shared_ptr<ado::SQLiteKeyStore> store)
{
    // The store's connection reads a page's rows of a SQLite file too,
    // joined to their places in one statement prepared once; where it
    // cannot (and on a server), a page is read here by its keys.
    if (m_connection->driver() == ado::Driver::SQLite) {
        QStringList values;
        for (const QString& c : std::as_const(m_columns))
            values << QStringLiteral("q.") + quoted(c);
        store->prepareRows(values.join(QStringLiteral(", ")), selectList(), {m_key}, sourceBinds(),
                           2 + int(m_columns.size()));
    }
    // The rows as they are now: another desk may have added some since
    // they were counted.
    m_count = store->count();
    m_orderKeys = std::move(store);
    return m_orderKeys.get();
}

QString clsKeyedTable::orderKeysQuery() const
{
    return QStringLiteral("SELECT %1 FROM %2%3").arg(quoted(m_key), source(), orderBy(false));
}

bool clsKeyedTable::orderWantsListing(const QString& keys)
{
    const ado::Driver driver = m_connection->driver();
    if (!m_open || m_sortColumn.isEmpty() || isNamedByPlace()
        || (driver != ado::Driver::SQLite && driver != ado::Driver::PostgreSQL))
        return false;
    if (rowCount() < kListedOrderRows)
        return false;
    return !orderServedByIndex(keys);
}

bool clsKeyedTable::startListing(const QString& keys)
{
    const ado::Driver driver = m_connection->driver();
    // A SQLite file's keys are sorted by the store's own connection, in
    // files of its own, on a thread of their own; the pages and places
    // asked meanwhile are read from the ordered query.
    const QString file = driver == ado::Driver::SQLite ? ado::SQLiteKeyStore::fileOf(*m_connection) : QString();
    if (!file.isEmpty()) {
        auto listing = std::make_unique<Listing>();
        listing->store = std::make_shared<ado::SQLiteKeyStore>();
        listing->start([store = listing->store, file, keys, binds = sourceBinds()] {
            return store->writeFile(file, keys, binds, 1);
        });
        m_listing = std::move(listing);
        return true;
    }
    // A server's keys are read through a cursor on a connection of its
    // own, opened as this one was, and written to the store on a thread
    // of their own; not inside a transaction of this connection, whose
    // changes the other would not see.
    if (driver == ado::Driver::PostgreSQL && !m_connection->inTransaction())
        if (std::shared_ptr<ado::PgCursor> cursor
            = ado::PgCursor::startReading(m_connection->serverParameters(), keys, sourceBinds())) {
            auto listing = std::make_unique<Listing>();
            listing->store = std::make_shared<ado::SQLiteKeyStore>();
            listing->cursor = cursor;
            listing->start([store = listing->store, cursor] {
                if (cursor->ready() != ado::PgCursor::State::Ready || cursor->columns() != 1)
                    return false;
                return store->writeBatches(1, [&cursor](QList<QVariant>& keys) {
                    constexpr qsizetype kBatch = 5000;
                    while (keys.size() < kBatch && cursor->next())
                        keys << cursor->value(0);
                    return cursor->error().isEmpty();
                });
            });
            m_listing = std::move(listing);
            return true;
        }
    return false;
}

void clsKeyedTable::startOrderListing()
{
    // Only a list made beside the pages is started here: one that would be
    // made on this connection, while the user waits, is left to the first
    // page or place that needs it.
    if (m_orderKeys || m_listing || m_orderKeysTried)
        return;
    const QString keys = orderKeysQuery();
    if (!orderWantsListing(keys) || startListing(keys))
        m_orderKeysTried = true;
}

ado::SQLiteKeyStore* clsKeyedTable::orderKeys()
{
    if (m_orderKeys)
        return m_orderKeys.get();
    const QString keys = orderKeysQuery();
    if (m_listing) {
        if (orderListingPending())
            return nullptr;
        std::unique_ptr<Listing> listing = std::move(m_listing);
        if (listing->written.get())
            return takeListed(std::move(listing->store));
        // The query would not run on the store's own connection (a
        // collation or function only this connection has), or the server's
        // cursor could not read it (a key of a kind it does not convert):
        // the keys are read here, as the engine sorts them.
    } else {
        if (m_orderKeysTried)
            return nullptr;
        m_orderKeysTried = true;
        if (!orderWantsListing(keys) || startListing(keys))
            return nullptr;
    }
    ReadScope scope(*this);
    if (!scope.ok())
        return nullptr;
    auto store = std::make_shared<ado::SQLiteKeyStore>();
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    bool listed = false;
    if (q.prepare(keys)) {
        for (const QVariant& b : sourceBinds())
            q.addBindValue(b);
        listed = q.exec() && store->writeRows(q, 1);
    }
    q.finish();
    if (!listed)
        return nullptr;
    m_count = store->count();
    m_orderKeys = std::move(store);
    return m_orderKeys.get();
}

QList<clsKeyedTable::Row> clsKeyedTable::rowsAtListedPlaces(int32_t from, int32_t to)
{
    QList<QVariant> keys;
    if (to <= from)
        return {};
    if (m_orderKeys->hasRows()) {
        std::shared_ptr<const ado::SQLiteRows> batch;
        std::vector<bool> gone;
        const int width = 1 + int(m_columns.size());
        if (!m_orderKeys->rows(from, to, batch, gone) || !batch || batch->columns() != width) {
            fail(modCatalogue::text(modZDOTexts::key::keyedTableUnreadable, {m_table}));
            return {};
        }
        QList<Row> rows;
        rows.reserve(batch->rows());
        for (int r = 0; r < batch->rows(); ++r) {
            // A row deleted since the order was listed is left out.
            if (gone[size_t(r)])
                continue;
            Row row;
            row.key = batch->value(r, 0);
            row.values.reserve(m_columns.size());
            for (int c = 1; c < width; ++c)
                row.values << batch->value(r, c);
            rows << std::move(row);
        }
        return rows;
    }
    if (!m_orderKeys->read(from, to, keys)) {
        fail(modCatalogue::text(modZDOTexts::key::keyedTableUnreadable, {m_table}));
        return {};
    }
    QStringList marks;
    marks.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        marks << QStringLiteral("?");
    const QList<Row> found = readRows(selectList() + QStringLiteral(" WHERE %1 IN (%2)").arg(quoted(m_key), marks.join(u',')),
                                      keys, kKeptStatement);
    QHash<QString, qsizetype> byKey;
    for (qsizetype i = 0; i < found.size(); ++i)
        byKey.insert(found.at(i).key.toString(), i);
    QList<Row> rows;
    rows.reserve(keys.size());
    for (const QVariant& key : std::as_const(keys))
        if (const auto at = byKey.constFind(key.toString()); at != byKey.cend())
            rows << found.at(*at);
    return rows;
}

QString clsKeyedTable::nullTest(bool isNull) const
{
    // On a server the test names the expression the rows are ordered by,
    // so that an index on that expression finds the rows.
    const QString e = m_connection->driver() == ado::Driver::SQLite ? quoted(m_sortColumn) : sortExpression(m_sortColumn);
    return QStringLiteral("%1 IS %2NULL").arg(e, isNull ? QString() : QStringLiteral("NOT "));
}

bool clsKeyedTable::nullsLead() const
{
    // NULLs sort first ascending in SQLite and last in PostgreSQL.
    return (m_connection->driver() != ado::Driver::PostgreSQL) != m_descending;
}

QString clsKeyedTable::withinSide(const Start& start, QVariantList& binds) const
{
    if (m_sortColumn.isEmpty() || !start.value.isNull())
        return boundary(start.value, start.key, false, binds, false);
    binds << start.key;
    return QStringLiteral("(%1 AND %2 %3 ?)").arg(nullTest(true), quoted(m_key), m_descending ? QStringLiteral("<=") : QStringLiteral(">="));
}

bool clsKeyedTable::tiesApart(const Start& start) const
{
    return !m_sortColumn.isEmpty() && !start.value.isNull() && m_connection->driver() == ado::Driver::SQLite;
}

QString clsKeyedTable::tiesOf(const Start& start, QVariantList& binds) const
{
    binds << start.value << start.key;
    return QStringLiteral("%1 = ? AND %2 %3 ?")
        .arg(sortExpression(m_sortColumn), quoted(m_key), m_descending ? QStringLiteral("<=") : QStringLiteral(">="));
}

QString clsKeyedTable::afterTies(const Start& start, QVariantList& binds) const
{
    binds << start.value;
    return QStringLiteral("%1 %2 ?").arg(sortExpression(m_sortColumn), m_descending ? QStringLiteral("<") : QStringLiteral(">"));
}

int32_t clsKeyedTable::countWhere(const QString& condition, const QVariantList& binds, int32_t most)
{
    ReadScope scope(*this);
    if (!scope.ok())
        return -1;
    const QString rows = QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(source(), condition);
    // Kept with the page reads: a jump counts once, a sampling at every step.
    const QString sql = most < 0 ? QStringLiteral("SELECT COUNT(*) FROM (%1) AS c").arg(rows)
                                 : QStringLiteral("SELECT COUNT(*) FROM (%1 LIMIT ?) AS c").arg(rows);
    QSqlQuery* q = statement(sql);
    if (!q)
        return -1;
    const QVariantList values = withFilter(most < 0 ? binds : binds + QVariantList{most});
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(i, values.at(i));
    if (!q->exec() || !q->next()) {
        fail(q->lastError().text());
        m_statements.remove(sql);
        return -1;
    }
    const int32_t n = q->value(0).toInt();
    q->finish();
    return n;
}

std::optional<QList<clsKeyedTable::Row>> clsKeyedTable::readOnSide(const Start& start, int32_t skip, int32_t limit,
                                                                    bool startsOnly)
{
    const QString base = startsOnly ? startList() : selectList();
    const QString tail = orderBy(false) + QStringLiteral(" LIMIT ? OFFSET ?");
    QList<Row> rows;
    if (!tiesApart(start)) {
        QVariantList binds;
        const QString where = withinSide(start, binds);
        binds << limit << skip;
        rows = readRows(base + QStringLiteral(" WHERE ") + where + tail, binds, int(binds.size()) - 2);
    } else {
        // SQLite seeks through the column's index (which holds the key
        // after the value) to a value and a key only when the value is
        // given as equal: a range "value >= v AND (value > v OR key >= k)"
        // would step over every row of value v before k. The rows of the
        // start's value from its key on are read first, then those after
        // the value; where the first read gives none, the rows it passed
        // over (fewer than skip) are counted, and the rest are passed over
        // in the second.
        QVariantList binds;
        const QString ties = tiesOf(start, binds);
        QVariantList read = binds;
        read << limit << skip;
        rows = readRows(base + QStringLiteral(" WHERE ") + ties + tail, read, int(read.size()) - 2);
        if (rows.size() < limit) {
            int32_t passed = skip;
            if (rows.isEmpty() && skip > 0 && (passed = countWhere(ties, binds, skip)) < 0)
                return std::nullopt;
            QVariantList after;
            const QString where = afterTies(start, after);
            after << limit - int(rows.size()) << skip - passed;
            rows += readRows(base + QStringLiteral(" WHERE ") + where + tail, after, int(after.size()) - 2);
        }
    }
    if (rows.isEmpty() && skip > 0)
        // Counted off beyond the start's side of the NULLs (or the rows
        // have gone): how far into the other side is not known here.
        return std::nullopt;
    return rows;
}

int32_t clsKeyedTable::countOnSide(const Start& start)
{
    QVariantList binds;
    if (!tiesApart(start))
        return countWhere(withinSide(start, binds), binds);
    const int32_t ties = countWhere(tiesOf(start, binds), binds);
    QVariantList after;
    const int32_t rest = ties < 0 ? -1 : countWhere(afterTies(start, after), after);
    return rest < 0 ? -1 : ties + rest;
}

std::optional<QList<clsKeyedTable::Row>> clsKeyedTable::readFrom(const Start& start, int32_t skip, int32_t limit)
{
    std::optional<QList<Row>> rows = readOnSide(start, skip, limit);
    if (rows && rows->size() < limit && !m_sortColumn.isEmpty() && start.value.isNull() == nullsLead())
        // The order runs on into the other side, from its first row.
        *rows += readRows(selectList() + QStringLiteral(" WHERE ") + nullTest(!nullsLead()) + orderBy(false)
                              + QStringLiteral(" LIMIT ?"),
                          {limit - int(rows->size())}, 0);
    return rows;
}

std::optional<QList<clsKeyedTable::Row>> clsKeyedTable::countedOff(int32_t pageIndex, int32_t pageSize)
{
    const auto from = countOffFrom(pageIndex, pageSize);
    return from ? readFrom(from->first, from->second, pageSize + 1) : std::nullopt;
}

void clsKeyedTable::dropSamples()
{
    if (m_samplingTimer)
        m_samplingTimer->stop();
    m_keySamples.clear();
    m_sortedSamples.clear();
    m_walk = {};
    m_sampling = Sampling::NotYet;
}

bool clsKeyedTable::orderIsSampled()
{
    const ado::Driver driver = m_connection->driver();
    if (!m_open || isNamedByPlace() || !m_thenBy.isEmpty() || !m_connection->isOpen()
        || (driver != ado::Driver::SQLite && driver != ado::Driver::PostgreSQL) || rowCount() < kListedOrderRows)
        return false;
    // In key order the key's index serves the order; by a column, only an
    // order an index serves is counted off step by step: one the engine
    // sorts would be sorted again at every step.
    return m_sortColumn.isEmpty()
        || orderServedByIndex(QStringLiteral("SELECT %1 FROM %2%3").arg(quoted(m_key), source(), orderBy(false)));
}

void clsKeyedTable::startSampling()
{
    dropSamples();
    m_sampling = Sampling::Done;
    if (!orderIsSampled())
        return;
    const int32_t most = m_sortColumn.isEmpty() ? kMostKeySamples : kMostSamples;
    m_sampleEvery = std::max(kLeastSampleEvery, (rowCount() + most - 1) / most);
    m_sampling = Sampling::UnderWay;
    // Without an event loop on this thread no step would ever come: the
    // pass is made now.
    if (!QThread::currentThread()->eventDispatcher()) {
        sampleStep(-1);
        return;
    }
    if (!m_samplingTimer) {
        m_samplingTimer = std::make_unique<QTimer>();
        m_samplingTimer->setSingleShot(true);
        m_samplingTimer->setInterval(0);
        QObject::connect(m_samplingTimer.get(), &QTimer::timeout, m_samplingTimer.get(), [this] {
            if (m_sampling == Sampling::UnderWay && sampleStep(kSamplingStepMs))
                m_samplingTimer->start();
        });
    }
    m_samplingTimer->start();
}

bool clsKeyedTable::sampleStep(int budgetMs)
{
    const auto finish = [this](bool made) {
        if (!made) {
            m_keySamples.clear();
            m_sortedSamples.clear();
        }
        m_sampling = Sampling::Done;
        return false;
    };
    // The connection may have been closed since the last step.
    if (!m_open || !m_connection || !m_connection->isOpen())
        return finish(false);
    ReadScope scope(*this);
    if (!scope.ok())
        return finish(false);
    // One read of a SQLite file for the step: each statement ends before
    // the next, and would otherwise lock the file again.
    const ado::SQLiteOpeningRead reading(*m_connection);
    QElapsedTimer clock;
    clock.start();
    // Pieces of the walk, each a few milliseconds' reading at most, until
    // the step's time is spent.
    const int piece = m_sortColumn.isEmpty() ? 512 : 64;
    for (;;) {
        bool done = false;
        const bool read = m_sortColumn.isEmpty() ? sampleKeys(budgetMs < 0 ? -1 : piece, &done)
                                                 : sampleSortedRows(budgetMs < 0 ? -1 : piece, &done);
        if (!read)
            return finish(false);
        if (done)
            return finish(true);
        if (budgetMs >= 0 && clock.elapsed() >= budgetMs)
            return true;
    }
}

bool clsKeyedTable::sampleKeys(int most, bool* done)
{
    *done = false;
    if (m_connection->driver() == ado::Driver::SQLite) {
        // The engine counts off the keys from one sample to the next,
        // handing out none of those between: one pass over the keys.
        QVariantList binds;
        const QString first = QStringLiteral("SELECT %1 FROM %2%3 LIMIT 1").arg(quoted(m_key), source(), orderBy(false));
        const QString next = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 LIMIT 1 OFFSET ?")
                                 .arg(quoted(m_key), source(), fromStart({QVariant(), QVariant()}, binds), orderBy(false));
        return ado::sqliteStridedKeys(*m_connection, first, next, sourceBinds(), m_sampleEvery, m_keySamples, most, done);
    }
    // The server steps from one sampled key to the next through the key's
    // index, counting off the keys between and sending only the sampled
    // ones: one pass over the keys, as on SQLite, with no numbering of
    // every row (a window over a million keys costs the server twice the
    // pass). A piece goes on from the last key sampled; the server walks
    // only as far as the keys the piece asks for.
    const QString k = quoted(m_key);
    const QString after = m_descending ? QStringLiteral(" < ") : QStringLiteral(" > ");
    QVariantList binds = sourceBinds();
    QString head;
    if (m_keySamples.isEmpty()) {
        head = QStringLiteral("SELECT %1 FROM %2%3 LIMIT 1").arg(k, source(), orderBy(false));
    } else {
        head = QStringLiteral("SELECT %1 FROM %2 WHERE %1%4?%3 OFFSET ? LIMIT 1").arg(k, source(), orderBy(false), after);
        binds << m_keySamples.last() << m_sampleEvery - 1;
    }
    const QString strided = QStringLiteral("WITH RECURSIVE quillory_sampled(k) AS ((%5) UNION ALL "
                                           "SELECT (SELECT %1 FROM %2 WHERE %1%4quillory_sampled.k%3 OFFSET ? LIMIT 1) "
                                           "FROM quillory_sampled WHERE quillory_sampled.k IS NOT NULL) "
                                           "SELECT k FROM quillory_sampled WHERE k IS NOT NULL%6")
                                .arg(k, source(), orderBy(false), after, head,
                                     most < 0 ? QString() : QStringLiteral(" LIMIT ?"));
    binds += withFilter({m_sampleEvery - 1});
    if (most >= 0)
        binds << most;
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    if (!q.prepare(strided))
        return fail(q.lastError().text());
    for (const QVariant& b : std::as_const(binds))
        q.addBindValue(b);
    if (!q.exec())
        return fail(q.lastError().text());
    int added = 0;
    while (q.next()) {
        m_keySamples << q.value(0);
        ++added;
    }
    q.finish();
    *done = most < 0 || added < most;
    return true;
}

bool clsKeyedTable::sampleSortedRows(int most, bool* done)
{
    *done = false;
    const QString pick = QStringLiteral("SELECT %1, %2 FROM %3 WHERE ").arg(quoted(m_key), quoted(m_sortColumn), source());
    // Each side of the sort column's NULLs (the NULLs, the values), in the
    // order's: its first row, then the row every-th after the one sampled
    // last, each step range reads through the index that count off the
    // rows between and hand out one; the side's place after it is the last
    // sample's and the rows from it on, fewer than every.
    int added = 0;
    while (m_walk.side < 2 && (most < 0 || added < most)) {
        if (!m_walk.headRead) {
            const bool nulls = (m_walk.side == 0) == nullsLead();
            QSqlQuery head(m_connection->database());
            head.setForwardOnly(true);
            if (!head.prepare(pick + nullTest(nulls) + orderBy(false) + QStringLiteral(" LIMIT 1")))
                return fail(head.lastError().text());
            for (const QVariant& b : sourceBinds())
                head.addBindValue(b);
            if (!head.exec())
                return fail(head.lastError().text());
            if (!head.next()) {
                ++m_walk.side;
                continue;
            }
            m_walk.headRead = true;
            m_sortedSamples.push_back({m_walk.place, Start{head.value(0), head.value(1)}});
            head.finish();
            ++added;
            continue;
        }
        const std::optional<QList<Row>> next = readOnSide(m_sortedSamples.back().start, m_sampleEvery, 1, true);
        if (next && !next->isEmpty()) {
            m_sortedSamples.push_back({m_sortedSamples.back().place + m_sampleEvery, startOf(next->first())});
            ++added;
            continue;
        }
        const int32_t rest = countOnSide(m_sortedSamples.back().start);
        if (rest < 0)
            return false;
        m_walk.place = m_sortedSamples.back().place + rest;
        ++m_walk.side;
        m_walk.headRead = false;
    }
    *done = m_walk.side >= 2;
    return true;
}

std::optional<std::pair<clsKeyedTable::Start, int32_t>> clsKeyedTable::sampledStart(int32_t position)
{
    if (!m_thenBy.isEmpty() || position < 0)
        return std::nullopt;
    if (m_sampling == Sampling::NotYet)
        startSampling();
    if (m_sampling != Sampling::Done)
        return std::nullopt;
    if (!m_sortColumn.isEmpty()) {
        // The sample nearest at or before the place.
        auto at = std::upper_bound(m_sortedSamples.cbegin(), m_sortedSamples.cend(), position,
                                   [](int32_t p, const Sample& s) { return p < s.place; });
        if (at == m_sortedSamples.cbegin())
            return std::nullopt;
        --at;
        return std::pair<Start, int32_t>{at->start, position - at->place};
    }
    if (m_keySamples.isEmpty())
        return std::nullopt;
    const qsizetype at = std::min<qsizetype>(position / m_sampleEvery, m_keySamples.size() - 1);
    return std::pair<Start, int32_t>{Start{m_keySamples.at(at), QVariant()}, position - int32_t(at) * m_sampleEvery};
}

clsKeyedTable::ReadScope::ReadScope(clsKeyedTable& table)
{
    if (table.m_filterSql.isEmpty())
        return;
    m_scope.emplace(*table.m_connection);
    m_ok = m_scope->ok();
    if (!m_ok)
        table.fail(ado::ReadOnlyScope::refusedMessage());
}

QVariantList clsKeyedTable::sourceBinds() const
{
    return isJoin() && m_filterSql.isEmpty() ? m_joinBinds : m_filterBinds;
}

QString clsKeyedTable::source() const
{
    if (isJoin())
        return QStringLiteral("(%1) AS %2").arg(m_filterSql.isEmpty() ? m_joinSql : m_filterSql, quoted(m_table));
    const QString rows = m_filterSql.isEmpty() ? quoted(m_table) : QStringLiteral("(%1)").arg(m_filterSql);
    if (isNamedByPlace())
        // Numbered among the rows shown, the filter's rows when one is set,
        // as the session's recordset numbers the rows of its filter.
        return QStringLiteral("(SELECT %1 AS %2, %3.* FROM %4 AS %3) AS %3")
            .arg(m_placeNumbering, quoted(m_key), quoted(m_table), rows);
    if (m_filterSql.isEmpty())
        return rows;
    return QStringLiteral("%1 AS %2").arg(rows, quoted(m_table));
}

QVariantList clsKeyedTable::withFilter(const QVariantList& binds) const
{
    return sourceBinds() + binds;
}

bool clsKeyedTable::translateFilter(const QString& condition, bool custom, QString& sql, QVariantList& binds)
{
    QString refused;
    if (!modZDOEngine::checkCondition(m_connection->dialect(), condition, ado::ConditionPart::Filter, &refused))
        return fail(refused);
    // A join's rows are its condition and the filter's together; a typed
    // filter may name the two tables' columns, as the session reads them.
    if (isJoin())
        return translateJoin(condition, custom, sql, binds);
    QString name = m_table;
    name.replace(QStringLiteral("]"), QStringLiteral("]]"));
    const QString text = QStringLiteral("SELECT %1* FROM [%2] WHERE (%3)")
                             .arg(m_keyIsColumn || isNamedByPlace() ? QString() : QStringLiteral("rowid, "), name, condition);
    ado::EngineStatement st;
    QString why;
    if (!modZDOEngine::translate(*m_connection, text, {}, st, &why))
        return fail(why);
    if (!st.isReadOnlySelect())
        return fail(modCatalogue::text(modZDOTexts::key::keyedSingleSelectOnly));
    // Typed SQL reads this table only: a second SELECT (a subquery) could
    // read what the record windows never show, such as the accounts of a
    // company file. The literals are bound already, so a word inside a
    // quoted value does not count.
    static const QRegularExpression select(QStringLiteral("\\bselect\\b"), QRegularExpression::CaseInsensitiveOption);
    if (custom && st.sql.count(select) > 1)
        return fail(modCatalogue::text(modZDOTexts::key::keyedFilterOtherTables));
    sql = st.sql;
    binds = st.values;
    return true;
}

bool clsKeyedTable::probeFilter(const QString& sql, const QVariantList& binds, int32_t* count)
{
    // The trial read runs as the filtered reads will: read-only.
    const QString oldSql = m_filterSql;
    const QVariantList oldBinds = m_filterBinds;
    m_filterSql = sql;
    m_filterBinds = binds;
    bool ok = false;
    {
        ReadScope scope(*this);
        if (scope.ok()) {
            QSqlQuery q(m_connection->database());
            ok = q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(source()));
            for (const QVariant& b : sourceBinds())
                q.addBindValue(b);
            ok = ok && q.exec() && q.next();
            if (!ok)
                fail(q.lastError().text());
            else if (count)
                *count = q.value(0).toInt();
        }
    }
    m_filterSql = oldSql;
    m_filterBinds = oldBinds;
    return ok;
}

bool clsKeyedTable::setFilter(const QString& condition, bool custom)
{
    if (!m_open)
        return fail(modCatalogue::text(modZDOTexts::key::keyedDatabaseNotOpen));
    if (condition.trimmed().isEmpty()) {
        m_filterSql.clear();
        m_filterBinds.clear();
        refresh();
        return true;
    }
    QString sql;
    QVariantList binds;
    int32_t count = -1;
    if (!translateFilter(condition, custom, sql, binds) || !probeFilter(sql, binds, &count))
        return false;
    m_filterSql = sql;
    m_filterBinds = binds;
    refresh();
    m_count = count;
    return true;
}

bool clsKeyedTable::checkFilter(const QString& condition, bool custom, bool probe)
{
    if (!m_open)
        return fail(modCatalogue::text(modZDOTexts::key::keyedDatabaseNotOpen));
    if (condition.trimmed().isEmpty())
        return true;
    QString sql;
    QVariantList binds;
    return translateFilter(condition, custom, sql, binds) && (!probe || probeFilter(sql, binds));
}

bool clsKeyedTable::reconnectIfLost()
{
    if (!m_open || !m_connection || m_connection->isOpen())
        return m_connection && m_connection->isOpen();
    if (!m_reconnect)
        return false;
    // A server still out of reach is asked briefly, not connected to at
    // every read for the whole connect time-out.
    constexpr int kQuickProbeMs = 500;
    if (!m_connection->serverAnswers(kQuickProbeMs))
        return false;
    std::shared_ptr<ado::Connection> again = m_reconnect();
    if (!again || !again->isOpen())
        return false;
    m_connection = std::move(again);
    refresh();
    m_error.clear();
    return true;
}

void clsKeyedTable::refresh()
{
    m_statements.clear();
    m_count = -1;
    m_pageStarts.clear();
    dropListing();
    dropSamples();
}

int32_t clsKeyedTable::rowCount()
{
    reconnectIfLost();
    if (m_count >= 0)
        return m_count;
    ReadScope scope(*this);
    if (!scope.ok())
        return 0;
    QSqlQuery q(m_connection->database());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(source()));
    for (const QVariant& b : sourceBinds())
        q.addBindValue(b);
    if (!q.exec() || !q.next()) {
        fail(q.lastError().text());
        return 0;
    }
    m_count = q.value(0).toInt();
    return m_count;
}

int32_t clsKeyedTable::pageCount(int32_t pageSize)
{
    const int32_t n = rowCount();
    return pageSize <= 0 || n == 0 ? 0 : (n + pageSize - 1) / pageSize;
}

QString clsKeyedTable::startList() const
{
    QStringList names{quoted(m_key)};
    for (const QString& c : m_columns)
        names << (c == m_sortColumn ? quoted(c) : QStringLiteral("NULL"));
    return QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), source());
}

QString clsKeyedTable::selectList() const
{
    QStringList names{quoted(m_key)};
    for (const QString& c : m_columns)
        names << quoted(c);
    return QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), source());
}

int32_t clsKeyedTable::sortIndex() const
{
    return m_sortColumn.isEmpty() ? -1 : int32_t(m_columns.indexOf(m_sortColumn));
}

QString clsKeyedTable::sortExpression(const QString& column) const
{
    if (!m_textColumns.contains(column))
        return quoted(column);
    // Text sorts as a user reads it: "adams" beside "Adams", not after "Zoe".
    if (m_connection->driver() == ado::Driver::SQLite)
        return quoted(column) + QStringLiteral(" COLLATE NOCASE");
    return QStringLiteral("LOWER(%1)").arg(quoted(column));
}

QString clsKeyedTable::orderBy(bool reversed) const
{
    const bool desc = m_descending != reversed;
    const QString dir = desc ? QStringLiteral(" DESC") : QString();
    if (m_sortColumn.isEmpty())
        return QStringLiteral(" ORDER BY %1%2").arg(quoted(m_key), dir);
    QString more;
    for (const auto& [column, descending] : m_thenBy)
        more += QStringLiteral(", %1%2").arg(sortExpression(column), descending != reversed ? QStringLiteral(" DESC") : QString());
    return QStringLiteral(" ORDER BY %1%2%4, %3%2").arg(sortExpression(m_sortColumn), dir, quoted(m_key), more);
}

bool clsKeyedTable::nullsTrail(const QVariant& value) const
{
    // NULLs sort first ascending in SQLite and last in PostgreSQL.
    const bool nullsFirst = (m_connection->driver() != ado::Driver::PostgreSQL) != m_descending;
    return !m_sortColumn.isEmpty() && !value.isNull() && !nullsFirst;
}

QString clsKeyedTable::boundary(const QVariant& value, const QVariant& key, bool before, QVariantList& binds,
                                bool withTrailingNulls) const
{
    const QString k = quoted(m_key);
    const QString lt = m_descending ? QStringLiteral(" > ") : QStringLiteral(" < ");
    const QString ge = m_descending ? QStringLiteral(" <= ") : QStringLiteral(" >= ");
    const QString gt = m_descending ? QStringLiteral(" < ") : QStringLiteral(" > ");
    if (m_sortColumn.isEmpty()) {
        binds << key;
        return QLatin1Char('(') + k + (before ? lt : ge) + QStringLiteral("?)");
    }
    const QString col = quoted(m_sortColumn);
    const QString e = sortExpression(m_sortColumn);
    const QString mark = m_textColumns.contains(m_sortColumn) && m_connection->driver() != ado::Driver::SQLite
        ? QStringLiteral("LOWER(?)")
        : QStringLiteral("?");
    // NULLs sort first ascending in SQLite and last in PostgreSQL.
    const bool nullsFirst = (m_connection->driver() != ado::Driver::PostgreSQL) != m_descending;
    QString c;
    if (value.isNull()) {
        binds << key;
        if (before)
            c = QStringLiteral("(%1 IS NULL AND %2%3?)").arg(col, k, lt) + (nullsFirst ? QString() : QStringLiteral(" OR %1 IS NOT NULL").arg(col));
        else
            c = QStringLiteral("(%1 IS NULL AND %2%3?)").arg(col, k, ge) + (nullsFirst ? QStringLiteral(" OR %1 IS NOT NULL").arg(col) : QString());
    } else {
        // Written as a range on the sort column first, so that the engine
        // seeks to the page through the column's index and compares the key
        // only among the rows that share the boundary's value.
        const QString le = m_descending ? QStringLiteral(" >= ") : QStringLiteral(" <= ");
        binds << value << value << key;
        if (before)
            c = QStringLiteral("(%1%2%3 AND (%1%4%3 OR %5%4?))").arg(e, le, mark, lt, k)
                + (nullsFirst ? QStringLiteral(" OR %1 IS NULL").arg(col) : QString());
        else
            c = QStringLiteral("(%1%2%3 AND (%1%4%3 OR %5%6?))").arg(e, ge, mark, gt, k, ge)
                + (nullsFirst || !withTrailingNulls ? QString() : QStringLiteral(" OR %1 IS NULL").arg(col));
    }
    return QLatin1Char('(') + c + QLatin1Char(')');
}

clsKeyedTable::Start clsKeyedTable::startOf(const Row& row) const
{
    const int32_t at = sortIndex();
    return {row.key, at >= 0 ? row.values.value(at) : QVariant()};
}

QString clsKeyedTable::fromStart(const Start& start, QVariantList& binds) const
{
    return boundary(start.value, start.key, false, binds);
}

QSqlQuery* clsKeyedTable::statement(const QString& sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        // The few statements of the current order and filter.
        if (m_statements.size() >= 16)
            m_statements.clear();
        QSqlQuery q(m_connection->database());
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            fail(q.lastError().text());
            return nullptr;
        }
        it = m_statements.insert(sql, q);
    }
    return &it.value();
}

QList<clsKeyedTable::Row> clsKeyedTable::readRows(const QString& sql, const QVariantList& binds, int limitAt)
{
    QList<Row> rows;
    ReadScope scope(*this);
    if (!scope.ok())
        return rows;
    QVariantList values = withFilter(binds);
    const int limit = limitAt < 0 ? -1 : int(values.size() - binds.size()) + limitAt;
    const bool kept = limit >= 0 || limitAt == kKeptStatement;
    // A page is read by a statement prepared once for its order: what
    // changes from page to page is only the values bound. Another read
    // prepares its own.
    QSqlQuery own(m_connection->database());
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery* q = &own;
        if (kept) {
            q = statement(sql);
        } else {
            own.setForwardOnly(true);
            if (!own.prepare(sql)) {
                fail(own.lastError().text());
                return rows;
            }
        }
        if (!q)
            return rows;
        for (int i = 0; i < values.size(); ++i)
            q->bindValue(i, values.at(i));
        if (!q->exec()) {
            const QString why = q->lastError().text();
            m_statements.remove(sql);
            // A statement kept from before the connection was opened again
            // is prepared again, once.
            if (attempt == 0 && kept)
                continue;
            fail(why);
            return rows;
        }
        while (q->next()) {
            Row r;
            r.key = q->value(0);
            r.values.reserve(m_columns.size());
            for (int i = 0; i < m_columns.size(); ++i)
                r.values << q->value(i + 1);
            rows << r;
        }
        // The statement kept lets go of the last row it read (the rows are
        // the caller's alone, photos among them) by running once more for
        // no row, and nothing is left open between two reads: a lock the
        // engine holds for a read goes with it. PostgreSQL's driver keeps
        // no row of its own once the statement is finished (its values are
        // made from the server's result as they are read, and the result
        // goes with finish()): a second run there would be a second trip
        // to the server for every page.
        const bool letGo = m_connection->driver() != ado::Driver::PostgreSQL;
        if (letGo && limit >= 0) {
            q->bindValue(limit, 0);
            q->exec();
        } else if (letGo && kept) {
            // A read by keys: no key names a row.
            for (int i = int(values.size() - binds.size()); i < values.size(); ++i)
                q->bindValue(i, QVariant(QMetaType::fromType<QString>()));
            q->exec();
        }
        q->finish();
        break;
    }
    return rows;
}

QList<clsKeyedTable::Row> clsKeyedTable::page(int32_t pageIndex, int32_t pageSize)
{
    if (!m_open || pageSize <= 0 || pageIndex < 0)
        return {};
    reconnectIfLost();
    if (pageSize != m_pageSize) {
        m_pageStarts.clear();
        m_pageSize = pageSize;
    }
    // A new order (a header click) shows its first page from the ordered
    // query itself: the order's keys are listed when a page past it, or a
    // record's place, is first asked for.
    ado::SQLiteKeyStore* listed = pageIndex == 0 && !m_orderKeys ? nullptr : orderKeys();
    const int32_t total = rowCount();
    if (int64_t(pageIndex) * pageSize >= total)
        return {};
    if (listed)
        return rowsAtListedPlaces(pageIndex * pageSize, int32_t(std::min<int64_t>(int64_t(pageIndex + 1) * pageSize, total)));
    const QString base = selectList();
    // Ordered by several columns, the rows of a page are counted off from
    // the start.
    if (!m_thenBy.isEmpty())
        return readRows(base + orderBy(false) + QStringLiteral(" LIMIT ? OFFSET ?"), {pageSize, pageIndex * pageSize}, 0);

    QList<Row> rows;
    const auto fromKnownStart = [&](const Start& start) { return readFrom(start, 0, pageSize + 1).value_or(QList<Row>()); };
    const auto start = m_pageStarts.find(pageIndex);
    if (pageIndex == 0) {
        rows = readRows(base + orderBy(false) + QStringLiteral(" LIMIT ?"), {pageSize + 1}, 0);
        // The order's keys are listed from the click on, beside the page
        // shown, so that End or a far jump soon after finds them made or
        // nearly so.
        startOrderListing();
    } else if (m_listing) {
        // While the order's keys are being listed (an order no index
        // serves, sorted whole at every read) a page near either end is
        // counted off by the ordered query from that end (a kept start
        // would add its comparison to every row sorted); the engine keeps
        // the rows counted off in a sorted tree of their own, so a page far
        // from both ends waits for the list, which is then as near as the
        // list's end, and is read from it. The list runs at the priority of
        // the page that waits for it; while a page is read here instead, it
        // is held, so that the page has the processors it would take. On a
        // server the list is fed by a cursor whose reads the page's own
        // statement waits behind, so a held list would hold the page too:
        // there it is never held.
        std::optional<ado::SQLiteKeyStore::Paused> paused;
        if (m_connection->driver() != ado::Driver::PostgreSQL)
            paused.emplace(m_listing->store.get());
        const int64_t from = int64_t(pageIndex) * pageSize;
        const int64_t to = std::min<int64_t>(from + pageSize, total);
        if (from <= kCountedOffWhileListing) {
            rows = readRows(base + orderBy(false) + QStringLiteral(" LIMIT ? OFFSET ?"), {pageSize + 1, int32_t(from)}, 0);
        } else if (total - to <= kCountedOffWhileListing) {
            rows = readRows(base + orderBy(true) + QStringLiteral(" LIMIT ? OFFSET ?"),
                            {int32_t(to - from), int32_t(total - to)}, 0);
            std::reverse(rows.begin(), rows.end());
        } else if (m_connection->driver() == ado::Driver::PostgreSQL) {
            // A server counts the page off over the key and the sorted
            // columns alone, at once, while its list is read; the page's
            // rows are then read by their keys.
            QVariantList binds = sourceBinds();
            const int limitAt = int(binds.size());
            binds << pageSize + 1 << int32_t(from);
            rows = readRows(base
                                + QStringLiteral(" WHERE %1 IN (SELECT %1 FROM %2%3 LIMIT ? OFFSET ?)")
                                      .arg(quoted(m_key), source(), orderBy(false))
                                + orderBy(false),
                            binds, limitAt);
        } else {
            // The wait is bounded: a list that takes longer (a table far
            // larger than a user lists) leaves the page to the ordered
            // query.
            paused.reset();
            if (m_listing->written.wait_for(kListingWait) == std::future_status::ready && orderKeys())
                return rowsAtListedPlaces(int32_t(from), int32_t(to));
            rows = readRows(base + orderBy(false) + QStringLiteral(" LIMIT ? OFFSET ?"), {pageSize + 1, int32_t(from)}, 0);
        }
    } else if (start != m_pageStarts.end()) {
        rows = fromKnownStart(start->second);
    } else if (pageIndex == pageCount(pageSize) - 1) {
        // The last page, read backwards from the end of the order.
        rows = readRows(base + orderBy(true) + QStringLiteral(" LIMIT ?"), {total - pageIndex * pageSize}, 0);
        std::reverse(rows.begin(), rows.end());
    } else if (std::optional<QList<Row>> counted = countedOff(pageIndex, pageSize)) {
        // A page whose start was let go (or never read) after a page whose
        // start is kept, fewer than kMarkEvery pages' worth, or after a
        // sampled row: the rows are counted off from there.
        rows = std::move(*counted);
    } else if (m_sortColumn.isEmpty()) {
        // A jump to a page never read: the engine counts off the keys to
        // the page's first one, the one key read, and the page is read from
        // it by key; its neighbours' starts are then known.
        const QList<QVariant> first = keysAtPositions({pageIndex * pageSize});
        if (first.isEmpty())
            return {};
        rows = fromKnownStart({first.first(), QVariant()});
    } else {
        // By another column that no index serves, or on a small table,
        // the engine counts the rows off once; the page then knows its
        // start and its neighbour's.
        rows = readRows(base + orderBy(false) + QStringLiteral(" LIMIT ? OFFSET ?"), {pageSize + 1, pageIndex * pageSize}, 0);
    }
    if (rows.size() > pageSize)
        m_pageStarts[pageIndex + 1] = startOf(rows.takeLast());
    if (!rows.isEmpty())
        m_pageStarts[pageIndex] = startOf(rows.first());
    keepFewStarts(pageIndex);
    return rows;
}

std::optional<std::pair<clsKeyedTable::Start, int32_t>> clsKeyedTable::countOffFrom(int32_t pageIndex, int32_t pageSize)
{
    std::optional<std::pair<Start, int32_t>> from;
    if (const auto mark = nearestMark(pageIndex); mark != m_pageStarts.end())
        from.emplace(mark->second, (pageIndex - mark->first) * pageSize);
    // The keys (or, by a column an index serves, the rows) are sampled at
    // the first jump no kept start is near; once they are, the nearer of
    // the two is counted off from.
    if (!from || m_sampling == Sampling::Done)
        if (const auto sampled = sampledStart(pageIndex * pageSize); sampled && (!from || sampled->second < from->second))
            from = sampled;
    return from;
}

std::map<int32_t, clsKeyedTable::Start>::const_iterator clsKeyedTable::nearestMark(int32_t pageIndex) const
{
    auto at = m_pageStarts.lower_bound(pageIndex);
    if (at == m_pageStarts.begin())
        return m_pageStarts.end();
    --at;
    return pageIndex - at->first <= kMarkEvery ? at : m_pageStarts.end();
}

void clsKeyedTable::keepFewStarts(int32_t pageIndex)
{
    // The starts of the pages near the one read, and of every kMarkEvery-th
    // page: a user paging through a large table leaves a few hundred
    // starts behind, not one a page.
    constexpr int32_t kNear = 64;
    constexpr size_t kMost = 512;
    if (m_pageStarts.size() <= kMost)
        return;
    for (auto it = m_pageStarts.begin(); it != m_pageStarts.end();)
        if (std::abs(it->first - pageIndex) > kNear && it->first % kMarkEvery != 0)
            it = m_pageStarts.erase(it);
        else
            ++it;
}

int32_t clsKeyedTable::positionOfKey(const QVariant& key)
{
    Row row;
    if (!readRow(key, row))
        return -1;
    if (ado::SQLiteKeyStore* listed = orderKeys()) {
        const int at = listed->place({key}, false);
        return at >= 0 ? at : listed->place({key}, true);
    }
    ReadScope scope(*this);
    if (!scope.ok())
        return -1;
    if (!m_thenBy.isEmpty()) {
        // Ordered by several columns the position is the row's number in
        // that order.
        QSqlQuery q(m_connection->database());
        q.prepare(QStringLiteral("SELECT n FROM (SELECT %1 AS k, ROW_NUMBER() OVER (%2) AS n FROM %3) AS w WHERE k = ?")
                      .arg(quoted(m_key), orderBy(false).trimmed(), source()));
        for (const QVariant& b : withFilter({key}))
            q.addBindValue(b);
        if (!q.exec() || !q.next()) {
            fail(q.lastError().text());
            return -1;
        }
        return q.value(0).toInt() - 1;
    }
    QVariantList binds;
    const QString condition = boundary(sortIndex() >= 0 ? row.values.at(sortIndex()) : QVariant(), key, true, binds);
    QSqlQuery q(m_connection->database());
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(source(), condition));
    for (const QVariant& b : withFilter(binds))
        q.addBindValue(b);
    if (!q.exec() || !q.next()) {
        fail(q.lastError().text());
        return -1;
    }
    return q.value(0).toInt();
}

QList<int32_t> clsKeyedTable::positionsOfKeys(const QList<QVariant>& keys)
{
    reconnectIfLost();
    QList<int32_t> out;
    if (ado::SQLiteKeyStore* listed = orderKeys(); listed && keys.size() > 16) {
        // Many keys are found in one pass over the listed order, a piece of
        // it at a time.
        QHash<QString, int32_t> places;
        for (const QVariant& key : keys)
            places.insert(key.toString(), -1);
        constexpr int32_t kPiece = 8192;
        int32_t found = 0;
        QList<QVariant> piece;
        for (int32_t from = 0; from < listed->count() && found < places.size(); from += kPiece) {
            if (!listed->read(from, std::min(from + kPiece, listed->count()), piece))
                return QList<int32_t>(keys.size(), -1);
            for (qsizetype i = 0; i < piece.size(); ++i)
                if (const auto it = places.find(piece.at(i).toString()); it != places.end() && *it < 0) {
                    *it = from + int32_t(i);
                    ++found;
                }
        }
        for (const QVariant& key : keys)
            out << places.value(key.toString(), -1);
        return out;
    }
    // A few keys are counted one by one; many in one pass over the order.
    if (keys.size() <= 16) {
        for (const QVariant& key : keys)
            out << positionOfKey(key);
        return out;
    }
    QHash<QString, int32_t> places;
    {
        ReadScope scope(*this);
        if (!scope.ok())
            return QList<int32_t>(keys.size(), -1);
        QSqlQuery q(m_connection->database());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT %1 FROM %2%3").arg(quoted(m_key), source(), orderBy(false)));
        for (const QVariant& b : sourceBinds())
            q.addBindValue(b);
        if (!q.exec()) {
            fail(q.lastError().text());
            return QList<int32_t>(keys.size(), -1);
        }
        QSet<QString> wanted;
        for (const QVariant& key : keys)
            wanted.insert(key.toString());
        for (int32_t i = 0; q.next() && places.size() < wanted.size(); ++i)
            if (const QString k = q.value(0).toString(); wanted.contains(k))
                places.insert(k, i);
    }
    for (const QVariant& key : keys)
        out << places.value(key.toString(), -1);
    return out;
}

QList<QVariant> clsKeyedTable::keysAtPositions(const QList<int32_t>& positions)
{
    reconnectIfLost();
    QList<QVariant> keys;
    if (!m_open)
        return keys;
    ado::SQLiteKeyStore* listed = orderKeys();
    ReadScope scope(*this);
    if (!scope.ok())
        return keys;
    // Each run of neighbouring positions is one read.
    for (qsizetype i = 0; i < positions.size();) {
        qsizetype j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1)
            ++j;
        if (listed && positions[i] >= 0) {
            QList<QVariant> run;
            const int32_t to = std::min(positions[j] + 1, listed->count());
            if (to > positions[i] && !listed->read(positions[i], to, run))
                return keys;
            keys << run;
        } else if (positions[i] >= 0) {
            QSqlQuery q(m_connection->database());
            q.setForwardOnly(true);
            q.prepare(QStringLiteral("SELECT %1 FROM %2%3 LIMIT ? OFFSET ?").arg(quoted(m_key), source(), orderBy(false)));
            for (const QVariant& b : withFilter({int(j - i + 1), positions[i]}))
                q.addBindValue(b);
            if (!q.exec()) {
                fail(q.lastError().text());
                return keys;
            }
            while (q.next())
                keys << q.value(0);
        }
        i = j + 1;
    }
    return keys;
}

bool clsKeyedTable::readRow(const QVariant& key, Row& row)
{
    if (!m_open || !key.isValid())
        return false;
    reconnectIfLost();
    const QList<Row> rows = readRows(selectList() + QStringLiteral(" WHERE %1 = ?").arg(quoted(m_key)), {key});
    if (rows.isEmpty())
        return false;
    row = rows.first();
    return true;
}

QVariant clsKeyedTable::readValue(const QVariant& key, const QString& column)
{
    Row row;
    if (column.isEmpty() || !readRow(key, row))
        return {};
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return row.values.value(i);
    return {};
}

QVariant clsKeyedTable::findEqual(const QString& column, const QVariant& value)
{
    if (!m_open || !(m_columns.contains(column) || column == m_key))
        return {};
    reconnectIfLost();
    ReadScope scope(*this);
    if (!scope.ok())
        return {};
    QSqlQuery q(m_connection->database());
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4 LIMIT 1")
                  .arg(quoted(m_key), source(), quoted(column), orderBy(false)));
    for (const QVariant& b : withFilter({value}))
        q.addBindValue(b);
    if (!q.exec()) {
        fail(q.lastError().text());
        return {};
    }
    return q.next() ? q.value(0) : QVariant();
}

QString clsKeyedTable::textCondition(const QString& column, const QString& text, int32_t match, bool matchCase,
                                    QVariantList& binds) const
{
    const QString value = QStringLiteral("CAST(%1 AS TEXT)").arg(quoted(column));
    if (!matchCase) {
        binds << likePattern(text, match);
        return QStringLiteral("LOWER(%1) LIKE ? ESCAPE '\\'").arg(value);
    }
    // With case: compared character by character, never as a pattern.
    switch (match) {
    case 1: binds << text; return value + QStringLiteral(" = ?");
    case 2: binds << int(text.size()) << text; return QStringLiteral("SUBSTR(%1, 1, ?) = ?").arg(value);
    case 3:
        binds << int(text.size()) << int(text.size()) << text;
        return QStringLiteral("(LENGTH(%1) >= ? AND SUBSTR(%1, LENGTH(%1) - ? + 1) = ?)").arg(value);
    default: break;
    }
    binds << text;
    const bool pg = m_connection->driver() == ado::Driver::PostgreSQL;
    return QStringLiteral("%1(%2, ?) > 0").arg(pg ? QStringLiteral("STRPOS") : QStringLiteral("INSTR"), value);
}

QVariant clsKeyedTable::findText(const QString& text, const QString& column, const QVariant& fromKey, bool forward,
                                 int32_t match, bool matchCase)
{
    reconnectIfLost();
    if (!m_open || text.isEmpty())
        return {};
    ReadScope scope(*this);
    if (!scope.ok())
        return {};
    const QStringList look = column.isEmpty() ? m_columns : QStringList{column};
    QStringList any;
    QVariantList binds;
    for (const QString& c : look)
        if (!isBinaryColumn(c))
            any << textCondition(c, text, match, matchCase, binds);
    if (any.isEmpty())
        return {};
    if (m_sortColumn.isEmpty()) {
        // In key order the next match is one indexed read.
        QString where = QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        if (fromKey.isValid()) {
            where += QStringLiteral(" AND %1 %2 ?").arg(quoted(m_key), forward != m_descending ? QStringLiteral(">") : QStringLiteral("<"));
            binds << fromKey;
        }
        QSqlQuery k(m_connection->database());
        k.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 LIMIT 1").arg(quoted(m_key), source(), where, orderBy(!forward)));
        for (const QVariant& b : withFilter(binds))
            k.addBindValue(b);
        if (!k.exec()) {
            fail(k.lastError().text());
            return {};
        }
        return k.next() ? k.value(0) : QVariant();
    }
    // Found rows are walked in the list's order from the row given.
    const int32_t from = fromKey.isValid() ? positionOfKey(fromKey) : (forward ? -1 : rowCount());
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                  .arg(quoted(m_key), source(), any.join(QStringLiteral(" OR ")), orderBy(!forward)));
    for (const QVariant& b : withFilter(binds))
        q.addBindValue(b);
    if (!q.exec()) {
        fail(q.lastError().text());
        return {};
    }
    // The matches are read out before their positions are asked: one
    // query at a time on a connection.
    QList<QVariant> matches;
    while (q.next())
        matches << q.value(0);
    q.finish();
    for (const QVariant& key : std::as_const(matches)) {
        const int32_t at = positionOfKey(key);
        if (forward ? at > from : (at >= 0 && at < from))
            return key;
    }
    return {};
}

bool clsKeyedTable::inWriteTransaction(const std::function<bool()>& work)
{
    if (m_connection->inTransaction())
        return work();
    if (!m_connection->beginWriteTransaction())
        return fail(m_connection->lastError());
    if (!work()) {
        m_connection->rollbackTransaction();
        return false;
    }
    if (!m_connection->commitTransaction())
        return fail(m_connection->lastError());
    return true;
}

QVariant clsKeyedTable::storedValue(const QVariant& value) const
{
    return modADO::storedDateValue(value, m_connection->driver() == ado::Driver::SQLite);
}

QVariant clsKeyedTable::insert(const QHash<QString, QVariant>& values)
{
    reconnectIfLost();
    if (!m_open || isReadOnly()) {
        fail(modCatalogue::text(modZDOTexts::key::keyedRecordsReadOnly));
        return {};
    }
    QStringList names, marks;
    QVariantList binds;
    for (const QString& c : m_columns) {
        // A Yes/No that takes no empty value and names no default holds No
        // until it is set, as a new record leaves it.
        const bool yesNo = m_requiredYesNo.contains(c);
        if (!values.contains(c) && !yesNo)
            continue;
        names << quoted(c);
        marks << QStringLiteral("?");
        const QVariant value = values.value(c);
        binds << (yesNo && (value.isNull() || value.toString().isEmpty()) ? QVariant(false) : storedValue(value));
    }
    QString sql = names.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quoted(m_table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    const bool returning = m_connection->dialect().supportsReturning();
    if (returning)
        sql += QStringLiteral(" RETURNING %1").arg(quoted(m_key));
    QSqlQuery q(m_connection->database());
    q.prepare(sql);
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        fail(q.lastError().text());
        return {};
    }
    refresh();
    if (returning)
        return q.next() ? q.value(0) : QVariant();
    if (m_keyIsColumn && values.contains(m_key) && !values.value(m_key).isNull())
        return values.value(m_key);
    // SQLite: the rowid, which is the key of an INTEGER PRIMARY KEY table;
    // for another key type it is read back by rowid. A driver without one
    // (ODBC) finds the row by what was written.
    const QVariant rowid = q.lastInsertId();
    if (!rowid.isValid())
        return m_keyIsColumn ? keyOfInserted(values) : rowid;
    if (!m_keyIsColumn)
        return rowid;
    QSqlQuery k(m_connection->database());
    k.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoted(m_key), quoted(m_table)));
    k.addBindValue(rowid);
    return k.exec() && k.next() ? k.value(0) : QVariant();
}

QVariant clsKeyedTable::keyOfInserted(const QHash<QString, QVariant>& values) const
{
    // The row just added is the one with the greatest key among those
    // holding every value written, pictures aside.
    QStringList conditions;
    QVariantList binds;
    for (const QString& c : m_columns) {
        const QVariant v = values.value(c);
        if (c == m_key || v.isNull() || m_binary.contains(c))
            continue;
        conditions << QStringLiteral("%1 = ?").arg(quoted(c));
        binds << storedValue(v);
    }
    QSqlQuery k(m_connection->database());
    k.setForwardOnly(true);
    k.prepare(QStringLiteral("SELECT MAX(%1) FROM %2%3")
                  .arg(quoted(m_key), quoted(m_table),
                       conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "))));
    for (const QVariant& b : binds)
        k.addBindValue(b);
    return k.exec() && k.next() ? k.value(0) : QVariant();
}

void clsKeyedTable::assignments(const QHash<QString, QVariant>& values, QStringList& sets, QVariantList& binds) const
{
    for (const QString& c : m_columns) {
        if (!values.contains(c))
            continue;
        sets << quoted(c) + QStringLiteral(" = ?");
        binds << storedValue(values.value(c));
    }
}

int32_t clsKeyedTable::update(const QList<QVariant>& keys, const QHash<QString, QVariant>& values)
{
    reconnectIfLost();
    if (!m_open || isReadOnly()) {
        fail(modCatalogue::text(modZDOTexts::key::keyedRecordsReadOnly));
        return -1;
    }
    QStringList sets;
    QVariantList binds;
    assignments(values, sets, binds);
    if (sets.isEmpty() || keys.isEmpty())
        return 0;
    return runForKeys(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                          .arg(quoted(m_table), sets.join(QStringLiteral(", ")), quoted(m_key)),
                      binds, keys);
}

int32_t clsKeyedTable::updateIfUnchanged(const QVariant& key, const QHash<QString, QVariant>& values,
                                         const QHash<QString, QVariant>& originals)
{
    reconnectIfLost();
    if (!m_open || isReadOnly()) {
        fail(modCatalogue::text(modZDOTexts::key::keyedRecordsReadOnly));
        return -1;
    }
    QStringList sets, watched;
    QVariantList binds;
    assignments(values, sets, binds);
    for (const QString& c : m_columns)
        if (values.contains(c) && originals.contains(c) && !m_binary.contains(c))
            watched << c;
    if (sets.isEmpty() || !key.isValid())
        return 0;
    // A value read back as the engine holds it, against one the user was
    // shown: the same when both are empty or they read alike.
    const auto same = [](const QVariant& now, const QVariant& shown) {
        const bool nowEmpty = now.isNull() || !now.isValid();
        const bool shownEmpty = shown.isNull() || !shown.isValid();
        if (nowEmpty || shownEmpty)
            return nowEmpty == shownEmpty;
        return now == shown || now.toString() == shown.toString();
    };
    bool changedElsewhere = false;
    int32_t rows = 0;
    const bool ok = inWriteTransaction([&] {
        if (!watched.isEmpty() && !isJoin()) {
            QStringList cols;
            for (const QString& c : watched)
                cols << quoted(c);
            // The row is held from this read to the write: on a server no
            // other desk's change can come between them.
            QSqlQuery read(m_connection->database());
            read.setForwardOnly(true);
            read.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?%4")
                             .arg(cols.join(QStringLiteral(", ")), quoted(m_table), quoted(m_key),
                                  m_connection->driver() == ado::Driver::PostgreSQL ? QStringLiteral(" FOR UPDATE")
                                                                                    : QString()));
            read.addBindValue(key);
            if (!read.exec())
                return fail(read.lastError().text());
            if (!read.next())
                return true; // gone: nothing to write, told by the caller
            for (int i = 0; i < watched.size(); ++i)
                if (!same(read.value(i), originals.value(watched[i]))) {
                    changedElsewhere = true;
                    return false;
                }
        }
        QSqlQuery q(m_connection->database());
        if (!q.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(quoted(m_table), sets.join(QStringLiteral(", ")), quoted(m_key))))
            return fail(q.lastError().text());
        for (int i = 0; i < binds.size(); ++i)
            q.bindValue(i, binds.at(i));
        q.bindValue(int(binds.size()), key);
        if (!q.exec())
            return fail(q.lastError().text());
        rows = std::max(0, q.numRowsAffected());
        return true;
    });
    if (changedElsewhere) {
        refresh();
        return kChangedElsewhere;
    }
    if (!ok)
        return -1;
    refresh();
    return rows;
}

int32_t clsKeyedTable::runForKeys(const QString& sql, const QVariantList& binds, const QList<QVariant>& keys)
{
    // One statement, the key bound after the values.
    std::vector<Statement> statements;
    statements.reserve(size_t(keys.size()));
    for (const QVariant& key : keys) {
        QVariantList values = binds;
        values << key;
        statements.push_back({sql, values});
    }
    return runEach(statements);
}

int32_t clsKeyedTable::runEach(const std::vector<Statement>& statements)
{
    int32_t rows = 0;
    // Few distinct statements among many: each prepared once. They are
    // let go after the transaction ended (a PostgreSQL transaction that
    // failed takes no other command before its rollback).
    QHash<QString, QSqlQuery> prepared;
    const bool ok = inWriteTransaction([&] {
        for (const Statement& s : statements) {
            auto at = prepared.find(s.sql);
            if (at == prepared.end()) {
                QSqlQuery q(m_connection->database());
                if (!q.prepare(s.sql))
                    return fail(q.lastError().text());
                at = prepared.insert(s.sql, q);
            }
            QSqlQuery& q = at.value();
            for (int i = 0; i < s.binds.size(); ++i)
                q.bindValue(i, s.binds.at(i));
            if (!q.exec())
                return fail(q.lastError().text());
            rows += std::max(0, q.numRowsAffected());
        }
        return true;
    });
    if (!ok)
        return -1;
    refresh();
    return rows;
}

int32_t clsKeyedTable::remove(const QList<QVariant>& keys)
{
    reconnectIfLost();
    if (!m_open || isReadOnly()) {
        fail(modCatalogue::text(modZDOTexts::key::keyedRecordsReadOnly));
        return -1;
    }
    return runForKeys(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(m_table), quoted(m_key)), {}, keys);
}
