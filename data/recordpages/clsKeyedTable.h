#pragma once
// One table of a data session as the record windows work with it: rows are
// named by their primary key (SQLite's rowid when the table has none), read
// a page at a time by key, and added, changed and deleted by key, so what a
// user chose stays the rows they chose whatever another desk inserted or
// deleted since. Every value goes in as a bound parameter; names through the
// dialect's quoting.
//
// Pages are read by key (keyset): the start key of each page read is kept,
// so moving to a neighbouring page costs one indexed range read; the first
// jump to a page never read notes the start keys of all pages in one pass
// over the key index. The row count and the start keys are kept until the
// table is changed through this object or refresh() is called. Ordered by
// another column, pages are counted off from the start.
#include "platform/ado/adoConnection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>

class clsKeyedTable {
public:
    struct Row {
        QVariant key;
        QVariantList values; // in the order of columns()
    };

    clsKeyedTable(std::shared_ptr<ado::Connection> connection, QString table);

    // Reads the columns and the key; false with lastError() when the table
    // cannot be read.
    bool open();
    bool isOpen() const { return m_open; }
    QString tableName() const { return m_table; }
    QStringList columns() const { return m_columns; }
    // A column of bytes (a photo, a signature).
    bool isBinaryColumn(const QString& column) const { return m_binary.contains(column); }
    QString keyColumn() const { return m_key; }
    // True when the key is a column a user sees (not SQLite's hidden rowid).
    bool keyIsColumn() const { return m_keyIsColumn; }
    bool isReadOnly() const;
    std::shared_ptr<ado::Connection> connection() const { return m_connection; }

    // Order of the pages: by a column (ties by key) or, empty, by key.
    void setSort(const QString& column, bool descending);
    QString sortColumn() const { return m_sortColumn; }
    bool sortDescending() const { return m_descending; }

    // Drops the cached count and page starts (another desk may have changed
    // the table).
    void refresh();
    int32_t rowCount();
    int32_t pageCount(int32_t pageSize);
    // The rows of a 0-based page; empty beyond the last.
    QList<Row> page(int32_t pageIndex, int32_t pageSize);
    // The 0-based position of the row with that key in the sort order; -1
    // when there is none.
    int32_t positionOfKey(const QVariant& key);
    // One row by key; false when it is gone.
    bool readRow(const QVariant& key, Row& row);

    // The first row whose column holds exactly the value (compared by the
    // engine with the value bound), after (or, backwards, before) the key
    // given; an empty key starts at the end opposite the direction.
    QVariant findEqual(const QString& column, const QVariant& value);
    // The next row, in the sort order, after (before) the key, one of whose
    // columns contains the text (no case); invalid when none.
    QVariant findText(const QString& text, const QString& column, const QVariant& fromKey, bool forward);

    // Adds a row from values by column name; the new row's key, or invalid.
    QVariant insert(const QHash<QString, QVariant>& values);
    // Writes the values into every row named, in one transaction; a key no
    // longer there is skipped. The number of rows changed, -1 on failure
    // (nothing written).
    int32_t update(const QList<QVariant>& keys, const QHash<QString, QVariant>& values);
    // Deletes the rows named in one transaction; the number deleted, -1 on
    // failure (nothing deleted).
    int32_t remove(const QList<QVariant>& keys);
    // Runs a statement that ends in "WHERE <key> = ?" once per key, the
    // key bound after the values, in one write transaction; the rows it
    // touched, -1 when it failed (nothing written).
    int32_t runForKeys(const QString& sql, const QVariantList& binds, const QList<QVariant>& keys);
    // Runs work for every key inside one write transaction; work returns
    // false to roll all back. The transaction is this object's when none is
    // open, else the caller's.
    bool inWriteTransaction(const std::function<bool()>& work);

    QString lastError() const { return m_error; }
    QString quoted(const QString& name) const { return m_connection->dialect().quote(name); }

private:
    QString selectList() const;
    QString orderBy(bool reversed) const;
    QList<Row> readRows(const QString& sql, const QVariantList& binds);
    // Notes the start key of every page in one pass over the keys.
    bool indexPageStarts(int32_t pageSize);
    bool fail(const QString& text);
    int32_t sortIndex() const;

    std::shared_ptr<ado::Connection> m_connection;
    QString m_table;
    QStringList m_columns;
    QStringList m_binary;
    QString m_key;
    bool m_keyIsColumn = true;
    bool m_open = false;
    QString m_sortColumn;
    bool m_descending = false;
    int32_t m_count = -1;
    int32_t m_pageSize = 0;
    // First row of each page read, by page index, for the current sort.
    std::map<int32_t, Row> m_pageStarts;
    QString m_error;
};
