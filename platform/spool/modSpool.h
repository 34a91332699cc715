#pragma once
// Raw print jobs: bytes sent unchanged (every value 0-255) to a label
// printer in its own command language. A job goes to one of three
// destinations:
//   "file:<path>" or an absolute path  - a file, written whole at the job's
//                                        end (a cancelled job leaves none);
//   "socket://host[:port]"             - a TCP connection (port 9100 when
//                                        none is given), the printers'
//                                        raw-data port;
//   any other name                     - a CUPS queue, the job's document
//                                        sent with the raw format.
// Jobs are known by a handle above 0; 0 is never a job. Every write and the
// job's end are checked: a failed write answers 0, a failed end false.
#include "platform/runtime/rtMessage.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace modSpool {

enum class DestinationKind { File, Socket, CupsQueue };

struct Destination {
    DestinationKind kind = DestinationKind::CupsQueue;
    QString path;     // file path, host name or queue name
    uint16_t port = 9100;
};

// How a destination text is understood (see above).
Destination parseDestination(const QString& destination);

// Opens a raw job; 0 when the destination cannot be opened.
int32_t openRawJob(const QString& destination, const QString& documentName);
// True while the handle names an open job.
bool isOpen(int32_t handle);
// Writes the bytes; the number written (all of them), 0 without a job or
// when the destination did not take them all.
int64_t writeRaw(int32_t handle, const QByteArray& bytes);
// Ends the job: the destination has taken every byte. False when any write
// failed or the end itself failed; the handle is closed either way.
bool endRawJob(int32_t handle);
// Cancels the job: nothing more is sent, a file is not written and a queued
// CUPS job is cancelled. False without a job.
bool cancelRawJob(int32_t handle);
// The scheduler's id of the job the last endRawJob handed whole to a CUPS
// queue; 0 when that job went elsewhere or was not taken.
int32_t lastQueuedJobId();
// Takes a job handed to a CUPS queue back (cancels it): withdrawn when the
// scheduler had not begun sending it to the printer, so none of it reached
// the printer; tooLate when it had (or had sent it whole), a job still
// being sent being cancelled all the same; failed, lastFailure saying why,
// when the scheduler did not answer or kept the job.
enum class Withdrawal { withdrawn, tooLate, failed };
Withdrawal withdrawQueuedJob(const QString& queue, int32_t jobId);
// The last failure's text in English, for the caller's message.
QString lastError();
// The last failure as the catalogue holds it, for the caller to show in
// the user's language: the scheduler's refusal in its words, its status,
// the queue's state and the printer's state reasons.
rt::Message lastFailure();
// Forgets the last failure, so that one told afterwards is a later job's.
void forgetLastFailure();

} // namespace modSpool
