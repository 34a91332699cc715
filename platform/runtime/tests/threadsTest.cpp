// A worker kept off its maker's processor: it may run on any other
// processor the maker may use, and where that is the only one, it stays.
#include "platform/runtime/rtThreads.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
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

// What is let go off the thread is let go on another one, and the caller
// goes on before it is; whoever hands over another meanwhile waits until
// the first is let go (the memory held stays that of one value more), and
// a wait for everything handed over returns once it is let go.
TEST(RuntimeThreads, WhatIsLetGoOffTheThreadIsLetGoElsewhereOneAtATime)
{
    struct Shared {
        std::atomic<bool> release{false}, firstGone{false}, secondGone{false};
        std::atomic<std::thread::id> where{};
    } shared;
    struct Probe {
        Shared* shared;
        bool first;
        Probe(Shared* s, bool f) : shared(s), first(f) {}
        Probe(Probe&& other) noexcept : shared(std::exchange(other.shared, nullptr)), first(other.first) {}
        ~Probe()
        {
            if (!shared)
                return;
            shared->where = std::this_thread::get_id();
            while (first && !shared->release)
                std::this_thread::yield();
            (first ? shared->firstGone : shared->secondGone) = true;
        }
    };
    rt::letGoOffThread(Probe(&shared, true));
    EXPECT_FALSE(shared.firstGone) << "the caller waited for the value to be let go";
    std::atomic<bool> firstGoneWhenHanded{false}, handing{false};
    std::thread other([&] {
        handing = true;
        rt::letGoOffThread(Probe(&shared, false));
        firstGoneWhenHanded = shared.firstGone.load();
    });
    while (!handing)
        std::this_thread::yield();
    shared.release = true;
    other.join();
    EXPECT_TRUE(firstGoneWhenHanded) << "a second value was handed over while the first was still held";
    rt::waitUntilLetGo();
    EXPECT_TRUE(shared.firstGone);
    EXPECT_TRUE(shared.secondGone);
    EXPECT_NE(shared.where.load(), std::this_thread::get_id());
    EXPECT_NE(shared.where.load(), std::thread::id());
}

// Tasks spread over the shared workers: each runs once, on several threads
// when there are processors for them; a worker that asks for tasks of its
// own runs them itself, and so does a second caller while a first caller's
// tasks run, so no one waits for the other's tasks.
TEST(RuntimeThreads, TasksRunOnceEachAcrossTheWorkersAndNestedOrConcurrentSetsRunWhereAsked)
{
    for (const int count : {0, 1, 7, 500}) {
        SCOPED_TRACE(count);
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        std::mutex lock;
        std::condition_variable joined;
        std::vector<std::thread::id> threads;
        const bool spread = count == 500 && rt::parallelThreads() > 1;
        rt::forEachInParallel(count, [&](int i) {
            runs[static_cast<size_t>(i)].fetch_add(1);
            std::unique_lock<std::mutex> hold(lock);
            if (std::find(threads.begin(), threads.end(), std::this_thread::get_id()) == threads.end())
                threads.push_back(std::this_thread::get_id());
            joined.notify_all();
            // The first task waits for a task on another thread (however
            // busy the machine is, a worker comes).
            if (spread && i == 0)
                joined.wait_for(hold, std::chrono::seconds(120), [&] { return threads.size() > 1; });
        });
        for (const auto& r : runs)
            EXPECT_EQ(r.load(), 1);
        if (spread) {
            EXPECT_GT(threads.size(), 1u);
        }
    }

    // Nested: a task's own set runs on the thread of that task, in order.
    std::atomic<int> nestedElsewhere{0};
    std::atomic<int> nestedRuns{0};
    rt::forEachInParallel(64, [&](int) {
        const auto here = std::this_thread::get_id();
        int expected = 0;
        rt::forEachInParallel(5, [&](int j) {
            if (std::this_thread::get_id() != here || j != expected)
                nestedElsewhere.fetch_add(1);
            ++expected;
            nestedRuns.fetch_add(1);
        });
    });
    EXPECT_EQ(nestedRuns.load(), 64 * 5);
    EXPECT_EQ(nestedElsewhere.load(), 0);

    // Two callers at once: each caller's tasks all run, each once.
    std::vector<std::atomic<int>> a(300);
    std::vector<std::atomic<int>> b(300);
    std::thread other([&] { rt::forEachInParallel(300, [&](int i) { b[static_cast<size_t>(i)].fetch_add(1); }); });
    rt::forEachInParallel(300, [&](int i) { a[static_cast<size_t>(i)].fetch_add(1); });
    other.join();
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].load(), 1);
        EXPECT_EQ(b[i].load(), 1);
    }
    EXPECT_FALSE(rt::onParallelWorker());
}
