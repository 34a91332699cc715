/*
 * Reads the items a cardholder still has out through the shared company session, with one query
 * whose values are bound. The caller gets a list, possibly empty, or nullopt when there is no
 * session or the query fails, so "nothing out" and "could not tell" stay apart.
 */
#include "visitor/checkin/modCheckInQueries.h"

#include "shell/databases/clsDBSession.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/logs/modLogCodes.h"

namespace modCheckInQueries {

std::optional<QList<OpenLoan>> getOpenLoans(int32_t cardSourceID, const QString& cardHolderID)
{
    clsDBSession* company = modCompanyQueries::companySession();
    if (!company)
        return std::nullopt;
    ado::QueryResult result;
    // The left join keeps a loan whose item has no row in resEquipment.
    if (!company->executeQuery(
            QStringLiteral("SELECT COALESCE(r.Name, e.Name), e.DueDate FROM logEquipment e "
                           "JOIN logPerson p ON p.ID = e.PersonLogID LEFT JOIN resEquipment r ON r.ID = e.EquipmentID "
                           "WHERE e.FlagID = ? AND p.CardSourceID = ? AND p.CardHolderID = ? ORDER BY e.ID"),
            {modLogFlags::kInternalOut, cardSourceID, cardHolderID}, result)) {
        company->readErrorMessage();
        return std::nullopt;
    }
    QList<OpenLoan> loans;
    for (const auto& row : result.rows)
        loans.append({row.value(0).toString(), row.value(1).toDateTime()});
    return loans;
}

} // namespace modCheckInQueries
