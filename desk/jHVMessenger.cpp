#include "desk/jHVMessenger.h"

#include "texts/modL10.h"
#include "texts/modMessages.h"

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
    grid->setColumnStretch(0, 1);
    outer->addWidget(fraMessages);
    connect(cmdAlertAck, &QPushButton::clicked, this, &jHVMessenger::cmdAlertAck_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &jHVMessenger::cmdCancel_Click);
    connect(txtClearanceCode, &QLineEdit::returnPressed, this, &jHVMessenger::cmdAlertAck_Click);
    hide();
}

AdminResAlertPtr jHVMessenger::currentAlert() const
{
    return m_current >= 0 && m_current < m_alerts.size() ? m_alerts[m_current] : nullptr;
}

void jHVMessenger::showAlerts(const QList<AdminResAlertPtr>& alerts)
{
    m_alerts = alerts;
    m_current = alerts.isEmpty() ? -1 : 0;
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
    const bool code = alert->clearanceRequired && alert->hasClearanceCode();
    lblClearanceCode->setVisible(code);
    txtClearanceCode->setVisible(code);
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
    if (!txtClearanceCode->isHidden() && !alert->doesClearanceCodeMatch(txtClearanceCode->text())) {
        modMessages::showInvalidClearanceCodeMessage();
        txtClearanceCode->setFocus();
        return;
    }
    if (++m_current >= m_alerts.size()) {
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
    m_current = -1;
    m_alerts.clear();
    txtClearanceCode->clear();
    hide();
    emit alertsFinished(acknowledged);
}
