/*
 * Writes and reads the person, equipment and security logs, and derives from the flags of open
 * rows who is checked in and which items are lent or inside. Writing starts at addPersonLogEntry,
 * which stores the person row and hands its id to writeEquipment within one transaction; a false
 * from any step there undoes them all. The clean-up methods settle the right through mayPurge,
 * then meet in purge, which spares entries that still hold something open. Reads return nullopt on
 * a failed query, so an empty list means that nothing was found.
 */
#include "visitor/logs/clsAdminDBILog.h"

#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsAdminDBIPrd.h"
#include "texts/modL10.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/store/modVisitorStores.h"

namespace {

using modCompanyRights::Right;

// The order is a contract with personFromRow, which reads by position: ID is 0, RF1 to RF8 are 8
// to 15, FlagID is 17. addPersonLogEntry cuts the first four characters ("ID, ") and splits the
// rest at comma and space, so ID must stay first and the separator must stay exactly this, across
// the joined literals too.
const QString kPersonColumns = QStringLiteral(
    "ID, ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, CardHolderID, "
    "RF1, RF2, RF3, RF4, RF5, RF6, RF7, RF8, Comments, FlagID");

// An entry keeps nothing open when none of these holds: an open check-in,
// or an equipment row of it that is lent out or inside.
const QString kNothingOpen = QStringLiteral(
    "FlagID = 0 AND NOT EXISTS (SELECT 1 FROM logEquipment e WHERE e.PersonLogID = logPerson.ID AND e.FlagID <> 0)");

// An invalid date becomes a null that still has the date-time type, so the column is bound as an
// empty date and not as an untyped value.
QVariant dateValue(const QDateTime& value)
{
    return value.isValid() ? QVariant(value) : QVariant(QMetaType(QMetaType::QDateTime));
}

} // namespace

// Rows must come from a SELECT of kPersonColumns. A position missing from the row yields an empty
// QVariant, hence 0 or an empty text and no failure.
clsAdminLogPerson clsAdminDBILog::personFromRow(const QList<QVariant>& row)
{
    clsAdminLogPerson e;
    e.id = row.value(0).toInt();
    e.action = static_cast<LogAction>(row.value(1).toInt());
    e.result = static_cast<LogResult>(row.value(2).toInt());
    e.dateOfEvent = row.value(3).toDateTime();
    e.userID = row.value(4).toInt();
    e.locationID = row.value(5).toInt();
    e.cardSourceID = row.value(6).toInt();
    e.cardHolderID = row.value(7).toString();
    // RF1 is at position 8 and RF8 at 15 (8 + 7); Comments follows at 16.
    for (int i = 0; i < 8; ++i)
        e.reportFields[static_cast<size_t>(i)] = row.value(8 + i).toString();
    e.comments = row.value(16).toString();
    e.flag = row.value(17).toInt();
    return e;
}

bool clsAdminDBILog::addPersonLogEntry(clsAdminLogPerson& entry, QList<clsAdminLogEquipment>* equipment,
                                       bool equipmentInternal)
{
    // Cleared before anything can fail, so the three flags tell only of the latest call and never
    // of an earlier refusal.
    m_alreadyCheckedIn = false;
    m_alreadyLent = false;
    m_alreadyReturned = false;
    const bool succeeded = entry.result == LogResult::Succeeded;
    // A repeated check-in both opens and closes: the cardholder's old open row is set to 0, then
    // the new row carries kCheckedIn. An entry that did not succeed does neither and is stored
    // with flag 0.
    const bool opens = succeeded && (entry.action == LogAction::CheckIn || entry.action == LogAction::CheckInRepeated);
    const bool closes = succeeded
                        && (entry.action == LogAction::CheckOut || entry.action == LogAction::CheckOutAuto
                            || entry.action == LogAction::CheckInRepeated);
    int32_t newID = 0;
    const bool ok = inTransaction([&] {
        // Must run before the insert: with the old row still open, the new row of a repeated
        // check-in would be refused as a second open one. Matching no row is no error, so a
        // check-out without an open check-in is still logged.
        if (closes
            && !exec(QStringLiteral("UPDATE logPerson SET FlagID = 0 WHERE CardSourceID = ? AND CardHolderID = ? AND FlagID <> 0"),
                     {entry.cardSourceID, entry.cardHolderID}))
            return false;
        // The values follow kPersonColumns without ID: seven here, eight report fields, the
        // comments and the flag make 17 for 17 columns.
        QVariantList values{static_cast<int32_t>(entry.action), static_cast<int32_t>(entry.result),
                            dateValue(entry.dateOfEvent), entry.userID, entry.locationID, entry.cardSourceID,
                            entry.cardHolderID};
        for (const QString& field : entry.reportFields)
            values.append(field);
        values.append(entry.comments);
        values.append(opens ? modLogFlags::kCheckedIn : 0);
        if (!insert(QStringLiteral("logPerson"),
                    kPersonColumns.mid(4).split(QStringLiteral(", ")), values, newID)) {
            // Only an opening entry can meet the rule of one open check-in, so a duplicate
            // reported for another entry keeps its own error text.
            if (opens && lastFailureWasDuplicate()) {
                m_alreadyCheckedIn = true;
                fail(modL10::getLocalizedString(QStringLiteral("This person is already checked in.")));
            }
            return false;
        }
        // Set inside the transaction because writeEquipment links its rows through person.id; it
        // is taken back to 0 below if the step fails after this point.
        entry.id = newID;
        return !equipment || writeEquipment(entry, *equipment, equipmentInternal);
    });
    if (ok)
        entry.flag = opens ? modLogFlags::kCheckedIn : 0;
    else
        entry.id = 0;
    return ok;
}

// Runs inside the transaction of addPersonLogEntry and relies on it: a false at the third item
// also undoes the rows of the first two. Items of a failed entry, or of an action other than the
// two equipment ones, are logged with flag 0 and leave earlier rows untouched.
bool clsAdminDBILog::writeEquipment(const clsAdminLogPerson& person, QList<clsAdminLogEquipment>& equipment,
                                    bool internal)
{
    const bool succeeded = person.result == LogResult::Succeeded;
    const bool out = person.action == LogAction::CheckOutEquipment;
    const bool in = person.action == LogAction::CheckInEquipment;
    for (clsAdminLogEquipment& item : equipment) {
        int32_t flag = 0;
        // The look must come before the UPDATE below, which clears the very flag it counts. Items
        // shown neither in nor out are written without it, as are external ones.
        if (succeeded && internal && item.internal
            && ((out && item.shownIn && !isStillAsShown(item, true))
                || (in && item.shownOut && !isStillAsShown(item, false))))
            return false;
        if (succeeded && (in || out)) {
            // Every movement of an item ends what its earlier rows said.
            if (!exec(QStringLiteral("UPDATE logEquipment SET FlagID = 0 WHERE EquipmentID = ? AND FlagID <> 0"),
                      {item.equipmentID}))
                return false;
            // Flags by kind and direction: an internal item going out gets kInternalOut, an
            // external one coming in gets kExternalInside, and the two opposite moves leave 0
            // because they only end what was open. With internal false every item counts as
            // external.
            const bool itemInternal = internal && item.internal;
            if (itemInternal && out)
                flag = modLogFlags::kInternalOut;
            else if (!itemInternal && in)
                flag = modLogFlags::kExternalInside;
        }
        item.personLogID = person.id;
        int32_t id = 0;
        if (!insert(QStringLiteral("logEquipment"),
                    {QStringLiteral("PersonLogID"), QStringLiteral("EquipmentID"), QStringLiteral("DueDate"),
                     QStringLiteral("AssetID"), QStringLiteral("Name"), QStringLiteral("Owner"), QStringLiteral("Comments"),
                     QStringLiteral("FlagID")},
                    {person.id, item.equipmentID, dateValue(item.dueDate), item.assetID, item.name, item.owner,
                     item.comments, flag},
                    id))
            return false;
        item.id = id;
        item.flag = flag;
    }
    return true;
}

// A false has two meanings: with m_alreadyLent or m_alreadyReturned set, another desk was first;
// with neither set, a query failed.
bool clsAdminDBILog::isStillAsShown(const clsAdminLogEquipment& item, bool lending)
{
    // Two desks lending (or taking back) the same item at once: on a server
    // the item's row is locked until this step ends, so the other desk's
    // step is either committed before the look below or waits for this one;
    // SQLite's write transaction holds the whole file already.
    Rows rows;
    // Only the lock matters here; the rows read are not looked at and are replaced by the count
    // that follows.
    if (driver() == ado::Driver::PostgreSQL
        && !query(QStringLiteral("SELECT ID FROM resEquipment WHERE ID = ? FOR UPDATE"), {item.equipmentID}, rows))
        return false;
    if (!query(QStringLiteral("SELECT COUNT(1) FROM logEquipment WHERE EquipmentID = ? AND FlagID = ?"),
               {item.equipmentID, modLogFlags::kInternalOut}, rows)
        || rows.isEmpty())
        return false;
    const bool open = rows.first().value(0).toLongLong() != 0;
    // Lending wants no open loan and taking back wants one, so the two values must differ. With a
    // count of 1, open is true: taking back (lending false) goes on, lending is refused.
    if (open != lending)
        return true;
    if (!lending) {
        m_alreadyReturned = true;
        return fail(modL10::tr(
            QStringLiteral("The piece of equipment with the ID {%s} was checked in at another workstation meanwhile. Nothing was changed."),
            item.assetID));
    }
    m_alreadyLent = true;
    return fail(modL10::tr(
        QStringLiteral("The piece of equipment with the ID {%s} was checked out at another workstation meanwhile. Nothing was changed."),
        item.assetID));
}

std::optional<clsAdminLogPerson> clsAdminDBILog::getCurrentCheckIn(int32_t cardSourceID, const QString& cardHolderID)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT %1 FROM logPerson WHERE CardSourceID = ? AND CardHolderID = ? AND FlagID = ?")
                   .arg(kPersonColumns),
               {cardSourceID, cardHolderID, modLogFlags::kCheckedIn}, rows))
        return std::nullopt;
    // One row at most is expected, since the database refuses a second open check-in, so the first
    // is taken without an ORDER BY.
    return rows.isEmpty() ? clsAdminLogPerson() : personFromRow(rows.first());
}

std::optional<QList<clsAdminLogPerson>> clsAdminDBILog::getNotCheckedOut(int32_t locationID, int32_t cardSourceID)
{
    Rows rows;
    // The location is bound twice: for 0 the second test is true for every row and switches the
    // filter off, for 5 only rows of location 5 pass.
    if (!query(QStringLiteral("SELECT %1 FROM logPerson WHERE FlagID = ? AND CardSourceID = ? "
                              "AND (LocationID = ? OR ? = 0) ORDER BY ID")
                   .arg(kPersonColumns),
               {modLogFlags::kCheckedIn, cardSourceID, locationID, locationID}, rows))
        return std::nullopt;
    QList<clsAdminLogPerson> out;
    for (const auto& row : rows)
        out.append(personFromRow(row));
    return out;
}

std::optional<QList<clsAdminLogEquipment>> clsAdminDBILog::getEquipmentWithFlag(int32_t flag, int32_t equipmentID)
{
    Rows rows;
    // An equipmentID of 0 lifts the filter in the same way. The order by ID puts the latest row
    // last, which getEquipmentStatus relies on.
    if (!query(QStringLiteral("SELECT ID, PersonLogID, EquipmentID, DueDate, AssetID, Name, Owner, Comments, FlagID "
                              "FROM logEquipment WHERE FlagID = ? AND (EquipmentID = ? OR ? = 0) ORDER BY ID"),
               {flag, equipmentID, equipmentID}, rows))
        return std::nullopt;
    QList<clsAdminLogEquipment> out;
    for (const auto& row : rows) {
        clsAdminLogEquipment e;
        e.id = row.value(0).toInt();
        e.personLogID = row.value(1).toInt();
        e.equipmentID = row.value(2).toInt();
        e.dueDate = row.value(3).toDateTime();
        e.assetID = row.value(4).toString();
        e.name = row.value(5).toString();
        e.owner = row.value(6).toString();
        e.comments = row.value(7).toString();
        e.flag = row.value(8).toInt();
        out.append(e);
    }
    return out;
}

// An open row means opposite things for the two kinds: an internal item with one is out, an
// external item with one is in. Pass a real ID, as 0 would let the rows of all items decide.
std::optional<clsAdminDBILog::EquipmentStatus> clsAdminDBILog::getEquipmentStatus(int32_t equipmentID, bool internal)
{
    const auto open = getEquipmentWithFlag(internal ? modLogFlags::kInternalOut : modLogFlags::kExternalInside, equipmentID);
    if (!open)
        return std::nullopt;
    EquipmentStatus status;
    if (internal) {
        status.checkedIn = open->isEmpty();
        if (!open->isEmpty())
            status.dueDate = open->last().dueDate;
    } else {
        status.checkedIn = !open->isEmpty();
    }
    return status;
}

// The condition is joined to kNothingOpen with a plain AND, so one that contains OR needs its own
// brackets. Its values are bound once for each of the two statements.
bool clsAdminDBILog::purge(const QString& condition, const QVariantList& values, int* deleted)
{
    int count = 0;
    const bool ok = inTransaction([&] {
        // Equipment rows go with their person rows (also in files whose
        // tables have no cascading reference).
        const QString where = condition.isEmpty() ? kNothingOpen : condition + QStringLiteral(" AND ") + kNothingOpen;
        // Equipment goes first because its rows are found through logPerson. The second statement
        // still picks the same entries: the rows just deleted all belonged to entries with nothing
        // open, so NOT EXISTS gives the same answer as before.
        return exec(QStringLiteral("DELETE FROM logEquipment WHERE PersonLogID IN (SELECT ID FROM logPerson WHERE %1)").arg(where),
                    values)
               && exec(QStringLiteral("DELETE FROM logPerson WHERE %1").arg(where), values, &count);
    });
    // The count is that of the person rows; a failed purge reports 0 even if the DELETE itself had
    // already counted some.
    if (deleted)
        *deleted = ok ? count : 0;
    return ok;
}

std::shared_ptr<clsOptionsHVGlobal> clsAdminDBILog::companyLimits() const
{
    const clsAdminDB* holder = getActiveAdminDB();
    const auto prd = holder ? holder->getDBIPrd() : nullptr;
    const AdminPrdGlobalPtr record = prd ? prd->getPrdGlobal() : nullptr;
    return record ? modVisitorStores::optionsHVGlobal(*record) : nullptr;
}

// The order matters: the setup right is enough by itself, the stored limits are read only without
// it. If the company keeps 30 days, a clean-up to 30 is open to any signed-in user, while one to
// 10, or with unreadable limits, needs CompanySetup.
bool clsAdminDBILog::mayPurge(const std::function<bool(const clsOptionsHVGlobal&)>& isCompanyLimit)
{
    if (holdsRight({Right::CompanySetup}))
        return true;
    // The company's own limits are applied by every desk as it closes.
    if (isCompanyLimit) {
        const auto limits = companyLimits();
        if (limits && isCompanyLimit(*limits))
            return mayWrite({Right::SignedIn}, Refusal::NotPermitted);
    }
    return mayWrite({Right::CompanySetup}, Refusal::NotPermitted);
}

bool clsAdminDBILog::deleteAllLogs(int* deleted)
{
    // Set here as well as in purge, because a refusal by mayPurge returns before purge is reached.
    if (deleted)
        *deleted = 0;
    return mayPurge(nullptr) && purge(QString(), {}, deleted);
}

bool clsAdminDBILog::deleteLogEntriesBefore(const QDateTime& cutOff, int* deleted)
{
    if (deleted)
        *deleted = 0;
    // The comparison is strict: an entry dated exactly at cutOff stays.
    return mayPurge(nullptr) && purge(QStringLiteral("DateOfEvent < ?"), {cutOff}, deleted);
}

bool clsAdminDBILog::deleteLogEntriesBasedOnMaximumAge(int32_t days, const QDate& today, int* deleted)
{
    if (deleted)
        *deleted = 0;
    // The limit must be switched on and equal to the days asked for; a stored number whose switch
    // is off opens nothing.
    const auto companys = [days](const clsOptionsHVGlobal& limits) {
        return limits.getCullLogsByAge() && limits.getCullLogsMaxAge() == days;
    };
    // With today the 10th and days 7, the cut is the 3rd at 00:00, so entries of the 3rd stay. The
    // days are widened before the minus sign, as the smallest int32_t has no positive counterpart.
    return mayPurge(companys)
           && purge(QStringLiteral("DateOfEvent < ?"), {QDateTime(today.addDays(-qint64(days)), QTime(0, 0))}, deleted);
}

bool clsAdminDBILog::deleteLogEntriesBeyond(int32_t maximum, int* deleted)
{
    if (deleted)
        *deleted = 0;
    const auto companys = [maximum](const clsOptionsHVGlobal& limits) {
        return limits.getCullLogsByTotalEntries() && limits.getCullLogsMaxEntries() == maximum;
    };
    if (!mayPurge(companys))
        return false;
    Rows rows;
    if (!query(QStringLiteral("SELECT COUNT(1) AS LOG_ENTRY_COUNT FROM logPerson"), {}, rows) || rows.isEmpty())
        return false;
    const qlonglong count = rows.first().value(0).toLongLong();
    // A negative maximum counts as nothing to do and returns true, unlike in the text overload,
    // which refuses it.
    if (maximum < 0 || maximum >= count)
        return true;
    // With 1000 entries and a maximum of 900, n is 100 and offset 99 finds the 100th oldest ID, up
    // to which purge deletes. Looking the ID up, not computing it, keeps this right when earlier
    // purges left gaps. Open entries in that range stay, so more than maximum may remain.
    const qlonglong n = count - maximum;
    if (!query(QStringLiteral("SELECT ID FROM logPerson ORDER BY ID LIMIT 1 OFFSET ?"), {n - 1}, rows) || rows.isEmpty())
        return false;
    return purge(QStringLiteral("ID <= ?"), {rows.first().value(0).toInt()}, deleted);
}

bool clsAdminDBILog::deleteLogEntriesBeyond(const QString& maximum, int* deleted)
{
    if (deleted)
        *deleted = 0;
    bool ok = false;
    // " 50 " gives 50; an empty text, "12a" or a number too large for an int clears ok and is
    // refused.
    const int32_t value = maximum.trimmed().toInt(&ok);
    if (!ok || value < 0)
        return fail(modL10::tr(QStringLiteral("\"{%s}\" is not a number of log entries."), maximum));
    return deleteLogEntriesBeyond(value, deleted);
}

// Only the stored texts are cut to the limit; the caller's entry keeps its full texts and gets
// just the new id, or 0 on failure.
bool clsAdminDBILog::addSecurityLogEntry(SecurityEntry& entry)
{
    int32_t id = 0;
    const bool ok = inTransaction([&] {
        return insert(QStringLiteral("logSecurity"),
                      {QStringLiteral("DateOfEvent"), QStringLiteral("EventID"), QStringLiteral("UserName"),
                       QStringLiteral("UserID"), QStringLiteral("LocationID"), QStringLiteral("Workstation"),
                       QStringLiteral("Comments")},
                      {dateValue(entry.dateOfEvent), static_cast<int32_t>(entry.event),
                       entry.userName.left(kSecurityTextLimit), entry.userID, entry.locationID,
                       entry.workstation.left(kSecurityTextLimit), entry.comments.left(kSecurityTextLimit)},
                      id);
    });
    entry.id = ok ? id : 0;
    return ok;
}

std::optional<QList<clsAdminDBILog::SecurityEntry>> clsAdminDBILog::getSecurityLog(int limit)
{
    Rows rows;
    // A negative limit is raised to 0 and gives an empty list. SQLite would read a negative LIMIT
    // as no limit at all, and PostgreSQL rejects it.
    if (!query(QStringLiteral("SELECT ID, DateOfEvent, EventID, UserName, UserID, LocationID, Workstation, Comments "
                              "FROM logSecurity ORDER BY ID DESC LIMIT ?"),
               {std::max(limit, 0)}, rows))
        return std::nullopt;
    QList<SecurityEntry> out;
    for (const auto& row : rows) {
        SecurityEntry e;
        e.id = row.value(0).toInt();
        e.dateOfEvent = row.value(1).toDateTime();
        // The number is cast unchecked, so a value outside SecurityEvent reaches the caller as it
        // is stored.
        e.event = static_cast<SecurityEvent>(row.value(2).toInt());
        e.userName = row.value(3).toString();
        e.userID = row.value(4).toInt();
        e.locationID = row.value(5).toInt();
        e.workstation = row.value(6).toString();
        e.comments = row.value(7).toString();
        out.append(e);
    }
    return out;
}
