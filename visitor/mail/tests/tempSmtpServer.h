/*
 * Runs a throwaway SMTP server for a test and hands back what it received. start() writes the
 * Python script into a temporary folder, makes a certificate if TLS is wanted, launches the child
 * and blocks until it reports that it is listening; host name, port and certificates mean
 * something only after that. The child and the test share nothing but the mail folder, which
 * received() reads afresh on every call. The certificate guard is independent of the server and
 * works on the default TLS configuration of the whole process.
 */
#pragma once
// A real SMTP server for the mail tests: Python's aiosmtpd in a child
// process, plain or with STARTTLS on a self-signed certificate (made here
// with openssl) and AUTH required. Each message it accepts is parsed with
// Python's email module and written as one JSON file (complete when it
// appears), so tests check what a mail reader would see. A recipient holding "reject" is refused with 550.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>

// The given certificates trusted by every TLS connection the program opens
// while the guard lives; the trust the process had comes back after. For a
// test whose mails any of several queues may send, each from its own copy
// of the settings.
class TrustedCertificates {
public:
    // The certificates are added to a copy of the current default, so the authorities trusted
    // before stay trusted.
    explicit TrustedCertificates(const QList<QSslCertificate>& certificates)
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificates(certificates);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    // Puts back the whole saved configuration, so guards must end in the reverse order of their
    // creation, and any other change made to the default in the meantime is lost.
    ~TrustedCertificates() { QSslConfiguration::setDefaultConfiguration(m_saved); }
    // A copy would restore the saved configuration a second time, possibly over a newer one.
    TrustedCertificates(const TrustedCertificates&) = delete;
    TrustedCertificates& operator=(const TrustedCertificates&) = delete;

private:
    QSslConfiguration m_saved;
};

class TempSmtpServer {
public:
    static constexpr char kUser[] = "desk";
    static constexpr char kPassword[] = "s3cret pass";

    // The script sleeps in an endless loop and does not end by itself, so it is killed. The wait
    // lets it be gone before the members, and with them its folder, are destroyed.
    ~TempSmtpServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Whether the server offers SMTPUTF8 (an address with letters outside
    // ASCII); set before start.
    void setSmtpUtf8(bool offered) { m_smtpUtf8 = offered; }

    // port 0: a free one.
    bool start(bool tls, QString* why, int port = 0)
    {
        const QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python))
            return fail(why, QStringLiteral("no /usr/bin/python3"));
        const QString script = m_dir.filePath(QStringLiteral("server.py"));
        QFile f(script);
        if (!f.open(QIODevice::WriteOnly) || f.write(kScript) < 0)
            return fail(why, QStringLiteral("cannot write the server script"));
        // Closing flushes the script to disk before Python opens it.
        f.close();
        // The script writes into this folder but does not create it.
        QDir(m_dir.path()).mkdir(QStringLiteral("mail"));
        // The order is fixed by the script, which reads the folder as sys.argv[1] and the port as
        // sys.argv[2].
        QStringList args{script, mailDir(), QString::number(port != 0 ? port : freePort())};
        // Taken back from the argument list because a second call to freePort() could give a
        // different number.
        m_port = args.last().toInt();
        if (tls) {
            const QString cert = m_dir.filePath(QStringLiteral("cert.pem"));
            const QString key = m_dir.filePath(QStringLiteral("key.pem"));
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                           QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                           QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"), key,
                           QStringLiteral("-out"), cert});
            if (!openssl.waitForFinished(120000) || openssl.exitCode() != 0)
                return fail(why, QStringLiteral("openssl failed: ") + QString::fromUtf8(openssl.readAllStandardError()));
            m_certificates = QSslCertificate::fromPath(cert);
            // These four arguments are also the TLS switch: the script tests len(sys.argv) > 3,
            // which is 3 for a plain server and 7 with them.
            args << cert << key << QString::fromLatin1(kUser) << QString::fromLatin1(kPassword);
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TEST_SMTPUTF8"), m_smtpUtf8 ? QStringLiteral("1") : QStringLiteral("0"));
        m_process.setProcessEnvironment(environment);
        // Python's errors go to the test's own error output, while standard output stays readable
        // here for the "ready" line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(python, args);
        if (!m_process.waitForStarted(60000))
            return fail(why, QStringLiteral("python did not start"));
        // Python and the key take a while on a busy machine: only a server
        // that never comes up reaches these bounds.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(60000))
                return fail(why, QStringLiteral("aiosmtpd did not start (is python3-aiosmtpd installed?)"));
        }
        // The script prints "ready" only after its controller has started, so a true result means
        // that clients can connect. For any other first line fail() sets the reason and supplies
        // the false.
        return m_process.readLine().trimmed() == "ready" || fail(why, QStringLiteral("aiosmtpd did not start"));
    }

    QString hostName() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    int port() const { return m_port; }
    QList<QSslCertificate> certificates() const { return m_certificates; }

    // The messages received so far, in order.
    QList<QJsonObject> received() const
    {
        // Names are numbered with three digits, 001.json, 002.json and so on, so sorting by name
        // gives the order of arrival up to 999 messages. The filter skips a record still being
        // written, which is called 001.json.tmp until it is renamed.
        QList<QJsonObject> out;
        const QDir dir(mailDir());
        for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                out << QJsonDocument::fromJson(f.readAll()).object();
        }
        return out;
    }

    // Listening on port 0 makes the system pick an unused port. The probe closes on return, which
    // releases the number for the child to bind.
    static int freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }

private:
    QString mailDir() const { return m_dir.filePath(QStringLiteral("mail")); }
    // Always returns false, so a caller can set the reason and leave in one statement; why may be
    // null.
    static bool fail(QString* why, const QString& text)
    {
        if (why)
            *why = text;
        return false;
    }

    // Overriding handle_RCPT makes the handler responsible for adding accepted recipients to the
    // envelope itself. A failed login returns handled=False, which leaves the refusal reply to
    // aiosmtpd. Only the first address of each header is recorded, and body is null when a message
    // has no plain text part.
    static constexpr char kScript[] = R"PY(
import sys, os, json, ssl, email, email.policy, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

outdir, port = sys.argv[1], int(sys.argv[2])
tls = len(sys.argv) > 3
count = 0

class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if 'reject' in address:
            return '550 5.1.1 No such mailbox'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        global count
        count += 1
        raw = envelope.original_content
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        def mailbox(name):
            h = msg[name]
            if h is None:
                return {}
            a = h.addresses[0]
            return {'name': a.display_name, 'address': a.addr_spec}
        body = msg.get_body(('plain',))
        rec = {
            'mailFrom': envelope.mail_from, 'rcptTos': envelope.rcpt_tos,
            'from': mailbox('From'), 'to': mailbox('To'), 'replyTo': mailbox('Reply-To'),
            'subject': str(msg['Subject']), 'date': str(msg['Date'] or ''),
            'messageId': str(msg['Message-ID'] or ''),
            'body': body.get_content() if body is not None else None,
            'defects': [str(d) for d in msg.defects] + [str(d) for p in msg.walk() for d in p.defects],
            'tls': session.ssl is not None,
            'login': session.auth_data.decode() if isinstance(session.auth_data, bytes) else '',
            'raw': raw.decode('utf-8', 'replace'),
        }
        # Written under another name and renamed, so a test polling the
        # folder never reads a record that is only half written.
        final = os.path.join(outdir, '%03d.json' % count)
        with open(final + '.tmp', 'w') as f:
            json.dump(rec, f)
        os.replace(final + '.tmp', final)
        return '250 2.0.0 Accepted'

kwargs = {}
if tls:
    cert, key, user, password = sys.argv[3:7]
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = auth_data.login == user.encode() and auth_data.password == password.encode()
        return AuthResult(success=ok, handled=False, auth_data=auth_data.login if ok else None)
    kwargs = dict(tls_context=ctx, require_starttls=True, auth_required=True,
                  auth_require_tls=True, authenticator=authenticator)

kwargs['enable_SMTPUTF8'] = os.environ.get('TEST_SMTPUTF8', '1') == '1'
controller = Controller(Handler(), hostname='127.0.0.1', port=port, **kwargs)
controller.start()
print('ready', flush=True)
try:
    while True:
        time.sleep(3600)
finally:
    controller.stop()
)PY";

    // Declared before the process so that it is destroyed after it: the folder holds the script,
    // the key and the mails the child works with.
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
    bool m_smtpUtf8 = true;
    QList<QSslCertificate> m_certificates;
};
