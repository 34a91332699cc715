/*
 * Builds one plain-text mail and carries it to a server over SMTP, driven by socket and timer
 * signals. sendMessage checks the settings, prepares the whole payload and starts connecting; from
 * then on m_state names the reply being waited for, and handleReply answers it with the next
 * command through send. Whether the connection gets encrypted and how the user logs in is decided
 * in afterEhlo, which runs again after a STARTTLS handshake. The conversation ends in finishSent
 * or fail, which report by signal, and closeConnection brings the object back to Idle from any
 * state.
 */
#include "visitor/mail/clsSmtpMail.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"

#include <QDateTime>
#include <QHostInfo>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>
#include <QUuid>

namespace {

// A hostile or broken server must not make the client buffer without end.
constexpr qsizetype kMaxReplyBytes = 64 * 1024;
// Port 465 is the default only when TLS starts with the connection; the STARTTLS modes and the
// plain one default to 25.
constexpr int kDefaultPort = 25;
constexpr int kTlsPort = 465;

// Values that become header lines are tested with this, since a line break inside one would end
// that header and let the rest of the value pass as further headers or as the body.
bool holdsLineBreak(const QString& v)
{
    return v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n'));
}

// Control characters fail the test as well, so a name or subject holding a tab is sent as an
// encoded word. An empty string passes.
bool isPlainAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() >= 0x7F)
            return false;
    return true;
}

// The last @ divides the address, because a quoted local part may hold one itself. Without any @
// the whole text counts as local part and hostPart is empty.
QString localPart(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? address : address.left(at);
}

QString hostPart(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? QString() : address.mid(at + 1);
}

// An address as it goes on the wire: a domain outside ASCII in its ASCII
// form (IDNA), a local part as UTF-8 (only sent where the server takes
// SMTPUTF8). Empty for a domain that has no ASCII form.
QByteArray wireAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return address.toUtf8();
    const QString domain = address.mid(at + 1);
    // toAce gives an empty result for a domain it cannot convert. That empties the whole wire
    // address, which is how isSendableAddress comes to turn such a domain down before any command
    // is built from it.
    const QByteArray ace = isPlainAscii(domain) ? domain.toLatin1() : QUrl::toAce(domain);
    if (ace.isEmpty() && !domain.isEmpty())
        return {};
    return address.left(at).toUtf8() + '@' + ace;
}

// An envelope address: no blanks, no angle brackets, no control
// characters (they would change the command it is sent in); letters
// outside ASCII are taken, as mail allows them (RFC 6531).
bool isSendableAddress(const QString& a)
{
    if (a.isEmpty())
        return false;
    // Other_Format covers invisible characters such as the zero-width space, which can slip in
    // when an address is pasted and would make it differ from what the operator sees.
    for (const QChar c : a) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || (u >= 0x7F && u <= 0x9F) || u == u'<' || u == u'>' || c.isSpace()
            || c.category() == QChar::Other_Format)
            return false;
    }
    return !wireAddress(a).isEmpty();
}

// A display name and address as one RFC 5322 mailbox.
QByteArray mailbox(const QString& name, const QString& address)
{
    QByteArray out;
    if (!name.isEmpty()) {
        if (isPlainAscii(name)) {
            QString quoted = name;
            // Backslashes are doubled before the quotes are escaped; the other way round, the
            // backslashes just added for the quotes would be doubled too. The name A "B" becomes
            // "A \"B\"" on the wire.
            quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            out = '"' + quoted.toLatin1() + '"';
        } else {
            out = clsSmtpMail::encodeHeaderText(name);
        }
        out += ' ';
    }
    return out + '<' + wireAddress(address) + '>';
}

// Quoted-printable (RFC 2045) of UTF-8 text, with CRLF line ends.
QByteArray quotedPrintable(const QString& text)
{
    static const char hex[] = "0123456789ABCDEF";
    QString normal = text;
    // CRLF is folded first, so that it does not turn into two line ends when the lone CRs are
    // replaced.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QByteArray out;
    const QList<QByteArray> lines = normal.toUtf8().split('\n');
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QByteArray& line = lines[l];
        int column = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const auto b = static_cast<unsigned char>(line[i]);
            const bool last = i == line.size() - 1;
            // A blank or tab is kept as it is except at the end of a line, where mail systems may
            // strip it; there a blank goes out as =20. The equals sign introduces an escape and so
            // is written as =3D itself.
            const bool literal = (b >= 33 && b <= 126 && b != '=') || ((b == ' ' || b == '\t') && !last);
            QByteArray token(1, char(b));
            if (!literal)
                token = QByteArray("=") + hex[b >> 4] + hex[b & 15];
            // A token is one character or a whole three-character escape and is not split. Text
            // stops at 75 columns, so the soft break's equals sign makes at most the 76 that
            // quoted-printable allows.
            if (column + token.size() > 75) {
                out += "=\r\n";
                column = 0;
            }
            out += token;
            column += int(token.size());
        }
        // Only the gaps between lines get a CRLF. Text that ends in a line break has an empty last
        // piece, so that break is kept; for text without one, buildMessage adds the closing CRLF.
        if (l + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

// Why the encrypted connection could not be set up, in the user's
// language: the certificate's fault that tells the most, or the handshake
// itself when the certificate was not the reason.
QString handshakeReason(const QList<QSslError>& errors)
{
    // The faults are gathered over the whole list before one is chosen, so the order in which the
    // toolkit reports them does not matter. A certificate that is both expired and self-signed is
    // reported as not trusted.
    bool untrusted = false;
    bool outOfDate = false;
    bool otherHost = false;
    for (const QSslError& e : errors) {
        switch (e.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
        case QSslError::CertificateSignatureFailed:
            untrusted = true;
            break;
        case QSslError::CertificateExpired:
        case QSslError::CertificateNotYetValid:
            outOfDate = true;
            break;
        case QSslError::HostNameMismatch:
            otherHost = true;
            break;
        default:
            break;
        }
    }
    if (untrusted)
        return modL10::getLocalizedString(
            QStringLiteral("the server's certificate is not trusted on this computer (it is self-signed or of an unknown authority)"));
    if (outOfDate)
        return modL10::getLocalizedString(QStringLiteral("the server's certificate has expired or is not valid yet"));
    if (otherHost)
        return modL10::getLocalizedString(QStringLiteral("the server's certificate is made out to another server name"));
    return modL10::getLocalizedString(QStringLiteral("the encrypted connection could not be set up"));
}

} // namespace

clsSmtpMail::clsSmtpMail(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &clsSmtpMail::onTimeout);
}

clsSmtpMail::~clsSmtpMail()
{
    closeConnection();
}

// The password, the additional certificate authorities and the step time-out are not part of the
// block. Whoever restores a mail with readObject has to supply them separately, as the queue does
// for the password.
QString clsSmtpMail::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeBoolean(u"Enabled", m_enabled);
    c += writeText(u"HostName", m_hostName);
    c += writeValue(u"Security", m_security);
    c += writeText(u"UserName", m_userName);
    c += writeText(u"SenderName", m_senderName);
    c += writeText(u"SenderAddress", m_senderAddress);
    c += writeText(u"RecipientName", m_recipientName);
    c += writeText(u"RecipientAddress", m_recipientAddress);
    c += writeText(u"ReplyToName", m_replyToName);
    c += writeText(u"ReplyToAddress", m_replyToAddress);
    c += writeText(u"Subject", m_subject);
    c += writeText(u"MessageText", m_messageText);
    // In UTC, so that a desk in another time zone sends the same moment.
    c += writeText(u"Date", m_date.isValid() ? m_date.toUTC().toString(Qt::ISODateWithMs) : QString());
    return writeElement(getSaveTag(), c);
}

// Missing fields fall back to defaults and the result is true in every case, so it says nothing
// about whether the block was usable. Members that writeObject leaves out keep their present
// values.
bool clsSmtpMail::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    m_enabled = readBoolean(buffer, u"Enabled", false);
    m_hostName = readText(buffer, u"HostName");
    // Rounded half to even; a number no 32-bit value holds (a damaged
    // record) reads as a missing one does.
    const int32_t security = rt::roundToInt32(readValue(buffer, u"Security", kStartTlsWhenOffered));
    // A number outside the known modes falls back to the default mode, so the code after it can
    // rely on m_security being one of them.
    m_security = security >= kStartTlsWhenOffered && security <= kPlain ? security : kStartTlsWhenOffered;
    m_userName = readText(buffer, u"UserName");
    m_senderName = readText(buffer, u"SenderName");
    m_senderAddress = readText(buffer, u"SenderAddress");
    m_recipientName = readText(buffer, u"RecipientName");
    m_recipientAddress = readText(buffer, u"RecipientAddress");
    m_replyToName = readText(buffer, u"ReplyToName");
    m_replyToAddress = readText(buffer, u"ReplyToAddress");
    m_subject = readText(buffer, u"Subject");
    m_messageText = readText(buffer, u"MessageText");
    // An empty or unreadable date becomes an invalid QDateTime, and buildMessage then dates the
    // mail with the current time.
    m_date = QDateTime::fromString(readText(buffer, u"Date"), Qt::ISODateWithMs);
    return true;
}

// Copies settings and message, including the password, time-out and certificates that the block
// leaves out. Connection, state and last error stay the target's own, so a copy of a mail in
// conversation starts out idle. An object of another type changes nothing and gives false.
bool clsSmtpMail::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsSmtpMail*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    m_enabled = o->m_enabled;
    m_hostName = o->m_hostName;
    m_security = o->m_security;
    m_userName = o->m_userName;
    m_password = o->m_password;
    m_senderName = o->m_senderName;
    m_senderAddress = o->m_senderAddress;
    m_recipientName = o->m_recipientName;
    m_recipientAddress = o->m_recipientAddress;
    m_replyToName = o->m_replyToName;
    m_replyToAddress = o->m_replyToAddress;
    m_subject = o->m_subject;
    m_messageText = o->m_messageText;
    m_date = o->m_date;
    m_stepTimeoutMs = o->m_stepTimeoutMs;
    m_extraCas = o->m_extraCas;
    return true;
}

QByteArray clsSmtpMail::encodeHeaderText(const QString& text)
{
    if (isPlainAscii(text))
        return text.toLatin1();
    // Encoded words of at most 75 characters: 45 bytes of UTF-8 each, cut
    // between characters, never inside one.
    QByteArray out;
    QByteArray chunk;
    // 45 bytes become 60 base64 characters, and with the 12 of the frame a word is 72 long, within
    // the limit of 75. Words are parted by a folded line whose blank a reader drops between two
    // encoded words, so no gap appears in the text.
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one step, because either half alone has no valid UTF-8
        // form.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, n).toUtf8();
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += n;
    }
    flush();
    return out;
}

// Splits at commas and semicolons that stand outside quotes and angle brackets. In "Sales, North"
// followed by a bracketed address, the comma lies inside the quotes and the whole stays one
// recipient. Addresses are only cut out here, not checked; buildMessage does that for the mail's
// own recipient.
QList<clsSmtpMail::Recipient> clsSmtpMail::splitRecipients(const QString& list)
{
    QList<Recipient> out;
    const auto add = [&out](QStringView piece) {
        const QString text = piece.trimmed().toString();
        // Doubled or trailing separators leave blank pieces, which do not become recipients.
        if (text.isEmpty())
            return;
        Recipient r;
        const qsizetype open = text.lastIndexOf(QLatin1Char('<'));
        // Without a bracket pair closing the piece, all of it is taken as the address and the name
        // stays empty.
        if (open < 0 || !text.endsWith(QLatin1Char('>'))) {
            r.address = text;
            out.append(r);
            return;
        }
        // The length leaves out both brackets: in a piece of 9 characters with the opening bracket
        // at 4, the address is the 3 characters from 5 on.
        r.address = text.mid(open + 1, text.size() - open - 2).trimmed();
        QString name = text.left(open).trimmed();
        if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) {
            QString plain;
            for (qsizetype i = 1; i + 1 < name.size(); ++i) {
                // A backslash gives way to the character behind it, but the bound keeps the
                // closing quote from being taken as that character.
                if (name[i] == QLatin1Char('\\') && i + 2 < name.size())
                    ++i;
                plain += name[i];
            }
            name = plain;
        }
        r.name = name;
        out.append(r);
    };
    bool quoted = false;
    bool bracketed = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        if (quoted) {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the quoted part.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
        } else if (c == QLatin1Char('"') && !bracketed) {
            quoted = true;
        } else if (c == QLatin1Char('<')) {
            bracketed = true;
        } else if (c == QLatin1Char('>')) {
            bracketed = false;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char(';')) && !bracketed) {
            add(QStringView(list).mid(start, i - start));
            start = i + 1;
        }
    }
    add(QStringView(list).mid(start));
    return out;
}

// A line holding a single dot ends the message in SMTP, so each line that starts with a dot gets a
// second one, which the server removes: ".x" travels as "..x". The first line has no CRLF before
// it and is handled separately.
QByteArray clsSmtpMail::dotStuff(const QByteArray& message)
{
    QByteArray out = message;
    out.replace("\r\n.", "\r\n..");
    if (out.startsWith('.'))
        out.prepend('.');
    return out;
}

// An empty result means refusal, with the reason in why when the caller passed one. A message that
// was built cannot be empty, as it at least holds its headers, so sendMessage needs no other sign.
QByteArray clsSmtpMail::buildMessage(QString* why) const
{
    const auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return QByteArray();
    };
    for (const QString* v : {&m_senderName, &m_recipientName, &m_replyToName, &m_subject, &m_senderAddress,
                             &m_recipientAddress, &m_replyToAddress})
        if (holdsLineBreak(*v))
            return refuse(modL10::getLocalizedString(QStringLiteral("A header value holds a line break; the message is not sent.")));
    if (!isSendableAddress(m_senderAddress))
        return refuse(modL10::tr(QStringLiteral("The sender address \"{%s}\" cannot be used."), m_senderAddress));
    if (!isSendableAddress(m_recipientAddress))
        return refuse(modL10::tr(QStringLiteral("The recipient address \"{%s}\" cannot be used."), m_recipientAddress));
    if (!m_replyToAddress.isEmpty() && !isSendableAddress(m_replyToAddress))
        return refuse(modL10::tr(QStringLiteral("The reply-to address \"{%s}\" cannot be used."), m_replyToAddress));

    // The Message-ID takes the sender's domain. An address without @ falls back to this computer's
    // name, and a name with no ASCII form to localhost.
    QString domain = hostPart(m_senderAddress);
    if (domain.isEmpty())
        domain = QHostInfo::localHostName();
    QByteArray m;
    // The stored moment is written in this computer's time zone; the offset in the header keeps it
    // the same moment.
    const QDateTime date = m_date.isValid() ? m_date.toLocalTime() : QDateTime::currentDateTime();
    m += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    const QByteArray aceDomain = isPlainAscii(domain) ? domain.toLatin1() : QUrl::toAce(domain);
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
        + (aceDomain.isEmpty() ? QByteArray("localhost") : aceDomain) + ">\r\n";
    m += "From: " + mailbox(m_senderName, m_senderAddress) + "\r\n";
    m += "To: " + mailbox(m_recipientName, m_recipientAddress) + "\r\n";
    if (!m_replyToAddress.isEmpty())
        m += "Reply-To: " + mailbox(m_replyToName, m_replyToAddress) + "\r\n";
    m += "Subject: " + encodeHeaderText(m_subject) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    m += "\r\n";
    m += quotedPrintable(m_messageText);
    // The dot that ends the message must stand on a line of its own, so the text has to end in
    // CRLF before sendMessage appends it.
    if (!m.endsWith("\r\n"))
        m += "\r\n";
    return m;
}

// True means only that the conversation has begun; its outcome comes later through messageSent or
// failed. False means the settings or the message were refused on the spot, with the reason in
// getLastError and no signal. A conversation still running is dropped first without a signal.
bool clsSmtpMail::sendMessage()
{
    closeConnection();
    m_lastError.clear();
    // A mail that is switched off also gives true, yet no signal will follow. A caller that waits
    // for one must test the switch beforehand, as the queue's enqueue does.
    if (!m_enabled)
        return true;

    const auto refuse = [this](const QString& text) {
        m_lastError = text;
        return false;
    };
    QString host = m_hostName.trimmed();
    QString portText;
    // Brackets set an IPv6 address apart from its port, as in [v6]:2525. What follows the closing
    // bracket must be empty or begin with a colon.
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return refuse(modL10::tr(QStringLiteral("The mail server \"{%s}\" is not a valid host."), m_hostName));
        portText = host.mid(close + 1);
        host = host.mid(1, close - 1);
        if (!portText.isEmpty() && !portText.startsWith(QLatin1Char(':')))
            return refuse(modL10::tr(QStringLiteral("The mail server \"{%s}\" is not a valid host."), m_hostName));
        portText = portText.mid(1);
    } else if (host.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = host.indexOf(QLatin1Char(':'));
        portText = host.mid(colon + 1);
        host = host.left(colon);
    }
    if (host.isEmpty())
        return refuse(modL10::getLocalizedString(QStringLiteral("No mail server is set.")));
    int port = m_security == kTls ? kTlsPort : kDefaultPort;
    // A colon with nothing behind it, as in "mail:", leaves the default port in place.
    if (!portText.trimmed().isEmpty()) {
        bool ok = false;
        port = portText.trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return refuse(modL10::tr(QStringLiteral("The mail server's port \"{%s}\" is not a port number."), portText));
    }
    QString why;
    m_payload = buildMessage(&why);
    if (m_payload.isEmpty())
        return refuse(why);
    m_payload = dotStuff(m_payload) + ".\r\n";
    m_needsUtf8 = false;
    // Only local parts count, since a domain outside ASCII is sent in its ASCII form. The reply-to
    // address matters although it is no envelope address, because its header carries the local
    // part as raw UTF-8.
    for (const QString* a : {&m_senderAddress, &m_recipientAddress, &m_replyToAddress})
        m_needsUtf8 = m_needsUtf8 || !isPlainAscii(localPart(*a));

    m_peerHost = host;
    m_socket = new QSslSocket(this);
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // The additional authorities join the default ones instead of replacing them, so servers with
    // publicly issued certificates are still accepted.
    config.addCaCertificates(m_extraCas);
    m_socket->setSslConfiguration(config);
    connect(m_socket, &QSslSocket::connected, this, &clsSmtpMail::onConnected);
    connect(m_socket, &QSslSocket::encrypted, this, &clsSmtpMail::onEncrypted);
    connect(m_socket, &QSslSocket::readyRead, this, &clsSmtpMail::onReadyRead);
    connect(m_socket, &QSslSocket::errorOccurred, this, &clsSmtpMail::onSocketError);
    // State and timer are set before connecting, because the socket's slots decide by m_state what
    // an event means and ignore or misjudge it in Idle.
    m_state = State::Connecting;
    armTimer();
    if (m_security == kTls)
        m_socket->connectToHostEncrypted(host, quint16(port));
    else
        m_socket->connectToHost(host, quint16(port));
    return true;
}

// Neither messageSent nor failed is given for a conversation ended this way, so the caller must
// not wait for one.
void clsSmtpMail::abort()
{
    closeConnection();
}

// Restarting the timer gives each step the full time-out, so it limits the wait for one answer and
// not the whole conversation. With TLS from the start, connecting and handshake share one period,
// as onConnected does not restart it.
void clsSmtpMail::armTimer()
{
    m_timer.start(m_stepTimeoutMs);
}

void clsSmtpMail::onConnected()
{
    // With TLS from the start the greeting is awaited once encrypted.
    if (m_state == State::Connecting && m_security != kTls) {
        m_state = State::Greeting;
        armTimer();
    }
}

void clsSmtpMail::onEncrypted()
{
    if (m_state == State::Connecting) {
        m_state = State::Greeting;
        armTimer();
    } else if (m_state == State::Handshake) {
        // RFC 3207: after the handshake the client forgets what it learnt
        // and says EHLO again.
        m_capabilities.clear();
        send(State::Ehlo, "EHLO " + QUrl::toAce(QHostInfo::localHostName()) + "\r\n");
    }
}

void clsSmtpMail::onReadyRead()
{
    if (!m_socket)
        return;
    m_received += m_socket->readAll();
    if (m_state == State::Handshake || m_state == State::Connecting)
        return;
    // One read may bring part of a line or several lines. Complete lines are handled one after the
    // other and an unfinished rest stays in m_received for the next read.
    for (;;) {
        const qsizetype end = m_received.indexOf('\n');
        if (end < 0)
            break;
        QByteArray line = m_received.left(end);
        m_received.remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        bool ok = false;
        const int code = line.left(3).toInt(&ok);
        // A reply line is three digits, alone or followed by a blank or a hyphen: "250", "250 OK"
        // and "250-SIZE" pass, "25" and "250OK" do not. The failure counts as passing, so the
        // queue tries again.
        if (line.size() < 3 || !ok || code < 100 || code > 599 || (line.size() > 3 && line[3] != ' ' && line[3] != '-')) {
            fail(modL10::tr(QStringLiteral("The mail server sent a reply that is not SMTP: {%s}"), QString::fromUtf8(line)), false);
            return;
        }
        m_replyLines << QString::fromUtf8(line);
        // A hyphen after the code announces more lines of the same reply. They collect in
        // m_replyLines until a line without one closes the reply.
        if (line.size() > 3 && line[3] == '-')
            continue;
        // The lines are taken out before they are handled, because handling may close the
        // connection or begin the next step, whose reply must start from an empty list.
        const QStringList lines = std::exchange(m_replyLines, {});
        const State before = m_state;
        handleReply(code, lines);
        // A reply may have ended or restarted the conversation.
        if (m_state == State::Idle || m_state == State::Handshake || before == State::StartTls)
            return;
    }
    // All complete lines are gone by now, so what is measured is a single line whose end has not
    // arrived.
    if (m_received.size() > kMaxReplyBytes)
        fail(modL10::getLocalizedString(QStringLiteral("The mail server sent a reply that is too long.")), false);
}

// Each state accepts its expected code and sends the next command; any other code ends the
// conversation. From 500 up the failure is permanent, below that passing: a 550 makes the queue
// give up, while a 451 is tried again after a pause.
void clsSmtpMail::handleReply(int code, const QStringList& lines)
{
    const auto refused = [&] {
        fail(modL10::tr(QStringLiteral("The mail server refused: {%s}"), lines.join(QLatin1Char('\n'))), code >= 500);
    };
    const QByteArray helloName = QUrl::toAce(QHostInfo::localHostName());
    switch (m_state) {
    case State::Greeting:
        if (code != 220)
            return refused();
        send(State::Ehlo, "EHLO " + (helloName.isEmpty() ? QByteArray("localhost") : helloName) + "\r\n");
        return;
    case State::Ehlo:
        if (code == 250) {
            m_capabilities.clear();
            // The first line only holds the server's greeting. From the others the code and its
            // separator are cut, so "250-STARTTLS" is stored as STARTTLS; upper case lets the
            // later lookups compare exactly.
            for (qsizetype i = 1; i < lines.size(); ++i)
                m_capabilities << lines[i].mid(4).trimmed().toUpper();
            return afterEhlo();
        }
        // A server that does not know EHLO is greeted the old way.
        if (code == 500 || code == 502)
            return send(State::Helo, "HELO " + (helloName.isEmpty() ? QByteArray("localhost") : helloName) + "\r\n");
        return refused();
    case State::Helo:
        if (code != 250)
            return refused();
        // HELO brings no list of extensions. With none known, afterEhlo finds neither STARTTLS nor
        // a login method, so only a mail without a user name can go on, and not where STARTTLS is
        // required on an unencrypted connection.
        m_capabilities.clear();
        return afterEhlo();
    case State::StartTls:
        if (code != 220)
            return refused();
        m_state = State::Handshake;
        // Whatever came in before the handshake was not encrypted and must not be read as a reply
        // of the encrypted session.
        m_received.clear();
        armTimer();
        m_socket->startClientEncryption();
        return;
    case State::AuthPlain:
    case State::AuthLoginPassword:
        // Both login methods end here: PLAIN sends everything in one line, LOGIN arrives after its
        // password step. 235 is the only code that means the login succeeded.
        if (code != 235)
            return fail(modL10::tr(QStringLiteral("The mail server refused the user name or password: {%s}"), lines.join(QLatin1Char('\n'))),
                        code >= 500);
        return afterAuth();
    case State::AuthLogin:
        // LOGIN asks twice with 334, first for the user name and then for the password. The
        // prompts' wording is not looked at; the state alone decides which of the two is sent.
        if (code != 334)
            return refused();
        return send(State::AuthLoginUser, m_userName.toUtf8().toBase64() + "\r\n");
    case State::AuthLoginUser:
        if (code != 334)
            return refused();
        return send(State::AuthLoginPassword, m_password.toUtf8().toBase64() + "\r\n");
    case State::MailFrom:
        if (code != 250)
            return refused();
        return send(State::RcptTo, "RCPT TO:<" + wireAddress(m_recipientAddress) + ">\r\n");
    case State::RcptTo:
        // 251 also accepts the recipient: the server will forward the mail to another address.
        if (code != 250 && code != 251)
            return refused();
        return send(State::Data, "DATA\r\n");
    case State::Data:
        if (code != 354)
            return refused();
        // The payload already carries its closing dot line, so the next reply is the server's
        // verdict on the whole message.
        return send(State::Body, m_payload);
    case State::Body:
        if (code != 250)
            return refused();
        return finishSent();
    case State::Quit:
        closeConnection();
        return;
    case State::Idle:
    case State::Connecting:
    case State::Handshake:
        return;
    }
}

// After STARTTLS this runs a second time with the connection encrypted and passes over the first
// two tests. Without a user name the mail may still go unencrypted if the mode does not require
// STARTTLS. With one, an unencrypted connection ends here, in plain mode too, before the password
// is used.
void clsSmtpMail::afterEhlo()
{
    const bool encrypted = m_socket->isEncrypted();
    if (!encrypted && m_security != kPlain && m_capabilities.contains(QStringLiteral("STARTTLS")))
        return send(State::StartTls, "STARTTLS\r\n");
    if (!encrypted && m_security == kStartTlsRequired)
        return fail(modL10::getLocalizedString(QStringLiteral("The mail server does not offer an encrypted connection (STARTTLS).")), true);
    if (m_userName.isEmpty())
        return afterAuth();
    if (!encrypted)
        return fail(modL10::getLocalizedString(QStringLiteral("The mail server offers no encrypted connection: the password is not sent in the clear.")), true);
    QStringList mechanisms;
    // The methods stand in one entry, so "AUTH PLAIN LOGIN" yields PLAIN and LOGIN. Some servers
    // write AUTH= instead, and both spellings have five characters to cut.
    for (const QString& c : std::as_const(m_capabilities))
        if (c.startsWith(QLatin1String("AUTH ")) || c.startsWith(QLatin1String("AUTH=")))
            mechanisms += c.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (mechanisms.contains(QStringLiteral("PLAIN"))) {
        // PLAIN expects an authorization identity, the user name and the password, parted by zero
        // bytes; the first is left empty. The zero bytes are built by length, since a "\0" literal
        // would be read as an empty string.
        const QByteArray token = QByteArray(1, '\0') + m_userName.toUtf8() + QByteArray(1, '\0') + m_password.toUtf8();
        return send(State::AuthPlain, "AUTH PLAIN " + token.toBase64() + "\r\n");
    }
    if (mechanisms.contains(QStringLiteral("LOGIN")))
        return send(State::AuthLogin, "AUTH LOGIN\r\n");
    fail(modL10::getLocalizedString(QStringLiteral("The mail server offers no login method this program knows (PLAIN or LOGIN).")), true);
}

void clsSmtpMail::afterAuth()
{
    // An address whose local part is outside ASCII has no other form: a
    // server that does not take SMTPUTF8 cannot deliver it.
    if (m_needsUtf8 && !m_capabilities.contains(QStringLiteral("SMTPUTF8"))) {
        QString address;
        // The last match is the one reported, so the recipient is named in preference to the
        // sender, and the sender to the reply-to address.
        for (const QString* a : {&m_replyToAddress, &m_senderAddress, &m_recipientAddress})
            if (!isPlainAscii(localPart(*a)))
                address = *a;
        return fail(modL10::tr(QStringLiteral("The mail server takes no address with letters outside ASCII (SMTPUTF8), so \"{%s}\" cannot be mailed."),
                               address),
                    true);
    }
    send(State::MailFrom, "MAIL FROM:<" + wireAddress(m_senderAddress) + '>' + (m_needsUtf8 ? " SMTPUTF8" : "") + "\r\n");
}

// The state passed in names the reply now awaited, not the step just finished. It is set before
// the write so that the answer is judged by it. The socket must exist, which holds while a
// conversation runs.
void clsSmtpMail::send(State next, const QByteArray& line)
{
    m_state = next;
    armTimer();
    m_socket->write(line);
}

void clsSmtpMail::finishSent()
{
    // The message is delivered once the server accepted it; QUIT is only
    // politeness and its outcome does not change that.
    send(State::Quit, "QUIT\r\n");
    // The signal comes last because a receiver may start the next mail on this object or dispose
    // of it. The queue disposes of it with deleteLater, so the calls still on the stack can
    // return.
    emit messageSent();
}

void clsSmtpMail::onSocketError()
{
    if (!m_socket)
        return;
    // A server that closes the connection after QUIT is the normal end, not an error.
    if (m_state == State::Quit) {
        closeConnection();
        return;
    }
    const QAbstractSocket::SocketError error = m_socket->error();
    // Only a failed handshake is treated as lasting, as a certificate does not mend itself within
    // the queue's pauses. An unknown host or a refused connection may pass and is tried again.
    const bool permanent = error == QAbstractSocket::SslHandshakeFailedError;
    // The common reasons in the user's language; the toolkit's own words
    // (English) only for the rare others.
    QString reason;
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        reason = modL10::getLocalizedString(QStringLiteral("the server refused the connection"));
        break;
    case QAbstractSocket::HostNotFoundError:
        reason = modL10::getLocalizedString(QStringLiteral("no server of that name was found"));
        break;
    case QAbstractSocket::RemoteHostClosedError:
        reason = modL10::getLocalizedString(QStringLiteral("the server closed the connection"));
        break;
    case QAbstractSocket::SocketTimeoutError:
        reason = modL10::getLocalizedString(QStringLiteral("the connection timed out"));
        break;
    case QAbstractSocket::NetworkError:
        reason = modL10::getLocalizedString(QStringLiteral("the network could not be reached"));
        break;
    case QAbstractSocket::SslHandshakeFailedError:
        // A company's own server often has a certificate of its own: the
        // operator is told what is wrong with it, not the toolkit's words.
        reason = handshakeReason(m_socket->sslHandshakeErrors());
        break;
    default:
        reason = m_socket->errorString();
        break;
    }
    // The server is named as the settings give it, so the operator knows
    // which one to look at.
    fail(modL10::tr(QStringLiteral("The mail server {%s} could not be reached: {%s}"), m_hostName.trimmed(), reason),
         permanent);
}

void clsSmtpMail::onTimeout()
{
    // The mail is already delivered by now, so a server that does not answer QUIT just has its
    // connection closed.
    if (m_state == State::Quit) {
        closeConnection();
        return;
    }
    fail(modL10::getLocalizedString(QStringLiteral("The mail server did not answer in time.")), false);
}

// Reports a conversation's failure at most once: closing sets Idle, and a later error of the same
// conversation returns at the first test.
void clsSmtpMail::fail(const QString& error, bool permanent)
{
    if (m_state == State::Idle)
        return;
    // After the server accepted the message only QUIT is left: whatever
    // goes wrong now does not undo the delivery (messageSent was given).
    if (m_state == State::Quit) {
        closeConnection();
        return;
    }
    // Closing comes before the signal, so a receiver finds the object idle and may call
    // sendMessage again at once.
    closeConnection();
    m_lastError = error;
    emit failed(error, permanent);
}

// May be called in any state, also without a socket. It leaves m_lastError and m_payload alone and
// gives no signal of its own.
void clsSmtpMail::closeConnection()
{
    m_timer.stop();
    m_state = State::Idle;
    m_received.clear();
    m_replyLines.clear();
    m_capabilities.clear();
    if (m_socket) {
        // Disconnecting first keeps the signals that abort raises from coming back into
        // onSocketError. The socket is deleted later because this often runs inside one of its own
        // signals.
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
        m_socket = nullptr;
    }
}
