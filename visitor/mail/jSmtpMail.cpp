/*
 * Builds the settings form for outgoing e-mail, moves values between its controls and a
 * clsSmtpMail, and sends a test message from what is typed. The constructor collects the controls
 * that depend on the enable box in m_settingControls, and enableSettings switches that list as
 * one. initializeUI fills the form from stored settings, while readControls does the reverse for
 * saving, for keeping the password and for the test. isInputValid guards the test send and may
 * rewrite two boxes with their trimmed text. A test runs asynchronously in m_testMessage, whose
 * signals come back to the status label.
 */
#include "visitor/mail/jSmtpMail.h"

#include "visitor/mail/modMailSecrets.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

jSmtpMail::jSmtpMail(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jSmtpMail"));
    auto* layout = new QVBoxLayout(this);
    chkEnableEmailNotifications = new QCheckBox(QStringLiteral("&Enable E-mail Notifications"), this);
    chkEnableEmailNotifications->setObjectName(QStringLiteral("chkEnableEmailNotifications"));
    layout->addWidget(chkEnableEmailNotifications);

    const auto edit = [this](const char* name, QWidget* owner) {
        auto* e = new QLineEdit(owner);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    // Besides linking label and field for the mnemonic key, this puts both into m_settingControls,
    // so a row built through it follows the enable box without further code. The field must exist
    // before the call, because its pointer is stored as it is at that moment.
    const auto label = [this](const char* name, const QString& text, QWidget* buddy, QWidget* owner) {
        auto* l = new QLabel(text, owner);
        l->setObjectName(QString::fromLatin1(name));
        l->setBuddy(buddy);
        m_settingControls << l << buddy;
        return l;
    };

    auto* server = new QFormLayout;
    txtHostName = edit("txtHostName", this);
    modL10::setDoNotTranslate(txtHostName);
    server->addRow(label("lblHostName", QStringLiteral("SM&TP Server:*"), txtHostName, this), txtHostName);
    cboSecurity = new QComboBox(this);
    cboSecurity->setObjectName(QStringLiteral("cboSecurity"));
    // The clsSmtpMail constant travels as item data, and both initializeUI and readControls go by
    // that data. Entries can therefore be reordered or reworded without changing what is stored,
    // except that the first one also serves as the fallback for an unknown value.
    cboSecurity->addItem(QStringLiteral("STARTTLS when offered"), clsSmtpMail::kStartTlsWhenOffered);
    cboSecurity->addItem(QStringLiteral("STARTTLS required"), clsSmtpMail::kStartTlsRequired);
    cboSecurity->addItem(QStringLiteral("TLS"), clsSmtpMail::kTls);
    cboSecurity->addItem(QStringLiteral("None"), clsSmtpMail::kPlain);
    server->addRow(label("lblSecurity", QStringLiteral("Securit&y:"), cboSecurity, this), cboSecurity);
    txtUserName = edit("txtUserName", this);
    modL10::setDoNotTranslate(txtUserName);
    server->addRow(label("lblUserName", QStringLiteral("&User Name:"), txtUserName, this), txtUserName);
    txtPassword = edit("txtPassword", this);
    txtPassword->setEchoMode(QLineEdit::Password);
    modL10::setDoNotTranslate(txtPassword);
    server->addRow(label("lblPassword", QStringLiteral("Pass&word:"), txtPassword, this), txtPassword);
    layout->addLayout(server);

    fraSender = new QGroupBox(QStringLiteral("&From"), this);
    fraSender->setObjectName(QStringLiteral("fraSender"));
    auto* sender = new QFormLayout(fraSender);
    txtSenderName = edit("txtSenderName", fraSender);
    modL10::setDoNotTranslate(txtSenderName);
    sender->addRow(label("lblSenderName", QStringLiteral("&Name:"), txtSenderName, fraSender), txtSenderName);
    txtSenderAddress = edit("txtSenderAddress", fraSender);
    modL10::setDoNotTranslate(txtSenderAddress);
    sender->addRow(label("lblSenderAddress", QStringLiteral("E-mail &Address:*"), txtSenderAddress, fraSender), txtSenderAddress);
    layout->addWidget(fraSender);

    fraReplyTo = new QGroupBox(QStringLiteral("&Reply To"), this);
    fraReplyTo->setObjectName(QStringLiteral("fraReplyTo"));
    auto* replyTo = new QFormLayout(fraReplyTo);
    txtReplyToName = edit("txtReplyToName", fraReplyTo);
    modL10::setDoNotTranslate(txtReplyToName);
    replyTo->addRow(label("lblReplyToName", QStringLiteral("Na&me:"), txtReplyToName, fraReplyTo), txtReplyToName);
    txtReplyToAddress = edit("txtReplyToAddress", fraReplyTo);
    modL10::setDoNotTranslate(txtReplyToAddress);
    replyTo->addRow(label("lblReplyToAddress", QStringLiteral("E-ma&il Address:"), txtReplyToAddress, fraReplyTo),
                    txtReplyToAddress);
    layout->addWidget(fraReplyTo);
    // Disabling a group box also disables its children in Qt, so the boxes go into the list along
    // with the rows inside them.
    m_settingControls << fraSender << fraReplyTo;

    auto* required = new QLabel(QStringLiteral("* Required"), this);
    required->setObjectName(QStringLiteral("lblRequired"));
    layout->addWidget(required);

    auto* test = new QHBoxLayout;
    txtSendTestAddress = edit("txtSendTestAddress", this);
    modL10::setDoNotTranslate(txtSendTestAddress);
    test->addWidget(label("lblSendTestAddress", QStringLiteral("Sen&d Test E-mail To:"), txtSendTestAddress, this));
    test->addWidget(txtSendTestAddress, 1);
    cmdSendTestEmail = new QPushButton(QStringLiteral("&Send"), this);
    cmdSendTestEmail->setObjectName(QStringLiteral("cmdSendTestEmail"));
    test->addWidget(cmdSendTestEmail);
    layout->addLayout(test);
    lblTestStatus = new QLabel(this);
    lblTestStatus->setObjectName(QStringLiteral("lblTestStatus"));
    modL10::setDoNotTranslate(lblTestStatus);
    layout->addWidget(lblTestStatus);
    layout->addStretch(1);
    // These three do not pass through the label helper, so they are added by hand. Left out, the
    // send button would stay usable while e-mail is switched off.
    m_settingControls << required << cmdSendTestEmail << lblTestStatus;

    // clicked comes from the user's action and not from setChecked, which is why initializeUI has
    // to call enableSettings itself after setting the box.
    connect(chkEnableEmailNotifications, &QCheckBox::clicked, this,
            [this] { enableSettings(chkEnableEmailNotifications->checkState() == Qt::Checked); });
    connect(cmdSendTestEmail, &QPushButton::clicked, this, &jSmtpMail::cmdSendTestEmail_Click);
    // Enter in the test address sends the test, as the button beside it
    // says; it is not the host dialog's default button (Company Setup's
    // Close), which shut the dialog on the address just typed.
    txtSendTestAddress->installEventFilter(this);
    // Matches the box, which starts unchecked, until initializeUI loads settings.
    enableSettings(false);
}

jSmtpMail::~jSmtpMail() = default;

// Turns Enter in the test address box into a click on the send button. Other keys and other
// watched objects go on to QWidget.
bool jSmtpMail::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSendTestAddress && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter on the numeric pad arrives with KeypadModifier set, so that bit is masked out
        // before the comparison. With Shift, Ctrl or Alt held the key is not treated as a send
        // request.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (cmdSendTestEmail->isEnabled())
                cmdSendTestEmail->click();
            // The key is consumed even when the button is disabled; passed on, it would reach the
            // dialog's default button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jSmtpMail::enableSettings(bool flag)
{
    for (QWidget* w : std::as_const(m_settingControls))
        w->setEnabled(flag);
}

void jSmtpMail::initializeUI(const clsSmtpMail* settings)
{
    if (!settings)
        return;
    chkEnableEmailNotifications->setChecked(settings->getEnabled());
    txtHostName->setText(settings->getHostName());
    // findData returns -1 for a value the list does not hold, and max turns that into index 0, so
    // the box shows its first entry instead of a blank one.
    cboSecurity->setCurrentIndex(std::max(0, cboSecurity->findData(settings->getSecurity())));
    txtUserName->setText(settings->getUserName());
    // The caller's settings are const and may carry no password, so a copy is completed from the
    // password store. providePassword leaves a password that is already there alone and looks one
    // up if a user is named.
    clsSmtpMail withPassword;
    withPassword.assignObject(*settings);
    modMailSecrets::providePassword(withPassword);
    txtPassword->setText(withPassword.getPassword());
    txtSenderName->setText(settings->getSenderName());
    txtSenderAddress->setText(settings->getSenderAddress());
    txtReplyToName->setText(settings->getReplyToName());
    txtReplyToAddress->setText(settings->getReplyToAddress());
    enableSettings(chkEnableEmailNotifications->checkState() == Qt::Checked);
}

// With the box cleared this returns after the enabled flag and leaves the other fields as the
// passed object had them. Both callers pass a newly made object, which is what makes the result
// empty in that case; reusing a filled one would keep its old server and login.
void jSmtpMail::readControls(clsSmtpMail& settings) const
{
    settings.setEnabled(chkEnableEmailNotifications->checkState() == Qt::Checked);
    if (!settings.getEnabled())
        return;
    settings.setHostName(txtHostName->text().trimmed());
    settings.setSecurity(cboSecurity->currentData().toInt());
    settings.setUserName(txtUserName->text().trimmed());
    // Unlike the other texts the password is not trimmed, since blanks at its ends can be part of
    // it.
    settings.setPassword(txtPassword->text());
    settings.setSenderName(txtSenderName->text().trimmed());
    settings.setSenderAddress(txtSenderAddress->text().trimmed());
    settings.setReplyToName(txtReplyToName->text().trimmed());
    settings.setReplyToAddress(txtReplyToAddress->text().trimmed());
}

std::unique_ptr<clsSmtpMail> jSmtpMail::getSmtpSettings() const
{
    auto settings = std::make_unique<clsSmtpMail>();
    readControls(*settings);
    return settings;
}

void jSmtpMail::keepPassword() const
{
    // Goes through getSmtpSettings, so with e-mail switched off there is no user name or password
    // to pass on and nothing is stored.
    modMailSecrets::keepPassword(*getSmtpSettings());
}

// With e-mail switched off, whatever the boxes hold is accepted. Otherwise the server and the
// sender address must be more than blanks, and the first one missing is reported alone. The
// trimmed text is written back, so the user sees what will be used.
bool jSmtpMail::isInputValid()
{
    if (chkEnableEmailNotifications->checkState() != Qt::Checked)
        return true;
    txtHostName->setText(txtHostName->text().trimmed());
    txtSenderAddress->setText(txtSenderAddress->text().trimmed());
    // The box the message asks for takes the focus, to be typed in at once.
    if (txtHostName->text().isEmpty()) {
        modMessages::showEnterSmtpServerMessage();
        txtHostName->setFocus();
        return false;
    }
    if (txtSenderAddress->text().isEmpty()) {
        modMessages::showEnterSenderAddressMessage();
        txtSenderAddress->setFocus();
        return false;
    }
    return true;
}

void jSmtpMail::cmdSendTestEmail_Click()
{
    if (!isInputValid())
        return;
    lblTestStatus->clear();
    const QString to = txtSendTestAddress->text().trimmed();
    if (to.isEmpty()) {
        modMessages::showEnterTestRecipientMessage();
        txtSendTestAddress->setFocus();
        return;
    }
    // Replacing the object destroys the previous test message and with it its connections, so a
    // late result of an earlier test cannot overwrite the status of this one.
    m_testMessage = std::make_unique<clsSmtpMail>();
    readControls(*m_testMessage);
    m_testMessage->setExtraCaCertificates(m_extraCas);
    m_testMessage->setRecipientAddress(to);
    m_testMessage->setSubject(modCaptionsCommon::getCaptionTestMessageSubject());
    m_testMessage->setMessageText(
        modCaptionsCommon::getCaptionTestMessageBody());
    connect(m_testMessage.get(), &clsSmtpMail::messageSent, this,
            [this] { lblTestStatus->setText(modCaptionsCommon::getCaptionMessageSentSuccessfully()); });
    // The status text stands while the message is shown and is cleared once that call returns. The
    // same handler serves failures during the conversation and the refusal emitted at the end of
    // this method.
    connect(m_testMessage.get(), &clsSmtpMail::failed, this, [this](const QString& error) {
        lblTestStatus->setText(modCaptionsCommon::getCaptionTestFailed());
        modMessages::showEmailTestFailedMessage(error);
        lblTestStatus->clear();
    });
    // Set before sendMessage, because a refusal runs the failed handler at once. Set afterwards,
    // this text would cover the result and stay on the label.
    lblTestStatus->setText(modCaptionsCommon::getCaptionSendingMessage());
    // Settings that can never be sent (a header with a line break, a bad
    // port) are reported the same way as a failed conversation.
    if (!m_testMessage->sendMessage())
        emit m_testMessage->failed(m_testMessage->getLastError(), true);
}
