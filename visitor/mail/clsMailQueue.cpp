#include "visitor/mail/clsMailQueue.h"

#include "shell/databases/clsAdminDB.h"
#include "shell/startup/modApp.h"
#include "visitor/mail/modMailSecrets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QUuid>

#include <algorithm>

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// How long a desk holds a mail it is sending: far beyond a conversation's
// time-outs, so only a desk that ended mid-conversation lets it run out.
constexpr qint64 kClaimMs = 10 * 60 * 1000;
// How often a desk looks for mails that other desks left.
constexpr qint64 kPollMs = 60 * 1000;

} // namespace

clsMailQueue::clsMailQueue(QObject* parent)
    : QObject(parent)
    , m_desk(QSysInfo::machineHostName() + u'/' + QString::number(QCoreApplication::applicationPid()) + u'/'
             + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8))
{
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &clsMailQueue::pump);
    m_store.setOwnerQuery([] { return modApp::getAdminDB().get(); });
    // Mails a closed desk left are looked for once the program runs.
    QTimer::singleShot(0, this, &clsMailQueue::pump);
}

clsMailQueue::~clsMailQueue()
{
    // A mail in conversation goes back to the company at once.
    for (const Entry& e : m_entries)
        if (ofTheOpenCompany(e))
            m_store.reschedule(e.storeId, e.attempts - 1, nowMs());
    m_store.setOwnerQuery(nullptr);
}

void clsMailQueue::setCompany(std::function<clsAdminDB*()> company)
{
    m_store.setOwnerQuery(std::move(company));
    m_attached = false;
    QTimer::singleShot(0, this, &clsMailQueue::pump);
}

const clsMailQueueStore* clsMailQueue::store()
{
    const DBSessionPtr session = m_store.session();
    if (!session)
        return nullptr;
    if (!m_attached || m_attachedSession.lock() != session) {
        // The rows known so far are another company's (or an earlier
        // session's): they stay in its file for its next desk.
        for (auto it = m_rowIds.cbegin(); it != m_rowIds.cend(); ++it)
            m_descriptions.remove(it.value());
        m_rowIds.clear();
        m_queuedHere.clear();
        m_attachedSession = session;
        m_attached = true;
        m_store.makeWaitingDue(nowMs());
    }
    return &m_store;
}

bool clsMailQueue::ofTheOpenCompany(const Entry& e) const
{
    if (!e.stored)
        return false;
    const DBSessionPtr claimedFrom = e.company.lock();
    return claimedFrom && claimedFrom == m_store.session();
}

int clsMailQueue::idOfRow(int32_t storeId)
{
    const auto known = m_rowIds.constFind(storeId);
    if (known != m_rowIds.constEnd())
        return *known;
    const int id = m_nextId++;
    m_rowIds.insert(storeId, id);
    return id;
}

int clsMailQueue::enqueue(const clsSmtpMail& given, const QString& description)
{
    if (!given.getEnabled())
        return 0;
    // The mail is dated when it is queued, not when a later attempt gets
    // it through.
    clsSmtpMail message;
    message.assignObject(given);
    if (!message.getDate().isValid())
        message.setDate(QDateTime::currentDateTime());
    // Kept in the company database when one is open; in memory when not,
    // or when the database refuses it (the mail still goes out).
    int32_t storedId = 0;
    int id = 0;
    if (const clsMailQueueStore* s = store(); s && s->add(message.writeObject(), description, storedId)) {
        auto kept = std::make_unique<clsSmtpMail>();
        kept->assignObject(message);
        modMailSecrets::providePassword(*kept);
        m_queuedHere[storedId] = std::move(kept);
        id = idOfRow(storedId);
    } else {
        Entry entry;
        entry.id = m_nextId++;
        entry.mail = std::make_unique<clsSmtpMail>();
        entry.mail->assignObject(message);
        // Settings copied from the company's carry no password: the kept one.
        modMailSecrets::providePassword(*entry.mail);
        id = entry.id;
        m_entries.push_back(std::move(entry));
    }
    m_descriptions.insert(id, description);
    // Started from the event loop, so that the caller has the id before
    // any signal about it.
    QTimer::singleShot(0, this, &clsMailQueue::pump);
    return id;
}

int clsMailQueue::pendingCount() const
{
    int n = 0;
    for (const Entry& e : m_entries)
        if (!e.stored)
            ++n;
    return n + (m_store.isConnected() ? m_store.count() : 0);
}

bool clsMailQueue::start(std::vector<Entry>::iterator it)
{
    ++it->attempts;
    connect(it->mail.get(), &clsSmtpMail::messageSent, this, &clsMailQueue::onSent, Qt::UniqueConnection);
    connect(it->mail.get(), &clsSmtpMail::failed, this, &clsMailQueue::onFailed, Qt::UniqueConnection);
    if (it->mail->sendMessage()) {
        m_active = it->id;
        return true;
    }
    // Settings or message that can never be sent.
    const int id = it->id;
    const QString error = it->mail->getLastError();
    forgetRow(*it);
    finish(it);
    ++m_failed;
    emit mailFailed(id, error);
    QTimer::singleShot(0, this, &clsMailQueue::pump);
    return true;
}

bool clsMailQueue::startNext(qint64 now)
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (!it->stored && it->dueAtMs <= now)
            return start(it);
    const clsMailQueueStore* s = store();
    clsMailQueueStore::Mail row;
    if (!s || !s->claimDue(now, m_desk, now + kClaimMs, row))
        return false;
    Entry entry;
    entry.id = idOfRow(row.id);
    entry.attempts = row.attempts;
    entry.stored = true;
    entry.storeId = row.id;
    entry.company = m_attachedSession;
    entry.mail = std::make_unique<clsSmtpMail>();
    if (const auto here = m_queuedHere.find(row.id); here != m_queuedHere.end()) {
        entry.mail->assignObject(*here->second);
    } else {
        entry.mail->readObject(row.block);
        modMailSecrets::providePassword(*entry.mail);
    }
    if (!m_descriptions.contains(entry.id))
        m_descriptions.insert(entry.id, row.description);
    m_entries.push_back(std::move(entry));
    return start(std::prev(m_entries.end()));
}

void clsMailQueue::pump()
{
    if (m_active != 0)
        return;
    const qint64 now = nowMs();
    if (startNext(now))
        return;
    qint64 due = 0;
    for (const Entry& e : m_entries)
        if (!e.stored && (due == 0 || e.dueAtMs < due))
            due = e.dueAtMs;
    if (const clsMailQueueStore* s = store()) {
        qint64 storedDue = 0;
        s->nextDue(now, storedDue);
        const qint64 poll = now + kPollMs;
        storedDue = storedDue == 0 ? poll : std::min(storedDue, poll);
        due = due == 0 ? storedDue : std::min(due, storedDue);
    }
    if (due != 0)
        m_wake.start(int(std::clamp<qint64>(due - now, 0, kPollMs)));
}

void clsMailQueue::forgetRow(const Entry& e)
{
    // A row of a company closed since it was claimed is left to that
    // company: its claim runs out and a desk there takes it again.
    if (!ofTheOpenCompany(e))
        return;
    m_store.remove(e.storeId);
    m_queuedHere.erase(e.storeId);
    m_rowIds.remove(e.storeId);
}

void clsMailQueue::finish(std::vector<Entry>::iterator it)
{
    // The conversation ends with QUIT on its own; the object goes once
    // the event loop is back.
    it->mail->disconnect(this);
    it->mail.release()->deleteLater();
    m_entries.erase(it);
}

void clsMailQueue::onSent()
{
    const int id = m_active;
    m_active = 0;
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    int attempts = 1;
    if (it != m_entries.end()) {
        attempts = it->attempts;
        forgetRow(*it);
        finish(it);
    }
    ++m_sent;
    emit mailSent(id, attempts);
    QTimer::singleShot(0, this, &clsMailQueue::pump);
}

void clsMailQueue::onFailed(const QString& error, bool permanent)
{
    const int id = m_active;
    m_active = 0;
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_entries.end())
        return;
    const bool givenUp = permanent || it->attempts > int(m_delays.size());
    const int attempts = it->attempts;
    const qint64 due = givenUp ? 0 : nowMs() + m_delays[size_t(attempts - 1)];
    if (it->stored) {
        if (givenUp)
            forgetRow(*it);
        else if (ofTheOpenCompany(*it))
            m_store.reschedule(it->storeId, attempts, due);
        finish(it);
    } else if (givenUp) {
        finish(it);
    } else {
        it->dueAtMs = due;
    }
    if (givenUp) {
        ++m_failed;
        emit mailFailed(id, error);
    } else {
        emit mailRetrying(id, attempts, error);
    }
    QTimer::singleShot(0, this, &clsMailQueue::pump);
}
