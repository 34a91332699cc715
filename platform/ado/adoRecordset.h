#pragma once
// A client-side recordset: the rows of a query are fetched once into
// memory and read, moved through and edited there. Edits are written back
// row by row through the row's identity (the table's primary key, or the
// SQLite rowid when the table has none) as UPDATE/DELETE statements with
// bound values. An UPDATE also compares the original values of the changed
// columns, so a row that someone else changed or deleted since it was read
// is reported as a conflict (errRowChanged) instead of being overwritten.
//
// Position follows the usual cursor rules: BOF before the first row, EOF
// after the last, both at once when there are no rows. Moving away from a
// row with a pending edit saves the edit first (and does not move when that
// fails). After deleteCurrent() the row that followed becomes current.
//
// A query over a table with a primary key is opened as a keyset: only the
// keys of its rows are read, in the query's order (the engine filters and
// sorts; on SQLite a sort by plain columns is done here on the keys and
// sort columns, in the engine's exact order), and the rows' values are
// read by key a page at a time when a row is first visited. A query of one
// table on SQLite or PostgreSQL with 20,000 rows or more opens deferred:
// opening reads the keys and rows of the first page and the number of rows
// by one COUNT, and the keys of the other rows are read in one pass only
// when something needs them (a move beyond the first page, a row's
// identity there, a whole column, a search, an edit that adds or deletes).
// Should the rows have changed in between, the keys read then decide the
// rows' places (a row deleted meanwhile is no longer among them), and rows
// already read keep their values; a smaller result has every key read at
// open, but for a sorted one on SQLite: its open reads only the rows of a
// short first page, with their values, by one statement (the engine then
// keeps no more rows than those as it passes over the table), and the
// other keys are read in memory, as above, when first needed. A row's
// pictures and other binary fields are read only when they are asked for,
// so walking the rows never loads them. A whole column is
// read in one query when a search needs it (columnValues). Only the last
// few pages read keep their values, and only the last few rows whose
// binary fields were read keep those: a walk over many rows (a print job)
// holds the same memory at its end as at its start, and a row left behind
// is read again if it is visited again. On SQLite (outside a transaction)
// the keys of a deferred keyset are not read into memory at all: a
// connection of the keyset's own writes them, in the query's order, into a
// file of their own (SQLiteKeyStore), and only the keys of the rows around
// the cursor are held, read from there a page at a time with the rows'
// values: the store's connection reads the page's rows from the file by
// their stored keys, or, for a walk forward begun while the file was not
// changed, gives the values it wrote beside the keys as long as no change
// is committed to the file. On PostgreSQL (whose keysets are never
// opened inside a transaction) keys that are whole numbers or texts are
// kept in such a store too, written as the server sends them, the pages'
// rows read from the server by key (a key of one column by one statement,
// prepared once, whose one parameter is the page's keys as an array). A
// walk forward takes its rows straight from one query, run on a
// connection of its own (a statement run on the recordset's own meanwhile
// would end a result still being read there) through a server cursor where
// its columns allow it (PgCursor), else forward only through the driver, a
// page at a time as it reaches them, and writes only their keys into the
// store: the
// pages are the query's as long as the server's snapshot, asked before
// each page, is the one taken just before the query (no transaction has
// ended since) and its rows counted in that snapshot are the number of
// rows; from then on, or once the walk turns elsewhere (a move back beyond
// the rows held, a jump, a bookmark not among them, an edit that adds or
// deletes), the query's other keys are read into the store and the rows
// by key. Should the store not serve such a walk, the rows' values are
// written beside the keys from the same query when the store gives each
// back as the driver gave it, and read from the store while the snapshot
// stands. A move, a
// bookmark (rowIdentity, positionOfIdentity) and a count then cost the
// same at any size and the memory stays that of a few pages; what needs
// every key at once (a whole column, a search, an edit that adds or
// deletes) reads them all into memory first, as a keyset does elsewhere.
// Other queries fetch every row
// at once.
#include "platform/ado/adoError.h"
#include "platform/ado/adoField.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

class QSqlQuery;

namespace ado {

class Connection;
class RowBatch;
class PgCursor;
class SQLiteKeyStore;
class SQLiteRows;
struct SQLiteRowidColumn;

enum class EditMode { None, Editing, Adding };

class Recordset {
public:
    Recordset();
    // The keys a recordset keeps in a store are its own.
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    // Opens on a query. updateTable names the table that edits write to:
    // columns named like its columns are written to them. Without a table,
    // or without the row identity among the columns, the recordset is
    // read-only. identityTable names the table whose rows a read-only
    // query returns: they keep that table's row identity (rowIdentity)
    // though nothing is written to it.
    // The numbering (ado::placeNumberingOver) that names the rows of a
    // query over several tables, such as a join, which have neither key
    // nor rowid; kept for every later open until set again.
    void setPlaceNumbering(const QString& expression) { m_placeNumbering = expression; }
    bool open(std::shared_ptr<Connection> connection, const QString& sql,
              const QVariantList& parameters = {}, const QString& updateTable = QString(),
              const QString& identityTable = QString());
    // Opens every row and column of one table, ready for edits.
    bool openTable(std::shared_ptr<Connection> connection, const QString& table);
    // Fetches the rows again (a pending edit is dropped) and goes to the first.
    bool requery();
    void close();
    bool isOpen() const { return m_open; }

    bool isUpdatable() const;
    QString updateTable() const { return m_table; }

    int fieldCount() const { return int(m_fields.size()); }
    // The field's description (an empty one out of range), kept as long
    // as the recordset's columns stay the same.
    const FieldInfo& field(int index) const;
    // Index of a field by name without regard to case, -1 when none.
    int fieldIndex(const QString& name) const;
    QStringList fieldNames() const;
    bool isFieldUpdatable(int index) const;

    int recordCount() const { return rowsTotal(); }
    bool isBOF() const;
    bool isEOF() const;
    bool hasCurrentRecord() const { return !isBOF() && !isEOF(); }

    // A move onto a row whose values cannot be read fails with the
    // engine's error and leaves the cursor where it was.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    // 1-based position of the current row; 0 at BOF/EOF.
    int absolutePosition() const;
    bool setAbsolutePosition(int position);

    // The current row's value (with its pending change); Empty and an
    // error when there is no current row or no such field.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    // The value as fetched, before pending changes.
    QVariant originalValue(int index) const;
    // One field of every row, by position (index 0 = row 1), as the rows
    // stand without pending changes; empty on error. In a keyset the
    // column is read in one query and kept until the rows change.
    QList<QVariant> columnValues(int index) const;
    // For a caller that reads the pictures of row after row, one row at a
    // time (a print job): on SQLite those reads go on inside one read of
    // the file held briefly (Connection::holdRowReads), each still reading
    // the row's pictures as the file holds them then. Off lets that read go.
    void setReadsPicturesInRuns(bool on);
    // What names the row at a 1-based position, read without loading the
    // row: the value of its table's primary key (a list for a key of
    // several columns), else its SQLite rowid, else, for a server table
    // without a key, its number in the fixed order over all its columns
    // (ado::placeNumbering), else the position itself. Invalid outside the
    // rows.
    QVariant rowIdentity(int position) const;
    // The 1-based position of the row rowIdentity names so (compared as
    // text, a key read as a number matching the same key read as text); 0
    // for none or when rows are named by position. The rows whose keys are
    // read are looked at first: the other keys are read only when the row
    // is not among them.
    int positionOfIdentity(const QVariant& identity) const;
    // Whether rowIdentity names rows by their table (key or rowid) rather
    // than by their position in this read.
    bool hasRowIdentity() const { return m_open && m_identity != Identity::None; }
    // Whether the rows are read by key on demand.
    bool isKeyset() const { return m_keyset; }
    // Whether the keys are kept in a key store rather than in memory.
    bool keepsKeysInStore() const { return m_keyStore != nullptr; }
    // The rows a text search may hit, found by the engine in one query over
    // the recordset's rows, as (position from 1, value) in ascending order:
    // the rows whose field equals the text without regard to ASCII case
    // (contains it, when `contains`), and every row whose field holds a
    // character outside ASCII, whose case only the caller can compare. The
    // text is bound, never put in the SQL. nullopt when the engine cannot
    // answer (not a SQLite keyset with a one-column key, a column the query
    // repeats, a row without its key, a text outside ASCII): the caller
    // then searches the column itself.
    std::optional<QList<std::pair<int, QVariant>>> textCandidates(int index, const QString& text,
                                                                  bool contains) const;
    // The 1-based position of the first row from `from` on (back from it
    // when not forward) among those textCandidates gives that `accept`
    // takes, 0 for none; nullopt where textCandidates gives nullopt. A
    // deferred keyset on SQLite whose rows stand in the order of their
    // key, unchanged since it opened, is searched by the engine from the
    // row at `from` on, the found row's place counted by it, without every
    // key read: the keys of the page around the found row are read in
    // their order, for the move to it that follows (see m_windowed).
    std::optional<int> findText(int index, const QString& text, bool contains, int from, bool forward,
                                const std::function<bool(const QVariant&)>& accept) const;

    // Changes a field of the current row; starts an edit when none is
    // pending. Saved by update(), dropped by cancelUpdate().
    bool setValue(int index, const QVariant& value);
    bool setValue(const QString& name, const QVariant& value);
    // Appends a new row (fields Null) and makes it current.
    bool addNew();
    bool update();
    void cancelUpdate();
    bool deleteCurrent();
    EditMode editMode() const { return m_editMode; }

    QString lastError() const { return m_error.message(); }
    int32_t lastErrorNumber() const { return m_error.number(); }
    bool lastWasConflict() const { return m_error.number() == errRowChanged; }

private:
    // A row's key: a QVariant that lets go of a whole number (the usual
    // key) without the variant's own destructor, a call into the library
    // for every row of a keyset freed (a filter or a sort lets go of every
    // row of the records before it).
    class RowKey {
    public:
        RowKey() noexcept { new (&m_value) QVariant(); }
        RowKey(const RowKey& other) { new (&m_value) QVariant(other.m_value); }
        RowKey(RowKey&& other) noexcept { new (&m_value) QVariant(std::move(other.m_value)); }
        ~RowKey() { release(); }
        RowKey& operator=(const RowKey& other)
        {
            m_value = other.m_value;
            return *this;
        }
        RowKey& operator=(RowKey&& other) noexcept
        {
            m_value.swap(other.m_value);
            return *this;
        }
        RowKey& operator=(const QVariant& value)
        {
            m_value = value;
            return *this;
        }
        RowKey& operator=(QVariant&& value) noexcept
        {
            m_value.swap(value);
            return *this;
        }
        operator const QVariant&() const { return m_value; }
        bool isValid() const { return m_value.isValid(); }
        int typeId() const { return m_value.typeId(); }
        qlonglong toLongLong() const { return m_value.toLongLong(); }
        QVariantList toList() const { return m_value.toList(); }
        // A number is held in the variant's own bytes, with nothing to
        // free; an invalid variant holds nothing. The type is read from the
        // variant's own bytes, inline, rather than by the library's
        // metaType() call for every row.
        bool holdsNothingToFree() const noexcept
        {
            switch (m_value.data_ptr().typeId()) {
            case QMetaType::UnknownType:
            case QMetaType::LongLong:
            case QMetaType::Int:
            case QMetaType::ULongLong:
            case QMetaType::UInt:
            case QMetaType::Double:
                return true;
            default: return false;
            }
        }

    private:
        void release() noexcept
        {
            if (!holdsNothingToFree())
                m_value.~QVariant();
        }
        union {
            QVariant m_value;
        };
    };
    // A row's SQLite rowid, where it names the row: held apart, so that the
    // many rows of a keyset (which have none) take a pointer's bytes for
    // it. A filter or a sort lets go of every row of the records before
    // it: the fewer bytes a row takes, the fewer it has to go over.
    class RowId {
    public:
        RowId() = default;
        RowId(const RowId& other) : m_value(other.m_value ? std::make_unique<QVariant>(*other.m_value) : nullptr) {}
        RowId(RowId&&) noexcept = default;
        RowId& operator=(const RowId& other)
        {
            if (this != &other)
                m_value = other.m_value ? std::make_unique<QVariant>(*other.m_value) : nullptr;
            return *this;
        }
        RowId& operator=(RowId&&) noexcept = default;
        RowId& operator=(QVariant value)
        {
            m_value = std::make_unique<QVariant>(std::move(value));
            return *this;
        }
        QVariant value_or(const QVariant& none) const { return m_value ? *m_value : none; }
        const QVariant& operator*() const { return *m_value; }

    private:
        std::unique_ptr<QVariant> m_value;
    };
    struct Row {
        QList<QVariant> values;   // empty until read, in a keyset
        // The SQLite rowid where it names the row, none in a keyset.
        RowId rowid;
        RowKey key;               // in a keyset: the key value (a list when composite)
        bool identityKnown = true;
        bool loaded = true;
        bool blobsLoaded = true;  // false: the binary fields hold placeholders
        // A row of a walk's cursor: its values are still the batch's,
        // values is empty, and a value is made when asked for (settledAt
        // makes them all, for what changes them).
        std::shared_ptr<const RowBatch> batch;
        int batchRow = 0;
        int batchFrom = 0;
    };
    // Rows are moved as their bytes (see below): a walk drops the rows
    // behind it and appends the next page's, and the list slides them.
    friend class QTypeInfo<Row>;
    // The row's value at index, from its batch or its values.
    static QVariant valueOf(const Row& row, int index);
    // Makes the values of a row still in its batch.
    void settleRow(Row& row) const;
    enum class Identity { None, PrimaryKey, Rowid };

    bool fetch();
    bool fetchAll();
    // The keys of every row in the query's order: Read; Unusable when a
    // key is empty or met twice (a join that repeats rows), which a keyset
    // cannot name rows by; Failed when they could not be read (m_error).
    enum class KeyRead { Read, Unusable, Failed };
    KeyRead readKeys(QList<QVariant>& keys) const;
    // The keys of a walk forward read with the rows' values by one
    // statement, the values in rows, a row a key (see completeKeys);
    // nullopt (nothing read) where the walk or the query does not allow it.
    std::optional<KeyRead> readKeysWithRows(QList<QVariant>& keys, std::shared_ptr<const SQLiteRows>& rows) const;
    // Whether a key is met twice; numbers, when given, are the keys as
    // whole numbers (reordered).
    bool keysRepeat(const QList<QVariant>& keys, std::vector<qlonglong>* numbers) const;
    // The columns of the query, read without rows; binary ones left out of
    // the pages when every column can be named on its own.
    bool readFields();
    // The columns readFields last read on SQLite, with the connection, the
    // query without its order and the schema's version they were read for.
    struct FieldsRead {
        std::weak_ptr<Connection> connection;
        QString sql;
        std::optional<qlonglong> schema;
        QList<FieldInfo> fields;
    };
    FieldsRead m_fieldsRead;
    // Opens a deferred keyset (see above): Opened, NotDeferred when the
    // query does not allow it (nothing changed), Failed when it has no rows
    // or cannot be read as a keyset.
    enum class Deferred { Opened, NotDeferred, Failed };
    Deferred openDeferred();
    // Reads the keys not read at open; false with the error when they
    // cannot be read. Rows whose keys are empty or repeated after all are
    // then read whole, as a query that is no keyset.
    bool completeKeys() const;
    bool readWholeAfterAll();
    // Tries to open as a keyset; false (nothing changed) when the query
    // does not allow it.
    bool fetchKeyset();
    // The rows of the keys given (the first at place `first`), those read
    // already keeping their values, their places appended to kept.
    QList<Row> rowsOfKeys(const QList<QVariant>& keys, int first, QList<int>& kept) const;
    // Makes rows the rows held from place `held` on, the current row at
    // pos; a change pending on a current row gone is dropped.
    void takePlaces(QList<Row>&& rows, int held, int pos, bool currentGone, const QList<int>& kept) const;
    // Makes every key known: in a key store where the keys can be kept
    // there (storeKeys), else in memory (completeKeys).
    bool knowAllKeys() const;
    // Every key up to position (1-based) known, more where that is as cheap.
    bool knowKeysTo(int position) const;
    // Writes every key of a deferred keyset, in order, into a key store;
    // NotStored (nothing changed) when they cannot be kept there. The keys
    // written decide the rows' places, as completeKeys does.
    enum class Stored { Stored, NotStored, Failed };
    Stored storeKeys() const;
    // The stored keys decide the rows' places, as completeKeys does: the
    // rows held keep theirs when the first keys stored are the ones read
    // at open, else the current row stays current where it is still there.
    Stored placeStoredKeys() const;
    // Whether the keys (whole numbers or texts) can be kept in a store.
    bool keysStorable() const;
    // The same told by the key columns' types, before a row is read.
    bool keyFieldsStorable() const;
    // The number of the query's rows by one COUNT, from the query without
    // its order; on PostgreSQL, with snapshot, the server's snapshot the
    // COUNT ran in as well.
    bool countRows(int& count, QString* snapshot = nullptr) const;
    // The fields' types the engine could not give without rows, from a
    // page's fields (the record's from `from` on).
    void typeByPage(const QList<FieldInfo>& page, int from) const;
    // A walk forward on PostgreSQL (see above) reads its rows from one
    // query on a connection of its own as it reaches them,
    // writing only their keys into the store: Read when the row at pos was
    // read so (or the rows ended there), NotStreamed when the walk is not
    // one the stream serves (nothing changed: the rows are read as
    // elsewhere), Failed with the server's error.
    enum class Streamed { Read, NotStreamed, Failed };
    Streamed streamTo(int pos) const;
    Stored startStream() const;
    // The stream's query: the key's columns first where the row does not
    // hold them, then the row's; keyAt and valuesFrom say where they stand.
    QString streamQuery(QList<int>& keyAt, int& valuesFrom) const;
    // The COUNT of the query's rows, after the server's snapshot where asked.
    QString countQuery(bool withSnapshot = false) const;
    // The walk's cursor over sql, started on a connection of its own;
    // counting, it counts the rows in its snapshot unless that is the one
    // they were counted in at open.
    std::unique_ptr<PgCursor> startCursor(const QString& sql, bool counting) const;
    // On opening a large table's rows on PostgreSQL, the walk's cursor is
    // started (connected and declared on its own connection) while the
    // rest of the open goes on, for a walk forward (a print, an export)
    // that may follow. Where the server estimates the table as large, as
    // soon as the columns are known (when the query reads all of it) or
    // before the rows are counted (when it filters them), and dropped
    // should the rows be few; else once the rows are counted as many. It
    // is dropped unless a walk takes it soon.
    void prepareWalk() const;
    // Up to `rows` rows of the stream, their keys appended to the store
    // and the rows themselves to `into` when given; the stream ends at its
    // last row. False with the error.
    bool readStream(int rows, QList<Row>* into) const;
    // The keys of the stream's other rows written into the store, without
    // their values, and the stream ended: what needs a key not read yet.
    bool finishStream() const;
    // After the stream failed: the keys read so far held in memory, the
    // others read again when needed, as before the walk; the error kept.
    void failStream() const;
    // Reads the stored keys back into memory (every row held) and drops
    // the store.
    bool loadStoredKeys() const;
    void dropStoredKeys() const;
    // The stored keys at the 0-based places [from, to), in order; false
    // with the error when they cannot be read.
    bool storedKeys(int from, int to, QList<QVariant>& keys) const;
    // The 0-based place of a stored key (compared as positionOfIdentity
    // compares), -1 when none.
    int storedPlace(const QVariant& key) const;
    // Holds the rows of [from, to) (their keys read from the stored ones
    // where not held), with the rows held around them up to a few pages.
    // The keys of the places from givenFrom on may be given (read with
    // their rows), else they are read from the store.
    bool holdRows(int from, int to, const QList<QVariant>* given = nullptr, int givenFrom = 0) const;
    // Reads the unread rows of [from, to) on the key store's connection,
    // joined there to their stored keys, holding them as holdRows does:
    // Unavailable (nothing changed) when the store cannot read them.
    enum class StoredRows { Read, Unavailable, Failed };
    // What a page reads, as the key store reads it: from the query named q.
    QString storeRowSelect() const;
    // Where each key column stands among the columns a page reads, when
    // each is read there once with its value (not a picture left to be
    // read when asked for): a query of the rows then need not read their
    // keys again before them. Empty otherwise.
    QList<int> keysAmongRowColumns() const;
    StoredRows loadStoredRows(int from, int to) const;
    bool holds(int pos) const { return pos >= m_held && pos < m_held + int(m_rows.size()); }
    // A row whose key is known without reading more: held, or of the first
    // page kept aside while a window is held; null when neither.
    const Row* knownRow(int pos) const
    {
        if (holds(pos))
            return &rowAt(pos);
        if (m_windowed && pos >= 0 && pos < int(m_firstPage.size()))
            return &m_firstPage[pos];
        return nullptr;
    }
    // The search of findText where the engine can place the rows without
    // every key read: nullopt when it cannot (nothing changed).
    std::optional<int> findTextInKeyOrder(int index, const QString& text, bool contains, int from, bool forward,
                                          const std::function<bool(const QVariant&)>& accept) const;
    // The condition textCandidates puts on the column, its values appended
    // to binds; empty when the engine cannot answer for the text.
    QString textCondition(int index, const QString& text, bool contains, QVariantList& binds) const;
    // Holds the keys of the places [from, to) of a deferred keyset in key
    // order, the key at place `at` given, the first page kept aside; false
    // (nothing changed) when they are not the keys of those places.
    bool holdWindow(int from, int to, int at, const QVariant& key) const;
    // Puts the first page back in place of a window held, whose rows are
    // let go (none of them current with a pending edit).
    void leaveWindow() const;
    // Forgets a window held (fetch, close): the rows are made anew.
    void dropWindow() const;
    Row& rowAt(int pos) const { return m_rows[pos - m_held]; }
    // The row with its values made, for what reads or changes them.
    Row& settledAt(int pos) const
    {
        Row& row = m_rows[pos - m_held];
        if (row.batch)
            settleRow(row);
        return row;
    }
    // Reads the values of the unread rows around pos (a page, or `around`
    // when fewer); rows that are gone stay empty and lose their identity.
    bool loadAround(int pos, int around = 0) const;
    QString keyText(const QVariant& key) const;
    // On PostgreSQL, the rows of the page's keys (one column of whole
    // numbers or of texts) by one statement whose one parameter is the
    // keys as an array, prepared once and run again for every page:
    // NotUsable (nothing read) for other keys, or where the server does
    // not take the statement.
    enum class PageRead { Read, NotUsable, Failed };
    PageRead readPageByArray(const QList<int>& wanted, QList<QList<QVariant>>& rows) const;
    // The server's snapshot as text (txid_current_snapshot): the same text
    // means that no transaction ended in between.
    bool serverSnapshot(QString& out) const;
    // A query of the rows' parameters (then the extra values), its values
    // row after row.
    bool queryFlat(const QString& sql, QList<QVariant>& values, const QVariantList& extra = {}) const;
    // The key columns as the keyed queries select them (q."key", ...).
    QStringList keysSelected() const;
    // The binary fields of the row at pos, read when first asked for.
    bool loadBlobs(int pos) const;
    // Those of the row read straight from the file by its rowid, none
    // where the row is left out by the query (where is the key's
    // condition, binds its value); nullopt where they cannot be read so
    // (not SQLite, the key not the rowid of the fields' table, a value
    // neither a BLOB nor NULL, an empty BLOB), for the query to read them.
    std::optional<QList<QVariant>> readBlobsByRowid(const Row& row, const QString& where,
                                                    const QVariantList& binds) const;
    // Forgets the values (or the binary fields) of the rows read longest
    // ago beyond the few kept, except the current row's.
    void releaseOldPages() const;
    void releaseOldBlobs() const;
    // Whether a row's values may be dropped and read again later.
    bool isReleasable(int pos) const;
    bool isLazy(int index) const { return m_lazyFields.contains(index); }
    // The key condition of one row ("q.k = ?" ...), its values appended.
    QString keyCondition(const Row& row, QVariantList& binds) const;
    QString keyedQuery(const QStringList& select) const;
    void resolveIdentity();
    // The table whose row identity the rows carry.
    QString identityTable() const { return m_requestedTable.isEmpty() ? m_identityTable : m_requestedTable; }
    // The query with what names the identity table's rows (its rowid, a
    // key the query leaves out, or the number of a row of a table without
    // a key) selected first; empty for a query that cannot take it.
    QString queryWithIdentity(const QString& selected) const;
    bool checkOpen() const;
    bool checkCurrent() const;
    bool leaveRow();
    // Makes the row at pos current (BOF/EOF positions included), reading
    // its page first when it was not read yet.
    bool moveTo(int pos);
    bool saveEdit();
    bool saveNew();
    QString identityCondition(const Row& row, QVariantList& binds) const;
    bool refreshRow(Row& row, const QString& where, const QVariantList& binds);
    QString column(int fieldIndex) const { return m_columnOf.value(fieldIndex); }

    std::shared_ptr<Connection> m_connection;
    QString m_sql;
    QVariantList m_parameters;
    QString m_requestedTable;
    QString m_identityTable;
    // The column open() selected ahead of the query's to name its rows;
    // empty when the query names them itself (or openTable's rowid).
    QString m_hiddenColumn;
    bool m_hiddenRowid = false;
    // Whether the keyset's key is that hidden rowid (a SQLite table without
    // a key): it names the rows and places a page's rows, but is no field.
    mutable bool m_hiddenKey = false;
    bool m_open = false;

    QList<FieldInfo> m_fields;
    mutable QList<Row> m_rows;
    mutable int m_pos = 0;
    // Whether the last move went to the next row.
    bool m_walkingForward = false;
    // The SQLite file's change mark (sqliteChangeMark) when a deferred
    // keyset opened.
    std::optional<std::pair<qlonglong, qlonglong>> m_openMark;
    // A deferred keyset: only the first m_knownKeys rows (their keys) are
    // in m_rows, of m_deferredCount rows, until every key is read
    // (m_keysComplete from then on).
    mutable bool m_keysComplete = true;
    mutable int m_knownKeys = 0;
    mutable int m_deferredCount = 0;
    // A SQLite table's integer keys read at open in place of counting its
    // rows, by the query that reads them, for the keys' first read that
    // follows (readKeys): the table is walked once, not twice.
    mutable std::optional<std::pair<QString, std::vector<qlonglong>>> m_keysAtOpen;
    // Keys kept in a store (see above), none when null; m_rows then holds
    // the rows from place m_held on, and the last block of keys read
    // without their rows (rowIdentity over many places) is kept in
    // m_keyBlock.
    mutable std::unique_ptr<SQLiteKeyStore> m_keyStore;
    mutable int m_held = 0;
    mutable int m_keyBlockFrom = 0;
    mutable QList<QVariant> m_keyBlock;
    // A deferred keyset on SQLite (no key store) moved by a find to a row
    // beyond its first page, its rows standing in the order of their key:
    // m_rows holds the keys of the page around that row from m_held on,
    // the first page's rows (m_knownKeys of them) and its kept pages set
    // aside meanwhile. What needs a key neither holds reads every key as
    // before (knowAllKeys), the rows held keeping their values.
    mutable bool m_windowed = false;
    mutable QList<Row> m_firstPage;
    mutable std::deque<QList<int>> m_firstPagesKept;
    // Whether the query reads its keys in their own order (asked once an open).
    mutable std::optional<bool> m_keyOrdered;
    int rowsTotal() const;

    QString m_table;                 // table edits write to
    QList<QString> m_columnOf;       // per field: its column of m_table, or empty
    QList<int> m_keyFields;          // fields of the primary key
    QString m_rowidAlias;            // how the rowid is selected, when known
    int m_rowidField = -1;           // a visible rowid field, or -1
    Identity m_identity = Identity::None;
    QString m_placeNumbering;

    EditMode m_editMode = EditMode::None;
    QMap<int, QVariant> m_pending;
    int m_posBeforeAdd = 0;
    mutable ErrorState m_error;

    bool m_keyset = false;
    QStringList m_keyColumns;                         // key names as the query gives them
    QList<int> m_lazyFields;                          // binary fields read row by row
    QString m_pageSelect = QStringLiteral("*");       // what a page reads
    QString m_pageSql;                                // the query a page reads from: m_sql without its order
    mutable bool m_typed = false;                     // a page typed the columns
    mutable QHash<int, QList<QVariant>> m_columnCache; // keyset columns read whole
    mutable std::deque<QList<int>> m_keptPages;       // rows of the pages read, oldest first
    mutable std::deque<int> m_keptBlobs;              // rows whose binary fields were read, oldest first
    // Where the binary fields are read from by the rowid (readBlobsByRowid)
    // for the query, key and fields on the connection, null where they are
    // not, and the query of their types and sizes, without its condition.
    struct RowidBlobs {
        QString sql;
        QStringList keys, fields;
        std::weak_ptr<Connection> connection;
        std::shared_ptr<const std::vector<SQLiteRowidColumn>> columns;
        QString kinds;
    };
    mutable RowidBlobs m_rowidBlobs;
    bool m_picturesInRuns = false;                    // setReadsPicturesInRuns
    // The page query of readPageByArray, kept prepared, and its text;
    // a text the server refused is not offered again.
    mutable std::unique_ptr<QSqlQuery> m_pageQuery;
    mutable QString m_pageQuerySql;
    mutable QString m_refusedPageSql;
    // On PostgreSQL, the server's snapshot just before the query that
    // wrote the rows' values into the key store (see storeKeys), and the
    // query that reads it.
    mutable QString m_storeSnapshot;
    mutable std::unique_ptr<QSqlQuery> m_snapshotQuery;
    // On PostgreSQL, the server's snapshot the COUNT of a deferred keyset
    // ran in: the same snapshot later means the same count.
    mutable QString m_countSnapshot;
    // The walk's forward-only query (streamTo), none when null.
    struct Stream;
    mutable std::unique_ptr<Stream> m_stream;
    // The cursor prepareWalk started, none when null.
    struct WalkAhead;
    mutable std::unique_ptr<WalkAhead> m_walkAhead;
    // The connection of a walk's cursor made at the start of the open,
    // where this process met the query's table as large before; the
    // cursor prepareWalk starts takes it, and the open lets it go if not.
    mutable std::unique_ptr<PgCursor> m_walkConnecting;
    // That connection made, unless it is already, as the open begins and
    // again as the rows are fetched anew.
    void connectWalkEarly() const;
    // Whether the query (by its server and text) was last opened with its
    // table estimated large, with the query its walk's cursor was declared
    // with then (empty when none was); its being so or not remembered, and
    // the query its walk's cursor was declared with, where it was so.
    std::optional<QString> metAsLarge() const;
    void rememberAsLarge(bool large) const;
    void rememberWalkQuery(const QString& walkSql) const;
    // The server's estimate of the rows of the table the keys are read
    // from (-1 when it has none).
    qint64 m_rowEstimate = -1;
};

} // namespace ado

// Every member of a row moves as its bytes: Qt's list and variant are
// declared so (an optional variant holds the variant's bytes and a flag),
// and a shared pointer holds two plain pointers, neither of them into
// itself.
Q_DECLARE_TYPEINFO(ado::Recordset::Row, Q_RELOCATABLE_TYPE);
