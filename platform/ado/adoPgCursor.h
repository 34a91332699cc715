#pragma once
// A walk forward over a PostgreSQL query read through a server cursor a
// batch of rows at a time, on a connection and a thread of the cursor's
// own: the thread connects, declares the query and fetches the next
// batches while the rows of the last one are taken.
//
// Qt's driver reads a forward-only result row by row: the client library
// makes, copies and frees a result for every row, and that costs more than
// the row's values. A cursor pays it once a batch, and the thread keeps
// the server finding the next rows while these are read. The values come
// out as Qt's driver gives them (the same types, the same nulls), so a
// walk reads the same rows either way; a query with a column of a kind
// not converted here is left to the driver.
//
// libpq is opened the first time a walk asks for it (Qt's driver has
// loaded it already by then), so that the programs do not link it.
#include "platform/ado/adoRowBatch.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <QByteArray>

#include <memory>
#include <utility>
#include <vector>

namespace ado {

// One batch of a cursor's rows, as the server sent them: a row read from
// it keeps it and converts a value when the value is asked for, so that
// the columns a walk never reads cost nothing but their bytes.
class PgBatch final : public RowBatch {
public:
    ~PgBatch() override;
    PgBatch(const PgBatch&) = delete;
    PgBatch& operator=(const PgBatch&) = delete;
    int rows() const { return m_rows; }
    // The memory the batch holds, in bytes.
    size_t bytes() const;
    // Column i of row r, as the driver gives it.
    QVariant value(int r, int i) const override;
    // Column i of row r as a signed whole number (a key's part as a store
    // keeps it), where the column is an integer one and the value not
    // NULL; else an invalid variant.
    QVariant wholeNumber(int r, int i) const;

private:
    friend class PgCursor;
    struct Columns;
    PgBatch(void* result, std::shared_ptr<const Columns> columns);
    void* m_result;
    std::shared_ptr<const Columns> m_columns;
    int m_rows = 0;
};

class PgCursor {
public:
    // The client library's keywords and values for a connection.
    using Parameters = std::vector<std::pair<QByteArray, QByteArray>>;

    // The cursor over sql (a query without parameters) on a connection of
    // its own, opened with the parameters given, in a transaction that
    // reads one snapshot from its start to its end (repeatable read).
    // Returns at once: the connection is made, the query declared and its
    // first batches fetched on the cursor's thread while the caller goes
    // on. countSql, a COUNT of the same rows, runs in the same transaction
    // (the same snapshot) unless that snapshot is `counted` (where the
    // caller counted them already); an empty one is never run. Ending the
    // cursor never waits on the server: its connection goes once the
    // thread is done with it.
    static std::unique_ptr<PgCursor> start(Parameters parameters, const QString& sql, const QString& countSql,
                                           const QString& counted);
    // A cursor over a query written with "?" for its values (as the Qt
    // driver takes them), each value bound in its order as its text, which
    // the server reads as the type its place takes, in a read-only
    // transaction: the rows a filter keeps read beside the caller's own
    // connection, which a condition a user typed cannot change. Null when
    // a value is of a kind not bound here, or the values do not match the
    // query's "?": the caller then reads the rows itself.
    static std::unique_ptr<PgCursor> startReading(Parameters parameters, const QString& sql, const QVariantList& values);
    // The same in two steps: the connection is made from now on, and the
    // query declared once it is given (declare, once; ready() waits for
    // it), so that a walk the caller expects has its connection made
    // while the caller still works out its query.
    static std::unique_ptr<PgCursor> connect(Parameters parameters);
    void declare(const QString& sql, const QString& countSql, const QString& counted);
    // A walk foreseen as a connection opens: where the last connection
    // opened with these parameters in this process went on to walk a query
    // through a cursor (walked() remembers it), a cursor of that query
    // started at once, so that the server finds its first rows while the
    // caller opens its connection and records; else null. It goes by
    // itself (its connection and transaction with it) unless claimed
    // within kUnclaimedMs. The caller hands it to the walk of the same
    // query or lets it go; forget() then (and one that went by itself)
    // has the next connection opened so start none, until a walk is
    // remembered again.
    static constexpr int kUnclaimedMs = 5000;
    // The parameters as a digest, for keeping what was met per server
    // connection without keeping the password they may hold.
    static QByteArray parametersDigest(const Parameters& parameters);
    static std::unique_ptr<PgCursor> startAsLast(const Parameters& parameters);
    static void walked(const Parameters& parameters, const QString& sql);
    static void forget(const Parameters& parameters);
    // The SQLSTATE with which the server refuses a connection opened with
    // these parameters ("3D000" no such database, "28P01" a wrong
    // password), asked of it by a connection of its own; empty when it
    // accepts it or does not answer within a moment.
    static QString refusalState(const Parameters& parameters);
    // The cursor taken by the walk that reads it: false when it has gone
    // by itself already (startAsLast), and it is then of no use.
    bool claim();

    // The query the cursor was declared with (empty before declare), and
    // whether it counts its rows.
    const QString& declaredSql() const { return m_declaredSql; }
    bool counts() const { return m_counts; }
    ~PgCursor();
    PgCursor(const PgCursor&) = delete;
    PgCursor& operator=(const PgCursor&) = delete;

    enum class State {
        Ready,       // the rows can be read
        NotOpened,   // no connection, or no client library
        Refused,     // the server refused the transaction or the query
        Unconverted, // a column is of a kind not converted here
    };
    // Ends the walk from any thread, as its end does (what the server does
    // for it cancelled, its connection let go without waiting on the
    // server): a ready() or next() under way on another thread returns at
    // once (NotOpened, false), and so does every later one.
    void stop();

    // Waits until the query is declared, or failed; error says why it
    // failed.
    State ready(QString* error = nullptr);
    // Once ready: the snapshot the rows are read in (the server's
    // txid_current_snapshot in the transaction), and the rows counted
    // there (-1 when they were not: the snapshot was the one asked, or no
    // count was).
    QString snapshot() const;
    qint64 count() const;

    int columns() const;
    // Moves to the next row: false at the end, and when the server failed
    // (then error() says why).
    bool next();
    QString error() const;
    // Column i of the current row, as the driver gives it.
    QVariant value(int i) const { return m_batch->value(m_row, i); }
    // The current row's batch and its place there.
    const std::shared_ptr<const PgBatch>& batch() const { return m_batch; }
    int row() const { return m_row; }

    // The kinds of column converted here.
    enum class Kind { Bool, Int, BigInt, Real, Text, Date, Time };
    // Whether a column the driver gives as type may be one converted here
    // (a date with a time, for one, never is).
    static bool mayRead(const QMetaType& type);
    // A column's text of the kind given, as the server sends it (not
    // NULL), made the value the driver gives.
    static QVariant valueOfText(Kind kind, const char* text, int length);

private:
    struct Shared;
    PgCursor() = default;
    // The worker started: it connects with the parameters and waits for
    // the query.
    void run(Parameters parameters);
    // Ends the cursor's worker, and lets its connection go once the
    // worker has returned, without waiting for it.
    static void retire(std::unique_ptr<Shared> shared);
    std::unique_ptr<Shared> m_shared;
    QString m_declaredSql;
    bool m_counts = false;
    bool m_ready = false;
    std::shared_ptr<const PgBatch::Columns> m_columns;
    std::shared_ptr<const PgBatch> m_batch;
    int m_row = -1;
};

} // namespace ado
