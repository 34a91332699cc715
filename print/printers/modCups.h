#pragma once
// The print queues of the local CUPS scheduler, read through libcups: their
// names, which is the default, the make and model the driver reports, and
// the queue's copy limit and default resolution. Without a scheduler every
// list is empty and every question answers its neutral value.
#include <QList>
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
// The queue's default resolution in dots per inch; 0 when unknown.
int32_t defaultResolution(const QString& name);

} // namespace modCups
