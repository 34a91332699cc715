#pragma once
// What both programs do between creating the application and its event
// loop: assemble the layers (classes and services) through the root,
// register the program's build, then either start and show the main
// window, or with "--check" run the start-up and the shut-down headless
// (boxes recorded, no login dialog) and end; --check fails when the
// start-up does.
#include <QString>
#include <functional>

class QApplication;

namespace modProgramMain {

int runProgram(QApplication& app, const QString& name, const std::function<void()>& registerProgram);

} // namespace modProgramMain
