#include "app/modFontDatabaseWarmUp.h"

#include "platform/runtime/rtThreads.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace modFontDatabaseWarmUp {
namespace {

enum class Next { Wait, Fill, Stop };

struct Worker {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    Next next = Next::Wait;
    bool reading = false; // the configuration's reading has been taken on (by either thread)
    bool configured = false;

    // The first thread to come reads the configuration; a later one waits
    // for that reading (a second reading beside it would cost as much).
    void takeReading(std::unique_lock<std::mutex>& lock)
    {
        if (reading) {
            changed.wait(lock, [this] { return configured; });
            return;
        }
        reading = true;
        lock.unlock();
        // Qt reads the same configuration when it fills its database and
        // then finds it read.
        FcInit();
        lock.lock();
        configured = true;
        changed.notify_all();
    }

    // The first word after Wait holds.
    void release(Next n)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (next == Next::Wait)
                next = n;
        }
        changed.notify_all();
    }

    void join()
    {
        if (!thread.joinable())
            return;
        release(Next::Stop);
        thread.join();
    }

    // Joined at the latest when the program's statics end, so a thread
    // never outlives its owner unjoined or waits for a begin() that never
    // comes.
    ~Worker() { join(); }
};

Worker& worker()
{
    static Worker w;
    return w;
}

} // namespace

void beginConfiguration()
{
    Worker& w = worker();
    if (w.thread.joinable())
        return;
    w.next = Next::Wait;
    w.reading = false;
    w.configured = false;
    w.thread = std::thread([&w] {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.takeReading(lock);
        w.changed.wait(lock, [&w] { return w.next != Next::Wait; });
        const bool fill = w.next == Next::Fill;
        lock.unlock();
        // Any font database query fills the whole database first, under
        // the database's lock; the family list itself is not needed. Then
        // the application font's first engine: the fallback families the
        // database looks up for it (a sort of every installed font) are
        // kept for every thread, so the first window's first text finds
        // them; the engine itself stays this thread's.
        if (fill) {
            (void)QFontDatabase::families();
            (void)QFontMetrics(QGuiApplication::font()).height();
        }
    });
    // Beside the main thread from the start, not after it on its processor.
    rt::keepOffThisProcessor(w.thread);
}

void begin()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    beginConfiguration();
    worker().release(Next::Fill);
}

void awaitConfiguration()
{
    Worker& w = worker();
    if (!w.thread.joinable())
        return;
    std::unique_lock<std::mutex> lock(w.mutex);
    w.takeReading(lock);
}

void end() { worker().join(); }

bool running() { return worker().thread.joinable(); }

} // namespace modFontDatabaseWarmUp
