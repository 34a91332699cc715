/*
 * Keeps the windows painted while a database call is pending and offers a way to give up. waitFor
 * alternates between taking a restricted set of events and a wait on the call, and creates the box
 * once the delay has passed. Giving up travels from reject through givingUp to the pending call;
 * the loop still runs until that call reports that it has finished.
 */
#include "widgets/progress/frmServerWait.h"

#include "platform/ado/adoServerWait.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

frmServerWait::frmServerWait(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmServerWait"));
    setWindowTitle(modL10::tr(QStringLiteral("Waiting for the Server")));
    setModal(true);
    lblMessage = new QLabel(modL10::tr(QStringLiteral("The database server has not answered yet. The program is waiting "
                                                      "for it. If you give up waiting, the program tells you what is "
                                                      "known to be stored and connects again by itself as soon as the "
                                                      "server answers.")),
                            this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    clsDialogButtons buttons(this);
    cmdGiveUp = buttons.translateCaptions().cancel(u"&Give Up", "cmdGiveUp");
    cmdGiveUp->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons.row());
    setMinimumWidth(380);
}

void frmServerWait::reject()
{
    emit givingUp();
    QDialog::reject();
}

void frmServerWait::waitFor(ado::serverWait::Pending& pending)
{
    constexpr QEventLoop::ProcessEventsFlags held = QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    QPointer<frmServerWait> box;
    bool shown = false;
    do {
        // shown stays true after the box closes, so giving up does not bring up a second one.
        if (!shown && !pending.givenUp() && pending.elapsedMs() >= kShowAfterMs) {
            shown = true;
            QWidget* over = QApplication::activeModalWidget();
            // Parented to the active modal dialog if there is one, so the box is not blocked by
            // it.
            box = new frmServerWait(over ? over : QApplication::activeWindow());
            box->setAttribute(Qt::WA_DeleteOnClose, false);
            // The capture by reference holds because the box is deleted before waitFor returns.
            connect(box, &frmServerWait::givingUp, box, [&pending] { pending.giveUp(); });
            box->show();
            box->raise();
            box->activateWindow();
        }
        // Once the box is hidden, user input is held back again; Qt keeps it queued rather than
        // dropping it.
        QCoreApplication::processEvents(box && box->isVisible() ? held : held | QEventLoop::ExcludeUserInputEvents);
    } while (!pending.waitFinished(kLookEveryMs));
    // The QPointer is null if no box was made or its parent already destroyed it, and deleting
    // null does nothing.
    delete box.data();
}
