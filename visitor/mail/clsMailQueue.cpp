#include "visitor/mail/clsMailQueue.h"

#include "visitor/mail/modMailSecrets.h"

#include <QDateTime>

#include <algorithm>

namespace {
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}
} // namespace

clsMailQueue::clsMailQueue(QObject* parent) : QObject(parent)
{
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &clsMailQueue::pump);
}

clsMailQueue::~clsMailQueue() = default;

int clsMailQueue::enqueue(const clsSmtpMail& message)
{
    if (!message.getEnabled())
        return 0;
    Entry entry;
    entry.id = m_nextId++;
    entry.mail = std::make_unique<clsSmtpMail>();
    entry.mail->assignObject(message);
    // Settings copied from the company's carry no password: the kept one.
    modMailSecrets::providePassword(*entry.mail);
    connect(entry.mail.get(), &clsSmtpMail::messageSent, this, &clsMailQueue::onSent);
    connect(entry.mail.get(), &clsSmtpMail::failed, this, &clsMailQueue::onFailed);
    const int id = entry.id;
    m_entries.push_back(std::move(entry));
    // Started from the event loop, so that the caller has the id before
    // any signal about it.
    QTimer::singleShot(0, this, &clsMailQueue::pump);
    return id;
}

void clsMailQueue::pump()
{
    if (m_active != 0)
        return;
    const qint64 now = nowMs();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->dueAtMs > now)
            continue;
        ++it->attempts;
        if (!it->mail->sendMessage()) {
            // Settings or message that can never be sent.
            const int id = it->id;
            const QString error = it->mail->getLastError();
            m_entries.erase(it);
            ++m_failed;
            emit mailFailed(id, error);
            QTimer::singleShot(0, this, &clsMailQueue::pump);
            return;
        }
        m_active = it->id;
        return;
    }
    if (m_entries.empty())
        return;
    const auto next = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.dueAtMs < b.dueAtMs; });
    m_wake.start(int(std::max<qint64>(0, next->dueAtMs - now)));
}

void clsMailQueue::onSent()
{
    const int id = m_active;
    m_active = 0;
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it != m_entries.end()) {
        // The conversation ends with QUIT on its own; the object goes once
        // the event loop is back.
        it->mail->disconnect(this);
        it->mail.release()->deleteLater();
        m_entries.erase(it);
    }
    ++m_sent;
    emit mailSent(id);
    QTimer::singleShot(0, this, &clsMailQueue::pump);
}

void clsMailQueue::onFailed(const QString& error, bool permanent)
{
    const int id = m_active;
    m_active = 0;
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_entries.end())
        return;
    if (permanent || it->attempts > int(m_delays.size())) {
        it->mail->disconnect(this);
        it->mail.release()->deleteLater();
        m_entries.erase(it);
        ++m_failed;
        emit mailFailed(id, error);
    } else {
        it->dueAtMs = nowMs() + m_delays[size_t(it->attempts - 1)];
        emit mailRetrying(id, it->attempts, error);
    }
    QTimer::singleShot(0, this, &clsMailQueue::pump);
}

