#include "visitor/company/modCompanyConnection.h"

#include "shell/databases/clsDBSession.h"

namespace modCompanyConnection {

bool probe(clsDBSession& session)
{
    ado::QueryResult answer;
    return session.executeQuery(QStringLiteral("SELECT 1"), {}, answer);
}

} // namespace modCompanyConnection
