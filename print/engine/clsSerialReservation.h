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
#include <QByteArray>
#include <QString>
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

    // Before the job's first label: the context holds the document, its
    // records and the label counter of the whole job.
    void reserve(clsDrawContext& context);
    // After the printer took the job's labels and the open document's
    // starts moved past them (updateAfterPrinting): the file holds those
    // starts and the start cell.
    void settle(clsDrawContext& context);
    // After a job that printed nothing: the file and the open document's
    // starts are as before the job.
    void release();

    // The lock file that guards a design's file.
    static QString lockFileName(const QString& designPath);
    // Saves the open document over its own file (save writes it) under the
    // design's lock: a serial field whose start the user did not change
    // takes the start the file holds first, so a save never gives back
    // numbers a job here or elsewhere has taken. Saved elsewhere (a new
    // file), the document is written as it is. Afterwards the fields'
    // starts are their file's. The result is save's.
    static bool saveKeepingTakenNumbers(clsDocument& document, const QString& path,
                                        const std::function<bool()>& save);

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
