#include "app/modProgramMain.h"

#include "app/modAppRoot.h"
#include "app/modFirstFrame.h"
#include "app/modFontDatabaseWarmUp.h"
#include "app/modMainCommon.h"
#include "core/files/modBasicFileOperations.h"
#include "platform/gdi/modPngStartupReader.h"
#include "platform/runtime/rtThreads.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "texts/infMessageBox.h"
#include "widgets/controls/modDeferredIcons.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <thread>

#include <malloc.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

namespace modProgramMain {
namespace {

// The main thread's first frame is preceded by about a thousand page
// faults on the heap it grows meanwhile (the databases, the main window's
// widgets, the frame's backing store), each one a zeroed page taken on its
// own. The heap is grown once, by about what a start uses, and its pages
// are made present in one call, which costs the same zeroing without the
// fault taken for each page. Only where a window is shown: the check run
// without one uses a fraction of it.
void growStartupHeap()
{
#ifdef MADV_POPULATE_WRITE
    // The limits the program keeps from its start on (initCommon): the
    // grown heap is then neither given back at the free below nor passed
    // over for mapped blocks.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    constexpr size_t kStartupHeap = 4 * 1024 * 1024;
    void* block = std::malloc(kStartupHeap);
    if (!block)
        return;
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + kStartupHeap) & ~(page - 1);
    std::free(block);
    // A system without the call (EINVAL) faults the pages in as before.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

// The first SQLite statement of a run reads the engine's code in from its
// library, page by page, on the main thread, while it opens the settings
// store. A thread of its own runs the engine once on a database in memory
// from the program's start, beside the main thread, so that code is in
// memory when the settings store and the company file are opened; they are
// opened, read and reported on the main thread as before, which never waits
// for this thread. It uses the engine alone (no Qt object, made before the
// application object).
class SQLiteWarmUp {
public:
    static SQLiteWarmUp& instance()
    {
        static SQLiteWarmUp warmUp;
        return warmUp;
    }

    void begin()
    {
        if (m_thread.joinable())
            return;
        m_thread = std::thread(&SQLiteWarmUp::useEngine);
        // Beside the main thread, not after it on its processor.
        rt::keepOffThisProcessor(m_thread);
    }

    void end()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    // Joined at the latest when the program's statics end.
    ~SQLiteWarmUp() { end(); }

private:
    SQLiteWarmUp() = default;

    static void useEngine()
    {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' OR sql LIKE ?", -1,
                                   &statement, nullptr)
                == SQLITE_OK) {
                sqlite3_bind_text(statement, 1, "%rowid%", -1, SQLITE_STATIC);
                sqlite3_step(statement);
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(db);
    }

    std::thread m_thread;
};

// Ends the start-up PNG reader once the main window has painted its first
// frame (from the event loop, after that frame), or at once without one.
class StartupReaderEnd : public QObject {
public:
    static void after(QWidget* window)
    {
        if (!window || !window->isVisible()) {
            modPngStartupReader::end();
            return;
        }
        window->installEventFilter(new StartupReaderEnd(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_ending) {
            m_ending = true;
            QTimer::singleShot(0, this, [this] {
                modPngStartupReader::end();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit StartupReaderEnd(QObject* parent) : QObject(parent) {}
    bool m_ending = false;
};

} // namespace

void startHeadless()
{
    modAppRoot::useHeadlessChoices();
    modMainCommon::ShellServices services;
    services.showLoginDialog = [] { return false; };
    services.showSplashScreen = [] {};
    modMainCommon::setShellServices(std::move(services));
}

ModalRefusal::ModalRefusal() { qApp->installEventFilter(this); }

ModalRefusal::~ModalRefusal() { qApp->removeEventFilter(this); }

bool ModalRefusal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            m_refused << (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                         : widget->objectName());
            // Closed from the event loop it runs (a dialog's exec), after
            // it has finished showing.
            QTimer::singleShot(0, widget, [widget] { widget->close(); });
        }
    }
    return false;
}

int checkMainWindow()
{
    startHeadless();
    // The dialogs of the first showing are wanted again when the check ends.
    struct DialogsOff {
        DialogsOff() { modFirstUseDialogs::setWanted(false); }
        ~DialogsOff() { modFirstUseDialogs::setWanted(true); }
    } dialogsOff;
    ModalRefusal refusal;
    if (!modMainCommon::startup())
        return 1;
    const bool painted = modFirstFrame::showAndWaitForFirstPaint([] {
        modMainCommon::loadAppSpecificComponents();
        return modMainCommon::mainWindow();
    });
    const double seconds = modFirstFrame::processCpuSeconds();
    const double monotonic = modFirstFrame::monotonicSeconds();
    const QWidget* window = modMainCommon::mainWindow();
    const QSize size = window ? window->size() : QSize();
    modPngStartupReader::end();
    modMainCommon::shutdown(QString());
    if (!painted) {
        std::fprintf(stderr, "The main window did not paint.\n");
        return 1;
    }
    if (!refusal.refused().isEmpty()) {
        std::fprintf(stderr, "Modal windows opened: %s\n", qPrintable(refusal.refused().join(QStringLiteral(", "))));
        return 1;
    }
    modFirstFrame::printPainted(size, seconds, monotonic);
    return 0;
}

bool showsAWindow(const QStringList& arguments)
{
    return !arguments.contains(QStringLiteral("--check")) || arguments.contains(QStringLiteral("--check-window"));
}

void beforeApplication(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (showsAWindow(arguments)) {
        modFontDatabaseWarmUp::beginConfiguration();
        growStartupHeap();
    }
    SQLiteWarmUp::instance().begin();
}

int runProgram(QApplication& app, const QString& name, const std::function<void()>& registerProgram)
{
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(QStringLiteral("Quillory"));
    const QStringList arguments = QCoreApplication::arguments();
    const bool headlessCheck = !showsAWindow(arguments);
    // The start's first look at the application data folder, beside what
    // comes before it.
    modAppDataFiles::beginFolderLook();
    // A run that shows a window fills the font database while it opens its
    // databases; the check run without a window needs no fonts at all.
    struct FontDatabaseWarmUp {
        explicit FontDatabaseWarmUp(bool wanted)
        {
            if (wanted)
                modFontDatabaseWarmUp::begin();
        }
        ~FontDatabaseWarmUp() { modFontDatabaseWarmUp::end(); }
    } fontDatabaseWarmUp(!headlessCheck);
    struct SQLiteWarmUpEnd {
        ~SQLiteWarmUpEnd() { SQLiteWarmUp::instance().end(); }
    } sqliteWarmUpEnd;
    // A write past the file-size limit fails and is reported instead of
    // ending the program (the settings store and company file included).
    modBasicFileOperations::ignoreFileSizeSignal();
    modPngStartupReader::begin();
    // Before the first window: its bars' overflow buttons find the style.
    modDeferredIcons::installStyle();
    registerProgram();
    modAppRoot::assemble(modMainCommon::mainWindow);

    if (arguments.contains(QStringLiteral("--check-window")))
        return checkMainWindow();
    if (headlessCheck) {
        modPngStartupReader::end();
        startHeadless();
        if (!modMainCommon::startup())
            return 1;
        modMainCommon::shutdown(QString());
        return 0;
    }

    modMessageBox::useInteractiveBoxes();
    const bool started = modMainCommon::Main();
    StartupReaderEnd::after(started ? modMainCommon::mainWindow() : nullptr);
    if (!started)
        return 1;
    return app.exec();
}

} // namespace modProgramMain
