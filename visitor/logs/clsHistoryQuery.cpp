#include "visitor/logs/clsHistoryQuery.h"

#include "shell/databases/clsDBSession.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/logs/modLogCodes.h"

#include <QStringList>
#include <QVariantList>

namespace {

// The actions of a record's own history: what was done to the record and
// the reports printed of it.
constexpr LogAction kRecordActions[] = {LogAction::AddRecord, LogAction::ModifyRecord, LogAction::DeleteRecord,
                                        LogAction::PrintRecord, LogAction::PrintReport};

// The person entry's columns and their joins, shared by every history.
const QString kEntryColumns = QStringLiteral(
    "p.ID AS LogID, p.DateOfEvent AS EventDate, a.Action AS ActionName, r.Result AS ResultName, "
    "l.Name AS LocationName, u.UserName AS OperatorUserName, u.FullName AS OperatorName, c.Name AS GroupName");
const QString kEntryJoins = QStringLiteral(
    "LEFT JOIN defAction a ON a.ID = p.ActionID LEFT JOIN defResult r ON r.ID = p.ResultID "
    "LEFT JOIN resLocation l ON l.ID = p.LocationID LEFT JOIN accUser u ON u.ID = p.UserID "
    "LEFT JOIN resCardSource c ON c.ID = p.CardSourceID");

} // namespace

clsHistoryQuery clsHistoryQuery::ofPerson(int32_t cardSourceID, const QString& cardHolderID)
{
    clsHistoryQuery q;
    q.m_subject = Subject::Person;
    q.m_cardSourceID = cardSourceID;
    q.m_cardHolderID = cardHolderID;
    return q;
}

clsHistoryQuery clsHistoryQuery::ofRecord(int32_t cardSourceID, const QString& cardHolderID)
{
    clsHistoryQuery q = ofPerson(cardSourceID, cardHolderID);
    q.m_subject = Subject::Record;
    return q;
}

clsHistoryQuery clsHistoryQuery::ofEquipment(int32_t equipmentID)
{
    clsHistoryQuery q;
    q.m_subject = Subject::Equipment;
    q.m_equipmentID = equipmentID;
    return q;
}

bool clsHistoryQuery::open(ado::Recordset& records, QString& error) const
{
    error.clear();
    clsDBSession* company = modCompanyQueries::companySession();
    if (!company)
        return false;
    // A connection to the company's server lost meanwhile is made again
    // first; one that cannot be (the server does not answer) is told in the
    // user's words, as the desk's other commands tell it.
    if (!company->synchronize()) {
        error = company->readErrorMessage();
        return false;
    }
    QString sql;
    QVariantList values;
    if (m_subject == Subject::Equipment) {
        sql = QStringLiteral("SELECT e.AssetID AS AssetTag, p.CardHolderID AS CardHolderID, e.DueDate AS DueDate, ")
            + kEntryColumns + QStringLiteral(" FROM logEquipment e JOIN logPerson p ON p.ID = e.PersonLogID ")
            + kEntryJoins + QStringLiteral(" WHERE e.EquipmentID = ? ORDER BY p.DateOfEvent DESC, e.ID DESC");
        values = {m_equipmentID};
    } else {
        sql = QStringLiteral("SELECT ") + kEntryColumns + QStringLiteral(" FROM logPerson p ") + kEntryJoins
            + QStringLiteral(" WHERE p.CardSourceID = ? AND p.CardHolderID = ?");
        values = {m_cardSourceID, m_cardHolderID};
        if (m_subject == Subject::Record) {
            QStringList marks;
            for (LogAction action : kRecordActions) {
                marks << QStringLiteral("?");
                values << static_cast<int32_t>(action);
            }
            sql += QStringLiteral(" AND p.ActionID IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        sql += QStringLiteral(" ORDER BY p.DateOfEvent DESC, p.ID DESC");
    }
    if (!records.open(company->connection(), sql, values)) {
        const QString engineText = records.lastError();
        company->noteEngineFailure(engineText);
        error = company->describeFailure(engineText);
        return false;
    }
    return true;
}
