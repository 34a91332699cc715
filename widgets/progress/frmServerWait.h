#pragma once
// The box that says the program waits for its database server, shown over
// the program's windows when a call to the server has been waiting for a
// while (kShowAfterMs), with the one command to give up waiting. Until then,
// and for as long as the call lasts, the windows stay painted: the window
// thread takes the events that paint them while the call runs on a worker
// (adoServerWait.h). The program's timers and sockets wait meanwhile, and the
// user's input too until the box shows (it then takes the input, the other
// windows being blocked by it), so nothing else the program does reaches the
// database in the middle of the call.
#include <QDialog>

class QLabel;
class QPushButton;

namespace ado::serverWait {
class Pending;
}

class frmServerWait : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowAfterMs = 1000;
    // How often the wait looks at the call and takes the events.
    static constexpr int kLookEveryMs = 20;

    explicit frmServerWait(QWidget* parent = nullptr);

    // The program's host of server waits: returns once the call has
    // returned, the box shown meanwhile from kShowAfterMs on.
    static void waitFor(ado::serverWait::Pending& pending);

    QLabel* lblMessage = nullptr;
    QPushButton* cmdGiveUp = nullptr;

signals:
    void givingUp();

protected:
    // Escape and the window's close give up as the button does.
    void reject() override;
};
