#pragma once
// Mails waiting to go out. Each is sent on its own copy of the message
// with the sender's settings; one conversation runs at a time. A mail that
// fails for a passing reason (no answer, connection lost, a 4xx reply) is
// tried again after a growing pause; one the server refuses for good (a
// 5xx reply, settings that cannot work) or that used up its attempts is
// reported through mailFailed. Only a mail the server accepted counts as
// sent.
#include "visitor/mail/clsSmtpMail.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class clsMailQueue : public QObject {
    Q_OBJECT
public:
    explicit clsMailQueue(QObject* parent = nullptr);
    ~clsMailQueue() override;

    // Pauses before the second, third, ... attempt; one attempt more than
    // there are pauses.
    void setRetryDelaysMs(std::vector<int> delays) { m_delays = std::move(delays); }

    // Queues a copy of the message; its id, or 0 when e-mail is switched
    // off in it (nothing is sent).
    int enqueue(const clsSmtpMail& message);

    int pendingCount() const { return int(m_entries.size()); }
    int sentCount() const { return m_sent; }
    int failedCount() const { return m_failed; }

signals:
    void mailSent(int id);
    // Another attempt follows after a pause.
    void mailRetrying(int id, int attempt, const QString& error);
    // Given up: the operator must be told.
    void mailFailed(int id, const QString& error);

private:
    struct Entry {
        int id = 0;
        int attempts = 0;
        qint64 dueAtMs = 0;
        std::unique_ptr<clsSmtpMail> mail;
    };

    void pump();
    void onSent();
    void onFailed(const QString& error, bool permanent);

    std::vector<int> m_delays{60000, 300000, 900000};
    std::vector<Entry> m_entries;
    int m_active = 0; // id of the mail in conversation, 0 when none
    int m_nextId = 1;
    int m_sent = 0;
    int m_failed = 0;
    QTimer m_wake;
};
