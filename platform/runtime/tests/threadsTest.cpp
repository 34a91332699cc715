// A worker kept off its maker's processor: it may run on any other
// processor the maker may use, and where that is the only one, it stays.
#include "platform/runtime/rtThreads.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

std::vector<int> processorsOf(pthread_t thread)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (pthread_getaffinity_np(thread, sizeof set, &set) != 0)
        return cpus;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set))
            cpus.push_back(c);
    return cpus;
}

bool restrictThisThreadTo(const std::vector<int>& cpus)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus)
        CPU_SET(c, &set);
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
}

} // namespace

TEST(RuntimeThreads, AWorkerRunsOffItsMakersProcessorWhereAnotherIsAllowed)
{
    const std::vector<int> mine = processorsOf(pthread_self());
    if (mine.size() < 2)
        GTEST_SKIP() << "one processor only";
    struct Case {
        std::vector<int> maker;
        size_t workerCount;
    };
    // Two processors: the worker gets the one its maker is not on. One: the
    // worker shares it, as it would without the call.
    const Case cases[] = {{{mine[0], mine[1]}, 1}, {{mine[0]}, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(restrictThisThreadTo(c.maker));
        // The worker lives until its placement is read, and then runs.
        std::atomic<bool> go{false}, ran{false};
        std::thread worker([&] {
            while (!go)
                std::this_thread::yield();
            ran = true;
        });
        rt::keepOffThisProcessor(worker);
        const std::vector<int> placed = processorsOf(worker.native_handle());
        go = true;
        worker.join();
        EXPECT_TRUE(ran);
        ASSERT_EQ(placed.size(), c.workerCount);
        EXPECT_NE(std::find(c.maker.begin(), c.maker.end(), placed[0]), c.maker.end());
    }
    ASSERT_TRUE(restrictThisThreadTo(mine));
    // A thread that has ended, or was never started, is left alone.
    std::thread none;
    rt::keepOffThisProcessor(none);
}
