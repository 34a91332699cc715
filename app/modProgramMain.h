#pragma once
// What both programs do between creating the application and its event
// loop: assemble the layers (classes and services) through the root,
// register the program's build, then either start and show the main
// window, or run headless (boxes recorded, no login dialog) and end:
// - "--check" runs the start-up and the shut-down; it fails when the
//   start-up does;
// - "--check-window" also opens the program's main window, without the
//   dialogs of its first showing, waits for its first painted frame, prints
//   the process's CPU time up to that frame and shuts down; it fails when
//   the start-up fails, no window paints or any modal window shows (the
//   window is closed at once, so the run never waits for an answer).
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QApplication;

namespace modProgramMain {

// Called first thing in main, before the application object: a run that
// shows a window starts reading the font configuration meanwhile.
void beforeApplication(int argc, char** argv);

int runProgram(QApplication& app, const QString& name, const std::function<void()>& registerProgram);

// Whether a run with these arguments shows a window (every run but the
// "--check" run).
bool showsAWindow(const QStringList& arguments);

// Start-up without a person: the company file is not chosen, no login
// dialog and no splash screen (message boxes are recorded).
void startHeadless();

// The "--check-window" run of the registered program; its exit code.
int checkMainWindow();

// While it lives, every modal window that shows is closed at once and its
// name kept: a headless run has nobody to answer it.
class ModalRefusal : public QObject {
public:
    ModalRefusal();
    ~ModalRefusal() override;
    const QStringList& refused() const { return m_refused; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_refused;
};

} // namespace modProgramMain
