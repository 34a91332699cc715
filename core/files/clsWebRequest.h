#pragma once
// A plain HTTP(S) GET of one address, with optional query parameters set as
// token/value pairs. Used to read files given as web addresses and to fetch
// the short version text of the update check.
//
// Only a 2xx answer is a body: an error page, a refused redirect, a time-out
// or a body above the size cap gives status 2 and leaves the reply alone.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>

class QNetworkAccessManager;

class clsWebRequest {
public:
    // Status codes of the operations.
    enum Status : int32_t {
        statusOK = 0,
        statusNoSession = 1,
        statusRequestFailed = 2,
        statusCloseFailed = 3,
    };

    struct Limits {
        // The whole request (connect, redirects, body) must end within this.
        int timeoutMs = 30000;
        // Bodies longer than this are refused.
        qint64 maxBodyBytes = 64ll * 1024 * 1024;
        // Redirects followed before the request fails.
        int maxRedirects = 5;
    };

    // The limits new objects start with (callers deep inside, such as the
    // web-file reader, make their own objects; tests shorten these).
    static Limits defaultLimits();
    static void setDefaultLimits(const Limits& limits);

    clsWebRequest();
    ~clsWebRequest();
    clsWebRequest(const clsWebRequest&) = delete;
    clsWebRequest& operator=(const clsWebRequest&) = delete;

    const Limits& limits() const { return m_limits; }
    void setLimits(const Limits& limits) { m_limits = limits; }

    int32_t openSession();
    int32_t closeSession();
    // On status 0 the reply holds the body as text, one character per byte
    // (Windows-1252); on any other status it is left as it was.
    int32_t getWebReply(const QString& address, QVariant& reply);
    // The same request giving the body's bytes.
    int32_t getWebReplyBytes(const QString& address, QByteArray& body);
    bool setTokenValue(const QString& token, const QString& value);

    // The joined, encoded pairs ("a=x+y&b=1%262"); empty without tokens.
    QString getQueryString() const;
    // Blank -> "+", ASCII letters and digits kept, everything else "%XX" of
    // its Windows-1252 byte (characters outside that code page: of each of
    // their UTF-8 bytes).
    static QString encodeQueryText(const QString& text);

private:
    int getTokenIndex(const QString& token) const;

    std::unique_ptr<QNetworkAccessManager> m_session;
    QStringList m_tokens;
    QStringList m_values;
    Limits m_limits;
};
