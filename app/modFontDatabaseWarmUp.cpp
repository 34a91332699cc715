#include "app/modFontDatabaseWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <thread>

namespace modFontDatabaseWarmUp {
namespace {

// Joined at the latest when the program's statics end, so a thread still
// filling the database never outlives its owner unjoined.
struct Worker {
    std::thread thread;
    ~Worker()
    {
        if (thread.joinable())
            thread.join();
    }
};

std::thread& worker()
{
    static Worker w;
    return w.thread;
}

} // namespace

void begin()
{
    if (worker().joinable() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    // Any font database query fills the whole database first, under the
    // database's lock; the family list itself is not needed.
    worker() = std::thread([] { (void)QFontDatabase::families(); });
}

void end()
{
    if (worker().joinable())
        worker().join();
}

bool running() { return worker().joinable(); }

} // namespace modFontDatabaseWarmUp
