#pragma once
// Whether the company's database server still answers: one statement that
// reads nothing, for a desk that watches its connection.
class clsDBSession;

namespace modCompanyConnection {

// True when the server answered; on false the session holds the reason
// (and says whether the server is out of reach).
bool probe(clsDBSession& session);

} // namespace modCompanyConnection
