// The e-mail settings page driven as a user does: the check box, the
// required boxes and their messages, and a test message through a real
// SMTP server, with its outcome on the status line or in a box.
#include "texts/clsRecordingMessageBox.h"
#include "visitor/mail/jSmtpMail.h"
#include "visitor/mail/tests/tempSmtpServer.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The send finishes through the event loop, so this keeps running events until the label shows
// exactly the wanted text or the time is up. The last comparison gives the result, not the reason
// the loop ended, so a text that arrives in the final pass still counts.
bool waitForStatus(const QLabel* label, const QString& text, int ms = 60000)
{
    const QDeadlineTimer deadline(ms);
    while (label->text() != text && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return label->text() == text;
}

// googletest builds a new fixture for each test, so every test starts with a page of its own. The
// message box recorder lives outside the fixture and would carry boxes over from one test to the
// next, hence the clear in SetUp.
class SmtpSettingsControl : public ::testing::Test {
protected:
    void SetUp() override { modMessageBox::recorder().clear(); }
    // Sets the text directly, which also works while the boxes are disabled. The sender name is
    // padded on purpose: the page has to hand it back as "Front Desk".
    void fill(const QString& host, const QString& sender)
    {
        control.txtHostName->setText(host);
        control.txtSenderAddress->setText(sender);
        control.txtSenderName->setText(QStringLiteral("  Front Desk  "));
        control.txtReplyToAddress->setText(QStringLiteral("office@example.org"));
    }
    jSmtpMail control;
};

TEST_F(SmtpSettingsControl, ClearedBoxSavesEmailOffWithEmptySettings)
{
    // A blank host and sender would be refused if e-mail were on. The reply address is filled in,
    // so its empty value below shows that the page drops what was typed, not that there was
    // nothing to save.
    fill(QStringLiteral("   "), QString());
    EXPECT_FALSE(control.txtHostName->isEnabled());
    EXPECT_TRUE(control.isInputValid());
    const auto settings = control.getSmtpSettings();
    EXPECT_FALSE(settings->getEnabled());
    EXPECT_TRUE(settings->getHostName().isEmpty());
    EXPECT_TRUE(settings->getReplyToAddress().isEmpty());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    // A check box reacts only to clicks on its indicator and label, and the widget can be wider
    // than both. A point 4 pixels from the left edge hits the indicator, where the default centre
    // might miss.
    QTest::mouseClick(control.chkEnableEmailNotifications, Qt::LeftButton, {},
                      QPoint(4, control.chkEnableEmailNotifications->height() / 2));
    EXPECT_TRUE(control.chkEnableEmailNotifications->isChecked());
    EXPECT_TRUE(control.txtHostName->isEnabled());
    EXPECT_TRUE(control.cmdSendTestEmail->isEnabled());
}

TEST_F(SmtpSettingsControl, RequiredBoxesAreTrimmedAndReportedOneAtATime)
{
    clsSmtpMail on;
    on.setEnabled(true);
    control.initializeUI(&on);
    struct Case {
        QString host;
        QString sender;
        const char* message;
    };
    // The first row leaves both boxes blank but expects only the host message, which fixes the
    // order of the checks and that they stop at the first failure. A null message marks the row
    // that must pass.
    const Case cases[] = {
        {QStringLiteral("   "), QStringLiteral("   "), "Please enter the name of the SMTP server."},
        {QStringLiteral(" mail.example.org "), QStringLiteral("   "),
         "Please enter the e-mail address to be used as the sender of the e-mails."},
        {QStringLiteral(" mail.example.org "), QStringLiteral(" desk@example.org "), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString() + "|" + c.sender.toStdString());
        modMessageBox::recorder().clear();
        fill(c.host, c.sender);
        EXPECT_EQ(control.isInputValid(), c.message == nullptr);
        // Read after isInputValid() because that call writes the trimmed text back into the box: "
        // mail.example.org " loses its two spaces and "   " becomes empty, also when the input is
        // refused.
        EXPECT_EQ(control.txtHostName->text(), c.host.trimmed());
        if (c.message) {
            // ASSERT rather than EXPECT, so that last() is not read when no box was recorded.
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
            EXPECT_EQ(modMessageBox::recorder().last().text, QString::fromLatin1(c.message));
            EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Invalid E-mail Settings"));
            EXPECT_EQ(modMessageBox::recorder().last().style, mb::OKOnly) << "an OK box without an icon";
        } else {
            EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        }
    }
    // The boxes still hold the last row here, the valid one, so the saved values can be compared
    // with its trimmed text.
    const auto settings = control.getSmtpSettings();
    EXPECT_EQ(settings->getSenderName(), QStringLiteral("Front Desk"));
    EXPECT_EQ(settings->getSenderAddress(), QStringLiteral("desk@example.org"));
    EXPECT_TRUE(settings->getRecipientAddress().isEmpty());
}

TEST_F(SmtpSettingsControl, TestMessageReachesTheServerOrItsFailureIsShown)
{
    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(true, &why)) << why.toStdString();
    clsSmtpMail on;
    on.setEnabled(true);
    control.initializeUI(&on);
    // The server's certificate is self-signed and made during start(), so it can be handed over
    // only now. Without it the page would have no reason to trust the server and the TLS handshake
    // would fail.
    control.setExtraCaCertificates(server.certificates());
    fill(server.hostName(), QStringLiteral("desk@example.org"));
    control.txtUserName->setText(QString::fromLatin1(TempSmtpServer::kUser));
    control.txtPassword->setText(QString::fromLatin1(TempSmtpServer::kPassword));

    // No test address: nothing is sent and the status stays empty.
    QTest::mouseClick(control.cmdSendTestEmail, Qt::LeftButton);
    EXPECT_EQ(modMessageBox::recorder().last().text,
              QStringLiteral("Please enter the recipients e-mail address for the test email."));
    EXPECT_EQ(modMessageBox::recorder().last().style, mb::OKOnly);
    EXPECT_TRUE(control.lblTestStatus->text().isEmpty());

    // Typed with a space at each end; the server must see the recipient without them.
    QTest::keyClicks(control.txtSendTestAddress, QStringLiteral(" tester@example.org "));
    QTest::mouseClick(control.cmdSendTestEmail, Qt::LeftButton);
    // Checked before any events are run: the click itself sets this text, and waiting first could
    // let the final status replace it.
    EXPECT_EQ(control.lblTestStatus->text(), QStringLiteral("Sending message..."));
    ASSERT_TRUE(waitForStatus(control.lblTestStatus, QStringLiteral("Message sent successfully")));
    // No polling is needed: the server puts the record in place before it answers the message with
    // 250, so the file exists by the time the page reports success.
    ASSERT_EQ(server.received().size(), 1);
    const QJsonObject m = server.received().first();
    EXPECT_EQ(m[QStringLiteral("rcptTos")].toArray().first().toString(), QStringLiteral("tester@example.org"));
    EXPECT_EQ(m[QStringLiteral("subject")].toString(), QStringLiteral("Halvern Test Message"));
    EXPECT_TRUE(m[QStringLiteral("tls")].toBool());

    // A wrong password: the operator sees the server's refusal, never the password.
    modMessageBox::recorder().clear();
    control.txtPassword->setText(QStringLiteral("wrong horse"));
    QTest::mouseClick(control.cmdSendTestEmail, Qt::LeftButton);
    // A failure is reported in a box and not on the status line, so this waits on the recorder
    // instead of using waitForStatus().
    const QDeadlineTimer deadline(20000);
    while (modMessageBox::recorder().shown().empty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(QStringLiteral("E-mail test failed.\r\n\r\n")));
    EXPECT_EQ(modMessageBox::recorder().last().style, mb::OKOnly);
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Invalid E-mail Settings"));
    // 535 is the SMTP reply code for failed authentication, so the box carries the server's own
    // answer and not just a general failure text.
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("535")));
    EXPECT_FALSE(modMessageBox::recorder().last().text.contains(QStringLiteral("wrong horse")));
    EXPECT_TRUE(control.lblTestStatus->text().isEmpty());
    // Still the one message from the successful send: the refused login delivered nothing.
    EXPECT_EQ(server.received().size(), 1);
}

} // namespace
