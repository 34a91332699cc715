#pragma once
// The update check: fetches the one-line version file the maker publishes
// and compares it with the program's own version. Nothing is downloaded or
// installed.
#include <QObject>
#include <QString>
#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace modProductUpdate {

// Error codes of a check.
enum Error : int32_t {
    errNone = 0,
    errNoSession = 1,
    errRequestFailed = 2,
    // No update server is set up (the setting is empty or still names the
    // placeholder host, which never resolves).
    errNoServer = 3,
};

// The maker's web site: setting "UpdateHost" (default kDefaultUpdateHost).
inline constexpr const char* kDefaultUpdateHost = "https://updates.quillory.example";
// Setting "UpdateTimeoutMs": the whole request must end within this.
inline constexpr int kDefaultUpdateTimeoutMs = 15000;
// A version file is one short line; a longer reply is refused.
inline constexpr qint64 kMaxVersionFileBytes = 4096;

QString getUpdateHost();
int getUpdateTimeoutMs();
// False when "UpdateHost" is empty or names a host under a reserved
// top-level domain (".example", ".invalid"), as the built-in one does.
bool isUpdateServerConfigured();
// "<host>/download/<base name in lower case>_version.txt".
QString getVersionFileAddress();
// "<host>/downloads/updates.php".
QString getUpdatesPageAddress();

// Each "."-separated part to 4 digits (zeros before, or cut), joined, then
// zeros after up to 12 characters.
QString getComparableVersion(const QString& version);
// True when the published version's comparable form, read as a number, is
// greater than the own version's; False when either is not a number.
bool isNewerVersion(const QString& ownVersion, const QString& publishedVersion);

// Blocking form of the check (waits for the reply, within the time-out):
// fills the flag and the published text; returns the error code.
int32_t checkForUpdate(bool& newerVersion, QString& publishedVersion);
QString getPublishedVersion(int32_t& errorCode);

} // namespace modProductUpdate

// The check without blocking: start() sends the request and returns;
// finished() reports the outcome once, from the event loop.
class clsUpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit clsUpdateCheck(QObject* parent = nullptr);
    ~clsUpdateCheck() override;

    // The address defaults to getVersionFileAddress(), the own version to
    // the program's version text.
    void setAddress(const QString& address) { m_address = address; }
    void setOwnVersion(const QString& version) { m_ownVersion = version; }
    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // Starts a new check, abandoning one still running.
    void start();
    bool isRunning() const { return m_reply != nullptr; }

signals:
    void finished(int32_t errorCode, bool newerVersion, const QString& publishedVersion);

private:
    void onFinished();
    void abandon();

    QNetworkAccessManager* m_session = nullptr;
    QNetworkReply* m_reply = nullptr;
    QTimer* m_deadline = nullptr;
    QString m_address;
    QString m_ownVersion;
    int m_timeoutMs = 0;
    bool m_refused = false;
};
