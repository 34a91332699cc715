#pragma once
// Bounds every round trip of a PostgreSQL connection on the client. The
// server's statement_timeout cannot act while the server is frozen
// (stopped, swapped out, or cut off by a network that drops without a
// reset): the client would wait on its reply for as long as that lasts.
//
// A watcher thread looks at each connection registered here. A request
// whose reply has not begun after the bound has its server asked, on a
// connection of its own, whether it still answers (a cancel request for no
// session, which a live server closes at once and which cancels nothing):
// a server that does not answer within half the bound (1 to 5 seconds) has
// the connection cut,
// so the waiting call returns with the client library's "server closed the
// connection" and the caller takes its lost-server path. A server that
// answers is left to finish, and is asked again each bound, up to its own
// statement limit and one bound more.
//
// A wait is counted on the caller's side, from the request to the whole
// reply: every call of Qt's driver into the client library that waits on
// the server marks its connection waiting while it lasts (the guard stands
// in for those calls), and the walk's cursor marks its own (markWaiting).
// The kernel's TCP figures of the connection, and on a Unix socket (a
// server on the same computer, asked through the same socket path) a
// request the server has not read, tell a wait besides.
#include <cstdint>

#include <sys/socket.h>

namespace ado {

namespace roundTripGuard {

// The server's address at the other end of a connection's socket.
struct Peer {
    sockaddr_storage address{};
    socklen_t length = 0;
    bool isKnown() const { return length > 0; }
};

// The peer of a TCP or Unix socket; an unknown one for any other socket.
Peer peerOf(int socket);
// Whether the server at the address answers within the time (a refused or
// unanswered connection does not); true when the address is unknown.
bool answers(const Peer& peer, int timeoutMs);

// Watches the connection's socket from now on, bound and statementLimit in
// milliseconds (statementLimit 0: none). The returned id unregisters it;
// 0 when the socket cannot be watched (neither a TCP nor a Unix socket).
uint64_t watch(int socket, int boundMs, int statementLimitMs);
// The owner's word that it waits on the server from now on (waiting) or
// no longer: its wait is bounded from the mark on, whatever the socket
// shows.
void markWaiting(uint64_t id, bool waiting);
// Stops watching; the socket is not touched after this returns, so the
// caller may close it.
void unwatch(uint64_t id);

// The number of connections the watcher cut (for a program's log).
uint64_t cutCount();

} // namespace roundTripGuard

} // namespace ado
