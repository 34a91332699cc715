#include "visitor/company/modCompanyConnection.h"

#include "platform/ado/adoConnection.h"
#include "platform/runtime/modLoadableModules.h"
#include "shell/databases/clsDBSession.h"

#include <QObject>
#include <QSqlDriver>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace modCompanyConnection {

namespace {

// A question is out (the window thread's own flag).
bool g_asking = false;

// How long the statement is waited for before its server is asked, apart
// from it, whether it answers at all, and how long that question may take.
constexpr int kStatementQuietMs = 500;
constexpr int kQuestionMs = 1000;

// The client library's socket of an open PostgreSQL connection; -1 for
// another one, or when it cannot be told.
int serverSocket(const ado::Connection& connection)
{
    using Socket = int (*)(const void*);
    static const Socket socketOf = [] {
        QLibrary* library = modLoadableModules::open({QStringLiteral("libpq.so.5")});
        return library ? reinterpret_cast<Socket>(modLoadableModules::resolve(library, "PQsocket")) : nullptr;
    }();
    if (!socketOf || connection.driver() != ado::Driver::PostgreSQL || !connection.isOpen())
        return -1;
    const QSqlDatabase db = connection.database();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    const void* conn = *static_cast<void* const*>(handle.constData());
    return conn ? socketOf(conn) : -1;
}

// Watches the statement the desk runs on its own connection, from a thread
// of its own: once the statement has had no answer for a moment, the server
// is asked whether it answers at all (again each moment while it does), and
// a server that does not has the connection cut, so that the statement
// returns at once as on a lost connection. The round-trip bound of the
// connection would hold the window for many seconds first. The thread
// keeps its own descriptor of the socket, so the connection may close it
// meanwhile.
class StatementWatch {
public:
    StatementWatch(const ado::Connection& connection)
    {
        const ado::roundTripGuard::Peer peer = connection.serverPeer();
        const int socket = serverSocket(connection);
        const int own = socket >= 0 && peer.isKnown() ? ::fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
        if (own < 0)
            return;
        m_state = std::make_shared<State>();
        std::thread([state = m_state, own, peer] {
            std::unique_lock lock(state->guard);
            while (!state->over.wait_for(lock, std::chrono::milliseconds(kStatementQuietMs), [&] { return state->ended; })) {
                lock.unlock();
                const bool answered = ado::roundTripGuard::answers(peer, kQuestionMs);
                lock.lock();
                if (state->ended)
                    break;
                if (!answered) {
                    ::shutdown(own, SHUT_RDWR);
                    state->cut = true;
                    break;
                }
            }
            lock.unlock();
            ::close(own);
        }).detach();
    }
    ~StatementWatch() { end(); }
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

    // Ends the watch: whether it cut the connection.
    bool end()
    {
        if (!m_state)
            return false;
        std::lock_guard lock(m_state->guard);
        m_state->ended = true;
        m_state->over.notify_all();
        return m_state->cut;
    }

private:
    struct State {
        std::mutex guard;
        std::condition_variable over;
        bool ended = false;
        bool cut = false;
    };
    std::shared_ptr<State> m_state;
};

} // namespace

bool askWhetherServerAnswers(const clsDBSession& session, QObject* context, std::function<void(bool)> done)
{
    if (g_asking)
        return false;
    const std::shared_ptr<ado::Connection> connection = session.connection();
    const ado::roundTripGuard::Peer peer = connection ? connection->serverPeer() : ado::roundTripGuard::Peer();
    if (!peer.isKnown()) {
        done(true);
        return true;
    }
    g_asking = true;
    const int within = std::clamp(ado::Connection::defaultRoundTripTimeoutMs() / 2, 1000, 5000);
    auto answered = std::make_shared<std::atomic<bool>>(true);
    QThread* question = QThread::create([peer, within, answered] { *answered = ado::roundTripGuard::answers(peer, within); });
    QObject::connect(question, &QThread::finished, context, [answered, done = std::move(done)] { done(*answered); });
    QObject::connect(question, &QThread::finished, question, [question] {
        g_asking = false;
        question->deleteLater();
    });
    question->start();
    return true;
}

void noteServerSilent(clsDBSession& session)
{
    // The connection the session lets go of is cut first: closing a live
    // one would ask the frozen server to free its statements.
    if (const std::shared_ptr<ado::Connection> connection = session.connection();
        connection && connection->isOpen() && !connection->inTransaction())
        connection->cutOff();
    session.noteEngineFailure(QStringLiteral("no connection to the server: it does not answer"));
}

bool probe(clsDBSession& session)
{
    ado::QueryResult answer;
    const std::shared_ptr<ado::Connection> connection = session.connection();
    std::unique_ptr<StatementWatch> watch;
    if (connection)
        watch = std::make_unique<StatementWatch>(*connection);
    const bool answered = session.executeQuery(QStringLiteral("SELECT 1"), {}, answer);
    if (watch && watch->end() && !answered)
        noteServerSilent(session);
    return answered;
}

} // namespace modCompanyConnection
