#pragma once
// The e-mail page of Company Setup: whether alerts may send e-mail, the
// SMTP server and its security, the login, the sender and reply-to, and a
// test message to a typed address whose progress shows below it.
//
// The password is kept like the passwords of cardholder databases: for the
// run and in the desktop keyring, never in the company file.
#include "visitor/mail/clsSmtpMail.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class jSmtpMail : public QWidget {
    Q_OBJECT
public:
    explicit jSmtpMail(QWidget* parent = nullptr);
    ~jSmtpMail() override;

    // Shows the settings; nullptr changes nothing.
    void initializeUI(const clsSmtpMail* settings);
    // New settings from the controls (with the box cleared: e-mail off and
    // empty server, login, sender and reply-to).
    std::unique_ptr<clsSmtpMail> getSmtpSettings() const;
    // Keeps the typed password for the server and user shown.
    void keepPassword() const;
    // True when the settings may be saved; otherwise says what is missing.
    bool isInputValid();

    // The test message's server trusts these certificates too (tests).
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCas = certificates; }
    clsSmtpMail* testMessage() const { return m_testMessage.get(); }

    QCheckBox* chkEnableEmailNotifications = nullptr;
    QLineEdit* txtHostName = nullptr;
    QComboBox* cboSecurity = nullptr;
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QGroupBox* fraSender = nullptr;
    QLineEdit* txtSenderName = nullptr;
    QLineEdit* txtSenderAddress = nullptr;
    QGroupBox* fraReplyTo = nullptr;
    QLineEdit* txtReplyToName = nullptr;
    QLineEdit* txtReplyToAddress = nullptr;
    QLineEdit* txtSendTestAddress = nullptr;
    QPushButton* cmdSendTestEmail = nullptr;
    QLabel* lblTestStatus = nullptr;

public slots:
    void cmdSendTestEmail_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enableSettings(bool flag);
    void readControls(clsSmtpMail& settings) const;

    QList<QWidget*> m_settingControls;
    std::unique_ptr<clsSmtpMail> m_testMessage;
    QList<QSslCertificate> m_extraCas;
};
