/*
 * Moves the lock count without stopping at zero, so a surplus unlock cancels a later lock.
 */
#include "core/collections/clsEventQueue.h"

#include <limits>

void clsEventQueue::lockEvents()
{
    if (m_lockCount < std::numeric_limits<int32_t>::max())
        ++m_lockCount;
}

void clsEventQueue::unlockEvents()
{
    if (m_lockCount > std::numeric_limits<int32_t>::min())
        --m_lockCount;
}
