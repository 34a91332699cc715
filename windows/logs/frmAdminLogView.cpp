#include "windows/logs/frmAdminLogView.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/logs/jLogView.h"
#include "shell/help/modHelp.h"
#include "texts/modL10.h"
#include "windows/accounts/modVisitorWindows.h"
#include "widgets/controls/modTwips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

frmAdminLogView::frmAdminLogView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminLogView"));
    setWindowTitle(QStringLiteral("Logs"));
    setMinimumSize(modTwips::toPixels(11055), modTwips::toPixels(9150));
    auto* layout = new QVBoxLayout(this);
    jLogView1 = new jLogView(this);
    layout->addWidget(jLogView1, 1);
    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    layout->addWidget(fraSeparator);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdHelp = dialogButtons.help();
    cmdClose = dialogButtons.close();
    // Enter is Close wherever the focus is but on a button: with no default
    // of its own the window would take the log list's New, and Enter in the
    // list would start a new log.
    cmdClose->setDefault(true);
    // Failed log-ons, for the administrators (the command checks again).
    cmdSecurityLog = new QPushButton(QStringLiteral("Securi&ty Log..."), this);
    cmdSecurityLog->setObjectName(QStringLiteral("cmdSecurityLog"));
    cmdSecurityLog->setAutoDefault(false);
    cmdSecurityLog->setVisible(modVisitorWindows::maySeeSecurityLog());
    connect(cmdSecurityLog, &QPushButton::clicked, this, [this] { modVisitorWindows::showSecurityLog(this); });
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(0, cmdSecurityLog);
    clsDialogButtons::tabAlong(buttons);
    layout->addLayout(buttons);
    // Tab goes along the row as it is seen: the button at its left end was
    // made after Help and Close.
    QWidget::setTabOrder(cmdSecurityLog, cmdHelp);
    QWidget::setTabOrder(cmdHelp, cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modHelp::showHelpTopic(0); });
    connect(jLogView1, &jLogView::viewRecord, this, &frmAdminLogView::viewRecord);
    modL10::localizeForm(this);
}

void frmAdminLogView::initializeLogView(int32_t cardSourceID, int32_t locationID)
{
    jLogView1->initializeUI(cardSourceID, locationID, 0, true);
}
