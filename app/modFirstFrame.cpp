/*
 * Shows a window, waits for its first paint and reads the clocks that time it.
 * showAndWaitForFirstPaint sets up an application-wide event filter before it calls show, so a
 * paint delivered during show already counts. Otherwise it runs a local event loop that the filter
 * or a timer ends.
 */
#include "app/modFirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace modFirstFrame {
namespace {

// Notes which top-level windows have painted a frame.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool hasPainted(QWidget* window) const { return m_painted.contains(window); }
    void quitOnPaintOf(QWidget* window, QEventLoop* loop)
    {
        m_waitedFor = window;
        m_loop = loop;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                // The pointers serve only as keys and are never followed.
                m_painted.insert(widget);
                // The loop ends once the frame this paint begins is done.
                if (widget == m_waitedFor && m_loop)
                    m_loop->quit();
            }
        }
        // False lets the event travel on; true would swallow the paint.
        return false;
    }

private:
    QSet<QWidget*> m_painted;
    QWidget* m_waitedFor = nullptr;
    QEventLoop* m_loop = nullptr;
};

} // namespace

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    // Whole seconds plus nanoseconds: 2 s and 500000000 ns give 2.5.
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void printPainted(QSize windowSize, double cpuSeconds, double monotonic)
{
    std::printf("main window %dx%d painted after %.6f s of CPU time, monotonic clock %.6f s\n", windowSize.width(),
                windowSize.height(), cpuSeconds, monotonic);
    // Output to a pipe is buffered, so without the flush a waiting parent process would get the
    // line late.
    std::fflush(stdout);
}

bool showAndWaitForFirstPaint(const std::function<QWidget*()>& show, int timeoutMs)
{
    PaintWatch watch;
    // Becomes null if the window is deleted while the loop runs, which then counts as not painted.
    const QPointer<QWidget> window = show();
    if (!window)
        return false;
    if (watch.hasPainted(window))
        return true;
    QEventLoop loop;
    watch.quitOnPaintOf(window, &loop);
    // Tied to the loop, so the timer is dropped when the paint comes first.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return window && watch.hasPainted(window);
}

} // namespace modFirstFrame
