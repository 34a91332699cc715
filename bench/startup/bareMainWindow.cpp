// The anchor of the start-up to the main window: a program linked with the
// same libraries as the programs that shows a bare main window of the
// designer's size, waits for its first painted frame as the programs'
// window check does, prints its CPU time up to then and ends.
#include "app/modFirstFrame.h"

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 720);
    const bool painted = modFirstFrame::showAndWaitForFirstPaint([&window] {
        window.show();
        return &window;
    });
    if (!painted)
        return 1;
    std::printf("main window painted after %.6f s of CPU time\n", modFirstFrame::processCpuSeconds());
    std::fflush(stdout);
    return 0;
}
