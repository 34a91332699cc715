/*
 * Runs a list of alerts through one panel, mailing those marked for e-mail and showing the others
 * one at a time. showAlerts sorts the list first: a mailed alert drops out, while one that cannot
 * be mailed joins the shown ones together with the reason. From then on m_current drives the
 * panel: it indexes the alert on show, moves up with each accepted acknowledgement and is -1 when
 * nothing waits. The run ends in alertsFinished, sent by finish or straight from showAlerts when
 * nothing is left to show. Mail results arrive later through the queue's signals and go out as
 * mailProblem, whatever the panel is doing.
 */
#include "desk/jHVMessenger.h"

#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "visitor/mail/clsSmtpMail.h"

#include <QRegularExpression>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

jHVMessenger::jHVMessenger(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("jHVMessenger1"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    fraMessages = new QGroupBox(QStringLiteral("Messages"), this);
    fraMessages->setObjectName(QStringLiteral("fraMessages"));
    fraMessages->setStyleSheet(QStringLiteral("QGroupBox#fraMessages { background: rgb(242, 225, 13); }"));
    auto* grid = new QGridLayout(fraMessages);
    lblAccessStatus = new QLabel(fraMessages);
    lblAccessStatus->setObjectName(QStringLiteral("lblAccessStatus"));
    QFont header = lblAccessStatus->font();
    header.setBold(true);
    header.setPointSizeF(header.pointSizeF() * 1.6);
    lblAccessStatus->setFont(header);
    modL10::setDoNotTranslate(lblAccessStatus);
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
    cmdAlertAck = new QPushButton(QStringLiteral("&Acknowledge"), fraMessages);
    cmdAlertAck->setObjectName(QStringLiteral("cmdAlertAck"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), fraMessages);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    grid->addWidget(lblAccessStatus, 0, 0, 1, 4);
    grid->addWidget(lblMessages, 1, 0, 2, 2);
    grid->addWidget(cmdAlertAck, 1, 2);
    grid->addWidget(cmdCancel, 1, 3);
    grid->addWidget(lblClearanceCode, 2, 2, Qt::AlignRight);
    grid->addWidget(txtClearanceCode, 2, 3);
    grid->addWidget(lblMailFailure, 3, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    outer->addWidget(fraMessages);
    connect(cmdAlertAck, &QPushButton::clicked, this, &jHVMessenger::cmdAlertAck_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &jHVMessenger::cmdCancel_Click);
    // Enter in the code box takes the same path as the button, so the code is checked in one
    // place.
    connect(txtClearanceCode, &QLineEdit::returnPressed, this, &jHVMessenger::cmdAlertAck_Click);
    // m_mailNames keeps a name until its mail is sent or given up, so finished mails do not pile
    // up in the map.
    connect(&m_mailQueue, &clsMailQueue::mailSent, this, [this](int id) { m_mailNames.remove(id); });
    connect(&m_mailQueue, &clsMailQueue::mailRetrying, this,
            [this](int id, int, const QString& error) { reportMail(id, error, false); });
    connect(&m_mailQueue, &clsMailQueue::mailFailed, this,
            [this](int id, const QString& error) { reportMail(id, error, true); });
    hide();
}

AdminResAlertPtr jHVMessenger::currentAlert() const
{
    // The range check covers the idle index of -1, so callers need only test for null.
    return m_current >= 0 && m_current < m_alerts.size() ? m_alerts[m_current] : nullptr;
}

// The outcome may be emitted before this returns: when no alert is left to show, the panel stays
// out of it and alertsFinished(true) goes out at once, so a receiver must be connected before the
// call. Of three alerts, the first mailed, the second null and the third not meant for mail, only
// the third is shown, at index 0.
void jHVMessenger::showAlerts(const QList<AdminResAlertPtr>& alerts)
{
    m_alerts.clear();
    m_mailFailures.clear();
    for (const AdminResAlertPtr& alert : alerts) {
        if (!alert)
            continue;
        QString failure;
        if (alert->notifyByEmail) {
            failure = queueMail(*alert);
            if (failure.isEmpty())
                continue;
        }
        m_alerts.append(alert);
        // Appended for a shown alert even when empty, because both lists are read with the same
        // index.
        m_mailFailures.append(failure);
    }
    m_current = m_alerts.isEmpty() ? -1 : 0;
    if (m_current < 0) {
        emit alertsFinished(true);
        return;
    }
    show();
    showCurrent();
}

void jHVMessenger::showCurrent()
{
    const AdminResAlertPtr alert = currentAlert();
    if (!alert)
        return;
    lblAccessStatus->setText(alert->header.isEmpty() ? modL10::getLocalizedString(QStringLiteral("Message"))
                                                     : alert->header);
    lblMessages->setText(alert->message);
    const QString failure = m_mailFailures.value(m_current);
    lblMailFailure->setText(failure);
    lblMailFailure->setVisible(!failure.isEmpty());
    // The code row appears only when the alert asks for clearance and also has a code;
    // cmdAlertAck_Click goes by that choice instead of asking the alert again.
    const bool code = alert->clearanceRequired && alert->hasClearanceCode();
    lblClearanceCode->setVisible(code);
    txtClearanceCode->setVisible(code);
    // A code typed for the previous alert must not carry over to the next one.
    txtClearanceCode->clear();
    if (code)
        txtClearanceCode->setFocus();
    else
        cmdAlertAck->setFocus();
}

void jHVMessenger::cmdAlertAck_Click()
{
    const AdminResAlertPtr alert = currentAlert();
    if (!alert)
        return;
    // isHidden reflects what showCurrent set on the box itself; isVisible would also be false
    // while a parent is hidden, and the check would then be skipped. A wrong code leaves m_current
    // alone, so the same alert stays up.
    if (!txtClearanceCode->isHidden() && !alert->doesClearanceCodeMatch(txtClearanceCode->text())) {
        modMessages::showInvalidClearanceCodeMessage();
        txtClearanceCode->setFocus();
        return;
    }
    // With two alerts, the first acknowledgement moves the index from 0 to 1 and shows the second;
    // the next makes it 2, which equals the size and ends the run.
    if (++m_current >= m_alerts.size()) {
        finish(true);
        return;
    }
    showCurrent();
}

void jHVMessenger::cmdCancel_Click()
{
    // Cancelling ends the whole run, including alerts not yet seen; mails already queued are not
    // withdrawn.
    if (isWaiting())
        finish(false);
}

// The state is reset before the signal goes out, so a receiver finds isWaiting() false and can
// start a new run from its slot without this method wiping it afterwards.
void jHVMessenger::finish(bool acknowledged)
{
    m_current = -1;
    m_alerts.clear();
    m_mailFailures.clear();
    txtClearanceCode->clear();
    lblMailFailure->clear();
    lblMailFailure->hide();
    hide();
    emit alertsFinished(acknowledged);
}

// Returns an empty string once the mails are handed to the queue, else the localized reason that
// is shown under the alert.
QString jHVMessenger::queueMail(const clsAdminResAlert& alert)
{
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    const auto* settings =
        global ? dynamic_cast<const clsSmtpMail*>(global->getMember(clsAdminPrdGlobal::SmtpSettings).get()) : nullptr;
    if (!settings || !settings->getEnabled())
        return modL10::getLocalizedString(QStringLiteral("E-mail notifications are switched off, so this alert is shown here."));
    // Several recipients may be given, separated by commas or semicolons.
    const QStringList recipients =
        alert.emailAddress.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts);
    QStringList addresses;
    // Pieces that are only blanks are dropped: "a, ;b" splits into "a", " " and "b" and leaves two
    // addresses.
    for (const QString& r : recipients)
        if (!r.trimmed().isEmpty())
            addresses << r.trimmed();
    if (addresses.isEmpty())
        return modL10::getLocalizedString(QStringLiteral("This alert names no e-mail recipient, so it is shown here."));
    // Everything is checked before anything is queued, so an alert is
    // either mailed to all its recipients or shown.
    QList<std::shared_ptr<clsSmtpMail>> mails;
    for (const QString& address : addresses) {
        auto mail = std::make_shared<clsSmtpMail>();
        mail->assignObject(*settings);
        mail->setRecipientName(QString());
        mail->setRecipientAddress(address);
        mail->setSubject(alert.header.isEmpty() ? alert.name : alert.header);
        mail->setMessageText(alert.message);
        QString why;
        // Building the message here is a trial run whose text is thrown away; an empty result
        // means it failed. With a blank host name the build is not even tried, so why stays empty
        // and the text about the missing SMTP server is used.
        if (mail->getHostName().trimmed().isEmpty() || mail->buildMessage(&why).isEmpty())
            return modL10::getLocalizedString(QStringLiteral("The e-mail of this alert cannot be sent ({%s}), so it is shown here."),
                                              {why.isEmpty() ? modL10::getLocalizedString(QStringLiteral("no SMTP server is set up"))
                                                             : why});
        mails.append(mail);
    }
    for (const auto& mail : mails) {
        const QString name = alert.name + QStringLiteral(" (") + mail->getRecipientAddress() + QLatin1Char(')');
        const int id = m_mailQueue.enqueue(*mail, name);
        if (id != 0)
            m_mailNames.insert(id, name);
    }
    return QString();
}

void jHVMessenger::reportMail(int id, const QString& error, bool givenUp)
{
    // A mail another run or desk queued is known by what it was queued as.
    const QString what = m_mailNames.value(id, m_mailQueue.description(id));
    // The name is dropped after it was read above, and only on the final failure; a mail still
    // being retried needs it for its next report.
    if (givenUp)
        m_mailNames.remove(id);
    emit mailProblem(givenUp ? modL10::getLocalizedString(QStringLiteral("The e-mail of the alert {%s} could not be sent: {%s}"),
                                                          {what, error})
                             : modL10::getLocalizedString(
                                   QStringLiteral("The e-mail of the alert {%s} could not be sent yet and will be tried again: {%s}"),
                                   {what, error}),
                     givenUp);
}
