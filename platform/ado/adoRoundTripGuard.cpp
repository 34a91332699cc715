#include "platform/ado/adoRoundTripGuard.h"

#include "platform/ado/adoServerWait.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <cerrno>
#include <dlfcn.h>
#include <libpq-fe.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ado::roundTripGuard {

namespace {

using Clock = std::chrono::steady_clock;

// The watcher is gone (the program ends): nothing marks a wait any more.
std::atomic<bool> g_watcherGone{false};

// How often the watcher looks at the connections.
constexpr int kLookEveryMs = 100;

struct Watched {
    int socket = -1;
    int boundMs = 0;
    int statementLimitMs = 0;
    sockaddr_storage peer{};
    socklen_t peerLength = 0;
    // A Unix socket (a server on this computer): no TCP figures to look at.
    bool local = false;
    // The owner's own word that it waits on the server (markWaiting), and
    // since when.
    bool marked = false;
    Clock::time_point markedSince;
    // The request being waited on, as the watcher saw it begin; its
    // server's next look.
    bool waiting = false;
    bool cut = false;
    Clock::time_point waitingSince;
    Clock::time_point nextLook;
};

// Milliseconds the connection has waited for a reply to what it sent last,
// or -1 while it waits for nothing (its last data came after its last
// request).
//
// Over TCP the kernel's figures tell it. A Unix socket has none: what was
// sent and not yet read by the server tells a server that takes in
// nothing (0 ms the first time it is seen; the watcher counts from then).
// A request the server read before it stopped looks as an idle
// connection there, unless the owner marks its waits (markWaiting).
int64_t waitingMs(const Watched& w, Clock::time_point now)
{
    int64_t waited = -1;
    if (w.local) {
        int unread = 0;
        if (::ioctl(w.socket, SIOCOUTQ, &unread) == 0 && unread > 0)
            waited = 0;
    } else {
        tcp_info info{};
        socklen_t length = sizeof info;
        // Both figures are milliseconds since: the last data sent is more
        // recent than the last received while a request is unanswered.
        if (::getsockopt(w.socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0
            && info.tcpi_last_data_sent < info.tcpi_last_data_recv)
            waited = info.tcpi_last_data_sent;
    }
    if (w.marked)
        waited = std::max<int64_t>(
            waited, std::chrono::duration_cast<std::chrono::milliseconds>(now - w.markedSince).count());
    return waited;
}

int remainingMs(Clock::time_point end)
{
    return int(std::max<int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count()));
}

// Whether the server at the address answers within the time: a cancel
// request naming no session, which the server reads and then closes.
bool serverAnswers(const sockaddr_storage& peer, socklen_t length, int timeoutMs)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const int s = ::socket(peer.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return true; // nothing tells it does not
    bool answered = false;
    const auto waitFor = [&](short events) {
        pollfd p{s, events, 0};
        for (;;) {
            const int n = ::poll(&p, 1, remainingMs(end));
            if (n < 0 && errno == EINTR)
                continue;
            return n > 0;
        }
    };
    if (::connect(s, reinterpret_cast<const sockaddr*>(&peer), length) == 0 || errno == EINPROGRESS) {
        int error = 0;
        socklen_t errorLength = sizeof error;
        if (waitFor(POLLOUT) && ::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &errorLength) == 0 && error == 0) {
            // Length 16, the cancel request's code, process 0, key 0.
            unsigned char request[16] = {};
            const uint32_t words[2] = {htonl(16), htonl(80877102)};
            std::memcpy(request, words, sizeof words);
            if (::send(s, request, sizeof request, MSG_NOSIGNAL) == ssize_t(sizeof request) && waitFor(POLLIN)) {
                char byte = 0;
                // The server's close (or any answer) is an answer.
                answered = ::recv(s, &byte, 1, 0) >= 0 || errno == ECONNRESET;
            }
        }
    }
    ::close(s);
    return answered;
}

class Watcher {
public:
    static Watcher& instance()
    {
        static Watcher watcher;
        return watcher;
    }

    uint64_t add(const Watched& w)
    {
        std::lock_guard<std::mutex> lock(m_guard);
        const uint64_t id = ++m_lastId;
        m_watched.emplace(id, w);
        m_count = m_watched.size();
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        m_wake.notify_all();
        return id;
    }

    void remove(uint64_t id)
    {
        std::lock_guard<std::mutex> lock(m_guard);
        m_watched.erase(id);
        m_count = m_watched.size();
    }

    void mark(uint64_t id, bool waiting)
    {
        std::lock_guard<std::mutex> lock(m_guard);
        const auto it = m_watched.find(id);
        if (it == m_watched.end() || it->second.marked == waiting)
            return;
        it->second.marked = waiting;
        it->second.markedSince = Clock::now();
        // The wait the watcher saw has ended (its answer came) or a new one
        // begins: the next look counts from this one, never from a wait
        // before it, however soon the next follows.
        it->second.waiting = false;
    }

    // mark() for the connection watched on the socket, if one is.
    void markSocket(int socket, bool waiting)
    {
        if (m_count.load(std::memory_order_relaxed) == 0)
            return;
        uint64_t id = 0;
        {
            std::lock_guard<std::mutex> lock(m_guard);
            for (const auto& [watchedId, w] : m_watched)
                if (w.socket == socket) {
                    id = watchedId;
                    break;
                }
        }
        if (id != 0)
            mark(id, waiting);
    }

    uint64_t cuts() const { return m_cuts.load(); }

private:
    Watcher() = default;
    ~Watcher()
    {
        g_watcherGone = true;
        {
            std::lock_guard<std::mutex> lock(m_guard);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(m_guard);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(kLookEveryMs));
            if (m_stop)
                break;
            const Clock::time_point now = Clock::now();
            // The connections whose server is to be asked now; asked with
            // the lock let go (an answer can take the whole bound).
            std::vector<std::pair<uint64_t, Watched>> toAsk;
            for (auto& [id, w] : m_watched) {
                if (w.cut)
                    continue;
                const int64_t waited = waitingMs(w, now);
                if (waited < 0) {
                    w.waiting = false;
                    continue;
                }
                if (!w.waiting) {
                    w.waiting = true;
                    w.waitingSince = now - std::chrono::milliseconds(waited);
                    w.nextLook = w.waitingSince + std::chrono::milliseconds(w.boundMs);
                }
                const auto waitedMs =
                    std::chrono::duration_cast<std::chrono::milliseconds>(now - w.waitingSince).count();
                // Past the server's own limit and a bound more, a live
                // server would have answered with its refusal.
                if (w.statementLimitMs > 0 && waitedMs > int64_t(w.statementLimitMs) + w.boundMs) {
                    cut(w);
                    continue;
                }
                if (now >= w.nextLook)
                    toAsk.emplace_back(id, w);
            }
            if (toAsk.empty())
                continue;
            lock.unlock();
            std::vector<std::pair<uint64_t, bool>> answers;
            for (const auto& [id, w] : toAsk)
                answers.emplace_back(id, serverAnswers(w.peer, w.peerLength, std::clamp(w.boundMs / 2, 1000, 5000)));
            lock.lock();
            for (const auto& [id, answered] : answers) {
                const auto it = m_watched.find(id);
                // Unwatched meanwhile, or its reply came: nothing to do.
                if (it == m_watched.end() || !it->second.waiting || it->second.cut)
                    continue;
                if (!answered)
                    cut(it->second);
                else
                    it->second.nextLook = Clock::now() + std::chrono::milliseconds(it->second.boundMs);
            }
        }
    }

    // The waiting call sees the connection closed; the socket stays open
    // (its owner closes it) and is not looked at again.
    void cut(Watched& w)
    {
        ::shutdown(w.socket, SHUT_RDWR);
        w.waiting = false;
        w.cut = true;
        ++m_cuts;
    }

    std::mutex m_guard;
    std::condition_variable m_wake;
    std::map<uint64_t, Watched> m_watched;
    std::atomic<size_t> m_count{0};
    uint64_t m_lastId = 0;
    bool m_stop = false;
    std::thread m_thread;
    std::atomic<uint64_t> m_cuts{0};
};

} // namespace

Peer peerOf(int socket)
{
    Peer peer;
    if (socket < 0)
        return peer;
    socklen_t length = sizeof peer.address;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer.address), &length) != 0)
        return peer;
    // A Unix socket's peer is the path (or abstract name) the server
    // listens on, which a question can connect to as to a TCP address.
    if (peer.address.ss_family == AF_INET || peer.address.ss_family == AF_INET6
        || (peer.address.ss_family == AF_UNIX && length > socklen_t(offsetof(sockaddr_un, sun_path)) + 1))
        peer.length = length;
    return peer;
}

bool answers(const Peer& peer, int timeoutMs)
{
    return !peer.isKnown() || serverAnswers(peer.address, peer.length, timeoutMs);
}

uint64_t watch(int socket, int boundMs, int statementLimitMs)
{
    if (socket < 0 || boundMs <= 0)
        return 0;
    const Peer peer = peerOf(socket);
    if (!peer.isKnown())
        return 0;
    Watched w;
    w.socket = socket;
    w.boundMs = boundMs;
    w.statementLimitMs = statementLimitMs;
    w.peer = peer.address;
    w.peerLength = peer.length;
    w.local = peer.address.ss_family == AF_UNIX;
    return Watcher::instance().add(w);
}

void markWaiting(uint64_t id, bool waiting)
{
    if (id != 0)
        Watcher::instance().mark(id, waiting);
}

void unwatch(uint64_t id)
{
    if (id != 0)
        Watcher::instance().remove(id);
}

uint64_t cutCount() { return Watcher::instance().cuts(); }

namespace {

// The client library's own function of that name (not the one below that
// stands in for it).
template <class Function>
Function clientLibrary(const char* name)
{
    static void* const library = ::dlopen("libpq.so.5", RTLD_LAZY | RTLD_LOCAL);
    return library ? reinterpret_cast<Function>(::dlsym(library, name)) : nullptr;
}

// A call into the client library that may wait on the server: the
// connection's wait is marked for the whole call (the outermost, where
// the library calls itself).
class WaitingCall {
public:
    explicit WaitingCall(PGconn* conn)
    {
        if (t_depth++ != 0 || !conn || g_watcherGone)
            return;
        static const auto socketOf = clientLibrary<int (*)(const PGconn*)>("PQsocket");
        m_socket = socketOf ? socketOf(conn) : -1;
        if (m_socket >= 0)
            Watcher::instance().markSocket(m_socket, true);
    }
    ~WaitingCall()
    {
        if (--t_depth == 0 && m_socket >= 0 && !g_watcherGone)
            Watcher::instance().markSocket(m_socket, false);
    }
    WaitingCall(const WaitingCall&) = delete;
    WaitingCall& operator=(const WaitingCall&) = delete;

private:
    static thread_local int t_depth;
    int m_socket = -1;
};

thread_local int WaitingCall::t_depth = 0;

// Makes a call that may wait on the server, its connection marked waiting
// for as long as it lasts; from the window thread, on the worker that
// keeps that thread free (serverWait).
template <class Call>
auto waitingOnServer(PGconn* conn, Call call) -> decltype(call())
{
    static const auto socketOf = clientLibrary<int (*)(const PGconn*)>("PQsocket");
    decltype(call()) result{};
    serverWait::run(conn && socketOf ? socketOf(conn) : -1, conn, [&] {
        const WaitingCall waiting(conn);
        result = call();
    });
    return result;
}

} // namespace

} // namespace ado::roundTripGuard

// Qt's PostgreSQL driver waits on the server in these calls, from the
// request to the whole reply (a statement's result, the next rows of one
// read row by row); the programs put them in place of the client library's
// (the build exports them, so the driver, loaded later, calls them), and
// each marks its connection waiting for as long as it lasts, so that the
// watcher bounds the wait whatever the socket shows: a reply begun in the
// same millisecond as the request, a request the server read before it
// stopped. A call that will not wait (its rows already read) marks
// nothing. Made on a program's window thread, such a call runs on a worker
// while the window stays painted (adoServerWait.h). The walk's cursor calls
// the library itself and marks its own waits.
extern "C" {

PGresult* PQexec(PGconn* conn, const char* query)
{
    static const auto call = ado::roundTripGuard::clientLibrary<PGresult* (*)(PGconn*, const char*)>("PQexec");
    return call ? ado::roundTripGuard::waitingOnServer(conn, [&] { return call(conn, query); }) : nullptr;
}

PGresult* PQgetResult(PGconn* conn)
{
    static const auto call = ado::roundTripGuard::clientLibrary<PGresult* (*)(PGconn*)>("PQgetResult");
    static const auto isBusy = ado::roundTripGuard::clientLibrary<int (*)(PGconn*)>("PQisBusy");
    if (!call)
        return nullptr;
    if (!isBusy || isBusy(conn) == 0)
        return call(conn);
    return ado::roundTripGuard::waitingOnServer(conn, [&] { return call(conn); });
}

PGresult* PQexecParams(PGconn* conn, const char* command, int nParams, const Oid* paramTypes,
                       const char* const* paramValues, const int* paramLengths, const int* paramFormats,
                       int resultFormat)
{
    static const auto call = ado::roundTripGuard::clientLibrary<PGresult* (*)(
        PGconn*, const char*, int, const Oid*, const char* const*, const int*, const int*, int)>("PQexecParams");
    return call ? ado::roundTripGuard::waitingOnServer(conn,
                                                       [&] {
                                                           return call(conn, command, nParams, paramTypes, paramValues,
                                                                       paramLengths, paramFormats, resultFormat);
                                                       })
                : nullptr;
}

PGresult* PQprepare(PGconn* conn, const char* stmtName, const char* query, int nParams, const Oid* paramTypes)
{
    static const auto call =
        ado::roundTripGuard::clientLibrary<PGresult* (*)(PGconn*, const char*, const char*, int, const Oid*)>(
            "PQprepare");
    return call ? ado::roundTripGuard::waitingOnServer(
                      conn, [&] { return call(conn, stmtName, query, nParams, paramTypes); })
                : nullptr;
}

PGresult* PQexecPrepared(PGconn* conn, const char* stmtName, int nParams, const char* const* paramValues,
                         const int* paramLengths, const int* paramFormats, int resultFormat)
{
    static const auto call = ado::roundTripGuard::clientLibrary<PGresult* (*)(
        PGconn*, const char*, int, const char* const*, const int*, const int*, int)>("PQexecPrepared");
    return call ? ado::roundTripGuard::waitingOnServer(conn,
                                                       [&] {
                                                           return call(conn, stmtName, nParams, paramValues,
                                                                       paramLengths, paramFormats, resultFormat);
                                                       })
                : nullptr;
}

} // extern "C"
