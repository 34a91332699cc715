#include "windows/desk/jHVCheckInView.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/scan/jHVScanScreen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

jHVCheckInView::jHVCheckInView(QWidget* window)
{
    setObjectName(QStringLiteral("fraCheckIn"));
    auto* layout = new QVBoxLayout(this);
    jHVScanScreen1 = new jHVScanScreen(this);
    txtScan = jHVScanScreen1->txtKeyFieldValueScan;
    lblScanMessage = jHVScanScreen1->lblScanMessage;
    layout->addWidget(jHVScanScreen1, 1);
    fraCheckInRecord = new QWidget(this);
    fraCheckInRecord->setObjectName(QStringLiteral("fraCheckInRecord"));
    (new QVBoxLayout(fraCheckInRecord))->setContentsMargins(0, 0, 0, 0);
    // The record takes the scan screen's room and never more: its form
    // scrolls, and the window keeps its size as a card comes and goes.
    fraCheckInRecord->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    fraCheckInRecord->hide();
    layout->addWidget(fraCheckInRecord, 1);

    // The Comments box and the three buttons of a presented cardholder.
    fraCheckInOutButtons = new QWidget(this);
    fraCheckInOutButtons->setObjectName(QStringLiteral("fraCheckInOutButtons"));
    auto* lower = new QHBoxLayout(fraCheckInOutButtons);
    lower->setContentsMargins(0, 0, 0, 0);
    fraComments = new QGroupBox(QStringLiteral("Co&mments"), fraCheckInOutButtons);
    fraComments->setObjectName(QStringLiteral("fraComments"));
    auto* commentsLayout = new QVBoxLayout(fraComments);
    txtComments = new QLineEdit(fraComments);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    commentsLayout->addWidget(txtComments);
    lower->addWidget(fraComments, 1);
    // The check-in commands in a row beside the remark, level with its box
    // (the record above keeps the room a column would take): Cancel right
    // of Check Out, or in its place where the desk records no check-outs.
    // Cancel drops the check-in under way (the window's own handler).
    auto* buttons = new QHBoxLayout;
    clsDialogButtons checkCommands(window, clsDialogButtons::Arrangement::Placed);
    checkCommands.inFrame(fraCheckInOutButtons).windowHandlesButtons();
    cmdCheckIn = checkCommands.add("cmdCheckIn", u"Check &In");
    cmdCheckOut = checkCommands.add("cmdCheckOut", u"Check O&ut");
    cmdCancelCheckIn = checkCommands.cancel(u"Canc&el", "cmdCancelCheckIn");
    for (QPushButton* b : {cmdCheckIn, cmdCheckOut, cmdCancelCheckIn})
        buttons->addWidget(b);
    lower->addLayout(buttons);
    lower->setAlignment(buttons, Qt::AlignBottom);
    // Shown with a cardholder presented.
    fraCheckInOutButtons->hide();
    layout->addWidget(fraCheckInOutButtons);
    jHVMessenger1 = new jHVMessenger(this);
    // The message area keeps its place while hidden: a message coming and
    // going never moves the panel nor changes the window's size.
    QSizePolicy keep = jHVMessenger1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    jHVMessenger1->setSizePolicy(keep);
    layout->addWidget(jHVMessenger1);
    // Enter with the remark typed presses the command shown in bold, as it
    // does on the button itself; while neither is chosen it does nothing.
    connect(txtComments, &QLineEdit::returnPressed, this, [this] {
        for (QPushButton* b : {cmdCheckIn, cmdCheckOut})
            if (b->isDefault() && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
    });
}
