#include "platform/ado/adoPgCursor.h"

#include "platform/runtime/modLoadableModules.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTime>
#include <libpq-fe.h>

#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace ado {

namespace {

#define QUILLORY_PQ_FUNCTIONS(X) \
    X(PQclear)                   \
    X(PQdescribePortal)          \
    X(PQerrorMessage)            \
    X(PQexec)                    \
    X(PQfformat)                 \
    X(PQftype)                   \
    X(PQgetisnull)               \
    X(PQgetlength)               \
    X(PQgetvalue)                \
    X(PQnfields)                 \
    X(PQntuples)                 \
    X(PQresultErrorMessage)      \
    X(PQresultStatus)            \
    X(PQtransactionStatus)

struct Functions {
    QUILLORY_PQ_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

const Functions* functions()
{
    static const auto loaded = QUILLORY_LOAD_FUNCTIONS(Functions, QStringLiteral("libpq.so.5"), QUILLORY_PQ_FUNCTIONS);
    return loaded.get(nullptr);
}

// Rows a batch, and batches fetched ahead of the one being read.
constexpr int kBatchRows = 1000;
constexpr size_t kAhead = 2;

const QByteArray& fetchStatement()
{
    static const QByteArray statement = "FETCH " + QByteArray::number(kBatchRows) + " FROM quillory_walk";
    return statement;
}

// The kinds of column converted here, by the server's type, and the type
// the driver gives each as (text, varchar, bpchar and name are texts).
bool kindOf(Oid type, PgCursor::Kind& kind, QMetaType& meta)
{
    switch (type) {
    case 16: kind = PgCursor::Kind::Bool; meta = QMetaType(QMetaType::Bool); return true;
    case 20: kind = PgCursor::Kind::BigInt; meta = QMetaType(QMetaType::LongLong); return true;
    case 21:
    case 23:
    case 26: kind = PgCursor::Kind::Int; meta = QMetaType(QMetaType::Int); return true;
    case 700:
    case 701: kind = PgCursor::Kind::Real; meta = QMetaType(QMetaType::Double); return true;
    case 19:
    case 25:
    case 1042:
    case 1043: kind = PgCursor::Kind::Text; meta = QMetaType(QMetaType::QString); return true;
    case 1082: kind = PgCursor::Kind::Date; meta = QMetaType(QMetaType::QDate); return true;
    case 1083: kind = PgCursor::Kind::Time; meta = QMetaType(QMetaType::QTime); return true;
    default: return false;
    }
}

QString resultError(const Functions& pq, PGconn* conn, const PGresult* result)
{
    QString text = result ? QString::fromUtf8(pq.PQresultErrorMessage(result)).trimmed() : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(pq.PQerrorMessage(conn)).trimmed();
    return text.isEmpty() ? QStringLiteral("The database server did not answer.") : text;
}

} // namespace

struct PgBatch::Columns {
    const Functions* pq = nullptr;
    QList<PgCursor::Kind> kinds;
    QList<QMetaType> types;
};

PgBatch::PgBatch(void* result, std::shared_ptr<const Columns> columns)
    : m_result(result)
    , m_columns(std::move(columns))
    , m_rows(m_columns->pq->PQntuples(static_cast<PGresult*>(result)))
{
}

PgBatch::~PgBatch() { m_columns->pq->PQclear(static_cast<PGresult*>(m_result)); }

struct PgCursor::Shared {
    const Functions* pq = nullptr;
    PGconn* conn = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<PGresult*> ready;
    bool stop = false;
    bool done = false;
    QString error;
    std::thread fetcher;

    // The fetcher's loop: batches until the last, an error or stop.
    void fetch()
    {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return stop || ready.size() < kAhead; });
                if (stop)
                    return;
            }
            PGresult* batch = pq->PQexec(conn, fetchStatement().constData());
            const bool ok = batch && pq->PQresultStatus(batch) == PGRES_TUPLES_OK;
            const QString why = ok ? QString() : resultError(*pq, conn, batch);
            // A batch short of full is the last: the server has no more.
            const int rows = ok ? pq->PQntuples(batch) : 0;
            if (rows == 0 && batch)
                pq->PQclear(batch);
            std::lock_guard lock(mutex);
            if (rows > 0)
                ready.push_back(batch);
            if (rows < kBatchRows) {
                done = true;
                error = why;
            }
            changed.notify_all();
            if (rows < kBatchRows)
                return;
        }
    }

    ~Shared()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        if (fetcher.joinable())
            fetcher.join();
        for (PGresult* batch : ready)
            pq->PQclear(batch);
        // The transaction goes, and the cursor with it; on a connection
        // that was lost this fails, and the connection is closed after.
        if (pq->PQtransactionStatus(conn) != PQTRANS_IDLE)
            if (PGresult* r = pq->PQexec(conn, "ROLLBACK"))
                pq->PQclear(r);
    }
};

std::unique_ptr<PgCursor> PgCursor::open(const QSqlDatabase& db, const QString& sql, bool* failed, QString* error)
{
    if (failed)
        *failed = false;
    const Functions* pq = functions();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver names the handle's type by its struct's name.
    if (!pq || !handle.isValid()
        || (std::strcmp(handle.typeName(), "PGconn*") != 0 && std::strcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    PGconn* conn = *static_cast<PGconn* const*>(handle.constData());
    if (!conn || pq->PQtransactionStatus(conn) != PQTRANS_IDLE)
        return nullptr;
    std::unique_ptr<PgCursor> cursor(new PgCursor);
    cursor->m_shared = std::make_unique<Shared>();
    Shared& shared = *cursor->m_shared;
    shared.pq = pq;
    shared.conn = conn;
    const auto refuse = [&](PGresult* result) -> std::unique_ptr<PgCursor> {
        if (failed)
            *failed = true;
        if (error)
            *error = resultError(*pq, conn, result);
        if (result)
            pq->PQclear(result);
        return nullptr;
    };
    if (PGresult* begun = pq->PQexec(conn, "BEGIN")) {
        const bool ok = pq->PQresultStatus(begun) == PGRES_COMMAND_OK;
        if (!ok)
            return refuse(begun);
        pq->PQclear(begun);
    } else {
        return refuse(nullptr);
    }
    const QByteArray declare = "DECLARE quillory_walk NO SCROLL CURSOR FOR " + sql.toUtf8();
    PGresult* declared = pq->PQexec(conn, declare.constData());
    if (!declared || pq->PQresultStatus(declared) != PGRES_COMMAND_OK)
        return refuse(declared);
    pq->PQclear(declared);
    // Every column one converted here, as text: told by the cursor's
    // description, before a row is asked for, so that a query left to the
    // driver does not have the server sort its rows twice.
    PGresult* described = pq->PQdescribePortal(conn, "quillory_walk");
    if (!described || pq->PQresultStatus(described) != PGRES_COMMAND_OK)
        return refuse(described);
    auto columns = std::make_shared<PgBatch::Columns>();
    columns->pq = pq;
    const int n = pq->PQnfields(described);
    for (int i = 0; i < n; ++i) {
        Kind kind;
        QMetaType meta;
        if (pq->PQfformat(described, i) != 0 || !kindOf(pq->PQftype(described, i), kind, meta)) {
            pq->PQclear(described);
            return nullptr;
        }
        columns->kinds << kind;
        columns->types << meta;
    }
    pq->PQclear(described);
    PGresult* first = pq->PQexec(conn, fetchStatement().constData());
    if (!first || pq->PQresultStatus(first) != PGRES_TUPLES_OK || pq->PQnfields(first) != n)
        return refuse(first);
    cursor->m_columns = columns;
    cursor->m_batch.reset(new PgBatch(first, columns));
    if (cursor->m_batch->rows() < kBatchRows)
        shared.done = true;
    else
        shared.fetcher = std::thread([&shared] { shared.fetch(); });
    return cursor;
}

PgCursor::~PgCursor() = default;

int PgCursor::columns() const { return int(m_columns->kinds.size()); }

bool PgCursor::next()
{
    if (m_batch && ++m_row < m_batch->rows())
        return true;
    // The rows read from the batch keep it as long as they need it.
    m_batch.reset();
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&s] { return !s.ready.empty() || s.done; });
    if (s.ready.empty())
        return false;
    PGresult* next = s.ready.front();
    s.ready.pop_front();
    s.changed.notify_all();
    lock.unlock();
    m_batch.reset(new PgBatch(next, m_columns));
    m_row = 0;
    return m_batch->rows() > 0;
}

QString PgCursor::error() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->error;
}

QVariant PgBatch::value(int r, int i) const
{
    const Functions& pq = *m_columns->pq;
    const auto* batch = static_cast<const PGresult*>(m_result);
    if (r < 0 || r >= m_rows || i < 0 || i >= m_columns->kinds.size())
        return QVariant();
    if (pq.PQgetisnull(batch, r, i))
        return QVariant(m_columns->types.at(i), nullptr);
    return PgCursor::valueOfText(m_columns->kinds.at(i), pq.PQgetvalue(batch, r, i), pq.PQgetlength(batch, r, i));
}

QVariant PgCursor::valueOfText(Kind kind, const char* v, int length)
{
    if (!v || length < 0)
        return QVariant();
    const char* end = v + length;
    switch (kind) {
    case Kind::Bool: return QVariant(length > 0 && v[0] == 't');
    case Kind::Text: return QString::fromUtf8(v, length);
    case Kind::Int: {
        int x = 0;
        std::from_chars(v, end, x);
        return QVariant(x);
    }
    case Kind::BigInt:
        // As the driver: a negative number signed, any other unsigned.
        if (length > 0 && v[0] == '-') {
            qlonglong x = 0;
            std::from_chars(v, end, x);
            return QVariant(x);
        } else {
            qulonglong x = 0;
            std::from_chars(v, end, x);
            return QVariant(x);
        }
    case Kind::Real: {
        // The server writes a real's shortest exact text, or NaN,
        // Infinity and -Infinity, which the parser reads as they are.
        double x = 0;
        if (std::from_chars(v, end, x).ec != std::errc())
            return QVariant();
        return QVariant(x);
    }
    case Kind::Date: return QVariant(QDate::fromString(QString::fromLatin1(v, length), Qt::ISODate));
    case Kind::Time: return QVariant(QTime::fromString(QString::fromLatin1(v, length), Qt::ISODate));
    }
    return QVariant();
}

} // namespace ado
