#pragma once
// Why the print scheduler refused a job, in words the catalogue holds: the
// status of its answer (no such printer, not accepting jobs, a password
// asked for, the job cancelled), the queue's state (stopped, not accepting
// jobs) and the printer's state reasons ("media-empty-error",
// "toner-low-warning", "offline-report", "paused"). Texts the scheduler or
// the printer gave that have no words of ours are kept as they came.
#include "platform/runtime/rtMessage.h"

#include <QString>
#include <QStringList>
#include <cups/cups.h>

namespace modCupsLibrary {
struct Functions;
}

namespace modSchedulerReasons {

// What the scheduler tells of a queue.
struct QueueState {
    bool found = false;    // the scheduler knows the queue
    bool stopped = false;  // the printer is stopped
    bool accepting = true; // the queue takes jobs
    QStringList reasons;   // the printer's state reasons, "none" left out
    QString message;       // the printer's state message, free text
};

// The queue's state as the scheduler reports it now; found is false when
// it does not know the queue or does not answer.
QueueState queueState(const modCupsLibrary::Functions& cups, const QString& queue);

// A printer state reason in words, with or without its "-error",
// "-warning" or "-report" end; an unknown keyword is kept as it is, and a
// keyword that tells of no trouble ("none", the scheduler's own
// bookkeeping) gives an empty message.
rt::Message stateReason(const QString& keyword);

// The printer's state message in words: one of our sentences or a reason's
// keyword gives that sentence in the user's language; any other text
// follows a lead of ours as it came; an empty one gives nothing.
rt::Message stateMessageWords(const QString& message);

// Why a request to the scheduler ended with that status and text: the
// status in words (the scheduler's text where we have none, or that it
// does not know a queue it does not list), then what the queue's state
// adds (stopped, not taking jobs, the state reasons, the state message),
// each told once.
rt::Message refusal(ipp_status_t status, const QString& schedulerText, const QueueState& queue);

// Why a queue the scheduler knows holds its jobs instead of printing them
// (stopped, not taking jobs, with its state reasons and state message, each
// told once); empty for a queue that prints, or one it does not know.
rt::Message holdsJobs(const QueueState& queue);

// The same for libcups's last status and text, the queue's state asked for
// now.
rt::Message lastRefusal(const modCupsLibrary::Functions& cups, const QString& queue);

} // namespace modSchedulerReasons
