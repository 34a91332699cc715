#include "windows/desk/jHVCheckInView.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/scan/jHVScanScreen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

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

    // Below the record, one band: the Comments box over Check In, Check Out
    // and Cancel at the left, the message area beside them. The band is as
    // tall as the taller of the two (fitLowerBand), so a message coming and
    // going never moves the record nor the commands, and the record keeps
    // all the rest of the page; the commands stay in view and within reach
    // of Tab while a message waits for its answer. The band stays at its
    // size hint: the record takes what the page has beyond it.
    fraCheckInLower = new QWidget(this);
    fraCheckInLower->setObjectName(QStringLiteral("fraCheckInLower"));
    auto* band = new QHBoxLayout(fraCheckInLower);
    band->setContentsMargins(0, 0, 0, 0);
    // The Comments box and the three buttons of a presented cardholder.
    fraCheckInOutButtons = new QWidget(fraCheckInLower);
    fraCheckInOutButtons->setObjectName(QStringLiteral("fraCheckInOutButtons"));
    auto* lower = new QVBoxLayout(fraCheckInOutButtons);
    lower->setContentsMargins(0, 0, 0, 0);
    fraComments = new QGroupBox(QStringLiteral("Co&mments"), fraCheckInOutButtons);
    fraComments->setObjectName(QStringLiteral("fraComments"));
    auto* commentsLayout = new QVBoxLayout(fraComments);
    txtComments = new QLineEdit(fraComments);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    commentsLayout->addWidget(txtComments);
    lower->addWidget(fraComments);
    // The check-in commands in a row below the remark: Cancel right of
    // Check Out, or in its place where the desk records no check-outs.
    // Cancel drops the check-in under way (the window's own handler).
    auto* buttons = new QHBoxLayout;
    clsDialogButtons checkCommands(window, clsDialogButtons::Arrangement::Placed);
    checkCommands.inFrame(fraCheckInOutButtons).windowHandlesButtons();
    cmdCheckIn = checkCommands.add("cmdCheckIn", u"Check &In");
    cmdCheckOut = checkCommands.add("cmdCheckOut", u"Check O&ut");
    cmdCancelCheckIn = checkCommands.cancel(u"Canc&el", "cmdCancelCheckIn");
    for (QPushButton* b : {cmdCheckIn, cmdCheckOut, cmdCancelCheckIn})
        buttons->addWidget(b);
    buttons->addStretch(1);
    lower->addLayout(buttons);
    lower->addStretch(1);
    // Shown with a cardholder presented.
    fraCheckInOutButtons->hide();
    band->addWidget(fraCheckInOutButtons, 1);
    jHVMessenger1 = new jHVMessenger(fraCheckInLower);
    // The message area keeps its place while hidden.
    QSizePolicy keep = jHVMessenger1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    jHVMessenger1->setSizePolicy(keep);
    band->addWidget(jHVMessenger1, 2);
    fraCheckInLower->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(fraCheckInLower);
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

void jHVCheckInView::fitLowerBand()
{
    // Measured as the page shows, in the language applied by then: the
    // taller of the commands and a message of a line or two. A message
    // under way keeps the room measured before it. The room is the band's
    // least height, not its only one: an alert of many lines, or one with
    // the line on its e-mail, takes more and the record gives way to it,
    // rather than its text or answers being cut off.
    if (jHVMessenger1->isVisible() || jHVMessenger1->isWaiting())
        return;
    fraCheckInLower->setMinimumHeight(
        std::max(fraCheckInOutButtons->sizeHint().height(), jHVMessenger1->heightForMessages()));
}

void jHVCheckInView::showEvent(QShowEvent* event)
{
    fitLowerBand();
    QWidget::showEvent(event);
}
