// The anchor of the start-up to the main window: a program linked with the
// shared libraries of the program it is compared with (and nothing more)
// that shows a bare main window of that program's main window's size
// (`<width>x<height>`, its first argument), waits for its first painted
// frame as the programs' window check does, prints the same line (CPU time
// and monotonic clock up to then) and ends.
// The window has a menu bar of four menus, as every main window of ours
// has at least: the first text a window lays out makes Qt read the
// system's font database, a cost fixed by the fonts installed that any
// window showing a word pays before its first frame. Without a word the
// anchor put that cost after its first frame, and the ratio counted it as
// the programs' own work.
#include "app/modFirstFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int width = 1024, height = 720;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&View", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.resize(width, height);
    const bool painted = modFirstFrame::showAndWaitForFirstPaint([&window] {
        window.show();
        return &window;
    });
    if (!painted)
        return 1;
    modFirstFrame::printPainted(window.size(), modFirstFrame::processCpuSeconds(), modFirstFrame::monotonicSeconds());
    return 0;
}
