#include "visitor/company/modCompanyConnection.h"

#include "platform/ado/adoConnection.h"
#include "platform/runtime/modLoadableModules.h"
#include "shell/databases/clsDBSession.h"

#include <QObject>
#include <QSqlDriver>
#include <QThread>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <array>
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

// What the session is told of a server that does not answer.
const QString kSilentServer = QStringLiteral("no connection to the server: it does not answer");

// A question is out (the window thread's own flag).
bool g_asking = false;

// How long the statement is waited for before its server is asked, apart
// from it, whether it answers at all, and how long that question may take.
constexpr int kStatementQuietMs = 500;
constexpr int kQuestionMs = 1000;

// A question unanswered this long is told while it waits on: a frozen
// server is seen in moments, not only once the question gives up. A server
// whose answers have been slow (a loaded machine, a far network) is given
// as many times the middle of its last answer times before it is told; one
// late answer alone (a question out as the server came back) moves nothing.
constexpr int kTellAfterMs = 2000;
constexpr int kTellTypicalTimes = 4;

// How long the last questions took to be answered (the window thread's).
std::array<int, 8> g_answeredInMs{};
size_t g_nextAnswer = 0;

int tellAfterMs(int within)
{
    std::array<int, 8> times = g_answeredInMs;
    const auto middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    return std::min(within, std::max(kTellAfterMs, *middle * kTellTypicalTimes));
}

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

bool askWhetherServerAnswers(const clsDBSession& session, QObject* context, std::function<void(bool)> done,
                             std::function<void()> stillUnanswered)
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
    struct Question {
        std::atomic<bool> answered{true};
        std::atomic<int> tookMs{0};
        bool over = false; // the window thread's
    };
    auto asked = std::make_shared<Question>();
    QThread* question = QThread::create([peer, within, asked] {
        QElapsedTimer clock;
        clock.start();
        asked->answered = ado::roundTripGuard::answers(peer, within);
        asked->tookMs = int(clock.elapsed());
    });
    QObject::connect(question, &QThread::finished, context, [asked, done = std::move(done)] {
        asked->over = true;
        if (asked->answered) {
            g_answeredInMs[g_nextAnswer] = asked->tookMs;
            g_nextAnswer = (g_nextAnswer + 1) % g_answeredInMs.size();
        }
        done(asked->answered);
    });
    QObject::connect(question, &QThread::finished, question, [question] {
        g_asking = false;
        question->deleteLater();
    });
    if (stillUnanswered) {
        const int tellAfter = tellAfterMs(within);
        if (tellAfter < within)
            QTimer::singleShot(tellAfter, context, [asked, stillUnanswered = std::move(stillUnanswered)] {
                if (!asked->over)
                    stillUnanswered();
            });
    }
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
    session.noteEngineFailure(kSilentServer);
}

QString silentServerText(const clsDBSession& session) { return session.describeFailure(kSilentServer); }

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
