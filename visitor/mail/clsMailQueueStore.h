#pragma once
// The alert mails waiting to go out, kept in the company database so that
// none is lost when a desk closes: whichever desk runs sends them. A desk
// claims one mail for the time of its conversation, so two desks never
// send the same mail at once; a claim that was never given back (a desk
// that ended mid-conversation) runs out and the mail is taken again.
#include "visitor/store/clsCompanyStore.h"

#include <QString>
#include <cstdint>

class clsMailQueueStore : public clsCompanyStore {
public:
    clsMailQueueStore() : clsCompanyStore(Logs) {}
    QString className() const override { return QStringLiteral("clsMailQueueStore"); }

    struct Mail {
        int32_t id = 0;
        QString block;       // the mail's settings and message (no password)
        QString description; // what the operator is told it is
        int attempts = 0;    // attempts made before this one
    };

    // A mail due at once; its ID.
    bool add(const QString& block, const QString& description, int32_t& id) const;
    // Claims the first mail due at now that no desk is sending, for desk
    // until claimUntil. False without lastError when none is due.
    bool claimDue(qint64 now, const QString& desk, qint64 claimUntil, Mail& mail) const;
    bool remove(int32_t id) const;
    // Gives the claim back with the next attempt due at dueAt.
    bool reschedule(int32_t id, int attempts, qint64 dueAt) const;
    // Every waiting mail that no desk is sending becomes due at now: a desk
    // that starts tries them at once.
    bool makeWaitingDue(qint64 now) const;
    // The earliest due time of a mail no desk is sending (or of a claim
    // that runs out), 0 when none waits.
    bool nextDue(qint64 now, qint64& dueAt) const;
    // Mails waiting, claimed ones included.
    int count() const;
};
