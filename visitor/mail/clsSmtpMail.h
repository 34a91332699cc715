#pragma once
// The company's e-mail settings (block "SmtpMail" of the company settings
// record) and a client that sends one plain-text message to one recipient
// over SMTP (RFC 5321), formatted per RFC 5322 with a UTF-8 MIME body.
//
// Sending is asynchronous on the calling thread's event loop: sendMessage
// starts the connection and the conversation advances as the server's
// replies arrive; its end is reported once, through messageSent or
// failed. Every step waits at most getStepTimeoutMs for the server.
//
// STARTTLS is used whenever the server offers it (or required, per the
// security setting); AUTH (PLAIN or LOGIN) is used when a user name is set,
// and only over an encrypted connection: the password never travels in the
// clear. The password is not part of the stored block, is never logged and
// never appears in an error text.
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class QSslSocket;

class clsSmtpMail : public QObject, public infPersistent {
    Q_OBJECT
public:
    // How the connection is protected.
    enum Security {
        kStartTlsWhenOffered = 0, // STARTTLS when the server offers it
        kStartTlsRequired = 1,    // fail when the server does not offer STARTTLS
        kTls = 2,                 // TLS from the first byte (port 465)
        kPlain = 3,               // never encrypt
    };

    explicit clsSmtpMail(QObject* parent = nullptr);
    ~clsSmtpMail() override;

    QString className() const override { return QStringLiteral("clsSmtpMail"); }
    QString getSaveTag() const override { return QStringLiteral("SmtpMail"); }
    // The block never holds the password.
    QString writeObject() const override;
    // Replaces every stored field (missing keys give their defaults).
    bool readObject(const QString& buffer) override;
    // Copies the settings and the message fields, password included; not
    // the conversation. False for another class.
    bool assignObject(const infPersistent& other) override;

    void setEnabled(bool v) { m_enabled = v; }
    bool getEnabled() const { return m_enabled; }
    // A host name or address, optionally followed by ":" and a port.
    void setHostName(const QString& v) { m_hostName = v; }
    QString getHostName() const { return m_hostName; }
    void setSecurity(int v) { m_security = v; }
    int getSecurity() const { return m_security; }
    void setUserName(const QString& v) { m_userName = v; }
    QString getUserName() const { return m_userName; }
    void setPassword(const QString& v) { m_password = v; }
    QString getPassword() const { return m_password; }
    void setSenderName(const QString& v) { m_senderName = v; }
    QString getSenderName() const { return m_senderName; }
    void setSenderAddress(const QString& v) { m_senderAddress = v; }
    QString getSenderAddress() const { return m_senderAddress; }
    void setRecipientName(const QString& v) { m_recipientName = v; }
    QString getRecipientName() const { return m_recipientName; }
    void setRecipientAddress(const QString& v) { m_recipientAddress = v; }
    QString getRecipientAddress() const { return m_recipientAddress; }
    void setReplyToName(const QString& v) { m_replyToName = v; }
    QString getReplyToName() const { return m_replyToName; }
    void setReplyToAddress(const QString& v) { m_replyToAddress = v; }
    QString getReplyToAddress() const { return m_replyToAddress; }
    void setSubject(const QString& v) { m_subject = v; }
    QString getSubject() const { return m_subject; }
    void setMessageText(const QString& v) { m_messageText = v; }
    QString getMessageText() const { return m_messageText; }
    // When the message was written, its Date line; unset, the time it is
    // sent. A queued mail keeps the time it was queued, so one that waited
    // for its server does not look as if its news were new.
    void setDate(const QDateTime& v) { m_date = v; }
    QDateTime getDate() const { return m_date; }

    // Wait for each step of the conversation (connecting, each reply, the
    // TLS handshake).
    void setStepTimeoutMs(int ms) { m_stepTimeoutMs = ms; }
    int getStepTimeoutMs() const { return m_stepTimeoutMs; }
    // Certificates trusted besides the system's (a company's own CA).
    void setExtraCaCertificates(const QList<QSslCertificate>& certificates) { m_extraCas = certificates; }

    // Starts sending the message. True when e-mail is disabled (nothing is
    // done, no signal follows) or when the connection was started; false
    // with getLastError set when the settings or the message cannot be sent
    // (no host, bad port, a header value holding CR or LF, a bad address):
    // no signal follows then either. A conversation under way is abandoned.
    bool sendMessage();
    // Abandons the conversation under way without a signal.
    void abort();
    bool isSending() const { return m_state != State::Idle; }
    QString getLastError() const { return m_lastError; }

    // The message as it goes after DATA, before dot-stuffing (headers and
    // quoted-printable body, CRLF line ends); empty with *why set when a
    // header value or address cannot be sent.
    QByteArray buildMessage(QString* why) const;
    // RFC 5321 transparency: a line starting with "." gets a second one.
    static QByteArray dotStuff(const QByteArray& message);
    // A header value as RFC 2047 encoded words when it is not plain ASCII.
    static QByteArray encodeHeaderText(const QString& text);

    // One recipient of a list as people write it: "Name <address>",
    // "\"Last, First\" <address>" or the address alone.
    struct Recipient {
        QString name;
        QString address;
    };
    // The recipients of a list separated by commas or semicolons (those
    // inside quotes or angle brackets belong to the name or the address).
    static QList<Recipient> splitRecipients(const QString& list);

signals:
    // The server accepted the message.
    void messageSent();
    // The conversation failed; permanent when the server refused with a 5xx
    // reply (trying again will not help).
    void failed(const QString& error, bool permanent);

private:
    enum class State {
        Idle, Connecting, Greeting, Ehlo, Helo, StartTls, Handshake, AuthPlain, AuthLogin, AuthLoginUser,
        AuthLoginPassword, MailFrom, RcptTo, Data, Body, Quit
    };

    void onConnected();
    void onEncrypted();
    void onReadyRead();
    void onSocketError();
    void onTimeout();
    void handleReply(int code, const QStringList& lines);
    void afterEhlo();
    void afterAuth();
    void send(State next, const QByteArray& line);
    void finishSent();
    void fail(const QString& error, bool permanent);
    void closeConnection();
    void armTimer();

    bool m_enabled = false;
    QString m_hostName;
    int m_security = kStartTlsWhenOffered;
    QString m_userName;
    QString m_password;
    QString m_senderName;
    QString m_senderAddress;
    QString m_recipientName;
    QString m_recipientAddress;
    QString m_replyToName;
    QString m_replyToAddress;
    QString m_subject;
    QString m_messageText;
    QDateTime m_date;

    int m_stepTimeoutMs = 60000;
    QList<QSslCertificate> m_extraCas;
    QString m_lastError;

    State m_state = State::Idle;
    QSslSocket* m_socket = nullptr;
    QTimer m_timer;
    QByteArray m_received;
    QStringList m_replyLines;
    QStringList m_capabilities;
    QString m_peerHost;
    QByteArray m_payload;
    // An address's local part is outside ASCII: the server must take
    // SMTPUTF8 (RFC 6531).
    bool m_needsUtf8 = false;
};
