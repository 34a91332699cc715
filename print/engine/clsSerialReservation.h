#pragma once
// The serial numbers of one print job, held in the design's file so that
// jobs printing the same design at the same time, in this program or on
// other stations that share the file, never print the same number.
//
// When the job starts, the design's file is locked and read again: each
// serial field of the open document that the user did not change since it
// was read takes the start the file holds now (another station may have
// moved it on), and the file gets starts past every label the job may
// print before the lock goes. When the job ends, the file's starts go back
// to just past the labels printed (a stopped job) or to what they were
// (a job that printed nothing), unless another job reserved after this
// one: its numbers then stay where they are and the unused rest of this
// job's range is skipped. A job killed in between skips its range too, it
// never prints a number twice.
//
// A document without a file (never saved), or read damaged, has nothing
// to hold its numbers in: its job prints from the open document alone.
//
// The lock is waited for a bounded time only: a station stalled while it
// holds it, or anyone who made and locked the lock file, never holds a job
// here for ever. A job refused so prints nothing and moves no number; a
// job's end or a save that cannot have the lock leaves the file as it is
// (the job's unused numbers are skipped, the save is refused).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class clsDocument;
class clsDrawContext;
class clsVFSerialNumber;

class clsSerialReservation {
public:
    clsSerialReservation();
    ~clsSerialReservation();
    clsSerialReservation(const clsSerialReservation&) = delete;
    clsSerialReservation& operator=(const clsSerialReservation&) = delete;

    // How long the lock is waited for before the job or save gives up.
    static constexpr int32_t kLockWaitMs = 15000;
    // Run between looks at a lock another job holds: waits a moment (the
    // print window handles its events meanwhile); false once the user
    // cancelled. Without one the thread sleeps a moment.
    using Waiting = std::function<bool()>;
    enum class Reserved { ready, cancelled, locked };

    // Before the job's first label: the context holds the document, its
    // records and the label counter of the whole job. Locked when the
    // design's lock stayed held for waitMs (lockFileName names it; nothing
    // was taken), cancelled when waiting gave up.
    Reserved reserve(clsDrawContext& context, const Waiting& waiting = {}, int32_t waitMs = kLockWaitMs);
    // After the printer took the job's labels and the open document's
    // starts moved past them (updateAfterPrinting): the file holds those
    // starts and the start cell.
    void settle(clsDrawContext& context);
    // After a job that printed nothing: the file and the open document's
    // starts are as before the job.
    void release();

    // The lock file that guards a design's file.
    static QString lockFileName(const QString& designPath);
    // The user's-language refusal of a job or save whose design's lock
    // stayed held for waitMs, naming the design and its lock file.
    static QString lockedMessage(const QString& designPath, int32_t waitMs = kLockWaitMs);
    // Saves the open document over its own file (save writes it) under the
    // design's lock: a serial field whose start the user did not change
    // takes the start the file holds first, so a save never gives back
    // numbers a job here or elsewhere has taken. Saved elsewhere (a new
    // file), the document is written as it is. Afterwards the fields'
    // starts are their file's. The result is save's; false without saving
    // (and lockedMessage in *refusal) when the design's lock stays held
    // for waitMs.
    static bool saveKeepingTakenNumbers(clsDocument& document, const QString& path,
                                        const std::function<bool()>& save, QString* refusal = nullptr,
                                        int32_t waitMs = kLockWaitMs);

private:
    struct Field {
        clsVFSerialNumber* field = nullptr;
        QString startBefore;
    };
    // The file's text written by reserve (compared to know that no other
    // job wrote the file since) and the file as it was before.
    QString m_path;
    QByteArray m_written;
    QByteArray m_previous;
    std::shared_ptr<clsDocument> m_fileDocument;
    std::vector<Field> m_fields;
    // The file's serial fields, paired by place with m_fields where they
    // number the same sequence; nullptr where not.
    std::vector<clsVFSerialNumber*> m_fileFields;
    std::shared_ptr<clsDocument> m_document;
};
