#pragma once
// The person and equipment logs of the company file and the check-in and
// loan state they carry (the FlagID columns). Writing an entry and moving
// the flags it changes is one transaction; a second open check-in of the
// same cardholder in the same group is refused by the database (also when
// two desks check in at once) and reported as alreadyCheckedIn. Dates go
// in and out as typed values.
#include "visitor/logs/clsAdminLogPerson.h"
#include "visitor/store/clsCompanyStore.h"

#include <QDateTime>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class clsOptionsHVGlobal;

class clsAdminDBILog : public clsCompanyStore {
public:
    clsAdminDBILog() : clsCompanyStore(Logs) {}
    QString className() const override { return QStringLiteral("clsAdminDBILog"); }

    // Writes the entry (its id is set) and, for a succeeded entry, moves
    // the flags: Check In sets the new entry's flag; Check Out (and Auto)
    // clears the cardholder's; Check In (Repeated) clears them and sets the
    // new one. Equipment entries of the same step are written in the same
    // transaction with their loan flags (an item's own kind counts only
    // while equipmentInternal is true).
    bool addPersonLogEntry(clsAdminLogPerson& entry, QList<clsAdminLogEquipment>* equipment = nullptr,
                           bool equipmentInternal = true);
    // The last refusal was a second open check-in of the cardholder.
    bool alreadyCheckedIn() const { return m_alreadyCheckedIn; }
    // The last refusal was a loan of an item the desk showed in that
    // another desk had lent meanwhile: nothing of the step was written.
    bool alreadyLent() const { return m_alreadyLent; }
    // The last refusal was a return of an item the desk showed out that
    // another desk had taken back meanwhile: nothing of the step was written.
    bool alreadyReturned() const { return m_alreadyReturned; }

    // The open check-in entry of the cardholder, nullopt on a read error,
    // an entry with id 0 when the cardholder is not checked in.
    std::optional<clsAdminLogPerson> getCurrentCheckIn(int32_t cardSourceID, const QString& cardHolderID);
    // Open check-ins of the group at a location (0: every location).
    std::optional<QList<clsAdminLogPerson>> getNotCheckedOut(int32_t locationID, int32_t cardSourceID);
    // Open loans (internal items out) and external items inside.
    std::optional<QList<clsAdminLogEquipment>> getEquipmentWithFlag(int32_t flag, int32_t equipmentID = 0);

    // Whether an item is in: a company item while no loan of it is open
    // (else out, with the loan's due date), a cardholder's item while its
    // check-in is open. nullopt when the log cannot be read.
    struct EquipmentStatus {
        bool checkedIn = true;
        QDateTime dueDate;
    };
    std::optional<EquipmentStatus> getEquipmentStatus(int32_t equipmentID, bool internal);

    // Purges. None deletes an entry that carries an open check-in, an open
    // loan or an external item inside; equipment entries go with their
    // person entry. *deleted is the number of person entries removed. They
    // need the right to set up the company, except a clean-up by age or by
    // number of entries to the limit the company itself keeps (every desk
    // applies those as it closes), which any signed-in user makes.
    bool deleteAllLogs(int* deleted = nullptr);
    bool deleteLogEntriesBefore(const QDateTime& cutOff, int* deleted = nullptr);
    // The entries dated before the start of the day that lies days before
    // today (whole days: 0 keeps today's entries only).
    bool deleteLogEntriesBasedOnMaximumAge(int32_t days, const QDate& today, int* deleted = nullptr);
    // Keeps the newest maximum entries (and every open one).
    bool deleteLogEntriesBeyond(int32_t maximum, int* deleted = nullptr);
    // The same with the maximum as typed: a text that is not a whole
    // number of zero or more is refused (false, nothing deleted), never
    // taken as 0.
    bool deleteLogEntriesBeyond(const QString& maximum, int* deleted = nullptr);

    // The security log: failed log-ons (the account's name and ID when the
    // typed name is an account's, else neither), locks and lock-outs an
    // administrator cleared. Locked: a failure locked the name at its workstation; the comments
    // hold until when (ISO 8601, UTC). LockoutCleared: the comments name
    // the administrator.
    enum class SecurityEvent : int32_t { FailedLogon = 1, LockoutCleared = 2, LockedLogon = 3, Locked = 4 };
    struct SecurityEntry {
        int32_t id = 0;
        QDateTime dateOfEvent;
        SecurityEvent event = SecurityEvent::FailedLogon;
        QString userName;
        int32_t userID = 0;
        int32_t locationID = 0;
        QString workstation;
        QString comments;
    };
    // Texts longer than kSecurityTextLimit are cut (the name is outside
    // input).
    static constexpr int kSecurityTextLimit = 256;
    bool addSecurityLogEntry(SecurityEntry& entry);
    // Newest first, at most limit entries.
    std::optional<QList<SecurityEntry>> getSecurityLog(int limit);

private:
    // The clean-up limits the company file keeps; nullptr when they cannot
    // be read.
    std::shared_ptr<clsOptionsHVGlobal> companyLimits() const;
    // The signed-in user may purge the log: one who sets up the company, or
    // any signed-in user when isCompanyLimit holds for the stored limits.
    // Else false with the refusal.
    bool mayPurge(const std::function<bool(const clsOptionsHVGlobal&)>& isCompanyLimit);
    bool writeEquipment(const clsAdminLogPerson& person, QList<clsAdminLogEquipment>& equipment, bool internal);
    // The item is still as the desk showed it (inside the step's
    // transaction, the item held against other desks' steps): no loan of it
    // open when it is lent, its loan open when it is taken back; false with
    // the refusal otherwise.
    bool isStillAsShown(const clsAdminLogEquipment& item, bool lending);
    bool purge(const QString& condition, const QVariantList& values, int* deleted);
    static clsAdminLogPerson personFromRow(const QList<QVariant>& row);

    bool m_alreadyCheckedIn = false;
    bool m_alreadyLent = false;
    bool m_alreadyReturned = false;
};

using AdminDBILogPtr = std::shared_ptr<clsAdminDBILog>;
