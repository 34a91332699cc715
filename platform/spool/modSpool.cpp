/*
 * Sends raw bytes as one job to a file, a network socket or a print queue, chosen by the form of
 * the destination text. openRawJob stores the opened job in a map and returns its handle; writeRaw
 * looks the job up by it, and endRawJob or cancelRawJob takes it out and closes it. A failed write
 * only marks the job, so one of these two must still follow. The last failure and the last queued
 * job id are shared by the whole process without a lock, so the calls belong on one thread.
 */
#include "platform/spool/modSpool.h"

#include "platform/spool/modCupsLibrary.h"
#include "platform/spool/modSchedulerReasons.h"

#include <QSaveFile>
#include <QTcpSocket>
#include <QUrl>

#include <cerrno>
#include <map>
#include <memory>

namespace modSpool {
namespace {

constexpr int kConnectTimeoutMs = 10000;
constexpr int kWriteTimeoutMs = 30000;

// A later failure replaces an earlier one, and an empty message stands for none, which writeRaw
// relies on when it looks for a reason.
rt::Message& failure()
{
    static rt::Message why;
    return why;
}

void fail(const rt::Message& why)
{
    failure() = why;
}

// The scheduler's id of the last raw job a queue took whole.
int32_t& queuedJobId()
{
    // Zero means no job was queued: endRawJob clears the id first, and only a queue job finished
    // with success sets it.
    static int32_t id = 0;
    return id;
}

rt::Message of(QStringView text, QList<rt::Message> args = {})
{
    return rt::Message::of(text, std::move(args));
}

constexpr QStringView kFileNotWritten = u"The file \"{%s}\" cannot be written: {%s}";
constexpr QStringView kCannotStart = u"The printer \"{%s}\" cannot start a job: {%s}";
// A stopped queue would take the job and hold it: none is sent.
constexpr QStringView kHoldsJobs = u"The printer \"{%s}\" is not printing now, so the job was not sent: {%s}";

// Why a write failed, in words a user can act on where there are such.
rt::Message causeOf(int error, const QString& otherwise)
{
    // A used-up quota is told as a full disk, since the user's remedy is the same: make room.
    switch (error) {
    case ENOSPC:
    case EDQUOT: return of(u"The disk is full.");
    case EFBIG: return of(u"The file is larger than this system allows.");
    default: return rt::Message(otherwise);
    }
}

// What openRawJob stores whatever the destination. write returns true only when all the bytes were
// taken, and a job gets either finish or cancel, once, just before it is destroyed.
class RawJob {
public:
    virtual ~RawJob() = default;
    virtual bool write(const QByteArray& bytes) = 0;
    virtual bool finish() = 0;
    virtual void cancel() = 0;
    // Set by writeRaw, not by the jobs themselves. finish reads it and then gives the job up
    // instead of completing it.
    bool failed = false;
};

// Writes through QSaveFile, which fills a temporary file and replaces the target at commit, so a
// job broken off leaves an existing file as it was.
class FileJob : public RawJob {
public:
    explicit FileJob(const QString& path) : m_file(path) {}
    bool open()
    {
        if (!m_file.open(QIODevice::WriteOnly)) {
            fail(of(kFileNotWritten, {m_file.fileName(), m_file.errorString()}));
            return false;
        }
        return true;
    }
    bool write(const QByteArray& bytes) override
    {
        if (m_file.write(bytes) == bytes.size())
            return true;
        // The file and why, where the user can act on it.
        const int error = errno;
        // errno is copied before this message is built, since the calls made here could change it.
        fail(of(kFileNotWritten, {m_file.fileName(), causeOf(error, m_file.errorString())}));
        return false;
    }
    bool finish() override
    {
        if (failed) {
            // After cancelWriting, commit throws the temporary file away. The reason is not set
            // here because writeRaw has already stored it.
            m_file.cancelWriting();
            m_file.commit();
            return false;
        }
        // Data still buffered is written out here, so this can fail although each write before it
        // succeeded.
        if (!m_file.commit()) {
            fail(of(kFileNotWritten, {m_file.fileName(), m_file.errorString()}));
            return false;
        }
        return true;
    }
    void cancel() override
    {
        m_file.cancelWriting();
        m_file.commit();
    }

private:
    QSaveFile m_file;
};

// Uses the socket in blocking fashion, through its waitFor calls, so it needs no running event
// loop but holds up the calling thread.
class SocketJob : public RawJob {
public:
    bool open(const QString& host, uint16_t port)
    {
        m_socket.connectToHost(host, port);
        if (!m_socket.waitForConnected(kConnectTimeoutMs)) {
            fail(of(u"The printer at {%s}:{%s} cannot be reached: {%s}",
                    {host, QString::number(port), m_socket.errorString()}));
            return false;
        }
        return true;
    }
    bool write(const QByteArray& bytes) override
    {
        // No reason is stored for this case; writeRaw then supplies its general one.
        if (m_socket.state() != QAbstractSocket::ConnectedState || m_socket.write(bytes) != bytes.size())
            return false;
        return flush();
    }
    bool finish() override
    {
        // True means the bytes were handed to the system, not that the printer has printed them. A
        // failed job skips the flush and the wait it could bring.
        const bool ok = !failed && flush();
        m_socket.disconnectFromHost();
        // With nothing left to send the socket may be unconnected at once, a state in which
        // waitForDisconnected must not be called.
        if (m_socket.state() != QAbstractSocket::UnconnectedState)
            m_socket.waitForDisconnected(kWriteTimeoutMs);
        return ok;
    }
    // Drops what is still unsent and closes at once; bytes already sent cannot be called back.
    void cancel() override { m_socket.abort(); }

private:
    bool flush()
    {
        // The time limit holds for each wait, not for the whole flush, so a slow printer that
        // keeps taking some bytes is not cut off.
        while (m_socket.bytesToWrite() > 0) {
            if (!m_socket.waitForBytesWritten(kWriteTimeoutMs)) {
                fail(of(u"The printer connection failed: {%s}", {m_socket.errorString()}));
                return false;
            }
        }
        return true;
    }
    QTcpSocket m_socket;
};

// One connection carries the whole job: create it, start its document, write the data, finish the
// document. Later calls rely on open having succeeded, as they use the table and the connection
// unchecked.
class CupsJob : public RawJob {
public:
    ~CupsJob() override
    {
        // Also closes the connection when open gave up halfway. A connection exists only after the
        // table was found, so m_cups is set here.
        if (m_http)
            m_cups->httpClose(m_http);
    }
    bool open(const QString& queue, const QString& documentName)
    {
        rt::Message error;
        m_cups = modCupsLibrary::functions(&error);
        if (!m_cups) {
            fail(of(kCannotStart, {queue, error}));
            return false;
        }
        m_queue = queue.toUtf8();
        m_http = modCupsLibrary::connectToScheduler(*m_cups, 30000);
        if (!m_http) {
            fail(of(u"The print scheduler cannot be reached."));
            return false;
        }
        // A queue the scheduler does not list gives an empty reason here and goes on, so that the
        // refusal of cupsCreateJob tells of it.
        if (const rt::Message held = modSchedulerReasons::holdsJobs(modSchedulerReasons::queueState(*m_cups, queue));
            !held.isEmpty()) {
            fail(of(kHoldsJobs, {queue, held}));
            return false;
        }
        const QByteArray title = documentName.toUtf8();
        m_jobId = m_cups->cupsCreateJob(m_http, m_queue.constData(), title.constData(), 0, nullptr);
        if (m_jobId <= 0) {
            fail(of(kCannotStart, {queue, modSchedulerReasons::lastRefusal(*m_cups, queue)}));
            return false;
        }
        if (m_cups->cupsStartDocument(m_http, m_queue.constData(), m_jobId, title.constData(), CUPS_FORMAT_RAW, 1) !=
            HTTP_STATUS_CONTINUE) {
            // The reason is taken before the cancel, whose own result would replace libcups's last
            // error. The job already exists by now and would otherwise stay in the queue without a
            // document.
            fail(of(kCannotStart, {queue, modSchedulerReasons::lastRefusal(*m_cups, queue)}));
            m_cups->cupsCancelJob2(m_http, m_queue.constData(), m_jobId, 0);
            return false;
        }
        return true;
    }
    bool write(const QByteArray& bytes) override
    {
        return m_cups->cupsWriteRequestData(m_http, bytes.constData(), static_cast<size_t>(bytes.size())) ==
               HTTP_STATUS_CONTINUE;
    }
    bool finish() override
    {
        // The scheduler starts the job only once its last byte is in: a
        // queue stopped while the job was written would hold it, and the
        // label would be taken for printed. Such a job is withdrawn.
        if (!failed) {
            const QString queue = QString::fromUtf8(m_queue);
            // The state is asked over libcups's default connection, since m_http is still in the
            // middle of sending the document.
            if (const rt::Message held = modSchedulerReasons::holdsJobs(modSchedulerReasons::queueState(*m_cups, queue));
                !held.isEmpty()) {
                cancel();
                fail(of(kHoldsJobs, {queue, held}));
                return false;
            }
        }
        // Done for a failed job too: the document's request has to end before the same connection
        // can carry the cancel.
        const ipp_status_t status = m_cups->cupsFinishDocument(m_http, m_queue.constData());
        if (failed) {
            m_cups->cupsCancelJob2(m_http, m_queue.constData(), m_jobId, 0);
            return false;
        }
        // The statuses up to this one are successes: 1, some attributes ignored or substituted,
        // still counts as queued.
        if (status > IPP_STATUS_OK_CONFLICTING) {
            const QString queue = QString::fromUtf8(m_queue);
            fail(of(u"The printer \"{%s}\" refused the job: {%s}",
                    {queue, modSchedulerReasons::lastRefusal(*m_cups, queue)}));
            return false;
        }
        queuedJobId() = m_jobId;
        return true;
    }
    void cancel() override
    {
        m_cups->cupsFinishDocument(m_http, m_queue.constData());
        m_cups->cupsCancelJob2(m_http, m_queue.constData(), m_jobId, 0);
    }

private:
    const modCupsLibrary::Functions* m_cups = nullptr;
    QByteArray m_queue;
    http_t* m_http = nullptr;
    int m_jobId = 0;
};

// Owns the open jobs. A handle is valid as long as its entry is here.
std::map<int32_t, std::unique_ptr<RawJob>>& jobs()
{
    static std::map<int32_t, std::unique_ptr<RawJob>> open;
    return open;
}

int32_t nextHandle()
{
    static int32_t next = 0;
    // Counting begins at 1, which leaves 0 free as openRawJob's answer for a failure.
    if (++next <= 0)
        next = 1;
    return next;
}

} // namespace

// The prefixes are matched with their case, and whatever matches none is a queue name. A socket
// destination for host "press" gives path "press" and port 9100, or 9101 when ":9101" follows. One
// without a host gives an empty path, which openRawJob refuses.
Destination parseDestination(const QString& destination)
{
    Destination d;
    if (destination.startsWith(QLatin1String("file:"))) {
        d.kind = DestinationKind::File;
        const QUrl url(destination);
        d.path = url.isLocalFile() ? url.toLocalFile() : destination.mid(5);
    } else if (destination.startsWith(QLatin1Char('/'))) {
        d.kind = DestinationKind::File;
        d.path = destination;
    } else if (destination.startsWith(QLatin1String("socket://"))) {
        d.kind = DestinationKind::Socket;
        const QUrl url(destination);
        d.path = url.host();
        d.port = static_cast<uint16_t>(url.port(9100));
    } else {
        d.kind = DestinationKind::CupsQueue;
        d.path = destination;
    }
    return d;
}

int32_t openRawJob(const QString& destination, const QString& documentName)
{
    // A job's failure is its own, never one an earlier job left.
    failure() = rt::Message();
    const Destination d = parseDestination(destination);
    if (d.path.isEmpty()) {
        fail(of(u"No printer is named for the job."));
        return 0;
    }
    // Each case opens its job through the concrete type, because open takes different arguments,
    // and hands it over only on success; on an early return the half-opened job is destroyed.
    std::unique_ptr<RawJob> job;
    switch (d.kind) {
    case DestinationKind::File: {
        auto file = std::make_unique<FileJob>(d.path);
        if (!file->open())
            return 0;
        job = std::move(file);
        break;
    }
    case DestinationKind::Socket: {
        auto socket = std::make_unique<SocketJob>();
        if (!socket->open(d.path, d.port))
            return 0;
        job = std::move(socket);
        break;
    }
    case DestinationKind::CupsQueue: {
        auto cups = std::make_unique<CupsJob>();
        if (!cups->open(d.path, documentName))
            return 0;
        job = std::move(cups);
        break;
    }
    }
    const int32_t handle = nextHandle();
    jobs()[handle] = std::move(job);
    return handle;
}

bool isOpen(int32_t handle)
{
    return jobs().count(handle) != 0;
}

// Returns the full size or 0, never a part. 0 also answers an unknown handle, empty bytes and a
// job that failed before, so by itself it does not prove a new failure.
int64_t writeRaw(int32_t handle, const QByteArray& bytes)
{
    const auto it = jobs().find(handle);
    // Once a write has failed nothing more is passed on, as the printer would get data with a gap
    // in it.
    if (it == jobs().end() || it->second->failed)
        return 0;
    if (bytes.isEmpty())
        return 0;
    if (!it->second->write(bytes)) {
        it->second->failed = true;
        // A more exact reason the job stored, such as a connection that timed out, is kept.
        if (failure().isEmpty())
            fail(of(u"The printer did not take the job's data."));
        return 0;
    }
    return bytes.size();
}

bool endRawJob(int32_t handle)
{
    // Cleared before the look-up, so an unknown handle, a file or a socket job also leaves 0 and
    // not an earlier job's id.
    queuedJobId() = 0;
    const auto it = jobs().find(handle);
    if (it == jobs().end())
        return false;
    // Taken out of the map before it is finished: the handle is used up even when finish fails,
    // and the job is destroyed on return.
    std::unique_ptr<RawJob> job = std::move(it->second);
    jobs().erase(it);
    return job->finish();
}

bool cancelRawJob(int32_t handle)
{
    const auto it = jobs().find(handle);
    if (it == jobs().end())
        return false;
    std::unique_ptr<RawJob> job = std::move(it->second);
    jobs().erase(it);
    job->cancel();
    // Tells that the handle was open and the cancel was made, not that the printer dropped the
    // data.
    return true;
}

int32_t lastQueuedJobId()
{
    return queuedJobId();
}

// Opens a connection of its own, since the job's was closed when endRawJob destroyed it. The
// answer rests on the job's state asked afterwards, not on the result of the cancel.
Withdrawal withdrawQueuedJob(const QString& queue, int32_t jobId)
{
    rt::Message error;
    const modCupsLibrary::Functions* cups = modCupsLibrary::functions(&error);
    if (!cups) {
        fail(error);
        return Withdrawal::failed;
    }
    http_t* http = modCupsLibrary::connectToScheduler(*cups, 30000);
    if (!http) {
        fail(of(u"The print scheduler cannot be reached."));
        return Withdrawal::failed;
    }
    const QByteArray name = queue.toUtf8();
    // Cancelled first, asked after: a job the scheduler starts between a
    // look and the cancel would otherwise count as never sent.
    cups->cupsCancelJob2(http, name.constData(), jobId, 0);
    // Copied now, because the request that follows replaces the last error.
    const QString refusal = QString::fromUtf8(cups->cupsLastErrorString());
    ipp_t* request = cups->ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(jobId);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups->cupsUser());
    ipp_t* response = cups->cupsDoRequest(http, request, "/");
    // 0 is no IPP job state, so it stands for a missing answer or attribute.
    int state = 0;
    int startedAt = 0;
    if (ipp_attribute_t* a = response ? cups->ippFindAttribute(response, "job-state", IPP_TAG_ENUM) : nullptr)
        state = cups->ippGetInteger(a, 0);
    // Set once the scheduler began sending the job to the printer.
    if (ipp_attribute_t* a = response ? cups->ippFindAttribute(response, "time-at-processing", IPP_TAG_INTEGER)
                                      : nullptr)
        startedAt = cups->ippGetInteger(a, 0);
    cups->ippDelete(response);
    cups->httpClose(http);
    // A start time counts even for a cancelled job, since part of it may be on paper: cancelled
    // with a start time is too late, cancelled without one is withdrawn.
    if (state != 0 && (startedAt > 0 || state == IPP_JSTATE_COMPLETED))
        return Withdrawal::tooLate;
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        return Withdrawal::withdrawn;
    // Reached when the state is unknown or the job is still waiting, held or under way without a
    // start time.
    fail(of(u"The print scheduler did not cancel job {%s}: {%s}", {QString::number(jobId), refusal}));
    return Withdrawal::failed;
}

// Gives the failure lastFailure returns, as English text; reading it does not clear it.
QString lastError()
{
    return failure().english();
}

rt::Message lastFailure()
{
    return failure();
}

void forgetLastFailure()
{
    failure() = rt::Message();
}

} // namespace modSpool
