/*
 * Sends one blocking GET at a time and turns the outcome into a status code. Token/value pairs are
 * collected first, getQueryString joins them, and getWebReplyBytes appends the result to the
 * address, opens a session if there is none, and runs a local event loop until the reply finishes
 * or the deadline passes. getWebReply is the same request with the bytes decoded to text. The
 * caller's output is written on success alone, and each object works with its own copy of the
 * shared default limits.
 */
#include "core/files/clsWebRequest.h"

#include "platform/runtime/rtCodePage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// The one set of defaults for the process, built on first use, so it is ready even for an object
// created during static initialisation.
clsWebRequest::Limits& sharedDefaults()
{
    static clsWebRequest::Limits limits;
    return limits;
}

bool isAsciiAlphanumeric(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

void appendPercentByte(QString& out, unsigned char byte)
{
    // The high half of the byte comes first: 0xE4 gives 14 and 4, hence "%E4".
    static const char hex[] = "0123456789ABCDEF";
    out += QLatin1Char('%');
    out += QLatin1Char(hex[byte >> 4]);
    out += QLatin1Char(hex[byte & 0x0F]);
}

} // namespace

clsWebRequest::Limits clsWebRequest::defaultLimits()
{
    return sharedDefaults();
}

void clsWebRequest::setDefaultLimits(const Limits& limits)
{
    sharedDefaults() = limits;
}

// The limits are copied here, so a later setDefaultLimits leaves existing objects as they are.
clsWebRequest::clsWebRequest() : m_limits(sharedDefaults()) {}

clsWebRequest::~clsWebRequest()
{
    closeSession();
}

int32_t clsWebRequest::openSession()
{
    try {
        closeSession();
        // Qt Network needs the application object's event machinery.
        if (!QCoreApplication::instance())
            return statusNoSession;
        auto session = std::make_unique<QNetworkAccessManager>();
        // A direct connection, as the requests have always been made.
        session->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        // The member is set once the manager is fully configured, so no request can go out through
        // a manager without its proxy setting.
        m_session = std::move(session);
        return statusOK;
    } catch (...) {
        m_session.reset();
        return statusNoSession;
    }
}

int32_t clsWebRequest::closeSession()
{
    // Releasing the manager cannot fail; the handle is forgotten either way.
    m_session.reset();
    return statusOK;
}

int32_t clsWebRequest::getWebReply(const QString& address, QVariant& reply)
{
    QByteArray body;
    // The bytes go to a local first, so a failed request cannot touch the reply.
    const int32_t status = getWebReplyBytes(address, body);
    if (status == statusOK)
        reply = rt::cp1252::decode(body);
    return status;
}

int32_t clsWebRequest::getWebReplyBytes(const QString& address, QByteArray& body)
{
    try {
        QString fullAddress = address;
        const QString query = getQueryString();
        if (!query.isEmpty())
            fullAddress += QLatin1Char('?') + query;

        if (!m_session) {
            // A session opened here stays open for later requests, until closeSession or the
            // destructor.
            const int32_t status = openSession();
            if (status != statusOK)
                return status;
        }

        // Only web addresses: a file: or qrc: address would read local data.
        const QUrl url(fullAddress);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty()
            || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return statusRequestFailed;

        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quillory 2E"));
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        // Redirects from https down to http are refused.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(std::max(0, m_limits.maxRedirects));

        std::unique_ptr<QNetworkReply> reply(m_session->get(request));
        QNetworkReply* r = reply.get();
        // Negative limits count as 0, which leaves room for an empty body and nothing more.
        const qint64 cap = std::max<qint64>(0, m_limits.maxBodyBytes);
        QByteArray data;
        bool refused = false;

        // Moves the bytes received so far into data. A body of exactly cap bytes passes, one more
        // refuses it. The flag is set before abort because abort emits finished at once, and code
        // run from there must already see the refusal.
        auto collect = [&] {
            if (refused)
                return;
            data += r->readAll();
            if (data.size() > cap) {
                refused = true;
                r->abort();
            }
        };
        // Stops an oversized body before it is downloaded. Without a Content-Length header ok
        // stays false, and the count in collect is what enforces the cap.
        auto checkDeclaredLength = [&] {
            bool ok = false;
            const qint64 declared = r->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
            if (ok && declared > cap && !refused) {
                refused = true;
                r->abort();
            }
        };

        // The loop is the context object of the connections below and is destroyed before the
        // reply, data and refused. The lambdas hold references to those locals, so none can run
        // once they are gone.
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        // Bytes of a redirect answer do not belong to the final body.
        QObject::connect(r, &QNetworkReply::redirected, &loop, [&] { data.clear(); });
        QObject::connect(r, &QNetworkReply::metaDataChanged, &loop, checkDeclaredLength);
        QObject::connect(r, &QNetworkReply::readyRead, &loop, collect);
        QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            refused = true;
            r->abort();
        });
        deadline.start(std::max(1, m_limits.timeoutMs));
        // The call blocks its caller; user input waits until it ends.
        if (!r->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        deadline.stop();
        // Fetches what arrived after the last readyRead. It can still refuse the body, so it has
        // to run before the test of refused.
        collect();

        if (refused || r->error() != QNetworkReply::NoError)
            return statusRequestFailed;
        // A missing status attribute converts to 0 and fails the range test.
        const int httpStatus = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (httpStatus < 200 || httpStatus > 299)
            return statusRequestFailed;

        body = std::move(data);
        return statusOK;
    } catch (...) {
        return statusRequestFailed;
    }
}

bool clsWebRequest::setTokenValue(const QString& token, const QString& value)
{
    try {
        // A token set again, in whatever case, gets the new value but keeps its place and its
        // first spelling. m_tokens and m_values are parallel lists: index i in one belongs to
        // index i in the other.
        const int index = getTokenIndex(token);
        if (index < 0) {
            m_tokens.append(token);
            m_values.append(value);
        } else {
            m_values[index] = value;
        }
        return true;
    } catch (...) {
        return false;
    }
}

int clsWebRequest::getTokenIndex(const QString& token) const
{
    for (int i = 0; i < m_tokens.size(); ++i) {
        if (m_tokens[i].compare(token, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString clsWebRequest::getQueryString() const
{
    QString query;
    for (int i = 0; i < m_tokens.size(); ++i) {
        if (!query.isEmpty())
            query += QLatin1Char('&');
        query += encodeQueryText(m_tokens[i]) + QLatin1Char('=') + encodeQueryText(m_values[i]);
    }
    return query;
}

QString clsWebRequest::encodeQueryText(const QString& text)
{
    QString out;
    out.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char16_t c = ch.unicode();
        if (c == u' ') {
            out += QLatin1Char('+');
        } else if (isAsciiAlphanumeric(c)) {
            out += ch;
        } else if (const int byte = rt::cp1252::fromUnicode(ch); byte >= 0) {
            appendPercentByte(out, static_cast<unsigned char>(byte));
        } else {
            // No Windows-1252 byte: the UTF-8 bytes, rather than a lossy "?".
            const qsizetype len =
                (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
            // A surrogate pair is converted as a whole, since its halves have no UTF-8 form of
            // their own. By contrast with the euro sign, which has a Windows-1252 byte and gives
            // "%80", U+0142 has none and gives "%C5%82".
            const QByteArray utf8 = text.mid(i, len).toUtf8();
            for (const char b : utf8)
                appendPercentByte(out, static_cast<unsigned char>(b));
            // Steps over the second half of a pair; the loop's own increment does the rest.
            i += len - 1;
        }
    }
    return out;
}
