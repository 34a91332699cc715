#pragma once
// The print queues of the local CUPS scheduler, read through libcups (opened
// on the first question): their names, which is the default, the make and
// model the driver reports, and the queue's copy limit and default
// resolution. Without a scheduler, or without the library, every list is
// empty and every question answers its neutral value.
#include "platform/runtime/rtMessage.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>

namespace modCups {

struct Queue {
    QString name;
    QString makeAndModel;
    QString deviceUri;
    bool isDefault = false;
};

// True when a CUPS scheduler answers on this machine.
bool isSchedulerRunning();
// Why libcups cannot be loaded, for the message of a job that cannot start;
// empty when it loads.
rt::Message libraryError();
// The queues in the scheduler's order; empty without a scheduler.
QList<Queue> queues();
// The queue of that exact name (case counts); nullptr-like empty name when
// there is none.
Queue findQueue(const QString& name);
// The default queue's name; empty when there is none.
QString defaultQueueName();
// The largest copy count the queue accepts (its "copies-supported" range);
// 1 when unknown.
int32_t maxCopies(const QString& name);
// Why the queue would hold a job sent now instead of printing it (the
// printer stopped or paused, the queue not taking jobs), in our words with
// the printer's state reasons; empty when it prints, and without a
// scheduler or for a queue it does not list.
rt::Message whyQueueHoldsJobs(const QString& name);
// The queue's default resolution in dots per inch; 0 when unknown.
int32_t defaultResolution(const QString& name);

// One value a queue offers for a job attribute: the IPP keyword the job
// carries and the text the scheduler shows for it.
struct Choice {
    QString keyword;
    QString name;
};
// A paper size of the queue's media database, in mils, with its margins.
struct MediaSize {
    QString name;
    double width = 0;
    double height = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
};
// What a queue offers: its paper sources (trays, "media-source"), media
// types ("media-type") and paper sizes ("media-col-database"), each in the
// scheduler's order; empty lists when it reports none.
struct Capabilities {
    QList<Choice> sources;
    QList<Choice> mediaTypes;
    QList<MediaSize> media;
};
Capabilities capabilities(const QString& name);

// One option a queue offers for its jobs (its paper size, source and type,
// sides, colour mode, quality, resolution, output tray, ...): the IPP
// attribute, the name the scheduler shows for it, the values it takes (each
// as the job carries it) and the queue's default value.
struct QueueOption {
    QByteArray attribute;
    QString name;
    QList<Choice> choices;
    QString defaultValue;
    // The IPP value tag of the choices (a keyword, an enum, a resolution).
    int valueTag = 0;
};
// The options of the queue that take one of several values, in the
// scheduler's order; empty without a scheduler or for a queue that offers
// none. Job bookkeeping (copies, page ranges, holds, banners) is left out.
QList<QueueOption> queueOptions(const QString& name);
// The same options read from a printer's attributes in an IPP message (a
// Get-Printer-Attributes reply as the scheduler sends it); empty for a
// message that does not read whole.
QList<QueueOption> queueOptionsOfMessage(const QByteArray& message);
// Makes each option's defaultValue the queue's default in the scheduler,
// for every later job of every program and user that does not choose
// otherwise, and for this program's later starts. True when the scheduler
// took them; false when it refused (a user who may not change the queue)
// or does not answer, and then nothing changed. Never asks for a password.
bool setQueueDefaults(const QString& name, const QList<QueueOption>& defaults);

using JobOptions = QList<QPair<QByteArray, QByteArray>>;
// Sends a PDF file to the queue as one job carrying the options (this job
// only: nothing changes the queue's defaults). The job id, 0 on failure
// with the reason in error: the scheduler's refusal in our words with the
// queue's state and the printer's state reasons (or why the library cannot
// be loaded).
int32_t printPdfFile(const QString& name, const QString& path, const QString& title, const JobOptions& options,
                     rt::Message& error);

} // namespace modCups
