#include "platform/runtime/rtThreads.h"

#include <pthread.h>
#include <unistd.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace rt {

void keepOffThisProcessor(std::thread& thread)
{
    if (!thread.joinable())
        return;
    const int here = sched_getcpu();
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (here < 0 || here >= CPU_SETSIZE || sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(here, &allowed);
    if (CPU_COUNT(&allowed) > 0)
        pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

namespace {

// The one worker that lets go of what is handed over. It is made at the
// first handing over and kept to the end of the process (never destroyed:
// a value may be handed over by a static's destructor after others are
// gone), waiting when there is nothing to do.
struct LetGo {
    std::mutex lock;
    std::condition_variable changed;
    std::unique_ptr<Disposal> next;
    bool busy = false;
    std::thread thread;

    LetGo()
    {
        thread = std::thread([this] {
            std::unique_lock<std::mutex> hold(lock);
            for (;;) {
                changed.wait(hold, [&] { return next != nullptr; });
                std::unique_ptr<Disposal> value = std::move(next);
                busy = true;
                hold.unlock();
                value.reset();
                hold.lock();
                busy = false;
                changed.notify_all();
            }
        });
        thread.detach();
    }
};

LetGo& letGo()
{
    static LetGo* worker = new LetGo;
    return *worker;
}

} // namespace

void letGoOffThread(std::unique_ptr<Disposal> value)
{
    if (!value)
        return;
    LetGo& w = letGo();
    std::unique_lock<std::mutex> hold(w.lock);
    w.changed.wait(hold, [&] { return !w.next && !w.busy; });
    w.next = std::move(value);
    hold.unlock();
    w.changed.notify_all();
}

void waitUntilLetGo()
{
    LetGo& w = letGo();
    std::unique_lock<std::mutex> hold(w.lock);
    w.changed.wait(hold, [&] { return !w.next && !w.busy; });
}

namespace {

thread_local bool t_parallelWorker = false;

// The shared workers: made at the first tasks and kept to the end of the
// process (never destroyed, as LetGo), each waiting for the next set of
// tasks. One set runs at a time. A worker that has finished a set looks
// out for the next one a moment before it sleeps, and the caller for the
// workers' end before it does: a reader hands sets over one after another
// (a design's layers), each a fraction of a millisecond long, and waking
// a sleeping thread takes about as long as a set.
struct Workers {
    std::mutex lock;
    std::condition_variable wake;
    std::condition_variable finished;
    const std::function<void(int)>* task = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<uint64_t> round{0};
    std::atomic<int> running{0}; // workers inside the current set
    std::mutex oneSet;
    int threads = 1;

    static constexpr auto kLookOut = std::chrono::microseconds(200);

    Workers()
    {
        const unsigned processors = std::thread::hardware_concurrency();
        // A few workers take most of the gain; more only wait on memory.
        threads = static_cast<int>(std::clamp(processors, 1u, 8u));
        for (int k = 1; k < threads; ++k) {
            std::thread t([this] { work(); });
            keepOffThisProcessor(t);
            t.detach();
        }
    }

    void runTasks()
    {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed))
            (*task)(i);
    }

    void work()
    {
        t_parallelWorker = true;
        uint64_t seen = 0;
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + kLookOut;
            while (round.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            std::unique_lock<std::mutex> hold(lock);
            wake.wait(hold, [&] { return task && round.load(std::memory_order_relaxed) != seen; });
            seen = round.load(std::memory_order_relaxed);
            running.fetch_add(1, std::memory_order_relaxed);
            hold.unlock();
            runTasks();
            hold.lock();
            if (running.fetch_sub(1, std::memory_order_acq_rel) == 1)
                finished.notify_all();
        }
    }
};

Workers& workers()
{
    static Workers* w = new Workers;
    return *w;
}

} // namespace

int parallelThreads() { return workers().threads; }

bool onParallelWorker() { return t_parallelWorker; }

void forEachInParallel(int count, const std::function<void(int)>& task)
{
    if (count <= 0)
        return;
    Workers& w = workers();
    std::unique_lock<std::mutex> mine(w.oneSet, std::try_to_lock);
    if (count == 1 || w.threads <= 1 || t_parallelWorker || !mine.owns_lock()) {
        for (int i = 0; i < count; ++i)
            task(i);
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(w.lock);
        w.task = &task;
        w.count = count;
        w.next.store(0, std::memory_order_relaxed);
        w.round.fetch_add(1, std::memory_order_release);
    }
    w.wake.notify_all();
    w.runTasks();
    const auto until = std::chrono::steady_clock::now() + Workers::kLookOut;
    while (w.running.load(std::memory_order_acquire) != 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    std::unique_lock<std::mutex> hold(w.lock);
    // A worker that wakes after this sees no set to run.
    w.finished.wait(hold, [&] { return w.running.load(std::memory_order_relaxed) == 0; });
    w.task = nullptr;
}

} // namespace rt
