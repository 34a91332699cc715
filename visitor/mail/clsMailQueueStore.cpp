/*
 * Keeps the waiting mails as rows of sysMailQueue and lends them out under claims that end by
 * themselves. claimDue stamps a free row with a desk and an end time; the claim then ends by
 * remove, by reschedule, or by its end time passing. The clock is not read here: callers pass
 * every time in, and the values need only share one scale.
 */
#include "visitor/mail/clsMailQueueStore.h"

namespace {

// Not claimed, or claimed by a desk whose claim has run out.
constexpr char kFree[] = "(ClaimedUntil IS NULL OR ClaimedUntil < ?)";

} // namespace

bool clsMailQueueStore::add(const QString& block, const QString& description, int32_t& id) const
{
    return insert(QStringLiteral("sysMailQueue"),
                  {QStringLiteral("Mail"), QStringLiteral("Description"), QStringLiteral("Attempts"),
                   QStringLiteral("DueAt")},
                  {block, description, 0, qint64(0)}, id);
}

bool clsMailQueueStore::claimDue(qint64 now, const QString& desk, qint64 claimUntil, Mail& mail) const
{
    clearError();
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, Mail, Description, Attempts FROM sysMailQueue WHERE DueAt <= ? AND %1 "
                              "ORDER BY DueAt, ID")
                   .arg(QLatin1String(kFree)),
               {now, now}, rows))
        return false;
    // A row lost to another desk is skipped and the next due one tried, so false without an error
    // means no due row could be claimed.
    for (const auto& row : rows) {
        const int32_t id = row.value(0).toInt();
        int changed = 0;
        // Another desk may have claimed it since it was read.
        if (!exec(QStringLiteral("UPDATE sysMailQueue SET ClaimedBy = ?, ClaimedUntil = ? WHERE ID = ? AND %1")
                      .arg(QLatin1String(kFree)),
                  {desk, claimUntil, id, now}, &changed))
            return false;
        // The update repeats the free test, so of two desks that read the same row one changes 1
        // row and the other 0.
        if (changed == 1) {
            mail = Mail{id, row.value(1).toString(), row.value(2).toString(), row.value(3).toInt()};
            return true;
        }
    }
    return false;
}

bool clsMailQueueStore::remove(int32_t id) const
{
    return exec(QStringLiteral("DELETE FROM sysMailQueue WHERE ID = ?"), {id});
}

bool clsMailQueueStore::reschedule(int32_t id, int attempts, qint64 dueAt) const
{
    return exec(QStringLiteral("UPDATE sysMailQueue SET Attempts = ?, DueAt = ?, ClaimedBy = NULL, ClaimedUntil = NULL "
                               "WHERE ID = ?"),
                {attempts, dueAt, id});
}

bool clsMailQueueStore::makeWaitingDue(qint64 now) const
{
    // Rows already due keep their older DueAt, and with it their place in the order claimDue reads
    // them.
    return exec(QStringLiteral("UPDATE sysMailQueue SET DueAt = ? WHERE DueAt > ? AND %1").arg(QLatin1String(kFree)),
                {now, now, now});
}

bool clsMailQueueStore::nextDue(qint64 now, qint64& dueAt) const
{
    dueAt = 0;
    Rows rows;
    // A running claim counts by its end: at now 2000 a row due at 1000 and claimed until 5000
    // gives 5000, but with a claim that ended at 1500 it gives 1000. On an empty table MIN yields
    // NULL and dueAt stays 0.
    if (!query(QStringLiteral("SELECT MIN(CASE WHEN ClaimedUntil IS NOT NULL AND ClaimedUntil >= ? AND ClaimedUntil > DueAt "
                              "THEN ClaimedUntil ELSE DueAt END) FROM sysMailQueue"),
               {now}, rows))
        return false;
    if (!rows.isEmpty() && !rows.first().isEmpty() && !rows.first().first().isNull())
        dueAt = rows.first().first().toLongLong();
    return true;
}

int clsMailQueueStore::count() const
{
    Rows rows;
    if (!query(QStringLiteral("SELECT COUNT(*) FROM sysMailQueue"), {}, rows) || rows.isEmpty())
        return 0;
    return rows.first().value(0).toInt();
}
