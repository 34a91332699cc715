/*
 * Finds out whether a newer version is published, in a blocking and a signal-driven form. Both
 * build the address from the host setting, fetch a short text, trim it and pass it to
 * isNewerVersion, which compares versions as padded digit strings read as numbers. The blocking
 * form goes through clsWebRequest, while clsUpdateCheck keeps one QNetworkReply at a time and a
 * timer that bounds the whole request. In clsUpdateCheck, time-outs and oversized replies set
 * m_refused and abort, so they end in onFinished like a normal reply.
 */
#include "shell/update/modProductUpdate.h"

#include "core/files/clsWebRequest.h"
#include "core/helpers/modString.h"
#include "platform/runtime/rtCodePage.h"
#include "shell/startup/modShellUiHost.h"

#include <QEventLoop>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace modProductUpdate {
namespace {

QString hostWithoutTrailingSlash()
{
    QString host = getUpdateHost().trimmed();
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

bool readComparable(const QString& version, double& number)
{
    const QString digits = getComparableVersion(version);
    if (digits.isEmpty())
        return false;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    number = QLocale::c().toDouble(digits, &ok);
    return ok;
}

} // namespace

QString getUpdateHost()
{
    return modShellUiHost::readSetting(QStringLiteral("UpdateHost"), QString::fromUtf8(kDefaultUpdateHost)).toString();
}

bool isUpdateServerConfigured()
{
    const QString host = hostWithoutTrailingSlash();
    if (host.isEmpty())
        return false;
    const QString name = QUrl(host).host().toLower();
    return !name.endsWith(QLatin1String(".example")) && !name.endsWith(QLatin1String(".invalid"));
}

int getUpdateTimeoutMs()
{
    bool ok = false;
    const int value =
        modShellUiHost::readSetting(QStringLiteral("UpdateTimeoutMs"), kDefaultUpdateTimeoutMs).toInt(&ok);
    // Text that is not a number, zero and negative values all give the default, so the deadline is
    // always positive.
    return ok && value > 0 ? value : kDefaultUpdateTimeoutMs;
}

QString getVersionFileAddress()
{
    return hostWithoutTrailingSlash() + QStringLiteral("/download/") +
           modShellUiHost::productTexts().programBaseName.toLower() + QStringLiteral("_version.txt");
}

QString getUpdatesPageAddress()
{
    return hostWithoutTrailingSlash() + QStringLiteral("/downloads/updates.php");
}

QString getComparableVersion(const QString& version)
{
    if (version.isEmpty())
        return QString();
    QString joined;
    // Padding each part makes the numeric order follow the parts: "3.10.2" gives 0003 0010 0002,
    // above "3.9" with 0003 0009 0000. A part longer than four digits keeps its first four.
    for (const QString& part : version.split(QLatin1Char('.')))
        joined += modString::padString(part, 0, 4, 0);
    if (joined.size() < 12)
        joined = modString::padString(joined, 1, 12, 0);
    return joined;
}

bool isNewerVersion(const QString& ownVersion, const QString& publishedVersion)
{
    double own = 0;
    double published = 0;
    if (!readComparable(ownVersion, own) || !readComparable(publishedVersion, published))
        return false;
    return published > own;
}

QString getPublishedVersion(int32_t& errorCode)
{
    clsWebRequest request;
    clsWebRequest::Limits limits = request.limits();
    limits.timeoutMs = getUpdateTimeoutMs();
    limits.maxBodyBytes = kMaxVersionFileBytes;
    request.setLimits(limits);
    QString text;
    // Checked before a session is opened, so this return has nothing to close.
    if (!isUpdateServerConfigured()) {
        errorCode = errNoServer;
        return text;
    }
    errorCode = request.openSession();
    if (errorCode == errNone) {
        QVariant reply;
        errorCode = request.getWebReply(getVersionFileAddress(), reply) == clsWebRequest::statusOK ? errNone
                                                                                                   : errRequestFailed;
        if (errorCode == errNone)
            text = modString::trimWhiteSpace(reply.toString());
    }
    request.closeSession();
    return text;
}

int32_t checkForUpdate(bool& newerVersion, QString& publishedVersion)
{
    // Cleared first, so a failed check never leaves the caller's earlier value standing.
    newerVersion = false;
    int32_t errorCode = errNone;
    publishedVersion = getPublishedVersion(errorCode);
    if (errorCode == errNone)
        newerVersion = isNewerVersion(modShellUiHost::productTexts().versionText, publishedVersion);
    return errorCode;
}

} // namespace modProductUpdate

clsUpdateCheck::clsUpdateCheck(QObject* parent) : QObject(parent)
{
    m_deadline = new QTimer(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, [this] {
        if (m_reply) {
            // Set before abort(), which emits finished at once and so runs onFinished, where the
            // flag is read.
            m_refused = true;
            m_reply->abort();
        }
    });
}

clsUpdateCheck::~clsUpdateCheck()
{
    // Runs while the timer and the network session, both children of this object, still exist.
    abandon();
}

void clsUpdateCheck::abandon()
{
    m_deadline->stop();
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        // The member is cleared and the signals are disconnected before abort(), so that an
        // abandoned request cannot report an outcome. deleteLater() leaves the reply alive in case
        // one of its own signals is still being delivered.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void clsUpdateCheck::start()
{
    abandon();
    m_refused = false;
    // An address set by the caller skips this test, so the host setting matters only when the
    // program's own address is used.
    if (m_address.isEmpty() && !modProductUpdate::isUpdateServerConfigured()) {
        QTimer::singleShot(0, this, [this] { emit finished(modProductUpdate::errNoServer, false, QString()); });
        return;
    }
    const QString address = m_address.isEmpty() ? modProductUpdate::getVersionFileAddress() : m_address;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // Reported from the event loop, like every other outcome.
        QTimer::singleShot(0, this, [this] { emit finished(modProductUpdate::errRequestFailed, false, QString()); });
        return;
    }
    // Made on the first request and kept for later ones.
    if (!m_session) {
        m_session = new QNetworkAccessManager(this);
        m_session->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Quillory 2E"));
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Redirects are followed from http to https but not from https back to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);

    m_reply = m_session->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        bool ok = false;
        // Lets a reply that declares too large a size be refused before its body arrives; without
        // the header, the readyRead handler below counts the bytes instead.
        const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && declared > modProductUpdate::kMaxVersionFileBytes) {
            m_refused = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() > modProductUpdate::kMaxVersionFileBytes) {
            m_refused = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &clsUpdateCheck::onFinished);
    // Started once per request, so redirects and a slowly arriving body share the same limit.
    m_deadline->start(m_timeoutMs > 0 ? m_timeoutMs : modProductUpdate::getUpdateTimeoutMs());
}

void clsUpdateCheck::onFinished()
{
    m_deadline->stop();
    QNetworkReply* reply = m_reply;
    // Cleared before finished is emitted, so isRunning() is already false in the slots and they
    // may call start() again.
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body;
    // Reading one byte past the limit tells a reply of exactly 4096 bytes, which is accepted, from
    // a longer one, which fails the size test below.
    if (!m_refused && reply->error() == QNetworkReply::NoError && status >= 200 && status <= 299)
        body = reply->read(modProductUpdate::kMaxVersionFileBytes + 1);
    if (m_refused || reply->error() != QNetworkReply::NoError || status < 200 || status > 299 ||
        body.size() > modProductUpdate::kMaxVersionFileBytes) {
        emit finished(modProductUpdate::errRequestFailed, false, QString());
        return;
    }
    const QString published = modString::trimWhiteSpace(rt::cp1252::decode(body));
    const QString own =
        m_ownVersion.isEmpty() ? modShellUiHost::productTexts().versionText : m_ownVersion;
    // A reply that is not a version also ends here with errNone, and isNewerVersion then gives
    // false.
    emit finished(modProductUpdate::errNone, modProductUpdate::isNewerVersion(own, published), published);
}
