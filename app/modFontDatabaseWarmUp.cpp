#include "app/modFontDatabaseWarmUp.h"

#include "platform/runtime/rtThreads.h"

#include <QApplication>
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

// Qt's font database lists the generic families without a font of their
// own: a font asked for in one of them is first looked for there, is not
// found, and is then taken from the family the font configuration names
// for it (after a sort of every installed font by likeness, the first time).
bool isGenericFamily(const QString& family)
{
    return family == QLatin1String("Sans Serif") || family == QLatin1String("Serif")
        || family == QLatin1String("Monospace");
}

// The installed family the font configuration gives for a generic family
// (the first of its fallbacks, where Qt's font database takes the font
// from), or nothing. Needs the configuration read.
QString configuredFamilyFor(const QFont& font)
{
    const QByteArray family = font.family().toUtf8();
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return QString();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString name;
    FcChar8* value = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch && value)
        name = QString::fromUtf8(reinterpret_cast<const char*>(value));
    if (match)
        FcPatternDestroy(match);
    return name;
}

struct Worker {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    Next next = Next::Wait;
    bool reading = false; // the configuration's reading has been taken on (by either thread)
    bool configured = false;
    bool named = false; // the main thread has named the application font's installed family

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
    w.named = false;
    w.thread = std::thread([&w] {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.takeReading(lock);
        w.changed.wait(lock, [&w] { return w.next != Next::Wait; });
        const bool fill = w.next == Next::Fill;
        lock.unlock();
        // Any font database query fills the whole database first, under
        // the database's lock; the family list itself is not needed. Then
        // the application font's first engine, unless the main thread has
        // named the font's installed family by then: the fallback families
        // the database looks up for a generic family (a sort of every
        // installed font) are kept for every thread, so the first window's
        // first text finds them; the engine itself stays this thread's.
        if (fill) {
            (void)QFontDatabase::families();
            lock.lock();
            const bool named = w.named;
            lock.unlock();
            if (!named)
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

void nameApplicationFamily()
{
    Worker& w = worker();
    if (!w.thread.joinable() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QFont font = QApplication::font();
    if (!isGenericFamily(font.family()))
        return;
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        // Not let on to fill (or stopped): the font is left as it is.
        if (w.next != Next::Fill)
            return;
        w.takeReading(lock);
    }
    const QString family = configuredFamilyFor(font);
    if (family.isEmpty())
        return;
    {
        const std::lock_guard<std::mutex> lock(w.mutex);
        w.named = true;
    }
    font.setFamilies({family});
    QApplication::setFont(font);
}

void end() { worker().join(); }

bool running() { return worker().thread.joinable(); }

} // namespace modFontDatabaseWarmUp
