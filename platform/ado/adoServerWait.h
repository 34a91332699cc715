#pragma once
// Keeps a program's window thread free while one of its PostgreSQL calls
// waits on the server. A call of the client library that waits on the
// server (the calls the round-trip guard stands in for), made on the thread
// a host was installed from, runs on a worker thread of its own while that
// thread waits for it through the host: a call answered within a moment
// (kQuietMs) returns as it would have, unseen; a longer one is handed to
// the host, which keeps the windows painted, says after a while that the
// program waits for the server and lets the user give up waiting.
//
// Giving up cuts the connection, as the round-trip guard does with a
// server that stopped answering: the call returns at once with the client
// library's "server closed the connection", and its caller takes its
// lost-server path. A transaction open on the connection is then never
// committed by it; a commit given up while the server had it may have been
// kept (the callers tell a commit's lost answer as such).
//
// Without a host (a program with no windows, a test of the data layer) a
// call waits where it is made.
#include <cstdint>
#include <functional>
#include <memory>

namespace ado::serverWait {

// A call that waits on the server, as the host sees it.
class Pending {
public:
    struct State;
    explicit Pending(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    bool finished() const;
    // Waits for the call's return for at most timeoutMs; whether it
    // returned.
    bool waitFinished(int timeoutMs) const;
    // Milliseconds since the call was made.
    int64_t elapsedMs() const;
    // Cuts the call's connection: the call returns soon with the lost
    // server's error. Nothing once the call has returned.
    void giveUp();
    bool givenUp() const;

private:
    std::shared_ptr<State> m_state;
};

// What the window thread does while a call waits: it returns once the call
// has finished (it may give up first).
using Host = std::function<void(Pending&)>;

// Installs the host for the calling thread (the program's window thread);
// an empty host removes it.
void setHost(Host host);

// How long a call is waited for as it is made before the host is asked to
// wait for it.
inline constexpr int kQuietMs = 50;

// Whether a call of the calling thread is waited for through the host now;
// on the connection of that socket.
bool isWaiting();
bool isWaitingOn(int socket);

// Runs call for the client library on the given connection's socket: on
// the worker, the calling thread waiting through the host, when the
// calling thread is the host's and it waits for no other call; else where
// it is made (a call made while another waits on the same connection waits
// for that one's return first, so the connection is never used by two
// threads at once).
void run(int socket, const void* connection, const std::function<void()>& call);

} // namespace ado::serverWait
