#pragma once
// A query on a SQLite connection run through the engine's own interface,
// for the many-row, few-column reads of a keyset (its keys, one column of
// every row). Values are bound and read exactly as the Qt driver binds and
// reads them; only the per-row work of the driver is saved.
#include "platform/ado/adoRowBatch.h"

#include <QByteArray>
#include <QMetaType>
#include <QList>
#include <QStringEncoder>
#include <QStringList>
#include <QVariant>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QSqlDatabase;
class QSqlQuery;
struct sqlite3;
struct sqlite3_stmt;

namespace ado {

class Connection;

// Appends the values row after row to out. False (out unchanged) when the
// connection is not SQLite or the query fails; the caller then runs it
// through the driver, which reports the failure. The compiled statement is
// kept by the connection (Connection::keepStatement) for the next run of
// the same text.
bool sqliteQueryFlat(const Connection& connection, const QString& sql, const QVariantList& parameters,
                     QList<QVariant>& out);

// A column of a table in the file, read by its row's rowid.
struct SQLiteRowidColumn {
    QByteArray database, table, column;
};

// Where the columns of probe (a SELECT of a key and then other columns
// over query, with query's parameters) are read from, where every row of
// query is a row of the one table it names after FROM (no view, subquery,
// join or compound between), the key is that table's rowid and each other
// column one of the table's as it is: one for each column after the key.
// None where not, or where the connection is not SQLite.
std::optional<std::vector<SQLiteRowidColumn>> sqliteRowidColumns(const Connection& connection, const QString& query,
                                                                 const QString& probe,
                                                                 const QVariantList& parameters);
// The columns of the row of that rowid read straight from the file, each
// into its value, where kinds (a query, with its parameters) gives the
// typeof() and length() of each column of that row, in turn: NULL for a
// NULL, the bytes of a BLOB; none where kinds gives no row. Nullopt where
// kinds gives a value of another type or an empty BLOB (which the caller
// reads by a query), or cannot run.
std::optional<QList<QVariant>> sqliteReadBlobs(const Connection& connection, const QString& kinds,
                                               const QVariantList& parameters,
                                               const std::vector<SQLiteRowidColumn>& columns, qint64 rowid);

// The same, each row's first `leading` values appended to lead and its
// others to rows as a row of their own. False (both empty) as above.
bool sqliteQueryRows(const Connection& connection, const QString& sql, const QVariantList& parameters, int leading,
                     QList<QVariant>& lead, QList<QList<QVariant>>& rows);

// The engine's answer to the first fetch of a query (a trial that needs
// no column and no row), through the engine's own interface: compiled,
// bound as the Qt driver binds, stepped once and let go, without the
// driver's result object, its column descriptions or its bound values'
// list. nullopt when the connection is not SQLite or the driver would
// answer otherwise (no statement, text after it, another number of
// values): the caller then runs it through the driver. false with the
// engine's own words in *error, as the driver reports them.
std::optional<bool> sqliteProbe(const Connection& connection, const QString& sql, const QVariantList& parameters,
                                QString* error);

// Whether the query is one SELECT (or VALUES, or WITH of a SELECT) that
// the connection's SQLite engine compiles as changing nothing, with no
// other statement after it: what runs it, or runs it inside another
// SELECT, can then write nothing. False when the connection is not SQLite
// or the text does not compile so.
bool sqliteSelectsOnly(const Connection& connection, const QString& sql);

// The one column of a query whose every value is an integer (a keyset's
// single-column key), read straight into out, with nothing made per value
// but the number. False (out empty) when the connection is not SQLite, the
// query fails, has another number of columns, or gives a value that is not
// an integer (NULL included); the caller then reads it as values.
bool sqliteIntegerColumn(const Connection& connection, const QString& sql, const QVariantList& parameters,
                         std::vector<qlonglong>& out);

// The keys of every every-th row of a long keyset (rows 0, every,
// 2 * every...), read by the engine's own interface into out: first gives
// the first row's key, then next, its last two parameters the key before
// and `every` (the key that many rows on: "... WHERE key >= ? ORDER BY key
// LIMIT 1 OFFSET ?"), is run again from each key found until it finds
// none, parameters bound first in both. The engine passes over the rows
// between two keys without handing them out. The walk can be made in
// pieces: out holds the keys found so far (empty to begin, when first is
// run), at most `most` keys are added by one call (all with -1), and *done
// tells whether the walk reached the end. False (out empty) when the
// connection is not SQLite or a query fails.
bool sqliteStridedKeys(const Connection& connection, const QString& first, const QString& next,
                       const QVariantList& parameters, int every, QList<QVariant>& out, int most = -1,
                       bool* done = nullptr);

// Runs the statements of a script (SQL in UTF-8, each ended by a
// semicolon, comments allowed) one after the other on a SQLite connection
// through the engine's own interface: the engine finds where each ends as
// it prepares it, and each is prepared and run once, without the driver's
// work per statement. *statements counts those run. False at the first
// that fails, with the engine's text in *error and the statement in
// *failed, or when the connection is not SQLite (*error empty).
bool sqliteRunScript(const Connection& connection, const QByteArray& script, int* statements, QString* error,
                     QString* failed);
// Inserts rows of texts on a SQLite database the Qt driver opened, through
// one statement (sql, with a parameter for each column) prepared once and
// run for every row: text(row, column) gives each value, a null text bound
// as NULL, any other as a text in UTF-8 (the encoding of the databases we
// make, so the engine converts none of them). False at the first row
// that fails, or when the database is not SQLite.
bool sqliteInsertTexts(const QSqlDatabase& db, const QString& sql, qsizetype rows, int columns,
                       const std::function<QString(qsizetype row, int column)>& text);
// Rows inserted into a table of a SQLite database the Qt driver opened,
// several rows to a statement (INSERT ... VALUES (...), (...)), each
// statement prepared once and run again and again: the engine's work for a
// statement (its cursor, its seek to the table's end, its end) is shared by
// the rows it inserts. Each row's values are given one at a time and bound
// as the Qt driver binds them (a null or empty value as NULL), without the
// driver's work per value: its placeholders' names, its bound values' list,
// its result object. The rows given are in the table, in their order, once
// finish() has returned true.
class SQLiteRowWriter {
public:
    // `columns` values a row into `table` (quoted already). Null (the
    // reason in *error, empty when the database is not SQLite) when the
    // statement cannot be prepared.
    static std::unique_ptr<SQLiteRowWriter> prepare(const QSqlDatabase& db, const QString& table, int columns,
                                                    QString* error);
    ~SQLiteRowWriter();
    SQLiteRowWriter(const SQLiteRowWriter&) = delete;
    SQLiteRowWriter& operator=(const SQLiteRowWriter&) = delete;

    // The first values of row (a value missing there as NULL) as the next
    // row; false with the engine's reason in *error when a row written so
    // far was refused.
    bool write(const QVariantList& row, QString* error);

    // The same a value at a time, for a caller that has its values as
    // texts: each column (0 for the first) given once, then endRow(). A
    // text is kept in UTF-8 in a buffer of the writer's until its row is
    // written.
    int columns() const { return m_columns; }
    void setText(int at, QStringView text);
    // A text given in UTF-8 already.
    void setUtf8(int at, std::string_view utf8);
    void setValue(int at, const QVariant& value);
    void setNull(int at);
    void setInteger(int at, qint64 value);
    void setDouble(int at, double value);
    // False with the engine's reason in *error when a row written so far
    // was refused.
    bool endRow(QString* error);
    // Writes the rows not written yet; false as endRow.
    bool finish(QString* error);

private:
    struct Value {
        enum Kind : unsigned char { Null, Integer, Double, Text, Other } kind = Null;
        qint64 integer = 0;
        double real = 0;
        std::string text;   // its first `size` bytes
        size_t size = 0;
        QVariant other;
    };
    SQLiteRowWriter(sqlite3* db, QString table, int columns, int rowsPerStatement);
    Value& value(int at) { return m_values[size_t(m_pending) * size_t(m_columns) + size_t(at)]; }
    // A statement inserting that many rows; null with the reason in *error.
    sqlite3_stmt* prepareRows(int rows, QString* error) const;
    // Writes the rows held by `st`, one for each.
    bool writePending(sqlite3_stmt* st, QString* error);
    sqlite3* m_db;
    const QString m_table;
    const int m_columns;
    const int m_rowsPerStatement;
    sqlite3_stmt* m_full = nullptr;   // m_rowsPerStatement rows
    int m_pending = 0;                // the rows given and not written
    std::vector<Value> m_values;      // the pending rows' values, row after row
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// The name of a collation that compares texts as QString::compare with
// Qt::CaseInsensitive does (ASCII texts byte by byte, others through Qt's
// case folding), registered on the connection when it lacks it. Empty when
// the connection is not SQLite or the collation cannot be registered.
QString sqliteCaseFoldingCollation(const Connection& connection);
// The system's words for the error of the last failed file operation of an
// SQLite database ("No space left on device"); empty when there was none
// or the database is no open SQLite one.
QString sqliteSystemError(const QSqlDatabase& db);
// What SQLite's extended result code of the last failure tells beyond its
// message, in English words the texts shown are matched against: its one
// text "attempt to write a readonly database" also stands for a database
// file moved or deleted while it was open ("database file moved or
// deleted"). Empty when the code says nothing more.
QString sqliteExtendedError(const QSqlDatabase& db);
// The open SQLite database is inside a transaction (the engine ends one by
// itself after some failures).
bool sqliteTransactionOpen(const QSqlDatabase& db);

// The keys of a query that ends in ORDER BY, in the order the engine gives
// them, sorted here rather than by the engine's sorter: keySelect names the
// key columns of the query as "q" (q."ID"). The query without its ORDER BY
// is read once (keys and sort columns) and its rows sorted with SQLite's
// own comparison: NULLs first, numbers by value, texts by the column's
// collation (BINARY, NOCASE, RTRIM), blobs by bytes, DESC reversed, rows
// that compare equal in the order they were read, as the engine's sorter
// keeps them. Only when the engine would read the rows the same way and
// sort them whole afterwards; false (out unchanged) in every other case:
// another engine, ORDER BY an expression or a position, another
// collation, an index that gives the order, a database not in UTF-8.
bool sqliteSortedKeys(const Connection& connection, const QString& sql, const QVariantList& parameters,
                      const QStringList& keySelect, QList<QVariant>& out);

// Sets the connection's page cache to that many KiB (PRAGMA cache_size)
// through the engine's own interface: a setting of the connection, which
// changes nothing of the schema; false when the connection is not SQLite.
// The size it set last on the connection is not set again (nothing else
// sets it).
bool sqliteSetCacheSize(const Connection& connection, int kibibytes);

// Whether the two queries run by the same plan on the connection's
// SQLite database (the same scans, in the same order, and the same sort):
// they then read the rows in the same order. False when either does not
// prepare or the connection is not SQLite.
bool sqliteSamePlan(const Connection& connection, const QString& first, const QString& second);

// What changes when a change to the connection's database is committed,
// by this connection (the rows it changed) or another (the data version);
// nullopt when the connection is not SQLite.
std::optional<std::pair<qlonglong, qlonglong>> sqliteChangeMark(const Connection& connection);

// The version of the database's schema, which changes with every change
// to a table's shape, by any connection; nullopt when the connection is
// not SQLite, or another connection holds the file locked. Asked without
// waiting on another connection's lock, unless held is given.
//
// held is for a read the caller runs next: the version is asked with the
// connection's own wait, and the statement that read it is left unfinished
// in held->statement, so the connection stays inside the read of the file
// begun for it and the caller's read goes on in it (the file not locked a
// second time, the schema the one read). Where the file stayed locked
// through the wait, the connection is set not to wait again until
// sqliteLetReadGo (held->waits keeps its wait): the caller's read is then
// refused at once, as it would have been after the same wait of its own.
// sqliteLetReadGo ends both.
struct SQLiteHeldRead {
    sqlite3_stmt* statement = nullptr;
    int waits = -1; // the connection's wait to give back, -1 for none
};
std::optional<qlonglong> sqliteSchemaVersion(const Connection& connection, SQLiteHeldRead* held = nullptr);
void sqliteLetReadGo(const Connection& connection, SQLiteHeldRead& held);

// A read of the file begun and left open, so that the statements run next
// on the connection go on inside it instead of each locking the file and
// letting it go again: its statement, or null when the connection is not
// SQLite, is inside a transaction of its own, or the file could not be
// read at once (another connection writing it; the next statement then
// waits as it always does), or the file has a write-ahead log (another
// connection's write would then go unseen by the held read; writeAheadLog,
// where given, tells that). sqliteEndHeldRead ends it.
sqlite3_stmt* sqliteBeginHeldRead(const Connection& connection, bool* writeAheadLog = nullptr);
void sqliteEndHeldRead(const Connection& connection, sqlite3_stmt* statement);

// A held read (sqliteBeginHeldRead) for the statements of one opening of
// records, which then lock the file once rather than once each. While it
// lasts no other connection can change the file, so the schema's version
// read as it began is the one sqliteSchemaVersion gives inside it, without
// a statement, until a statement of the connection's own that may change
// the schema (sqliteSchemaMayChange). Nothing where no read can be held,
// nor inside another such read of the same connection.
class SQLiteOpeningRead {
public:
    explicit SQLiteOpeningRead(const Connection& connection);
    ~SQLiteOpeningRead();
    SQLiteOpeningRead(const SQLiteOpeningRead&) = delete;
    SQLiteOpeningRead& operator=(const SQLiteOpeningRead&) = delete;

private:
    const Connection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
};
// The schema's version of an opening read of the connection, if any, is
// read again from the file from now on.
void sqliteSchemaMayChange(const Connection& connection);

// Has the connection read the database's schema again where it changed
// since the connection last read it.
void sqliteReadSchema(const Connection& connection);

// Rolls back what a program killed in the middle of a commit left in the
// file's rollback journal, so that a connection opened read-only can read
// it: that connection may not write the file, and so cannot restore it,
// and every read it makes fails. Waits, as a writer would, for another
// connection's lock. False when a journal was left and could not be
// rolled back (the file or its folder cannot be written); true otherwise.
bool sqliteRecoverJournal(const QString& path);

// Has the connection's engine plan its statements without the values bound
// to them where the database has no index, and with them where it has one.
// The engine plans with a value only for an index (a prefix LIKE of a bound
// pattern reads a range of one, a partial index's condition met by a value,
// an index's samples), and compiles such a statement again as it first
// runs with its values bound: without an index that second compile changes
// nothing. Set as the connection opens and each time it read a schema
// another connection changed (a statement compiled since runs on a plan
// without values, as it did without the index, until then).
void sqlitePlanWithValuesOnlyOverIndexes(const Connection& connection);

// The words of a query outside quotes, brackets and parentheses, lower
// case, each with where it starts (a quoted name as "\"", a comma as ","),
// for finding its clauses. False for a text with a comment, or a quote or
// parenthesis left open.
using QueryWords = QList<std::pair<QString, qsizetype>>;
bool topLevelWords(const QString& sql, QueryWords& words);

// The declared type of each column of a query run through the Qt SQLite
// driver ("CHAR(10)", "TEXT"...; empty for an expression), read from its
// statement; empty when the query is not one of SQLite.
QStringList sqliteDeclaredTypes(const QSqlQuery& query);
// The name of each column of such a query as the engine gives it: the Qt
// driver drops every double quote from the names it reports, so a column
// named with one would not be found by its name.
QStringList sqliteColumnNames(const QSqlQuery& query);

} // namespace ado

namespace ado {

// The rows of a range of a key store's places (SQLiteKeyStore::rows), each
// its key's columns and then its values, held as the engine gave them: a
// value is made, as the Qt driver reads it, when it is asked for.
class SQLiteRows final : public RowBatch {
public:
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    QVariant value(int r, int i) const override;

private:
    friend class SQLiteKeyStore;
    friend bool sqliteQueryBatch(const Connection&, const QString&, const QVariantList&, int, QList<QVariant>&,
                                 std::shared_ptr<const SQLiteRows>&);
    // Column c of the statement's current row appended to out as a batch
    // keeps it in bytes: its kind (the engine's type, or kWide for a text
    // not ASCII alone), then a number's eight bytes, or a text's or blob's
    // length and bytes (a wide text's in UTF-16, the engine's own
    // conversion, as the Qt driver reads it).
    static void encode(std::string& out, sqlite3_stmt* st, int c);
    // The rows encoded so in bytes, `columns` values a row, the first
    // `skip` rows passed over and the next `rows` taken; null when the
    // bytes end short.
    static std::shared_ptr<SQLiteRows> decode(QByteArray bytes, int skip, int rows, int columns);
    struct Cell {
        union {
            qint64 integer = 0;
            double real;
            qsizetype offset;   // a text's or blob's bytes in m_bytes, or a wide text's in m_wide
        };
        int length = 0;
        unsigned char kind = 0;   // the engine's type, or kWide: a text made already
    };
    static constexpr unsigned char kWide = 0xff;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<Cell> m_cells;
    QByteArray m_bytes;
    std::vector<QString> m_wide;
};

// As sqliteQueryRows, each row's values after its first `leading` kept
// together in one batch, a value made only when asked for (a few blocks
// to free however many rows, where a row of values is a variant each).
// False (lead empty, rows null) as sqliteQueryRows.
bool sqliteQueryBatch(const Connection& connection, const QString& sql, const QVariantList& parameters, int leading,
                      QList<QVariant>& lead, std::shared_ptr<const SQLiteRows>& rows);

// The keys of a query over a SQLite file (or, written row by row, over a
// server: writeRows), in the query's order, kept in a
// file of their own, out of memory: the places of a large keyset. They are
// written by a connection of its own, which reads the query's tables from
// the file (attached to it) and sorts, where the query sorts, in temporary
// files: the memory it takes is its small cache's whatever the number of
// rows, where the caller's connection keeps its temporary results in
// memory. The same connection can read the query's rows a range of places
// at a time, joined to their keys (rows). The file goes with the object.
// The attached file is locked only while a statement reads it: every
// statement is done with, or reset, before the call that ran it returns,
// so other connections write to the file between calls as if the store
// were not there.
class SQLiteKeyStore {
public:
    SQLiteKeyStore();
    ~SQLiteKeyStore();
    SQLiteKeyStore(const SQLiteKeyStore&) = delete;
    SQLiteKeyStore& operator=(const SQLiteKeyStore&) = delete;

    // Writes the `width` values of every row of the query (its parameters
    // bound as the Qt driver binds them) as the keys at places 0, 1...
    // False when the connection's database is no file, or the query cannot
    // run there (a collation or function only the caller's connection
    // has, another text encoding), and when a key holds NULL in any of its
    // columns: the caller then reads the keys itself.
    // With `values`, the query selects that many values after the key's
    // (the row as rows() reads it), kept beside the keys: rows() gives
    // them rather than reading the source again while no change has been
    // committed to the source file since they were written (its data
    // version), so that a walk read straight after the keys reads the
    // rows in order rather than one by one by key.
    bool write(const Connection& connection, const QString& sql, const QVariantList& parameters, int width,
               int values = 0);
    // As write, from the database file of a connection (fileOf): the
    // caller's connection is not used, so the store may be written on a
    // thread of its own while that connection goes on (the store then used
    // by no other thread until it is written).
    bool writeFile(const QString& file, const QString& sql, const QVariantList& parameters, int width, int values = 0);
    // The database file of a SQLite connection; empty when it has none (in
    // memory) or is not SQLite.
    static QString fileOf(const Connection& connection);
    // Stops a write under way on another thread as soon as the engine
    // looks (it fails then), for a store that will not be used: its caller
    // wants the rows no longer. Safe from any thread.
    void cancel();
    // Holds a write under way on another thread, at the engine's next look
    // (or before the next batch of writeBatches), for as long as a Paused
    // of it lives: a read the user waits for, on the caller's thread, then
    // has the processors the write would take, and the write goes on at
    // full speed the rest of the time. A cancel ends the hold. Made and
    // ended on the caller's thread; never while it waits for the write.
    class Paused {
    public:
        explicit Paused(SQLiteKeyStore* store);
        ~Paused();
        Paused(const Paused&) = delete;
        Paused& operator=(const Paused&) = delete;

    private:
        SQLiteKeyStore* m_store;
    };
    // Writes the keys another engine's query gives, `width` values a row,
    // read forward from the query (run already) as they come: the places of
    // a large keyset on a server, kept out of memory as well. False when a
    // key holds NULL or cannot be read; the caller then reads the keys
    // itself. Only the keys' own methods serve such a store, not rows().
    // With `values`, the query gives that many values after the key's (or,
    // with keyAt, only the values, the key's columns at those places among
    // them), kept beside the keys when every one of them is given back
    // exactly as the driver gave it (its type and value: keptRows); else
    // only the keys are kept (keepsValues() false).
    bool writeRows(QSqlQuery& query, int width, int values = 0, const QList<int>& keyAt = {});
    // Writes the keys a source hands out a batch at a time, `width` values
    // a row, as writeRows writes a query's keys: for a query read on a
    // connection of the caller's own, on a thread that uses the store
    // alone until it is written. batch fills the next keys (none at the
    // end) and gives false when the source failed. False then, when a
    // batch could not be written, and when the store was cancelled.
    bool writeBatches(int width, const std::function<bool(QList<QVariant>&)>& batch);
    // Keys appended as they come, for a walk that reads the rows' values
    // itself: begun empty (false when the store cannot be made), then
    // appended a batch at a time, `width` values a row, each batch
    // committed so that the keys appended so far are read as any others.
    // Whole numbers of a one-column key are written on a thread of the
    // store's own while the caller goes on (a few batches at most wait);
    // whatever reads the store waits for them first. False when a batch
    // (this one or one before) could not be written.
    bool beginKeys(int width);
    bool appendKeys(const QList<QVariant>& flat);
    // Whether a value of the type the driver gives can be kept so.
    static bool keepsValuesOf(QMetaType type);
    bool keepsValues() const { return !m_keptTypes.empty(); }
    // The keys and values writeRows kept at the places [from, to), row
    // after row, each value of the type and value the driver gave.
    bool keptRows(int from, int to, QList<QVariant>& flat) const;
    // Forgets the values kept by writeRows for good: no longer the source's.
    void dropKeptValues() { m_keptTypes.clear(); }
    int count() const { return m_count; }
    // The keys at the places [from, to), their values row after row.
    bool read(int from, int to, QList<QVariant>& flat) const;
    // The place of a key given by its columns' values, compared as values
    // or, asText, as their texts; -1 when none.
    int place(const QVariantList& parts, bool asText) const;

    // Prepares the read of the query's rows by place (rowWidth: the key's
    // columns, one for whether the row is gone, the values): `query` is the
    // query the keys were written from without its order (its parameters
    // bound as write binds them), `select` what is read of each row, its
    // columns named as the query's result "q" (q.*, q."name"...), and
    // keyColumns the query's key columns, the stored keys' in order. False
    // when the engine would not find each row by its key (the query's
    // table would be read whole for every range) or the query does not
    // prepare here, or gives another number of values than rowWidth (then
    // false for good); the caller then reads the rows by key itself.
    bool prepareRows(const QString& select, const QString& query, const QStringList& keyColumns,
                     const QVariantList& parameters, int rowWidth);
    bool hasRows() const { return m_rows != nullptr; }
    // The rows at the places [from, to), in place order, as the source
    // holds them now: for each place its key's columns, then the values
    // `select` names, each read as the Qt driver reads it, into batch, and
    // whether the query has no row of that key any more (deleted, or no
    // longer passing its filter: its values are then NULL) into gone. The
    // values stay as the engine gave them until asked for (SQLiteRows).
    bool rows(int from, int to, std::shared_ptr<const SQLiteRows>& batch, std::vector<bool>& gone) const;

private:
    // A new empty store for keys of `width` columns and `values` values.
    bool create(int width, int values);
    void close();
    void dropRowStatements();
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_rows = nullptr;
    // The values written with the keys, while they are the source's.
    mutable sqlite3_stmt* m_keptRows = nullptr;
    sqlite3_stmt* m_versionRead = nullptr;
    int m_values = 0;
    // The source's data version when the values were written.
    qlonglong m_version = 0;
    // The values a place of rows() gives, and the query's parameters
    // bound ahead of the range's two.
    int m_rowWidth = 0;
    int m_rowParameters = 0;
    bool m_rowsRefused = false;
    int m_count = 0;
    int m_width = 0;
    // The driver's type of each value writeRows kept (and, for a date and
    // time, the time spec and offset its values share); empty when none.
    struct KeptType {
        QMetaType type;
        Qt::TimeSpec spec = Qt::LocalTime;
        int offset = 0;
        bool specKnown = false;
        bool known = false;   // a value was met
    };
    std::vector<KeptType> m_keptTypes;
    // Binds value v of a row as the store keeps it at `at`; NULL, and no
    // value kept from then on, when it would not be given back as it is.
    bool bindKept(sqlite3_stmt* insert, int at, const QVariant& value, int v);
    // The value v as the driver gave it, from what the store holds.
    QVariant keptValue(const QVariant& stored, int v) const;
    mutable sqlite3_stmt* m_keptRead = nullptr;
    sqlite3_stmt* m_append = nullptr;
    sqlite3_stmt* m_appendList = nullptr;
    // The rows a walk's write read with their keys, in place order, in a
    // file of their own; none when the values are kept in the table, or
    // were not written.
    struct Spill;
    mutable std::unique_ptr<Spill> m_spill;
    // The whole-number keys a walk's write read, in place order, in a file
    // of their own while the table has not taken them: read and place
    // answer from it, and the table is written from it only when a read
    // joins the table to the source (the spill's rows no longer the
    // source's), so a walk that reads its rows from the spill never writes
    // the keys a second time.
    struct KeyFile;
    mutable std::unique_ptr<KeyFile> m_keyFile;
    // Writes the key file's keys into the table, at their places; true
    // when there was none. Kept on failure, so reads still answer from it.
    bool writeKeyFile() const;
    // Writes the keys and values of every row of the query (run on a
    // connection of its own) for a walk: the keys into the table, the rows
    // into the spill. False when a key is NULL or not a whole number.
    bool writeSpilled(const QString& file, const QString& sql, const QVariantList& parameters, int width,
                      int values);
    // The thread that writes the lists of keys appended, none until the
    // first; settle() waits until it has written every list given, false
    // when one could not be written.
    struct Writer;
    std::unique_ptr<Writer> m_writer;
    std::atomic<bool> m_cancelled{false};
    // The holds of Paused, and the writer's wait for their end.
    struct Hold;
    std::unique_ptr<Hold> m_hold;
    // Waits while a Paused holds the store; false once it is cancelled.
    bool goOn();
    // Whole numbers of a one-column key appended as one list, on the
    // writer's thread.
    bool appendWholeKeys(std::vector<qint64> list);
    bool settle() const;
    void stopWriter();
};

} // namespace ado
