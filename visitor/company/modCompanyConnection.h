#pragma once
// Whether the company's database server still answers, for a desk that
// watches its connection: first a question on a worker thread, on a
// connection of its own (so a server that has stopped answering never holds
// the window), then one statement that reads nothing.
#include <functional>

class QObject;
class clsDBSession;

namespace modCompanyConnection {

// Asks on a worker whether the session's server answers at all, within half
// the round-trip bound (1 to 5 seconds), and calls done with the answer on
// context's thread while context lives; at once with true when the
// server's address is not known yet (nothing connected to it so far).
// False, done not called, while the question asked before is still out.
bool askWhetherServerAnswers(const clsDBSession& session, QObject* context, std::function<void(bool)> done);

// The session's server did not answer the question: the session takes it
// as a server that does not answer a statement (it is told out of reach,
// and its connection let go unless a transaction holds it).
void noteServerSilent(clsDBSession& session);

// True when the server answered; on false the session holds the reason
// (and says whether the server is out of reach). A server that stops
// answering as the statement goes out holds the window no longer than a
// moment and a question to it: the statement is watched from a thread of
// its own, and its connection cut once the server does not answer.
bool probe(clsDBSession& session);

} // namespace modCompanyConnection
