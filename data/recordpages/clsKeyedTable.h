#pragma once
// One table of a data session as the record windows work with it: rows are
// named by their primary key (SQLite's rowid when the table has none; on a
// server, a table without a key is read only, its rows numbered), read
// a page at a time by key, and added, changed and deleted by key, so what a
// user chose stays the rows they chose whatever another desk inserted or
// deleted since. Every value goes in as a bound parameter; names through the
// dialect's quoting.
//
// Pages are read by key (keyset): the start keys of the pages read near the
// one read last, and of every 64th page, are kept, so moving to a
// neighbouring page costs one indexed range read and a page whose start
// was let go is counted off from a kept start fewer than 64 pages before
// it; a jump to a page never read reads one key, the page's first, counted
// off by the engine. A page is read by a statement prepared once for the
// order, which keeps none of the rows it read. Opening reads the columns
// and the key only; the row count is read by one COUNT when first asked.
// The row count and the start keys are kept until the table is changed
// through this object or refresh() is called. Ordered by one other column,
// a page starts at the (value, key) pair of its first row, so neighbouring
// pages are range reads too; a jump to a page never read counts off from
// the start once. Text columns sort without regard to case.
//
// In key order a large table's keys are sampled once, after the first
// jump to a page no kept start is near: that jump's page is read from its
// first key, counted off by the engine, and the pass over the keys that
// keeps the key of every n-th row (16,384 keys at most, however many rows)
// is then made in short steps on the event loop of the thread the table
// is read on, so the window is never held for the whole pass (a thread
// with no event loop makes it at once, at that jump). Every jump after it
// is read from the sample before its page, counting off fewer than n
// rows; a jump while the pass is under way counts off as the first did.
// The sample is kept, as the count is, until the
// table is changed through this object, the order or filter changes, or
// refresh() is called (a pass under way is then dropped); a row another
// desk added or deleted since moves the
// pages after it by that row, and a page still holds the rows as they are.
// Ordered by one column whose order an index serves (a number, a date, a
// text on a server with an index on its folded value), the rows are
// sampled so too, their (value, key) pairs: one walk of range reads
// through the index over each side of the column's NULLs, made in steps
// as above, and a jump then counts off fewer than n rows from the sampled
// row before its page.
//
// An order no index of the table serves (a text column's, folded to one
// case, which an ordinary index on the column does not give) would cost a
// sort of every row at every page: on a large table the keys of the rows
// in that order are then listed once, in a key store out of memory, and
// every page, near or far, reads its keys from the list and its rows by
// key. The list is begun when a page past the first, or a record's place,
// is first asked for; it is written on a thread of its own (of a SQLite
// file by the store's connection, on a PostgreSQL server from a cursor on
// a connection of its own, opened as this one was, watched by the
// round-trip guard and cancelled on the server when the list is dropped),
// and until it is written the pages and
// places are read from the ordered query itself (a page counted off, as
// on a small table), so the window is not held while it is made. The list
// is kept, as the count is, until the table is changed
// through this object, the order or filter changes, or refresh() is
// called (a list being written is then dropped); a row deleted since by
// another desk is left out of its page.
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoPgCursor.h"
#include "platform/ado/adoReadOnlyScope.h"
#include "platform/ado/adoSQLiteQuery.h"

#include <QHash>
#include <QSqlQuery>
#include <QTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <future>
#include <thread>
#include <vector>
#include <map>
#include <memory>
#include <optional>

class clsKeyedTable {
public:
    struct Row {
        QVariant key;
        QVariantList values; // in the order of columns()
    };

    clsKeyedTable(std::shared_ptr<ado::Connection> connection, QString table);
    // Its steps on the event loop, and the thread writing its listed
    // order, name this object.
    clsKeyedTable(const clsKeyedTable&) = delete;
    clsKeyedTable& operator=(const clsKeyedTable&) = delete;
    ~clsKeyedTable();

    // Makes this the rows of a custom join rather than a table: select is
    // its "SELECT * FROM <left>, <right> WHERE (<condition>)" in the stored
    // dialect, tables the two tables. Its rows are named by their number
    // in the order ado::placeNumberingOver gives (as the session's
    // recordset names them), and it is read-only. Set before open().
    void setJoin(const QString& select, const QStringList& tables);
    bool isJoin() const { return !m_joinSelect.isEmpty(); }

    // Reads the columns and the key; false with lastError() when the table
    // cannot be read.
    bool open();
    bool isOpen() const { return m_open; }
    QString tableName() const { return m_table; }
    QStringList columns() const { return m_columns; }
    // A column of bytes (a photo, a signature).
    bool isBinaryColumn(const QString& column) const { return m_binary.contains(column); }
    // A Yes/No column (its values may be the numbers the engine keeps).
    bool isYesNoColumn(const QString& column) const { return m_yesNo.contains(column); }
    QString keyColumn() const { return m_key; }
    // True when the key is a column a user sees (not SQLite's hidden rowid).
    bool keyIsColumn() const { return m_keyIsColumn; }
    // A server table without a primary key: its rows are named by their
    // number in a fixed order over all its columns (the one the session's
    // recordset numbers them by), and it is read-only.
    bool isNamedByPlace() const { return !m_placeNumbering.isEmpty() || isJoin(); }
    bool isReadOnly() const;
    // A table read from a copy (a file source read into memory): its rows
    // are shown but never written, whatever its connection allows.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    std::shared_ptr<ado::Connection> connection() const { return m_connection; }
    // Where a connection comes from again once this one was closed (its
    // server stopped answering): a read or write after that, once the
    // server answers, goes on over the connection it gives, the count and
    // the page starts read anew. None: the table stays without records.
    using Reconnect = std::function<std::shared_ptr<ado::Connection>()>;
    void setReconnect(Reconnect reconnect) { m_reconnect = std::move(reconnect); }

    // Order of the pages: by a column (ties by key) or, empty, by key.
    void setSort(const QString& column, bool descending);
    // Order by several columns, each with its direction (true descending),
    // ties by key; columns the table does not have are left out.
    void setOrder(const QList<std::pair<QString, bool>>& columns);
    QString sortColumn() const { return m_sortColumn; }
    bool sortDescending() const { return m_descending; }

    // Keeps only the rows a condition matches. The condition is written in
    // the stored dialect (bracketed names, quoted texts, "#" dates): it is
    // translated with every literal bound, must make one read-only SELECT
    // and is tried once; a condition that fails keeps the previous filter
    // and gives false with lastError(). While a filter is set every read
    // runs read-only (SQLite's query_only, a PostgreSQL read-only
    // transaction, on ODBC a transaction rolled back). A custom condition
    // (typed SQL) may not read another table.
    // An empty condition removes the filter.
    bool setFilter(const QString& condition, bool custom);
    // Whether setFilter would take the condition, the filter kept as it is:
    // the same translation and rules, and with probe the same trial read.
    bool checkFilter(const QString& condition, bool custom, bool probe);
    bool isFiltered() const { return !m_filterSql.isEmpty(); }

    // Drops the cached count and page starts (another desk may have changed
    // the table).
    void refresh();
    int32_t rowCount();
    int32_t pageCount(int32_t pageSize);
    // The rows of a 0-based page; empty beyond the last.
    QList<Row> page(int32_t pageIndex, int32_t pageSize);
    // Whether the rows of the current order are being sampled in steps on
    // the event loop (see above): jumps meanwhile count off.
    bool orderSamplingPending() const { return m_sampling == Sampling::UnderWay; }
    // Whether the keys of the current order are being listed on a thread of
    // their own (see above): pages and places meanwhile are read from the
    // ordered query.
    bool orderListingPending() const;
    // The 0-based position of the row with that key in the sort order; -1
    // when there is none.
    int32_t positionOfKey(const QVariant& key);
    // The 0-based positions of the keys, in their order (-1 for a key that
    // is gone); many keys are placed in one pass over the order.
    QList<int32_t> positionsOfKeys(const QList<QVariant>& keys);
    // The keys at the 0-based positions (ascending, each within the rows),
    // in the order of the positions.
    QList<QVariant> keysAtPositions(const QList<int32_t>& positions);
    // A text column: sorted and compared without regard to case.
    bool isTextColumn(const QString& column) const { return m_textColumns.contains(column); }
    // The expression the rows are ordered by for a column (text folded to
    // one case), as written in this table's queries.
    QString sortExpression(const QString& column) const;
    // One row by key; false when it is gone.
    bool readRow(const QVariant& key, Row& row);
    // The value of one column (named without regard to case) of the row of
    // that key; an invalid value when there is no such row or column.
    QVariant readValue(const QVariant& key, const QString& column);

    // The first row whose column holds exactly the value (compared by the
    // engine with the value bound), after (or, backwards, before) the key
    // given; an empty key starts at the end opposite the direction.
    QVariant findEqual(const QString& column, const QVariant& value);
    // The next row, in the sort order, after (before) the key, one of whose
    // columns contains the text (no case); invalid when none.
    // match: 0 any part of the field, 1 the whole field, 2 its start, 3 its
    // end; matchCase: the letters' case must agree.
    QVariant findText(const QString& text, const QString& column, const QVariant& fromKey, bool forward,
                      int32_t match = 0, bool matchCase = false);

    // Adds a row from values by column name; the new row's key, or invalid.
    // A date (QDate, QTime, QDateTime) is written as the engine keeps it.
    QVariant insert(const QHash<QString, QVariant>& values);
    // Writes the values into every row named, in one transaction; a key no
    // longer there is skipped. The number of rows changed, -1 on failure
    // (nothing written).
    int32_t update(const QList<QVariant>& keys, const QHash<QString, QVariant>& values);
    // As update for the one row of the key, written only while each column
    // changed still holds what the user was shown (originals, by column):
    // kChangedElsewhere when another writer changed one of them meanwhile,
    // nothing written, so that their change is not undone without a word.
    static constexpr int32_t kChangedElsewhere = -2;
    int32_t updateIfUnchanged(const QVariant& key, const QHash<QString, QVariant>& values,
                              const QHash<QString, QVariant>& originals);
    // Deletes the rows named in one transaction; the number deleted, -1 on
    // failure (nothing deleted).
    int32_t remove(const QList<QVariant>& keys);
    // Runs a statement that ends in "WHERE <key> = ?" once per key, the
    // key bound after the values, in one write transaction; the rows it
    // touched, -1 when it failed (nothing written).
    int32_t runForKeys(const QString& sql, const QVariantList& binds, const QList<QVariant>& keys);
    // Runs each statement with its values bound, in order, in one write
    // transaction; a statement met again is prepared once. The rows they
    // touched, -1 when one failed (nothing written).
    struct Statement {
        QString sql;
        QVariantList binds;
    };
    int32_t runEach(const std::vector<Statement>& statements);
    // Runs work for every key inside one write transaction; work returns
    // false to roll all back. The transaction is this object's when none is
    // open, else the caller's.
    bool inWriteTransaction(const std::function<bool()>& work);

    QString lastError() const { return m_error; }
    QString quoted(const QString& name) const { return m_connection->dialect().quote(name); }

private:
    QVariant keyOfInserted(const QHash<QString, QVariant>& values) const;
    // A value to be written, a date in the form the engine keeps it.
    QVariant storedValue(const QVariant& value) const;
    // The "column = ?" of each value of an UPDATE, in the columns' order,
    // and the values to bind to them.
    void assignments(const QHash<QString, QVariant>& values, QStringList& sets, QVariantList& binds) const;
    // Holds reads read-only while a filter is set.
    // A closed connection is replaced by the one m_reconnect gives when
    // its server answers; false when the table is still without one.
    bool reconnectIfLost();
    class ReadScope {
    public:
        explicit ReadScope(clsKeyedTable& table);
        bool ok() const { return m_ok; }

    private:
        std::optional<ado::ReadOnlyScope> m_scope;
        bool m_ok = true;
    };

    // The rows read: the table, or the filtered rows under the table's name.
    QString source() const;
    // The filter's values first (its "?" come first in every read).
    QVariantList withFilter(const QVariantList& binds) const;
    // The values of the rows read (the filter's, or a join's own).
    QVariantList sourceBinds() const;
    // A join's SELECT (with a condition added) translated, its rows
    // numbered first; false with lastError().
    bool translateJoin(const QString& condition, bool custom, QString& sql, QVariantList& binds);
    bool openJoin();
    QString selectList() const;
    // The same rows with only the key and the sort column read, the other
    // columns NULL (a sampled start reads no photo).
    QString startList() const;
    // The condition that a column holds the text as findText asks, its
    // values appended to binds.
    QString textCondition(const QString& column, const QString& text, int32_t match, bool matchCase,
                          QVariantList& binds) const;
    QString orderBy(bool reversed) const;
    // The rows that come before (value, key) in the order of the sort
    // column, or (before false) that row and all after it; NULLs placed as
    // the engine sorts them. The values are appended to binds.
    QString boundary(const QVariant& value, const QVariant& key, bool before, QVariantList& binds,
                     bool withTrailingNulls = true) const;
    // Whether the NULLs of the sort column come after a row holding value.
    bool nullsTrail(const QVariant& value) const;
    // The page start of a page whose first row is row.
    struct Start {
        QVariant key;
        QVariant value;
    };
    Start startOf(const Row& row) const;
    // Whether the NULLs of the sort column come before its values.
    bool nullsLead() const;
    // The test that the sort column holds NULL (or not), written so that
    // an index on the order's expression serves it.
    QString nullTest(bool isNull) const;
    // The condition "at or after the start" among the rows on the start's
    // side of the sort column's NULLs (the NULLs, or the values): a range
    // the engine seeks to through the index, with no OR of the other side.
    QString withinSide(const Start& start, QVariantList& binds) const;
    // On SQLite, ordered by a column, from a start holding a value: the
    // rows of that value from the start's key on (tiesOf) are read apart
    // from the rows after the value (afterTies), each a range the column's
    // index seeks to.
    bool tiesApart(const Start& start) const;
    QString tiesOf(const Start& start, QVariantList& binds) const;
    QString afterTies(const Start& start, QVariantList& binds) const;
    // The rows the condition matches, at most `most` of them when given;
    // -1 with lastError().
    int32_t countWhere(const QString& condition, const QVariantList& binds, int32_t most = -1);
    // The rows from the start on, on its side of the sort column's NULLs,
    // the first `skip` passed over, at most `limit`; with startsOnly only
    // their keys and sort values (the other columns NULL). nullopt when a
    // read failed or the rows passed over reach beyond the side.
    std::optional<QList<Row>> readOnSide(const Start& start, int32_t skip, int32_t limit, bool startsOnly = false);
    // The rows from the start on, on its side of the NULLs; -1 on failure.
    int32_t countOnSide(const Start& start);
    // As readOnSide, the order run on into the other side of the NULLs
    // (from its first row) where the rows reach it.
    std::optional<QList<Row>> readFrom(const Start& start, int32_t skip, int32_t limit);
    // A page counted off from the kept or sampled start before it
    // (countOffFrom); nullopt when there is no such start or the page lies
    // beyond the start's side.
    std::optional<QList<Row>> countedOff(int32_t pageIndex, int32_t pageSize);
    // Begins the sampling of the current order (see above): on the event
    // loop in steps, or at once on a thread without one; done at once,
    // with no sample, when the order is not one so sampled.
    void startSampling();
    // Whether the current order is one sampled: a large table of SQLite or
    // PostgreSQL in key order, or by one column an index serves.
    bool orderIsSampled();
    // One step of the sampling, reading for about `budgetMs` (all of it
    // with -1); false once it is done (made, or refused by a failed read:
    // no sample then).
    bool sampleStep(int budgetMs);
    // Up to `most` more keys (in key order) or rows (by a column) sampled;
    // false when a read failed, *done when the order's end is reached.
    bool sampleKeys(int most, bool* done);
    bool sampleSortedRows(int most, bool* done);
    // The condition "at or after the start" for the current order.
    QString fromStart(const Start& start, QVariantList& binds) const;
    // The rows of a read; limitAt names the bound value (among binds) of
    // its LIMIT: such a read (a page) keeps its statement for the next, as
    // does one whose limitAt is kKeptStatement.
    static constexpr int kKeptStatement = -2;
    QList<Row> readRows(const QString& sql, const QVariantList& binds, int limitAt = -1);
    // The statement of a read, prepared once and kept; null with
    // lastError() when it cannot be prepared.
    QSqlQuery* statement(const QString& sql);
    bool fail(const QString& text);
    // The condition as the filter's SELECT in the engine's dialect, with its
    // literals bound; false with lastError() when the rules refuse it.
    bool translateFilter(const QString& condition, bool custom, QString& sql, QVariantList& binds);
    // Counts the rows of the table filtered by sql, so that a condition the
    // engine refuses only on a row (a division by zero) is told here, not
    // met as an empty list; false with lastError(). *count: the rows.
    bool probeFilter(const QString& sql, const QVariantList& binds, int32_t* count = nullptr);
    int32_t sortIndex() const;
    // The keys of the rows in the current order, listed once (see above);
    // null while the order is one an index serves, the table is small, or
    // the list cannot be made (the pages are then read as before).
    ado::SQLiteKeyStore* orderKeys();
    // The query that lists the order's keys.
    QString orderKeysQuery() const;
    // Whether the order is worth listing: a large table, sorted by a column
    // in an order no index serves, on an engine whose keys the store holds.
    bool orderWantsListing(const QString& keys);
    // Starts listing the keys on a thread of their own (a SQLite file, or a
    // server outside a transaction); false where they can only be listed
    // on this connection.
    bool startListing(const QString& keys);
    // Starts the order's list beside the pages where that can be done;
    // nothing else.
    void startOrderListing();
    // Whether the engine reads the rows of the query in its order through
    // an index, without sorting them.
    bool orderServedByIndex(const QString& query);
    // The rows at the places [from, to) of the listed order.
    QList<Row> rowsAtListedPlaces(int32_t from, int32_t to);
    // On a large table in key order, or ordered by one column an index
    // serves: the sampled row nearest before the 0-based position, as a
    // page start, and the rows from it to the position; nullopt when the
    // rows are not sampled (another order, a small table, an engine read
    // otherwise).
    std::optional<std::pair<Start, int32_t>> sampledStart(int32_t position);

    std::shared_ptr<ado::Connection> m_connection;
    Reconnect m_reconnect;
    QString m_table;
    QStringList m_columns;
    QStringList m_binary;
    // Yes/No columns that take no empty value and name no default.
    QStringList m_requiredYesNo;
    QStringList m_yesNo;
    QString m_key;
    bool m_keyIsColumn = true;
    // The ROW_NUMBER() expression that names rows of a table without a key.
    QString m_placeNumbering;
    // A custom join: its SELECT in the stored dialect, its two tables, and
    // its rows as the engine reads them (numbered first).
    QString m_joinSelect;
    QStringList m_joinTables;
    QString m_joinSql;
    QVariantList m_joinBinds;
    bool m_open = false;
    bool m_readOnly = false;
    QString m_sortColumn;
    bool m_descending = false;
    // The order's columns after the first, with their directions.
    QList<std::pair<QString, bool>> m_thenBy;
    QString m_filterSql;
    QVariantList m_filterBinds;
    int32_t m_count = -1;
    int32_t m_pageSize = 0;
    // The key of the first row of the pages read, by page index, for the
    // current sort (only the key: a page's row and its pictures are not
    // kept): those near the page read last and every kMarkEvery-th one.
    std::map<int32_t, Start> m_pageStarts;
    static constexpr int32_t kMarkEvery = 64;
    // The kept start nearest before a page, no more than kMarkEvery pages
    // before it; end() when none.
    std::map<int32_t, Start>::const_iterator nearestMark(int32_t pageIndex) const;
    // The start a page is counted off from and the rows to count: the
    // nearest kept start (nearestMark) or the sampled key before it,
    // whichever is nearer; nullopt when neither serves.
    std::optional<std::pair<Start, int32_t>> countOffFrom(int32_t pageIndex, int32_t pageSize);
    void keepFewStarts(int32_t pageIndex);
    QStringList m_textColumns;
    // The listed order's keys, and whether it was tried for the current
    // order and rows (made or refused).
    std::shared_ptr<ado::SQLiteKeyStore> m_orderKeys;
    bool m_orderKeysTried = false;
    // The listed order being written on a thread of its own: its store,
    // handed over (orderKeys) once written, and on a server the cursor its
    // keys are read through (a connection of its own).
    struct Listing {
        std::shared_ptr<ado::SQLiteKeyStore> store;
        std::shared_ptr<ado::PgCursor> cursor;
        std::future<bool> written;
        std::thread thread;
        // Runs write on a thread of the listing's own, kept off this
        // thread's processor, at this thread's priority: a far page waits
        // for what it writes (page holds the store while it reads a page
        // itself).
        void start(std::function<bool()> write);
        ~Listing();
    };
    std::unique_ptr<Listing> m_listing;
    // Drops the listed order, and one being written.
    void dropListing();
    // The store written for the current order made the listed order: its
    // rows' read prepared, the count taken from it.
    ado::SQLiteKeyStore* takeListed(std::shared_ptr<ado::SQLiteKeyStore> store);
    // Tables of fewer rows sort at every page as cheaply as their list is read.
    static constexpr int32_t kListedOrderRows = 10000;
    // While the order is being listed, the rows a page may be counted off
    // from either end of the ordered query before it waits for the list.
    static constexpr int64_t kCountedOffWhileListing = 2000;
    // How long a far page waits for the list being written.
    static constexpr std::chrono::seconds kListingWait{5};
    // The key of every m_sampleEvery-th row in key order (see sampledStart).
    QList<QVariant> m_keySamples;
    // Ordered by a column: the sampled rows' starts with their places, in
    // the order; the first row of each side of the NULLs among them.
    struct Sample {
        int32_t place = 0;
        Start start;
    };
    std::vector<Sample> m_sortedSamples;
    int32_t m_sampleEvery = 0;
    // Whether the current order and rows are sampled: not yet, in steps on
    // the event loop, or done (made, or refused: the sample then empty).
    enum class Sampling { NotYet, UnderWay, Done };
    Sampling m_sampling = Sampling::NotYet;
    // Where the walk by a column stands: the side of the NULLs it is on
    // (0, 1; 2 past both), whether that side's first row was read, and the
    // place of the side's first row.
    struct SortedWalk {
        int side = 0;
        bool headRead = false;
        int32_t place = 0;
    };
    SortedWalk m_walk;
    // Runs the sampling's next step from the event loop.
    std::unique_ptr<QTimer> m_samplingTimer;
    // The time a step of the sampling reads for before the event loop runs.
    static constexpr int kSamplingStepMs = 4;
    // Drops the sample and a sampling under way.
    void dropSamples();
    // The most keys a sample keeps, so that its memory stays the same from
    // a table of thousands of rows to one of millions (in key order, where
    // a sampled key is one number read by one step of the engine's own
    // pass, four times as many, so a jump counts off fewer rows); and the
    // fewest rows between two sampled keys.
    static constexpr int32_t kMostSamples = 4096;
    static constexpr int32_t kMostKeySamples = 16384;
    static constexpr int32_t kLeastSampleEvery = 32;
    // The statements of the reads (readRows) by their text.
    QHash<QString, QSqlQuery> m_statements;
    QString m_error;
};
