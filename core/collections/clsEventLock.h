#pragma once
// A scoped hold of one count on an event queue. Taking it again first gives
// back what it held, so one lock never holds more than one count; it gives
// its count back when it is destroyed.
#include "core/collections/clsEventQueue.h"
#include "core/taggedtext/infKvqObject.h"

#include <memory>

class clsEventLock : public infKvqObject {
public:
    clsEventLock() = default;
    // Takes the lock at once: `clsEventLock lock(m_queue);`
    explicit clsEventLock(std::shared_ptr<clsEventQueue> queue) { lockEvents(std::move(queue)); }
    ~clsEventLock() override { unlockEvents(); }
    clsEventLock(const clsEventLock&) = delete;
    clsEventLock& operator=(const clsEventLock&) = delete;

    QString className() const override { return QStringLiteral("clsEventLock"); }

    // Gives back any count held, then holds one on the queue (none for null).
    void lockEvents(std::shared_ptr<clsEventQueue> queue);
    // Gives back the count held; harmless when nothing is held.
    void unlockEvents();
    const std::shared_ptr<clsEventQueue>& heldQueue() const { return m_queue; }

private:
    std::shared_ptr<clsEventQueue> m_queue;
};
