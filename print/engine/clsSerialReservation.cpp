#include "print/engine/clsSerialReservation.h"

#include "core/container/clsCompressedString.h"
#include "core/files/modRegularFile.h"
#include "core/taggedtext/modDamageReports.h"
#include "core/files/modBasicFileOperations.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtError.h"
#include "print/engine/clsPrintOptions.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <thread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the lock of a design's file while it lives. The lock is the
// system's, on a small file beside the design: it goes with the process,
// so a program killed while holding it never leaves the design locked.
// The holder removes the lock file before it lets go; a job that waited
// on a removed file takes the new one instead. Without a lock file (a
// folder this user may not write to) the design's file cannot take the
// numbers either, and the job goes on without. A lock file left by
// another user's program that ended is replaced by one of the job's own.
// A lock another holds is looked at again every few hundredths of a second
// for at most the wait given; then (or when waiting gives up) it is not
// held.
class DesignFileLock {
public:
    enum class State { held, none, timedOut, cancelled };

    DesignFileLock(const QString& designPath, int32_t waitMs,
                   const clsSerialReservation::Waiting& waiting = {})
        : m_name(QFile::encodeName(clsSerialReservation::lockFileName(designPath)))
    {
        QElapsedTimer clock;
        clock.start();
        // Waits a moment before the next look; false once the wait is over
        // (the state says why).
        const auto waitTurn = [&] {
            if (clock.elapsed() >= waitMs) {
                m_state = State::timedOut;
                return false;
            }
            if (!waiting) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            } else if (!waiting()) {
                m_state = State::cancelled;
                return false;
            }
            return true;
        };
        // A lock file removed by its holder as this job took it is opened
        // again, a bounded number of times.
        for (int attempt = 0; attempt < 100;) {
            // A link at the lock's name is never followed (it would make
            // every job create or lock the file it names), and a pipe
            // there never holds the open.
            m_fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
            if (m_fd < 0) {
                const int refused = errno;
                struct stat there = {};
                // Nothing there and none can be made (a folder this user
                // may not write to): no lock to hold.
                if (::lstat(m_name.constData(), &there) != 0)
                    return;
                // A lock file this user may not open for writing (another
                // user's) that no job holds was left by a program that
                // ended: it holds nothing, so a lock file of the job's own
                // takes its place and is locked. Where even that is refused
                // the job waits as for a held lock, then is refused: the
                // design is never changed without the lock. One a job
                // holds is waited for.
                if ((refused == EACCES || refused == EPERM || refused == EROFS) && S_ISREG(there.st_mode)
                    && !heldByAJob() && replaceLeftLockFile()) {
                    ++attempt;
                    continue;
                }
                // Something there that is no lock file (a link, a folder):
                // held by whoever put it there, so the job waits and then
                // is refused naming it, never runs without the lock.
                if (!waitTurn())
                    return;
                continue;
            }
            struct stat opened = {};
            if (::fstat(m_fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
                ::close(m_fd);
                m_fd = -1;
                if (!waitTurn())
                    return;
                continue;
            }
            struct flock range = {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            // Owned by this open file, not by the process: it excludes the
            // other jobs of this program as well.
            int locked = -1;
            while ((locked = ::fcntl(m_fd, F_OFD_SETLK, &range)) != 0) {
                if (errno == EINTR)
                    continue;
                if (errno != EAGAIN && errno != EACCES)
                    break;
                if (!waitTurn()) {
                    ::close(m_fd);
                    m_fd = -1;
                    return;
                }
            }
            struct stat held = {};
            struct stat named = {};
            if (locked == 0 && ::fstat(m_fd, &held) == 0 && ::lstat(m_name.constData(), &named) == 0
                && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                m_state = State::held;
                return;
            }
            ::close(m_fd);
            m_fd = -1;
            if (locked != 0)
                return;
            ++attempt;
        }
    }
    ~DesignFileLock()
    {
        if (m_fd < 0)
            return;
        ::unlink(m_name.constData());
        ::close(m_fd);
    }
    DesignFileLock(const DesignFileLock&) = delete;
    DesignFileLock& operator=(const DesignFileLock&) = delete;

    // Whether a job holds the lock file at the name, looked at through a
    // read of it (which cannot take the lock); true when that cannot be
    // told.
    bool heldByAJob() const
    {
        const int look = ::open(m_name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (look < 0)
            return true;
        bool held = true;
        struct stat opened = {};
        struct flock range = {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        if (::fstat(look, &opened) == 0 && S_ISREG(opened.st_mode) && ::fcntl(look, F_OFD_GETLK, &range) == 0)
            held = range.l_type != F_UNLCK;
        ::close(look);
        return held;
    }

    // Puts a lock file of this user's in place of the one at the name,
    // made beside it and renamed over it (never written through the old
    // one); false when the folder refuses either.
    bool replaceLeftLockFile() const
    {
        QByteArray made = m_name + QByteArrayLiteral(".XXXXXX");
        const int fd = ::mkostemp(made.data(), O_CLOEXEC);
        if (fd < 0)
            return false;
        // Readable by every user, as a lock file made at its name is, so
        // another user's job can tell whether a job holds it.
        const bool ready = ::fchmod(fd, mode_t(modBasicFileOperations::newFileMode() | 0444)) == 0;
        ::close(fd);
        if (ready && ::rename(made.constData(), m_name.constData()) == 0)
            return true;
        ::unlink(made.constData());
        return false;
    }

    // Whether the file may be read and written: the lock is held, or there
    // is no lock file to hold.
    bool mayGoOn() const { return m_state == State::held || m_state == State::none; }
    State state() const { return m_state; }

private:
    QByteArray m_name;
    int m_fd = -1;
    State m_state = State::none;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The serial fields of a document that move past its jobs, in its order.
std::vector<clsVFSerialNumber*> movingFields(clsDocument& document)
{
    std::vector<clsVFSerialNumber*> fields;
    clsDrawContext visit;
    visit.setSerialFieldVisitor([&](clsVFSerialNumber& field) {
        if (field.movesPastJobs())
            fields.push_back(&field);
    });
    document.afterJobPrinted(visit);
    return fields;
}

// Whether two fields count the same sequence: everything but the start
// alike.
bool sameSequence(const clsVFSerialNumber& a, const clsVFSerialNumber& b)
{
    clsVFSerialNumber other = a;
    other.setStart(b.getStart());
    return other.writeObject() == b.writeObject();
}

// The last position a field may reach in the job: the last of the
// selected records for a field that numbers the records of a bound job,
// else the job's last label.
int32_t lastPosition(const clsDrawContext& context, const clsVFSerialNumber& field)
{
    if (field.getSerializeOn() == 0 && context.isLinkedWithDB())
        return context.getSequenceMax(clsDrawContext::soRecord);
    return context.getPrintContext().getLabelCounter().getStopAt();
}

// The start after the job's last position, counted from the field's start;
// the start itself when it cannot be computed.
QString startPast(const clsDrawContext& context, const clsVFSerialNumber& field)
{
    const int32_t last = lastPosition(context, field);
    return field.tryComputeSequenceTerm(last == INT32_MAX ? last : last + 1).value_or(field.getStart());
}

} // namespace

clsSerialReservation::clsSerialReservation() = default;
clsSerialReservation::~clsSerialReservation() = default;

QString clsSerialReservation::lockFileName(const QString& designPath)
{
    const QFileInfo design(designPath);
    return design.absolutePath() + QStringLiteral("/.") + design.fileName() + QStringLiteral(".lock");
}

QString clsSerialReservation::lockedMessage(const QString& designPath, int32_t waitMs)
{
    return modCatalogue::text(modPrintTexts::key::serialNumbersLocked,
                              {designPath, lockFileName(designPath), QString::number((waitMs + 999) / 1000)});
}

clsSerialReservation::Reserved clsSerialReservation::reserve(clsDrawContext& context, const Waiting& waiting,
                                                             int32_t waitMs)
{
    m_path.clear();
    m_written.clear();
    m_previous.clear();
    m_fileDocument.reset();
    m_fields.clear();
    m_fileFields.clear();
    m_document = context.getDocument();
    if (!m_document)
        return Reserved::ready;
    for (clsVFSerialNumber* field : movingFields(*m_document))
        m_fields.push_back({field, field->getStart()});
    const QString path = m_document->getFilePath();
    // A document read damaged is saved over its own file only when the
    // user asks.
    if (path.isEmpty() || m_document->isDamaged())
        return Reserved::ready;
    try {
        const DesignFileLock lock(path, waitMs, waiting);
        if (lock.state() == DesignFileLock::State::cancelled)
            return Reserved::cancelled;
        if (lock.state() == DesignFileLock::State::timedOut)
            return Reserved::locked;
        const QByteArray bytes = fileBytes(path);
        if (bytes.isEmpty())
            return Reserved::ready;
        // A file that no longer holds the design (another program wrote
        // over it) is named; the job goes on with the numbers the open
        // design has.
        clsCompressedString container;
        if (!container.readFromBuffer(bytes, true)) {
            modRegularFile::reportDamaged(path);
            return Reserved::ready;
        }
        auto file = std::make_shared<clsDocument>();
        file->setFilePath(path);
        if (!file->readObject(container.getUncompressedString()) || file->isDamaged())
            return Reserved::ready;
        m_path = path;
        m_previous = bytes;
        m_fileDocument = file;
        const std::vector<clsVFSerialNumber*> fileFields = movingFields(*file);
        m_fileFields.assign(m_fields.size(), nullptr);
        std::vector<bool> paired(fileFields.size(), false);
        for (size_t i = 0; i < m_fields.size() && i < fileFields.size(); ++i) {
            if (sameSequence(*m_fields[i].field, *fileFields[i])) {
                m_fileFields[i] = fileFields[i];
                paired[i] = true;
            }
        }
        for (size_t i = 0; i < m_fields.size(); ++i) {
            clsVFSerialNumber& field = *m_fields[i].field;
            // A start the user did not change: the file's is the next free
            // number.
            if (m_fileFields[i] && field.getStart() == field.getFileStart())
                field.setStart(m_fileFields[i]->getStart());
            if (m_fileFields[i])
                m_fileFields[i]->setStart(startPast(context, field));
        }
        // A field of the file that the open document does not hold as it
        // is: its numbers, counted from the file's start, are taken too.
        for (size_t j = 0; j < fileFields.size(); ++j) {
            if (!paired[j])
                fileFields[j]->setStart(startPast(context, *fileFields[j]));
        }
        if (fileFields.empty())
            return Reserved::ready;
        if (modDocumentFile::saveDocument(*file, path))
            m_written = fileBytes(path);
    } catch (const std::exception&) {
        rt::clearError();
        m_written.clear();
    }
    return Reserved::ready;
}

void clsSerialReservation::settle(clsDrawContext& context)
{
    for (const Field& f : m_fields)
        f.field->setFileStart(f.field->getStart());
    if (m_path.isEmpty() || !m_fileDocument)
        return;
    try {
        // Without the lock the file keeps the job's whole range: the numbers
        // it did not print are skipped, never given again.
        const DesignFileLock lock(m_path, kLockWaitMs);
        // Another job wrote the file since: its numbers stay.
        const QByteArray now = lock.mayGoOn() ? fileBytes(m_path) : QByteArray();
        if (!lock.mayGoOn() || now != (m_written.isEmpty() ? m_previous : m_written)) {
            m_path.clear();
            return;
        }
        // What the file does not hold yet: the starts of a job that printed
        // less than it took, its start cell.
        // (all of them when the file could not take the job's numbers).
        bool moved = false;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fileFields[i] && (m_written.isEmpty() || m_fileFields[i]->getStart() != m_fields[i].field->getStart())) {
                m_fileFields[i]->setStart(m_fields[i].field->getStart());
                moved = true;
            }
        }
        if (const auto options = clsPrintOptions::ofDocument(*m_fileDocument)) {
            const int32_t cell = options->getStartPrintingAt();
            options->updateStartPrintingAt(context);
            moved = moved || options->getStartPrintingAt() != cell;
        }
        if (moved)
            modDocumentFile::saveDocument(*m_fileDocument, m_path);
    } catch (const std::exception&) {
        rt::clearError();
    }
    m_path.clear();
}

void clsSerialReservation::release()
{
    for (const Field& f : m_fields)
        f.field->setStart(f.startBefore);
    if (m_path.isEmpty() || m_written.isEmpty())
        return;
    try {
        const DesignFileLock lock(m_path, kLockWaitMs);
        if (lock.mayGoOn() && fileBytes(m_path) == m_written)
            modBasicFileOperations::writeBytesToFile(m_path, m_previous);
    } catch (const std::exception&) {
        rt::clearError();
    }
    m_path.clear();
}

bool clsSerialReservation::saveKeepingTakenNumbers(clsDocument& document, const QString& path,
                                                   const std::function<bool()>& save, QString* refusal,
                                                   int32_t waitMs)
{
    const std::vector<clsVFSerialNumber*> fields = movingFields(document);
    const bool ownFile = !document.getFilePath().isEmpty() && QFileInfo(document.getFilePath()) == QFileInfo(path);
    if (fields.empty() || !ownFile || document.isDamaged()) {
        const bool saved = save();
        if (saved)
            for (clsVFSerialNumber* field : fields)
                field->setFileStart(field->getStart());
        return saved;
    }
    const DesignFileLock lock(path, waitMs);
    if (!lock.mayGoOn()) {
        if (refusal)
            *refusal = lockedMessage(path, waitMs);
        return false;
    }
    std::vector<QString> before;
    try {
        clsCompressedString container;
        const QByteArray bytes = fileBytes(path);
        auto file = std::make_shared<clsDocument>();
        // The file is read for the numbers another station wrote; one that
        // holds no design any more was named when the job began.
        const modDamageReports::clsQuietScope quiet;
        if (!bytes.isEmpty() && container.readFromBuffer(bytes, true)
            && file->readObject(container.getUncompressedString()) && !file->isDamaged()) {
            const std::vector<clsVFSerialNumber*> fileFields = movingFields(*file);
            for (size_t i = 0; i < fields.size(); ++i) {
                before.push_back(fields[i]->getStart());
                if (i < fileFields.size() && sameSequence(*fields[i], *fileFields[i])
                    && fields[i]->getStart() == fields[i]->getFileStart())
                    fields[i]->setStart(fileFields[i]->getStart());
            }
        }
    } catch (const std::exception&) {
        rt::clearError();
    }
    const bool saved = save();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (saved)
            fields[i]->setFileStart(fields[i]->getStart());
        else if (i < before.size())
            fields[i]->setStart(before[i]);
    }
    return saved;
}
