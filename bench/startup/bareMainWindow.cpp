// The anchor of the start-up to the main window: a program linked with the
// shared libraries of the program it is compared with (and nothing more)
// that shows a bare main window of that program's main window's size
// (`<width>x<height>`, its first argument), waits for its first painted
// frame as the programs' window check does, prints the same line (CPU time
// and monotonic clock up to then) and ends.
#include "app/modFirstFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int width = 1024, height = 720;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2)
        return 2;
    QMainWindow window;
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
