/*
 * Widens dialogs and main windows until their titles fit. install puts one filter on the
 * application, which passes shows and title changes to fitTitle; that measures with widthForTitle
 * and grows the window, and nothing here narrows it again.
 */
#include "texts/modWindowTitles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace modWindowTitles {
namespace {

class TitleWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) && watched->isWidgetType())
            fitTitle(static_cast<QWidget*>(watched));
        // False lets the event go on to its window, which still has to handle it.
        return false;
    }
};

} // namespace

int widthForTitle(const QString& title)
{
    QString text = title;
    // Qt replaces this mark with the modified sign or nothing, so it takes no room as written.
    text.remove(QStringLiteral("[*]"));
    if (text.isEmpty())
        return 0;
    return QFontMetrics(QFontDatabase::systemFont(QFontDatabase::TitleFont)).horizontalAdvance(text) + kTitleBarRoom;
}

void fitTitle(QWidget* window)
{
    if (!window || !window->isWindow() || (!qobject_cast<QDialog*>(window) && !qobject_cast<QMainWindow*>(window)))
        return;
    int needs = widthForTitle(window->windowTitle());
    if (const QScreen* screen = window->screen())
        needs = std::min(needs, screen->availableGeometry().width());
    if (needs <= window->width())
        return;
    // A fixed-size window has its maximum at its present width; left there, it would end up below
    // the new minimum.
    if (window->maximumWidth() < needs)
        window->setMaximumWidth(needs);
    window->setMinimumWidth(std::max(window->minimumWidth(), needs));
    window->resize(needs, window->height());
}

void install()
{
    static TitleWatch* watch = nullptr;
    if (watch || !qApp)
        return;
    watch = new TitleWatch(qApp);
    qApp->installEventFilter(watch);
}

} // namespace modWindowTitles
