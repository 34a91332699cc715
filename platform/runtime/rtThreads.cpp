#include "platform/runtime/rtThreads.h"

#include <pthread.h>
#include <unistd.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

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

} // namespace rt
