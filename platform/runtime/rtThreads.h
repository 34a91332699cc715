#pragma once
// Placement of the program's own worker threads.

#include <functional>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

namespace rt {

// Keeps a thread just made off the processor its maker runs on. The
// scheduler starts a new thread on its maker's processor and moves one of
// them away only some milliseconds later; until then a worker and the
// thread it should run beside take turns on that one processor, and the
// maker waits for all the work the worker was to spare it. Where the
// process may use that one processor only, the thread stays there.
void keepOffThisProcessor(std::thread& thread);

// What a caller lets go of on a worker thread of the process instead of on
// its own, so that it goes on at once: the many rows of a recordset that a
// filter or a sort replaces, whose freeing the user would otherwise wait
// for before the new rows are shown. Only what owns nothing that another
// thread may use unshared (values, Qt's implicitly shared data, shared
// pointers) may be handed over. At most one is let go at a time: a caller
// handing over another while the last is still being let go waits for it,
// so that the memory held stays that of one more such value.
class Disposal {
public:
    virtual ~Disposal() = default;
};
void letGoOffThread(std::unique_ptr<Disposal> value);
template <class T> void letGoOffThread(T&& value)
{
    struct Held final : Disposal {
        explicit Held(T&& v) : value(std::move(v)) {}
        std::remove_reference_t<T> value;
    };
    static_assert(!std::is_lvalue_reference_v<T>, "the value is moved away");
    letGoOffThread(std::unique_ptr<Disposal>(std::make_unique<Held>(std::move(value))));
}
// Returns once everything handed over so far has been let go.
void waitUntilLetGo();

// Runs task(0) .. task(count - 1), each once, on the process's shared
// workers and on the calling thread together; returns when all are done.
// The tasks run in no set order and at the same time: each must touch only
// what is its own or read-only while they run. Where the workers are
// already busy with another caller's tasks (or the process has one
// processor), the calling thread runs them all itself, in order.
void forEachInParallel(int count, const std::function<void(int)>& task);
// The threads forEachInParallel spreads tasks over, the caller's included.
int parallelThreads();
// True on one of those workers while it runs a task.
bool onParallelWorker();

} // namespace rt
