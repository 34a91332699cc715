#include "app/modProgramMain.h"

#include "app/modAppRoot.h"
#include "app/modFirstFrame.h"
#include "app/modFontDatabaseWarmUp.h"
#include "app/modMainCommon.h"
#include "core/files/modBasicFileOperations.h"
#include "platform/gdi/modPngStartupReader.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "texts/infMessageBox.h"
#include "widgets/controls/modDeferredIcons.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace modProgramMain {
namespace {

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
    if (showsAWindow(arguments))
        modFontDatabaseWarmUp::beginConfiguration();
}

int runProgram(QApplication& app, const QString& name, const std::function<void()>& registerProgram)
{
    QApplication::setApplicationName(name);
    QApplication::setOrganizationName(QStringLiteral("Quillory"));
    const QStringList arguments = QCoreApplication::arguments();
    const bool headlessCheck = !showsAWindow(arguments);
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
