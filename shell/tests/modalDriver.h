#pragma once
// Runs an action on the next modal dialog once it is shown, from inside its
// event loop, so tests can fill and confirm dialogs that block in exec().
#include "testsupport/waitFor.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <source_location>
#include <string>

// The timers of actions still waiting for their dialog. A test that ends
// before its dialog showed drops them (dropPendingModalActions), so that
// they never act on a later test's dialog through the ended test's locals.
inline QObject* pendingModalActions()
{
    static QObject* const owner = new QObject;
    return owner;
}

inline void dropPendingModalActions()
{
    qDeleteAll(pendingModalActions()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly));
}

// A dialog named for a failure: its class and its title.
inline std::string dialogName(const QWidget* dialog)
{
    return std::string(dialog->metaObject()->className()) + " \"" + dialog->windowTitle().toStdString() + "\"";
}

// Closes a dialog a failed script left open, which ends the modal loop that
// shows it (a QDialog's reject() is public, whatever a subclass makes it).
inline void closeLeftOpen(QWidget* dialog)
{
    if (auto* modal = qobject_cast<QDialog*>(dialog))
        modal->reject();
    else
        dialog->close();
}

// Polls for the dialog `find` names (nullptr while there is none) and runs
// the script on it once, inside its event loop, when it is shown and is the
// active window: the window manager activates a window a moment after it
// shows, and until then keys, access keys and Tab reach nothing in it, so a
// script started earlier would type into the void on a busy machine. A
// script whose step failed (or that runs in a test failed before) may leave
// its dialog open, and the loop showing it would then wait for ever: the
// dialog is closed as soon as the script returns, with a failure naming it
// and where the script was given.
inline QTimer* runOnceShown(std::function<QWidget*()> find, std::function<void(QWidget*)> script,
                            std::source_location where)
{
    auto* timer = new QTimer(pendingModalActions());
    timer->setInterval(5);
    auto shown = std::make_shared<QPointer<QWidget>>();
    auto waiting = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, [timer, find, script, where, shown, waiting] {
        QWidget* dialog = find();
        if (!dialog || !dialog->isVisible())
            return;
        if (!dialog->isActiveWindow()) {
            // A user looking at the dialog makes it active: once, then the
            // activation is waited for.
            if (*shown != dialog) {
                *shown = dialog;
                waiting->start();
                dialog->activateWindow();
            } else if (waiting->elapsed() > kWaitForDefaultMs) {
                timer->stop();
                timer->deleteLater();
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << dialogName(dialog) << " was shown but never became the active window (the active one is "
                    << (QApplication::activeWindow() ? dialogName(QApplication::activeWindow()) : std::string("none"))
                    << "); closed";
                closeLeftOpen(dialog);
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> scripted(dialog);
        script(dialog);
        if (::testing::Test::HasFailure() && scripted && scripted->isVisible()) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << dialogName(scripted) << " stayed open after its script, in a test that failed; closed";
            closeLeftOpen(scripted);
        }
    });
    timer->start();
    return timer;
}

inline void whenModalShows(std::function<void(QWidget*)> action,
                           std::source_location where = std::source_location::current())
{
    runOnceShown([] { return QApplication::activeModalWidget(); }, std::move(action), where);
}

// Runs an action on the next shown modal dialog of the given kind, passing
// over other modal windows (the dialog that opens it among them).
template <typename Dialog>
void whenDialogShows(std::function<void(Dialog*)> action, std::source_location where = std::source_location::current())
{
    runOnceShown([]() -> QWidget* { return qobject_cast<Dialog*>(QApplication::activeModalWidget()); },
                 [action](QWidget* dialog) { action(static_cast<Dialog*>(dialog)); }, where);
}

// The shipped resources of the source tree.
inline QString sourceResourcesFolder()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../../resources"));
}
