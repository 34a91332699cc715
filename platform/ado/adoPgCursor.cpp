#include "platform/ado/adoPgCursor.h"

#include "platform/ado/adoRoundTripGuard.h"

#include "platform/runtime/modLoadableModules.h"
#include "platform/runtime/rtThreads.h"

#include <QCryptographicHash>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <poll.h>
#include <thread>

namespace ado {

namespace {

#define QUILLORY_PQ_FUNCTIONS(X) \
    X(PQclear)                   \
    X(PQconnectdbParams)         \
    X(PQconnectPoll)             \
    X(PQconnectStartParams)      \
    X(PQcancel)                  \
    X(PQdescribePortal)          \
    X(PQenterPipelineMode)       \
    X(PQerrorMessage)            \
    X(PQexec)                    \
    X(PQexecParams)              \
    X(PQflush)                   \
    X(PQgetResult)               \
    X(PQfformat)                 \
    X(PQftype)                   \
    X(PQgetisnull)               \
    X(PQgetlength)               \
    X(PQgetvalue)                \
    X(PQnfields)                 \
    X(PQntuples)                 \
    X(PQresultErrorMessage)      \
    X(PQfinish)                  \
    X(PQfreeCancel)              \
    X(PQgetCancel)               \
    X(PQresultMemorySize)        \
    X(PQresultStatus)            \
    X(PQsendFlushRequest)        \
    X(PQsendQuery)               \
    X(PQsendQueryParams)         \
    X(PQsetErrorVerbosity)       \
    X(PQsocket)                  \
    X(PQstatus)                  \
    X(PQtransactionStatus)

struct Functions {
    QUILLORY_PQ_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// Parameters as the client library takes them: keywords and values, each
// list ending in null.
struct Keywords {
    explicit Keywords(const PgCursor::Parameters& parameters)
    {
        for (const auto& [k, v] : parameters) {
            keywords.push_back(k.constData());
            values.push_back(v.constData());
        }
        keywords.push_back(nullptr);
        values.push_back(nullptr);
    }
    std::vector<const char*> keywords, values;
};

const Functions* functions()
{
    static const auto loaded = QUILLORY_LOAD_FUNCTIONS(Functions, QStringLiteral("libpq.so.5"), QUILLORY_PQ_FUNCTIONS);
    return loaded.get(nullptr);
}

// Rows a batch, and batches fetched ahead of the one being read: at least
// two, and more while they hold less than kAheadBytes, so that the server
// goes on finding rows while the records are still being opened and while
// the walk is slower than the server for a while.
constexpr int kBatchRows = 1000;
constexpr size_t kMinAhead = 2;
constexpr size_t kMaxAhead = 32;
constexpr size_t kAheadBytes = size_t(8) << 20;

const QByteArray& fetchStatement()
{
    static const QByteArray statement = "FETCH " + QByteArray::number(kBatchRows) + " FROM quillory_walk";
    return statement;
}

// The kinds of column converted here, by the server's type, and the type
// the driver gives each as (text, varchar, bpchar and name are texts).
struct KindOfType {
    Oid type;
    PgCursor::Kind kind;
    QMetaType::Type meta;
};
constexpr KindOfType kKinds[] = {
    {16, PgCursor::Kind::Bool, QMetaType::Bool},      {20, PgCursor::Kind::BigInt, QMetaType::LongLong},
    {21, PgCursor::Kind::Int, QMetaType::Int},        {23, PgCursor::Kind::Int, QMetaType::Int},
    {26, PgCursor::Kind::Int, QMetaType::Int},        {700, PgCursor::Kind::Real, QMetaType::Double},
    {701, PgCursor::Kind::Real, QMetaType::Double},   {19, PgCursor::Kind::Text, QMetaType::QString},
    {25, PgCursor::Kind::Text, QMetaType::QString},   {1042, PgCursor::Kind::Text, QMetaType::QString},
    {1043, PgCursor::Kind::Text, QMetaType::QString}, {1082, PgCursor::Kind::Date, QMetaType::QDate},
    {1083, PgCursor::Kind::Time, QMetaType::QTime},
};

bool kindOf(Oid type, PgCursor::Kind& kind, QMetaType& meta)
{
    for (const KindOfType& k : kKinds)
        if (k.type == type) {
            kind = k.kind;
            meta = QMetaType(k.meta);
            return true;
        }
    return false;
}

QString resultError(const Functions& pq, PGconn* conn, const PGresult* result)
{
    QString text = result ? QString::fromUtf8(pq.PQresultErrorMessage(result)).trimmed() : QString();
    if (text.isEmpty())
        text = QString::fromUtf8(pq.PQerrorMessage(conn)).trimmed();
    return text.isEmpty() ? QStringLiteral("The database server did not answer.") : text;
}

// The bounds of the connection the cursor's parameters were taken from:
// its round trip's (the TCP user time-out it has the client library set)
// and its statement limit, in milliseconds; 0 where it has none.
struct Bounds {
    int roundTripMs = 0;
    int statementMs = 0;
};

Bounds boundsOf(const std::vector<std::pair<QByteArray, QByteArray>>& parameters)
{
    Bounds bounds;
    for (const auto& [name, value] : parameters) {
        if (name == "tcp_user_timeout") {
            bounds.roundTripMs = value.toInt();
        } else if (name == "options") {
            static const QRegularExpression limit(QStringLiteral("(?:^|\\s)-c\\s*statement_timeout=(\\d+)"));
            const QRegularExpressionMatch m = limit.match(QString::fromUtf8(value));
            if (m.hasMatch())
                bounds.statementMs = m.captured(1).toInt();
        }
    }
    return bounds;
}

// The query each server's connection (by its parameters, kept as a
// digest: they may hold the password) last walked through a cursor.
struct LastWalks {
    std::mutex mutex;
    QHash<QByteArray, QString> queries;
};

LastWalks& lastWalks()
{
    static LastWalks walks;
    return walks;
}

void forgetLastWalk(const QByteArray& key)
{
    if (key.isEmpty())
        return;
    LastWalks& walks = lastWalks();
    std::lock_guard lock(walks.mutex);
    walks.queries.remove(key);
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

size_t PgBatch::bytes() const { return m_columns->pq->PQresultMemorySize(static_cast<const PGresult*>(m_result)); }

struct PgCursor::Shared {
    const Functions* pq = nullptr;
    PGconn* conn = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    // Set once, under the lock, when the query is declared or failed.
    bool settled = false;
    State state = State::NotOpened;
    std::shared_ptr<const PgBatch::Columns> columns;
    QString snapshot;
    qint64 count = -1;
    std::deque<PGresult*> ready;
    size_t readyBytes = 0; // the memory of the batches ready
    // While the worker waits on the server (busy), the cursor's end cancels
    // what the server is doing: a statement waiting on another desk's lock
    // would otherwise hold the one who closes the records.
    PGcancel* cancel = nullptr;
    bool busy = false;
    bool stop = false;
    // The connection's watch by the round-trip guard (0: none): a server
    // that freezes while the worker waits on it has the connection cut
    // within the bound of the connection the cursor was made for.
    uint64_t roundTripWatch = 0;
    // A cursor started before anyone asked for it (startAsLast) ends by
    // itself at `unclaimedEnd` unless claimed by then, and has the walk it
    // foresaw (by its key among the last walks) forgotten then.
    bool claimed = true;
    std::chrono::steady_clock::time_point unclaimedEnd;
    QByteArray lastWalkKey;
    bool done = false;
    bool finished = false; // the worker has returned
    QString error;
    std::thread worker;
    // The query a cursor made by connect() is given later (declare()):
    // the worker waits for it once connected.
    // With values (bound to the declared query's $1, $2...; a null one
    // NULL) or readOnly, its transaction is a read-only one.
    struct Query {
        QByteArray declare, countSql;
        QString counted;
        std::vector<std::optional<QByteArray>> values;
        bool readOnly = false;
    };
    std::optional<Query> query;

    // The worker waits on the server from now on (or no longer); under the
    // lock.
    void setBusy(bool waiting)
    {
        busy = waiting;
        roundTripGuard::markWaiting(roundTripWatch, waiting);
    }

    // The statement's result, the worker busy while the server runs it;
    // null once the cursor is ending.
    PGresult* exec(const char* statement)
    {
        {
            std::lock_guard lock(mutex);
            if (stop)
                return nullptr;
            setBusy(true);
        }
        PGresult* result = pq->PQexec(conn, statement);
        std::lock_guard lock(mutex);
        setBusy(false);
        return result;
    }

    // The results of statements sent as one (one round trip), each with
    // the status wanted, into results; else false, with why the first that
    // failed did kept (every result freed).
    bool runAll(const QByteArray& statements, const std::vector<ExecStatusType>& wanted,
                std::vector<PGresult*>& results)
    {
        {
            std::lock_guard lock(mutex);
            if (stop)
                return false;
            setBusy(true);
        }
        const bool sent = pq->PQsendQuery(conn, statements.constData()) == 1;
        bool ok = sent;
        if (!sent)
            error = resultError(*pq, conn, nullptr);
        // Every result taken, up to the end of the statements.
        while (PGresult* result = sent ? pq->PQgetResult(conn) : nullptr) {
            if (ok && (results.size() >= wanted.size() || pq->PQresultStatus(result) != wanted[results.size()])) {
                error = resultError(*pq, conn, result);
                ok = false;
            }
            results.push_back(result);
        }
        {
            std::lock_guard lock(mutex);
            setBusy(false);
        }
        if (ok && results.size() == wanted.size())
            return true;
        if (ok)
            error = resultError(*pq, conn, nullptr);
        for (PGresult* result : results)
            pq->PQclear(result);
        results.clear();
        return false;
    }

    // The statement's result with its values bound, the worker busy while
    // the server runs it; null once the cursor is ending.
    PGresult* execWith(const QByteArray& statement, const std::vector<std::optional<QByteArray>>& values)
    {
        {
            std::lock_guard lock(mutex);
            if (stop)
                return nullptr;
            setBusy(true);
        }
        std::vector<const char*> texts;
        for (const std::optional<QByteArray>& v : values)
            texts.push_back(v ? v->constData() : nullptr);
        PGresult* result = pq->PQexecParams(conn, statement.constData(), int(texts.size()), nullptr, texts.data(),
                                            nullptr, nullptr, 0);
        std::lock_guard lock(mutex);
        setBusy(false);
        return result;
    }

    // The statement's result when it has the status wanted; else null,
    // with why it failed kept (the result freed).
    PGresult* run(const char* statement, ExecStatusType wanted)
    {
        PGresult* result = exec(statement);
        if (result && pq->PQresultStatus(result) == wanted)
            return result;
        error = resultError(*pq, conn, result);
        if (result)
            pq->PQclear(result);
        return nullptr;
    }

    // An unclaimed cursor's end, past its time (the worker then lets its
    // connection go); under the lock.
    void giveUp()
    {
        forgetLastWalk(lastWalkKey);
        stop = true;
        settled = true;
        done = true;
        changed.notify_all();
    }

    // The connection let go (the server ends the transaction and the
    // cursor with it); under the lock.
    void release()
    {
        // The watch goes before the socket it looks at is closed.
        roundTripGuard::unwatch(roundTripWatch);
        roundTripWatch = 0;
        if (cancel)
            pq->PQfreeCancel(cancel);
        cancel = nullptr;
        if (conn)
            pq->PQfinish(conn);
        conn = nullptr;
    }

    void settle(State to)
    {
        std::lock_guard lock(mutex);
        // A cursor that cannot serve lets its connection go at once.
        if (to != State::Ready)
            release();
        settled = true;
        state = to;
        if (to != State::Ready)
            done = true;
        changed.notify_all();
    }

    // The worker: connects, begins the transaction, counts where asked,
    // declares the query and reads its columns; then fetches batches
    // until the last, an error or stop.
    void open(const Parameters& parameters)
    {
        const Keywords pqParameters(parameters);
        // The values as they stand: a database name is never read as a
        // connection string of its own.
        conn = pq->PQconnectdbParams(pqParameters.keywords.data(), pqParameters.values.data(), 0);
        if (!conn || pq->PQstatus(conn) != CONNECTION_OK) {
            error = conn ? resultError(*pq, conn, nullptr) : QStringLiteral("The database server did not answer.");
            return settle(State::NotOpened);
        }
        Query given;
        {
            std::unique_lock lock(mutex);
            cancel = pq->PQgetCancel(conn);
            const Bounds bounds = boundsOf(parameters);
            roundTripWatch = roundTripGuard::watch(pq->PQsocket(conn), bounds.roundTripMs, bounds.statementMs);
            const auto asked = [this] { return stop || query; };
            if (claimed)
                changed.wait(lock, asked);
            else if (!changed.wait_until(lock, unclaimedEnd, asked) && !claimed)
                giveUp();
            if (stop)
                return;
            given = *query;
        }
        const QByteArray& declare = given.declare;
        const QByteArray& countSql = given.countSql;
        const QString& counted = given.counted;
        // The transaction begun, its snapshot taken (the first statement in
        // it takes the one every later statement reads in) and the query
        // declared, in one round trip.
        // A query with values is declared after, as a statement of its own
        // (the only kind values are bound to).
        std::vector<PGresult*> begun;
        const QByteArray begin = given.readOnly ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY; "
                                                : "BEGIN ISOLATION LEVEL REPEATABLE READ; ";
        if (given.values.empty()) {
            if (!runAll(begin + "SELECT txid_current_snapshot()::text; " + declare,
                        {PGRES_COMMAND_OK, PGRES_TUPLES_OK, PGRES_COMMAND_OK}, begun))
                return settle(State::Refused);
        } else {
            if (!runAll(begin + "SELECT txid_current_snapshot()::text", {PGRES_COMMAND_OK, PGRES_TUPLES_OK}, begun))
                return settle(State::Refused);
            PGresult* declared = execWith(declare, given.values);
            const bool ok = declared && pq->PQresultStatus(declared) == PGRES_COMMAND_OK;
            if (!ok)
                error = resultError(*pq, conn, declared);
            if (declared)
                pq->PQclear(declared);
            if (!ok) {
                for (PGresult* result : begun)
                    pq->PQclear(result);
                return settle(State::Refused);
            }
        }
        PGresult* r = begun[1];
        const QString seen = pq->PQntuples(r) == 1 ? QString::fromUtf8(pq->PQgetvalue(r, 0, 0)) : QString();
        for (PGresult* result : begun)
            pq->PQclear(result);
        qint64 rows = -1;
        if (!countSql.isEmpty() && (seen.isEmpty() || seen != counted)) {
            if (!(r = run(countSql.constData(), PGRES_TUPLES_OK)))
                return settle(State::Refused);
            if (pq->PQntuples(r) == 1 && pq->PQnfields(r) == 1)
                std::from_chars(pq->PQgetvalue(r, 0, 0), pq->PQgetvalue(r, 0, 0) + pq->PQgetlength(r, 0, 0), rows);
            pq->PQclear(r);
        }
        // Every column one converted here, as text: told by the cursor's
        // description, before a row is asked for, so that a query left to
        // the driver does not have the server sort its rows twice.
        PGresult* described = pq->PQdescribePortal(conn, "quillory_walk");
        if (!described || pq->PQresultStatus(described) != PGRES_COMMAND_OK) {
            error = resultError(*pq, conn, described);
            if (described)
                pq->PQclear(described);
            return settle(State::Refused);
        }
        auto kinds = std::make_shared<PgBatch::Columns>();
        kinds->pq = pq;
        bool converted = true;
        for (int i = 0; converted && i < pq->PQnfields(described); ++i) {
            Kind kind;
            QMetaType meta;
            converted = pq->PQfformat(described, i) == 0 && kindOf(pq->PQftype(described, i), kind, meta);
            if (converted) {
                kinds->kinds << kind;
                kinds->types << meta;
            }
        }
        pq->PQclear(described);
        if (!converted)
            return settle(State::Unconverted);
        {
            std::lock_guard lock(mutex);
            columns = std::move(kinds);
            snapshot = seen;
            count = rows;
        }
        settle(State::Ready);
        fetch();
    }

    // The fetching ended by what the connection last told; under the lock.
    void fetchFailed()
    {
        error = resultError(*pq, conn, nullptr);
        done = true;
        changed.notify_all();
    }

    // Batches until the last, an error or stop, ahead of the one being
    // read as far as kMinAhead, kMaxAhead and kAheadBytes allow. The
    // connection runs in pipeline mode with the next fetch sent before the
    // last one's rows are taken in: the server finds the next batch while
    // this side parses the last, as it streams a plain query's rows.
    void fetch()
    {
        if (!pq->PQenterPipelineMode(conn)) {
            std::lock_guard lock(mutex);
            fetchFailed();
            return;
        }
        constexpr int kInFlight = 4;
        int inFlight = 0;
        const auto roomFor = [this](size_t more) {
            const size_t held = ready.size() + more;
            return held < kMinAhead || (held < kMaxAhead && readyBytes < kAheadBytes);
        };
        for (;;) {
            {
                std::unique_lock lock(mutex);
                if (inFlight == 0) {
                    const auto pred = [&] { return stop || roomFor(0); };
                    if (claimed)
                        changed.wait(lock, pred);
                    else if (!changed.wait_until(lock, unclaimedEnd, pred) && !claimed)
                        giveUp();
                }
                if (stop)
                    return;
                // Sent while there is room for what they bring.
                while (inFlight < kInFlight && roomFor(size_t(inFlight))) {
                    if (!pq->PQsendQueryParams(conn, fetchStatement().constData(), 0, nullptr, nullptr, nullptr,
                                               nullptr, 0)
                        || !pq->PQsendFlushRequest(conn) || pq->PQflush(conn) != 0) {
                        fetchFailed();
                        return;
                    }
                    ++inFlight;
                }
                setBusy(true);
            }
            // The oldest fetch's result, then the null that ends it.
            PGresult* batch = pq->PQgetResult(conn);
            if (batch)
                while (PGresult* more = pq->PQgetResult(conn))
                    pq->PQclear(more);
            --inFlight;
            const bool ok = batch && pq->PQresultStatus(batch) == PGRES_TUPLES_OK;
            const QString why = ok ? QString() : resultError(*pq, conn, batch);
            // A batch short of full is the last: the server has no more.
            const int rows = ok ? pq->PQntuples(batch) : 0;
            if (rows == 0 && batch)
                pq->PQclear(batch);
            std::lock_guard lock(mutex);
            setBusy(false);
            if (rows > 0) {
                ready.push_back(batch);
                readyBytes += pq->PQresultMemorySize(batch);
            }
            if (rows < kBatchRows) {
                done = true;
                error = stop ? QString() : why;
            }
            changed.notify_all();
            if (rows < kBatchRows || stop)
                return;
        }
    }

    // Tells the worker to stop, cancelling what the server is doing for it;
    // true when the worker has returned already.
    bool end()
    {
        {
            std::lock_guard lock(mutex);
            stop = true;
            // Asked on a thread of its own: the cancel waits for the
            // server's answer, and a frozen server would hold the one who
            // ends the cursor for as long as it stays so (the guard ends
            // the worker's own wait within its bound).
            if (busy && cancel) {
                std::thread([f = pq, asked = cancel] {
                    char why[256];
                    f->PQcancel(asked, why, int(sizeof why));
                    f->PQfreeCancel(asked);
                }).detach();
                cancel = nullptr;
            }
        }
        changed.notify_all();
        std::lock_guard lock(mutex);
        return finished;
    }

    bool hasFinished()
    {
        std::lock_guard lock(mutex);
        return finished;
    }

    ~Shared()
    {
        end();
        if (worker.joinable())
            worker.join();
        for (PGresult* batch : ready)
            pq->PQclear(batch);
        release();
    }
};

std::unique_ptr<PgCursor> PgCursor::start(Parameters parameters, const QString& sql, const QString& countSql,
                                          const QString& counted)
{
    std::unique_ptr<PgCursor> cursor = connect(std::move(parameters));
    cursor->declare(sql, countSql, counted);
    return cursor;
}

void PgCursor::declare(const QString& sql, const QString& countSql, const QString& counted)
{
    Shared& shared = *m_shared;
    {
        std::lock_guard lock(shared.mutex);
        if (shared.query)
            return;
        shared.query = Shared::Query{"DECLARE quillory_walk NO SCROLL CURSOR FOR " + sql.toUtf8(), countSql.toUtf8(),
                                     counted};
    }
    m_declaredSql = sql;
    m_counts = !countSql.isEmpty();
    shared.changed.notify_all();
}

namespace {

// A value as the text the server reads for its place; nullopt for NULL,
// and false for a kind not bound so.
bool boundText(const QVariant& value, std::optional<QByteArray>& text)
{
    text.reset();
    if (value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::Bool: text = value.toBool() ? QByteArray("true") : QByteArray("false"); return true;
    case QMetaType::Int:
    case QMetaType::LongLong: text = QByteArray::number(value.toLongLong()); return true;
    case QMetaType::UInt:
    case QMetaType::ULongLong: text = QByteArray::number(value.toULongLong()); return true;
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return false;
        // The shortest text that reads back as the same number, as the
        // driver writes it.
        text = QString::number(d, 'g', QLocale::FloatingPointShortest).toUtf8();
        return true;
    }
    case QMetaType::QString: text = value.toString().toUtf8(); return true;
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            return false;
        text = value.toDate().toString(Qt::ISODate).toUtf8();
        return true;
    default: return false;
    }
}

// The query with its "?" (outside quoted texts and names) numbered $1,
// $2...; empty when their number is not `values`.
QByteArray numberedPlaces(const QString& sql, qsizetype values)
{
    QString out;
    out.reserve(sql.size() + 8);
    qsizetype n = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            out += c;
        } else if (c == u'?') {
            out += QLatin1Char('$') + QString::number(++n);
        } else {
            out += c;
        }
    }
    return n == values && quote.isNull() ? out.toUtf8() : QByteArray();
}

} // namespace

std::unique_ptr<PgCursor> PgCursor::startReading(Parameters parameters, const QString& sql, const QVariantList& values)
{
    Shared::Query query;
    query.readOnly = true;
    for (const QVariant& v : values) {
        std::optional<QByteArray> text;
        if (!boundText(v, text))
            return nullptr;
        query.values.push_back(std::move(text));
    }
    const QByteArray numbered = values.isEmpty() ? sql.toUtf8() : numberedPlaces(sql, values.size());
    if (numbered.isEmpty())
        return nullptr;
    query.declare = "DECLARE quillory_walk NO SCROLL CURSOR FOR " + numbered;
    std::unique_ptr<PgCursor> cursor = connect(std::move(parameters));
    {
        std::lock_guard lock(cursor->m_shared->mutex);
        cursor->m_shared->query = std::move(query);
    }
    cursor->m_declaredSql = sql;
    cursor->m_shared->changed.notify_all();
    return cursor;
}

void PgCursor::stop()
{
    if (m_shared)
        m_shared->end();
}

std::unique_ptr<PgCursor> PgCursor::connect(Parameters parameters)
{
    std::unique_ptr<PgCursor> cursor(new PgCursor);
    cursor->m_shared = std::make_unique<Shared>();
    cursor->run(std::move(parameters));
    return cursor;
}

void PgCursor::run(Parameters parameters)
{
    Shared& shared = *m_shared;
    shared.pq = functions();
    if (!shared.pq) {
        shared.error = QStringLiteral("The PostgreSQL client library could not be loaded.");
        shared.settled = true;
        shared.done = true;
        return;
    }
    shared.worker = std::thread([&shared, parameters = std::move(parameters)] {
        shared.open(parameters);
        std::unique_lock lock(shared.mutex);
        // One nobody asked for, read to its end, keeps its connection (and
        // transaction) only until its time is up.
        if (!shared.claimed && !shared.stop
            && !shared.changed.wait_until(lock, shared.unclaimedEnd, [&shared] { return shared.stop || shared.claimed; }))
            shared.giveUp();
        shared.finished = true;
        // A cursor ended while its worker was busy lets its connection go
        // now, not when it is next looked at.
        if (shared.stop)
            shared.release();
    });
    // The worker reads the server's rows beside the walk that takes them.
    rt::keepOffThisProcessor(shared.worker);
}

QByteArray PgCursor::parametersDigest(const Parameters& parameters)
{
    QCryptographicHash key(QCryptographicHash::Sha256);
    for (const auto& [name, value] : parameters) {
        key.addData(name);
        key.addData(QByteArrayView("=", 1));
        key.addData(value);
        key.addData(QByteArrayView("\0", 1));
    }
    return key.result();
}

std::unique_ptr<PgCursor> PgCursor::startAsLast(const Parameters& parameters)
{
    const QByteArray key = parametersDigest(parameters);
    QString sql;
    {
        LastWalks& walks = lastWalks();
        std::lock_guard lock(walks.mutex);
        sql = walks.queries.value(key);
    }
    if (sql.isEmpty())
        return nullptr;
    std::unique_ptr<PgCursor> cursor(new PgCursor);
    cursor->m_shared = std::make_unique<Shared>();
    cursor->m_shared->claimed = false;
    cursor->m_shared->lastWalkKey = key;
    cursor->m_shared->unclaimedEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kUnclaimedMs);
    cursor->run(parameters);
    cursor->declare(sql, QString(), QString());
    return cursor;
}

void PgCursor::walked(const Parameters& parameters, const QString& sql)
{
    LastWalks& walks = lastWalks();
    std::lock_guard lock(walks.mutex);
    walks.queries.insert(parametersDigest(parameters), sql);
}

void PgCursor::forget(const Parameters& parameters) { forgetLastWalk(parametersDigest(parameters)); }

QString PgCursor::refusalState(const Parameters& parameters)
{
    const Functions* pq = functions();
    if (!pq)
        return QString();
    const Keywords pqParameters(parameters);
    PGconn* conn = pq->PQconnectStartParams(pqParameters.keywords.data(), pqParameters.values.data(), 0);
    if (!conn)
        return QString();
    // With this verbosity the server's refusal is written as its SQLSTATE
    // alone ("FATAL:  28P01"), whatever language the server speaks.
    pq->PQsetErrorVerbosity(conn, PQERRORS_SQLSTATE);
    // A server that answered at once refuses at once: a short wait, so
    // that one out of reach (which the caller has waited for already)
    // holds it little longer.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    PostgresPollingStatusType polled = PGRES_POLLING_WRITING;
    while (pq->PQstatus(conn) != CONNECTION_BAD && polled != PGRES_POLLING_OK && polled != PGRES_POLLING_FAILED) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{pq->PQsocket(conn), short(polled == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (ready.fd < 0 || left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0)
            break;
        polled = pq->PQconnectPoll(conn);
    }
    QString state;
    if (pq->PQstatus(conn) == CONNECTION_BAD) {
        // The state is the last word of the message's last line.
        const QString message = QString::fromUtf8(pq->PQerrorMessage(conn)).trimmed();
        const QString last = message.section(u' ', -1);
        static const QRegularExpression sqlState(QStringLiteral("^[0-9A-Z]{5}$"));
        if (message.section(u'\n', -1).contains(QLatin1String(":  ")) && sqlState.match(last).hasMatch())
            state = last;
    }
    pq->PQfinish(conn);
    return state;
}

bool PgCursor::claim()
{
    Shared& s = *m_shared;
    std::lock_guard lock(s.mutex);
    if (s.stop || (!s.claimed && std::chrono::steady_clock::now() >= s.unclaimedEnd))
        return false;
    s.claimed = true;
    s.changed.notify_all();
    return true;
}

namespace {

// The cursors ended while their worker was still waiting on the server (a
// connection being made, a statement being cancelled): each is let go once
// its worker has returned, when another cursor ends or at exit, so that
// ending a cursor (the records of a small table let their walk's cursor go
// as soon as they are counted) never waits on the server.
template <typename T>
struct Retired {
    std::mutex mutex;
    std::vector<std::unique_ptr<T>> ended;

    // Those whose worker has returned, taken out to be let go.
    std::vector<std::unique_ptr<T>> takeFinished()
    {
        std::vector<std::unique_ptr<T>> out;
        std::lock_guard lock(mutex);
        for (auto it = ended.begin(); it != ended.end();)
            if ((*it)->hasFinished()) {
                out.push_back(std::move(*it));
                it = ended.erase(it);
            } else {
                ++it;
            }
        return out;
    }
};

} // namespace

void PgCursor::retire(std::unique_ptr<Shared> shared)
{
    static Retired<Shared> retired;
    // Let go outside the lock: a worker that has returned is joined at once.
    const auto finished = retired.takeFinished();
    if (!shared || shared->end())
        return;
    std::lock_guard lock(retired.mutex);
    retired.ended.push_back(std::move(shared));
}

PgCursor::~PgCursor()
{
    m_batch.reset();
    retire(std::move(m_shared));
}

PgCursor::State PgCursor::ready(QString* error)
{
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&s] { return s.settled || s.stop; });
    if (error)
        *error = s.error;
    if (!s.settled)
        return State::NotOpened;
    if (s.state == State::Ready && !m_ready) {
        m_columns = s.columns;
        m_ready = true;
    }
    return s.state;
}

QString PgCursor::snapshot() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->snapshot;
}

qint64 PgCursor::count() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->count;
}

bool PgCursor::mayRead(const QMetaType& type)
{
    return std::any_of(std::begin(kKinds), std::end(kKinds), [&](const KindOfType& k) { return type.id() == k.meta; });
}

int PgCursor::columns() const { return m_columns ? int(m_columns->kinds.size()) : 0; }

bool PgCursor::next()
{
    if (!m_ready && ready() != State::Ready)
        return false;
    if (m_batch && ++m_row < m_batch->rows())
        return true;
    // The rows read from the batch keep it as long as they need it.
    m_batch.reset();
    Shared& s = *m_shared;
    std::unique_lock lock(s.mutex);
    s.changed.wait(lock, [&s] { return !s.ready.empty() || s.done || s.stop; });
    if (s.ready.empty() || s.stop)
        return false;
    PGresult* next = s.ready.front();
    s.ready.pop_front();
    s.readyBytes -= s.pq->PQresultMemorySize(next);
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

QVariant PgBatch::wholeNumber(int r, int i) const
{
    const Functions& pq = *m_columns->pq;
    const auto* batch = static_cast<const PGresult*>(m_result);
    if (r < 0 || r >= m_rows || i < 0 || i >= m_columns->kinds.size() || pq.PQgetisnull(batch, r, i))
        return QVariant();
    const PgCursor::Kind kind = m_columns->kinds.at(i);
    if (kind != PgCursor::Kind::Int && kind != PgCursor::Kind::BigInt)
        return QVariant();
    const char* v = pq.PQgetvalue(batch, r, i);
    qlonglong x = 0;
    const auto [end, ec] = std::from_chars(v, v + pq.PQgetlength(batch, r, i), x);
    return ec == std::errc() ? QVariant(x) : QVariant();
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
