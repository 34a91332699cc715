#include "core/collections/clsEventLock.h"

#include <utility>

void clsEventLock::lockEvents(std::shared_ptr<clsEventQueue> queue)
{
    unlockEvents();
    if (!queue)
        return;
    m_queue = std::move(queue);
    m_queue->lockEvents();
}

void clsEventLock::unlockEvents()
{
    if (!m_queue)
        return;
    // Dropped before the count is lowered so a second call cannot lower it again.
    const std::shared_ptr<clsEventQueue> queue = std::exchange(m_queue, nullptr);
    queue->unlockEvents();
}
