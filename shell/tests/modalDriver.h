#pragma once
// Runs an action on the next modal dialog once it is shown, from inside its
// event loop, so tests can fill and confirm dialogs that block in exec().
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>
#include <functional>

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

inline void whenModalShows(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer(pendingModalActions());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Runs an action on the next shown modal dialog of the given kind, passing
// over other modal windows (the dialog that opens it among them).
template <typename Dialog>
void whenDialogShows(std::function<void(Dialog*)> action)
{
    auto* timer = new QTimer(pendingModalActions());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// The shipped resources of the source tree.
inline QString sourceResourcesFolder()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../../resources"));
}
