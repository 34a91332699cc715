#pragma once
// Whether the company's database server still answers, for a desk that
// watches its connection: first a question on a worker thread, on a
// connection of its own (so a server that has stopped answering never holds
// the window), then one statement that reads nothing.
#include <QString>
#include <functional>

class QObject;
class clsDBSession;

namespace modCompanyConnection {

// Asks on a worker whether the session's server answers at all, within half
// the round-trip bound (1 to 5 seconds), and calls done with the answer on
// context's thread while context lives; at once with true when the
// server's address is not known yet (nothing connected to it so far).
// False, done not called, while the question asked before is still out.
// stillUnanswered, when given, is called on context's thread once the
// question has waited about 2 seconds (longer after slow answers) with no
// answer and still waits on: the server may be frozen, or only busy, which
// done tells.
bool askWhetherServerAnswers(const clsDBSession& session, QObject* context, std::function<void(bool)> done,
                             std::function<void()> stillUnanswered = {});

// The session's server did not answer the question: the session takes it
// as a server that does not answer a statement (it is told out of reach,
// and its connection let go unless a transaction holds it).
void noteServerSilent(clsDBSession& session);
// The user's-language text of a server that does not answer, as the
// session tells it once noteServerSilent is called.
QString silentServerText(const clsDBSession& session);

// True when the server answered; on false the session holds the reason
// (and says whether the server is out of reach). A server that stops
// answering as the statement goes out holds the window no longer than a
// moment and a question to it: the statement is watched from a thread of
// its own, and its connection cut once the server does not answer.
bool probe(clsDBSession& session);

} // namespace modCompanyConnection
