/*
 * Follows the lock count of a clsEventQueue while clsEventLock objects take and give back their
 * share of it. The lock tests hold the queue by shared pointer, and the first two read the count
 * after each step; the last test works on the queue alone.
 */
#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"

#include <gtest/gtest.h>

TEST(EventLock, LocksOnOneQueueNestAndEachGivesBackOneCount)
{
    auto queue = std::make_shared<clsEventQueue>();
    EXPECT_FALSE(queue->areEventsLocked());

    clsEventLock first;
    first.lockEvents(queue);
    first.lockEvents(queue); // again on the same queue: still one count
    EXPECT_EQ(queue->getLockCount(), 1);
    {
        clsEventLock second(queue);
        EXPECT_EQ(queue->getLockCount(), 2);
        first.unlockEvents();
        first.unlockEvents(); // a second call lowers nothing
        EXPECT_EQ(queue->getLockCount(), 1);
        EXPECT_TRUE(queue->areEventsLocked());
    } // a lock destroyed while held gives its count back
    EXPECT_EQ(queue->getLockCount(), 0);
    EXPECT_FALSE(queue->areEventsLocked());
}

TEST(EventLock, RelockingMovesTheCountAndNullReleasesIt)
{
    auto a = std::make_shared<clsEventQueue>();
    auto b = std::make_shared<clsEventQueue>();
    clsEventLock lock(a);
    // A lock holds at most one queue, so a falls from 1 to 0 as b rises to 1.
    lock.lockEvents(b);
    EXPECT_EQ(a->getLockCount(), 0);
    EXPECT_EQ(b->getLockCount(), 1);

    lock.lockEvents(nullptr);
    EXPECT_EQ(b->getLockCount(), 0);
    EXPECT_EQ(lock.heldQueue(), nullptr);
}

TEST(EventLock, LockKeepsItsQueueAliveAfterTheOwnerDropsIt)
{
    auto queue = std::make_shared<clsEventQueue>();
    std::weak_ptr<clsEventQueue> watch = queue;
    {
        clsEventLock lock(queue);
        // From here the lock has the only lasting strong reference, and the weak pointer shows
        // when it goes.
        queue.reset();
        ASSERT_FALSE(watch.expired());
        EXPECT_TRUE(watch.lock()->areEventsLocked());
    }
    EXPECT_TRUE(watch.expired());
}

TEST(EventQueue, CountBelowZeroReadsUnlocked)
{
    clsEventQueue queue;
    // The count is not clamped at zero: it runs -1, 0, 1, and only 1 reads as locked.
    queue.unlockEvents();
    EXPECT_EQ(queue.getLockCount(), -1);
    EXPECT_FALSE(queue.areEventsLocked());
    queue.lockEvents();
    EXPECT_FALSE(queue.areEventsLocked());
    queue.lockEvents();
    EXPECT_TRUE(queue.areEventsLocked());
}
