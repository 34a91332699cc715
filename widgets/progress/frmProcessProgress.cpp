#include "widgets/progress/frmProcessProgress.h"

#include "texts/modL10.h"
#include "texts/modCaptionsCommonKeys.h"
#include "texts/modWidgetsKeys.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString localized(QStringView key)
{
    return modL10::getLocalizedString(key.toString());
}

} // namespace

frmProcessProgress::frmProcessProgress(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProcessProgress"));
    setWindowTitle(localized(modWidgets::key::processProgressTitle));
    setModal(true);
    lblMessage = new QLabel(localized(modCaptionsCommon::key::captionMessage), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblProgressCaption = new QLabel(localized(modWidgets::key::progressCaption), this);
    lblProgressCaption->setObjectName(QStringLiteral("lblProgressCaption"));
    lblProgress = new QLabel(QStringLiteral(".."), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setMinimumWidth(lblProgress->fontMetrics().horizontalAdvance(QString(kMaximumDots, u'.')));
    barProgress = new QProgressBar(this);
    barProgress->setObjectName(QStringLiteral("barProgress"));
    barProgress->setVisible(false);
    clsDialogButtons dialogButtons(this);
    cmdCancel = dialogButtons.translateCaptions().windowHandlesButtons().cancel();
    timerProgress = new QTimer(this);
    timerProgress->setObjectName(QStringLiteral("timerProgress"));
    timerProgress->setInterval(kDotsInterval);

    auto* dots = new QHBoxLayout;
    dots->setSpacing(0);
    dots->addWidget(lblProgressCaption);
    dots->addWidget(lblProgress);
    dots->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addLayout(dots);
    layout->addWidget(barProgress);
    layout->addLayout(dialogButtons.row());
    setMinimumWidth(360);

    connect(cmdCancel, &QPushButton::clicked, this, &frmProcessProgress::cmdCancel_Click);
    connect(timerProgress, &QTimer::timeout, this, &frmProcessProgress::timerProgress_Timer);
    timerProgress->start();
}

frmProcessProgress::~frmProcessProgress()
{
    raiseEnd();
}

void frmProcessProgress::initializeUI(const QString& title, const QString& message, const QString& progressCaption)
{
    setWindowTitle(title);
    lblMessage->setText(message);
    lblProgressCaption->setText(progressCaption);
    lblProgress->setText(QStringLiteral(".."));
}

void frmProcessProgress::hideForm()
{
    // Ends the modal display without counting as a cancel.
    QDialog::done(QDialog::Accepted);
}

void frmProcessProgress::setProgress(int32_t value, int32_t maximum)
{
    barProgress->setVisible(true);
    barProgress->setRange(0, std::max(maximum, 0));
    barProgress->setValue(std::clamp(value, 0, std::max(maximum, 0)));
}

void frmProcessProgress::unload()
{
    raiseEnd();
}

void frmProcessProgress::showProcessProgressDialog(frmProcessProgress& dialog, const QString& title,
                                                   const QString& message, const QString& progressCaption)
{
    dialog.initializeUI(title, message, progressCaption);
    dialog.exec();
    dialog.unload();
}

QString frmProcessProgress::nextDots(const QString& dots)
{
    return dots.size() + 1 <= kMaximumDots ? dots + QStringLiteral("..") : QStringLiteral("..");
}

void frmProcessProgress::cmdCancel_Click()
{
    m_cancelled = true;
    QDialog::done(QDialog::Rejected);
    raiseEnd();
}

void frmProcessProgress::timerProgress_Timer()
{
    lblProgress->setText(nextDots(lblProgress->text()));
}

void frmProcessProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Raised once the modal display runs, so the task's event pumping
    // reaches this dialog's timer and Cancel button; and once the dialog is
    // the active window: a short task that hid the dialog before the window
    // manager had given it the focus left the focus with its owner while
    // the dialog was still modal, and the owner then never got it back (no
    // window of the program active, its keys dead until the user switched
    // windows). A window manager that never activates it lets the task
    // start after a moment.
    if (isActiveWindow())
        QTimer::singleShot(0, this, &frmProcessProgress::raiseStart);
    else
        QTimer::singleShot(kActivationWait, this, &frmProcessProgress::raiseStart);
}

void frmProcessProgress::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && m_shown && isActiveWindow())
        QTimer::singleShot(0, this, &frmProcessProgress::raiseStart);
}

void frmProcessProgress::raiseStart()
{
    if (m_startRaised || !isVisible())
        return;
    m_startRaised = true;
    emit startProcess();
}

void frmProcessProgress::closeEvent(QCloseEvent* event)
{
    event->accept();
    cmdCancel_Click();
}

void frmProcessProgress::reject()
{
    cmdCancel_Click();
}

void frmProcessProgress::raiseEnd()
{
    if (m_endRaised)
        return;
    m_endRaised = true;
    emit endProcess();
}
