#pragma once
// Mails waiting to go out. Each is sent on its own copy of the message
// with the sender's settings; one conversation runs at a time. A mail that
// fails for a passing reason (no answer, connection lost, a 4xx reply) is
// tried again after a growing pause; one the server refuses for good (a
// 5xx reply, settings that cannot work) or that used up its attempts is
// reported through mailFailed. Only a mail the server accepted counts as
// sent.
//
// While a company database is open the mails wait in it (clsMailQueueStore),
// so a mail survives the desk closing and is sent by whichever desk runs;
// a queue that starts on a company tries its waiting mails at once and
// looks for mails other desks left every minute. Without a company they
// wait in memory. A desk that opens another company leaves the mails of
// the one it closed in that company's file: nothing of them is sent for,
// taken from or given back to the company open now.
//
// A mail's id is the queue's own, one number for one mail however many
// companies the queue sees (the row numbers of two company files meet).
#include "visitor/mail/clsMailQueueStore.h"
#include "visitor/mail/clsSmtpMail.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class clsAdminDB;

class clsMailQueue : public QObject {
    Q_OBJECT
public:
    explicit clsMailQueue(QObject* parent = nullptr);
    ~clsMailQueue() override;

    // Pauses before the second, third, ... attempt; one attempt more than
    // there are pauses.
    void setRetryDelaysMs(std::vector<int> delays) { m_delays = std::move(delays); }
    // The company whose database keeps the mails; by default the program's
    // company holder.
    void setCompany(std::function<clsAdminDB*()> company);

    // Queues a copy of the message, dated now unless it has a date; its id, or 0 when e-mail is switched
    // off in it (nothing is sent). The description is what the operator is
    // told the mail is.
    int enqueue(const clsSmtpMail& message, const QString& description = QString());

    // What the mail was queued as (empty when not known).
    QString description(int id) const { return m_descriptions.value(id); }

    int pendingCount() const;
    int sentCount() const { return m_sent; }
    int failedCount() const { return m_failed; }

signals:
    // attempts: how many it took (more than one: the mail waited for
    // another attempt, which may have been told as a failure).
    void mailSent(int id, int attempts);
    // Another attempt follows after a pause.
    void mailRetrying(int id, int attempt, const QString& error);
    // Given up: the operator must be told.
    void mailFailed(int id, const QString& error);

private:
    struct Entry {
        int id = 0;
        int attempts = 0;
        qint64 dueAtMs = 0;
        bool stored = false; // a mail of the company database, claimed by this desk
        int32_t storeId = 0; // its row there
        std::weak_ptr<clsDBSession> company; // the session it was claimed from
        std::unique_ptr<clsSmtpMail> mail;
    };

    void pump();
    bool startNext(qint64 now);
    bool start(std::vector<Entry>::iterator it);
    void onSent();
    void onFailed(const QString& error, bool permanent);
    void finish(std::vector<Entry>::iterator it);
    // A stored entry that is done: its row goes from the open company.
    void forgetRow(const Entry& e);
    // The store when a company database is open; on a company seen for
    // the first time its waiting mails are made due, and what the queue
    // knew of the rows of the company before is forgotten.
    const clsMailQueueStore* store();
    // The entry's row is in the company open now.
    bool ofTheOpenCompany(const Entry& e) const;
    // The queue's id of a row of the open company.
    int idOfRow(int32_t storeId);

    std::vector<int> m_delays{60000, 300000, 900000};
    std::vector<Entry> m_entries;
    int m_active = 0; // id of the mail in conversation, 0 when none
    int m_nextId = 1;
    int m_sent = 0;
    int m_failed = 0;
    QTimer m_wake;
    clsMailQueueStore m_store;
    // The company session the rows below are of (a new session of the
    // same file counts as another company: its rows are read again).
    std::weak_ptr<clsDBSession> m_attachedSession;
    bool m_attached = false;
    QString m_desk;
    QHash<int, QString> m_descriptions;
    // The queue's ids of the rows of the open company it has seen.
    QHash<int32_t, int> m_rowIds;
    // The messages this queue put in the open company's database, by row,
    // as they were handed over (with what the block does not keep: a
    // password given for the run, trusted certificates, time-outs).
    std::map<int32_t, std::unique_ptr<clsSmtpMail>> m_queuedHere;
};
