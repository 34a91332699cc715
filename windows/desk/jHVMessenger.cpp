#include "windows/desk/jHVMessenger.h"

#include "windows/desk/modDeskOptions.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modL10Meaning.h"
#include "texts/modMessages.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/store/modVisitorStores.h"
#include "widgets/kit/clsDialogButtons.h"


#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QIcon>
#include <QStyle>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

jHVMessenger::jHVMessenger(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("jHVMessenger1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fraMessages = new QGroupBox(QStringLiteral("Messages"), this);
    fraMessages->setObjectName(QStringLiteral("fraMessages"));
    auto* grid = new QGridLayout(fraMessages);
    lblAccessStatus = new QLabel(fraMessages);
    lblAccessStatus->setObjectName(QStringLiteral("lblAccessStatus"));
    QFont header = lblAccessStatus->font();
    header.setBold(true);
    header.setPointSizeF(header.pointSizeF() * 1.6);
    lblAccessStatus->setFont(header);
    lblAccessStatus->setAlignment(Qt::AlignCenter);
    modL10::setDoNotTranslate(lblAccessStatus);
    // The warning sign beside an alert or a notice to acknowledge, its
    // picture read when it first shows (showAlertPicture).
    picAlert = new QLabel(fraMessages);
    picAlert->setObjectName(QStringLiteral("picAlert"));
    picAlert->hide();
    lblMessages = new QLabel(fraMessages);
    lblMessages->setObjectName(QStringLiteral("lblMessages"));
    lblMessages->setWordWrap(true);
    modL10::setDoNotTranslate(lblMessages);
    lblMailFailure = new QLabel(fraMessages);
    lblMailFailure->setObjectName(QStringLiteral("lblMailFailure"));
    lblMailFailure->setWordWrap(true);
    lblMailFailure->hide();
    modL10::setDoNotTranslate(lblMailFailure);
    lblClearanceCode = new QLabel(QStringLiteral("&Enter clearance code:"), fraMessages);
    lblClearanceCode->setObjectName(QStringLiteral("lblClearanceCode"));
    txtClearanceCode = new QLineEdit(fraMessages);
    txtClearanceCode->setObjectName(QStringLiteral("txtClearanceCode"));
    // A clearance code is a secret: never shown as typed.
    txtClearanceCode->setEchoMode(QLineEdit::Password);
    lblClearanceCode->setBuddy(txtClearanceCode);
    // The two answers sit in the message's grid; both are the panel's own.
    clsDialogButtons answers(this, clsDialogButtons::Arrangement::Placed);
    answers.inFrame(fraMessages).windowHandlesButtons();
    cmdAlertAck = answers.add("cmdAlertAck", u"Ac&knowledge", clsDialogButtons::Role::Accept);
    cmdCancel = answers.cancel(u"&Cancel");
    // The panel answers inside the main window, beside the record's own
    // commands (New, Delete...), which stay enabled, and the Check In/Out
    // buttons: its Cancel has a key of its own in each language, free of
    // theirs, rather than the dialogs' shared one.
    modL10::setCaptionByKey(cmdCancel, u"&Cancel{#deskPanel}");
    // The two answers stand out in bold. The panel sits in the main window,
    // where no dialog presses a focused button on Enter: each does itself.
    for (QPushButton* b : {cmdAlertAck, cmdCancel}) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
        b->setAutoDefault(true);
    }
    grid->addWidget(lblAccessStatus, 0, 0, 1, 4);
    grid->addWidget(picAlert, 1, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(lblMessages, 1, 1, 2, 1);
    grid->addWidget(cmdAlertAck, 1, 2);
    grid->addWidget(cmdCancel, 1, 3);
    grid->addWidget(lblClearanceCode, 2, 2, Qt::AlignRight);
    grid->addWidget(txtClearanceCode, 2, 3);
    grid->addWidget(lblMailFailure, 3, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    outer->addWidget(fraMessages);
    connect(cmdAlertAck, &QPushButton::clicked, this, &jHVMessenger::cmdAlertAck_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &jHVMessenger::cmdCancel_Click);
    tmrPause = new QTimer(this);
    tmrPause->setObjectName(QStringLiteral("tmrPause"));
    tmrPause->setSingleShot(true);
    tmrPause->setInterval(2000);
    connect(tmrPause, &QTimer::timeout, this, &jHVMessenger::tmrPause_Timer);
    connect(txtClearanceCode, &QLineEdit::returnPressed, this, &jHVMessenger::cmdAlertAck_Click);
    connect(&m_mailQueue, &clsMailQueue::mailSent, this, [this](int id, int attempts) {
        const QString what = m_mailNames.take(id);
        // A mail that waited was told as not sent yet: that notice is
        // taken back, whichever of the desk's queues sent it at last.
        if (attempts > 1)
            emit mailProblem(modL10::getLocalizedString(QStringLiteral("The e-mail of the alert {%s} has now been sent."),
                                                        {what.isEmpty() ? m_mailQueue.description(id) : what}),
                             false);
    });
    connect(&m_mailQueue, &clsMailQueue::mailRetrying, this,
            [this](int id, int, const QString& error) { reportMail(id, error, false); });
    connect(&m_mailQueue, &clsMailQueue::mailFailed, this,
            [this](int id, const QString& error) { reportMail(id, error, true); });
    // The panel is hidden until a message comes: its colours are set when
    // it first shows (showEvent), as styling it is a good part of making it.
    hide();
}

// Esc answers as Cancel does while the panel offers it, as in a dialog.
void jHVMessenger::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cmdCancel->isVisible()
        && cmdCancel->isEnabled()) {
        cmdCancel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void jHVMessenger::showEvent(QShowEvent* event)
{
    if (!m_colorsSet)
        setColors(m_scheme);
    QWidget::showEvent(event);
}

int jHVMessenger::heightForMessages()
{
    if (isVisible() || isWaiting())
        return height();
    // Hidden, the panel takes the sample texts and shows every part a
    // message may show, to be measured, and is put back as it was; nothing
    // of it is seen meanwhile.
    const QString header = lblAccessStatus->text();
    const QString text = lblMessages->text();
    const QList<QWidget*> parts{picAlert, cmdAlertAck, cmdCancel, lblClearanceCode, txtClearanceCode, lblMailFailure};
    QList<bool> hidden;
    for (QWidget* part : parts)
        hidden.append(part->isHidden());
    const auto relayout = [this] {
        fraMessages->layout()->invalidate();
        fraMessages->updateGeometry();
        layout()->invalidate();
    };
    // Latin capitals and descenders beside Devanagari, whose lines stand
    // taller in the fonts that draw them.
    const QString sample = QStringLiteral("Ag\u0917\u094D\u092F\u0942");
    lblAccessStatus->setText(sample);
    lblMessages->setText(sample);
    showAlertPicture(true);
    for (QWidget* part : parts)
        part->setVisible(part != lblMailFailure);
    relayout();
    const int wanted = sizeHint().height();
    lblAccessStatus->setText(header);
    lblMessages->setText(text);
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts[i]->setHidden(hidden[i]);
    relayout();
    return wanted;
}

void jHVMessenger::fitToMessage()
{
    // Before the page is laid out the width is not known: the layout then
    // gives the panel its size hint, as before.
    if (width() <= 0 || !hasHeightForWidth()) {
        setMinimumHeight(0);
        return;
    }
    layout()->invalidate();
    setMinimumHeight(heightForWidth(width()));
}

void jHVMessenger::showAlertPicture(bool visible)
{
    if (visible && !m_alertPictureMade) {
        m_alertPictureMade = true;
        picAlert->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                             style()->standardIcon(QStyle::SP_MessageBoxWarning))
                                .pixmap(QSize(49, 43)));
    }
    picAlert->setVisible(visible);
}

void jHVMessenger::setColors(Scheme scheme)
{
    m_scheme = scheme;
    m_colorsSet = true;
    // Background of the frame and its labels, text colour of the labels.
    QString background = QStringLiteral("palette(button)");
    QString text = QStringLiteral("palette(button-text)");
    switch (scheme) {
    case Scheme::AlertRun:
        background = QStringLiteral("rgb(242, 225, 13)");
        break;
    case Scheme::Completed:
        background = QStringLiteral("rgb(0, 192, 0)");
        text = QStringLiteral("rgb(255, 255, 255)");
        break;
    case Scheme::Notice:
        background = QStringLiteral("rgb(192, 0, 0)");
        text = QStringLiteral("rgb(255, 255, 255)");
        break;
    case Scheme::Idle:
        break;
    }
    // The frame's own title is written in the labels' colour: black on the
    // red of a notice could hardly be read.
    fraMessages->setStyleSheet(QStringLiteral("QGroupBox#fraMessages { background: %1; } "
                                              "QGroupBox#fraMessages::title { color: %2; } "
                                              "QGroupBox#fraMessages QLabel { background: %1; color: %2; }")
                                   .arg(background, text));
}

bool jHVMessenger::isAutoAcknowledgeOn(int32_t action)
{
    const auto options = modDeskOptions::hvLocal();
    return options && options->getEnableAutoAcknowledge() && (action == 4 || action == 5);
}

void jHVMessenger::displayMessage(int32_t action, const QString& header, const QString& text, bool needsAcknowledge)
{
    // A new message takes the place of one still shown.
    tmrPause->stop();
    m_current = -1;
    m_alerts.clear();
    m_mailFailures.clear();
    lblMailFailure->hide();
    lblClearanceCode->hide();
    txtClearanceCode->hide();
    txtClearanceCode->clear();
    cmdCancel->hide();
    cmdAlertAck->setVisible(needsAcknowledge);
    showAlertPicture(needsAcknowledge);
    m_notice = needsAcknowledge;
    lblAccessStatus->setText(header);
    lblMessages->setText(text);
    show();
    fitToMessage();
    if (needsAcknowledge) {
        setColors(Scheme::Notice);
        cmdAlertAck->setFocus();
        const auto options = modDeskOptions::hvLocal();
        const int32_t delay = options ? options->getAutoAcknowledgeDelay() : 0;
        // A delay of 0 never ends a wait by time.
        if (isAutoAcknowledgeOn(action) && delay > 0)
            tmrPause->start(delay);
    } else {
        setColors(Scheme::Completed);
        tmrPause->start(2000);
    }
}

void jHVMessenger::showActionCompletedMessage(int32_t action)
{
    displayMessage(action, modCaptionsCommon::getActionCompletedCaption(action), QString(), false);
}

void jHVMessenger::showActionTerminatedMessage(int32_t action)
{
    displayMessage(action, modCaptionsCommon::getActionCancelledCaption(action),
                   modCaptionsCommon::getMessageAcknowledgeAllMessages(), true);
}

void jHVMessenger::showAccessDeniedMessage(int32_t kind, const QString& ruleName)
{
    const QString text = kind == 1   ? modCaptionsCommon::getCaptionPersonalAccessRuleName(ruleName)
        : ruleName.isEmpty()          ? modCaptionsCommon::getCaptionNoRuleAllowsAccess()
                                      : modCaptionsCommon::getCaptionGroupAccessRuleName(ruleName);
    showAccessDeniedText(text);
}

void jHVMessenger::showAccessDeniedText(const QString& text)
{
    displayMessage(4, modCaptionsCommon::getCaptionAccessDenied(), text, true);
}

void jHVMessenger::showCannotCheckOutEquipmentMessage(const QString& assetID)
{
    displayMessage(7, modCaptionsCommon::getCaptionEquipmentCannotBeCheckedOut(),
                   modCaptionsCommon::getMessageEquipmentCannotBeCheckedOut(assetID), true);
}

void jHVMessenger::waitForNotice()
{
    if (!m_notice)
        return;
    QEventLoop loop;
    connect(this, &jHVMessenger::noticeFinished, &loop, &QEventLoop::quit);
    // A panel closed with its window ends the wait too.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void jHVMessenger::clearMessage()
{
    tmrPause->stop();
    // An alert run ends too, unanswered (its attempt is ended by its owner).
    m_current = -1;
    m_alerts.clear();
    m_mailFailures.clear();
    txtClearanceCode->clear();
    txtClearanceCode->hide();
    lblClearanceCode->hide();
    lblMailFailure->hide();
    cmdCancel->hide();
    m_notice = false;
    lblAccessStatus->clear();
    lblMessages->clear();
    cmdAlertAck->hide();
    picAlert->hide();
    setMinimumHeight(0);
    // Not shown yet, the panel takes its colours when it first shows.
    if (m_colorsSet)
        setColors(Scheme::Idle);
    else
        m_scheme = Scheme::Idle;
    hide();
}

void jHVMessenger::tmrPause_Timer()
{
    tmrPause->stop();
    // An alert or a notice acknowledged by time; a completed message ends.
    if (m_current >= 0 || m_notice) {
        cmdAlertAck_Click();
        return;
    }
    clearMessage();
}

AdminResAlertPtr jHVMessenger::currentAlert() const
{
    return m_current >= 0 && m_current < m_alerts.size() ? m_alerts[m_current] : nullptr;
}

void jHVMessenger::showAlerts(const QList<AdminResAlertPtr>& alerts)
{
    m_alerts.clear();
    m_mailFailures.clear();
    for (const AdminResAlertPtr& alert : alerts)
        if (alert) {
            m_alerts.append(alert);
            m_mailFailures.append(QString());
        }
    m_current = -1;
    if (!advance()) {
        m_alerts.clear();
        m_mailFailures.clear();
        emit alertsFinished(true);
        return;
    }
    tmrPause->stop();
    m_notice = false;
    setColors(Scheme::AlertRun);
    cmdAlertAck->show();
    cmdCancel->show();
    show();
    showCurrent();
}

bool jHVMessenger::advance()
{
    // E-mail alerts are mailed as the run reaches them, so a run cancelled
    // earlier mails none of those after the cancelled alert; one that
    // cannot be mailed is shown instead, saying why.
    while (++m_current < m_alerts.size()) {
        const AdminResAlertPtr& alert = m_alerts[m_current];
        if (!alert->notifyByEmail)
            return true;
        const QString failure = queueMail(*alert);
        if (!failure.isEmpty()) {
            m_mailFailures[m_current] = failure;
            return true;
        }
    }
    m_current = -1;
    return false;
}

void jHVMessenger::showCurrent()
{
    const AdminResAlertPtr alert = currentAlert();
    if (!alert)
        return;
    lblAccessStatus->setText(alert->header.isEmpty() ? modCaptionsCommon::getCaptionMessage()
                                                     : alert->header);
    lblMessages->setText(alert->message);
    showAlertPicture(true);
    const QString failure = m_mailFailures.value(m_current);
    lblMailFailure->setText(failure);
    lblMailFailure->setVisible(!failure.isEmpty());
    const bool code = alert->clearanceRequired && alert->hasClearanceCode();
    lblClearanceCode->setVisible(code);
    txtClearanceCode->setVisible(code);
    txtClearanceCode->clear();
    fitToMessage();
    if (code)
        txtClearanceCode->setFocus();
    else
        cmdAlertAck->setFocus();
    // Auto-acknowledge ends an alert of a check-in or check-out that needs
    // no clearance code; a delay of 0 never ends it.
    tmrPause->stop();
    const auto options = modDeskOptions::hvLocal();
    const int32_t delay = options ? options->getAutoAcknowledgeDelay() : 0;
    if (!alert->clearanceRequired && isAutoAcknowledgeOn(alert->showOnAction) && delay > 0)
        tmrPause->start(delay);
}

void jHVMessenger::cmdAlertAck_Click()
{
    if (m_notice) {
        m_notice = false;
        clearMessage();
        emit noticeFinished();
        return;
    }
    const AdminResAlertPtr alert = currentAlert();
    if (!alert)
        return;
    if (!txtClearanceCode->isHidden() && !alert->doesClearanceCodeMatch(txtClearanceCode->text())) {
        modMessages::showInvalidClearanceCodeMessage();
        txtClearanceCode->setFocus();
        return;
    }
    if (!advance()) {
        finish(true);
        return;
    }
    showCurrent();
}

void jHVMessenger::cmdCancel_Click()
{
    if (isWaiting())
        finish(false);
}

void jHVMessenger::finish(bool acknowledged)
{
    tmrPause->stop();
    m_current = -1;
    setColors(Scheme::Idle);
    m_alerts.clear();
    m_mailFailures.clear();
    txtClearanceCode->clear();
    lblMailFailure->clear();
    lblMailFailure->hide();
    hide();
    emit alertsFinished(acknowledged);
}

QString jHVMessenger::queueMail(const clsAdminResAlert& alert)
{
    const auto settings = modVisitorStores::smtpMail();
    if (!settings || !settings->getEnabled())
        return modL10::getLocalizedString(QStringLiteral("E-mail notifications are switched off, so this alert is shown here."));
    // Several recipients may be given, separated by commas or semicolons,
    // each an address alone or with its display name.
    const QList<clsSmtpMail::Recipient> recipients = clsSmtpMail::splitRecipients(alert.emailAddress);
    if (recipients.isEmpty())
        return modL10::getLocalizedString(QStringLiteral("This alert names no e-mail recipient, so it is shown here."));
    if (settings->getHostName().trimmed().isEmpty())
        return modL10::getLocalizedString(QStringLiteral("The e-mail of this alert cannot be sent ({%s}), so it is shown here."),
                                          {modL10::getLocalizedString(QStringLiteral("no SMTP server is set up"))});
    // Every recipient is checked before anything is queued. A recipient
    // that cannot be mailed is told to the operator and the others are
    // mailed; only when none can be is the alert shown here instead.
    QList<std::shared_ptr<clsSmtpMail>> mails;
    QStringList refused;
    QString firstWhy;
    for (const clsSmtpMail::Recipient& recipient : recipients) {
        auto mail = std::make_shared<clsSmtpMail>();
        mail->assignObject(*settings);
        mail->setRecipientName(recipient.name);
        mail->setRecipientAddress(recipient.address);
        mail->setSubject(alert.header.isEmpty() ? alert.name : alert.header);
        mail->setMessageText(alert.message);
        QString why;
        if (mail->buildMessage(&why).isEmpty()) {
            if (firstWhy.isEmpty())
                firstWhy = why;
            refused << modL10::getLocalizedString(QStringLiteral("The e-mail of the alert {%s} could not be sent: {%s}"),
                                                  {alert.name + QStringLiteral(" (") + recipient.address + QLatin1Char(')'), why});
            continue;
        }
        mails.append(mail);
    }
    if (mails.isEmpty())
        return modL10::getLocalizedString(QStringLiteral("The e-mail of this alert cannot be sent ({%s}), so it is shown here."),
                                          {firstWhy});
    for (const auto& mail : mails) {
        const QString name = alert.name + QStringLiteral(" (") + mail->getRecipientAddress() + QLatin1Char(')');
        const int id = m_mailQueue.enqueue(*mail, name);
        if (id != 0)
            m_mailNames.insert(id, name);
    }
    // Told as a mail the server refused is told, once the check-in is done.
    for (const QString& text : std::as_const(refused))
        QTimer::singleShot(0, this, [this, text] { emit mailProblem(text, true); });
    return QString();
}

void jHVMessenger::reportMail(int id, const QString& error, bool givenUp)
{
    // A mail another run or desk queued is known by what it was queued as.
    const QString what = m_mailNames.value(id, m_mailQueue.description(id));
    if (givenUp)
        m_mailNames.remove(id);
    emit mailProblem(givenUp ? modL10::getLocalizedString(QStringLiteral("The e-mail of the alert {%s} could not be sent: {%s}"),
                                                          {what, error})
                             : modL10::getLocalizedString(
                                   QStringLiteral("The e-mail of the alert {%s} could not be sent yet and will be tried again: {%s}"),
                                   {what, error}),
                     givenUp);
}
