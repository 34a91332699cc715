#include "shell/databases/modDatabaseSecrets.h"

#include "shell/databases/infDatabasePasswordPrompt.h"
#include "texts/modServices.h"

#include <QEventLoop>
#include <QHash>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <optional>

namespace modDatabaseSecrets {
namespace {

QHash<QString, QString>& sessionPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

// The keyring's jobs are asynchronous; each is waited for here, with a
// bound so that a keyring that never answers cannot hang the program.
constexpr int kKeyringTimeoutMs = 10000;

bool runJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kKeyringTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}

std::optional<QString> readKeyring(const QString& key)
{
    QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(key);
    if (!runJob(job))
        return std::nullopt;
    return job.textData();
}

} // namespace

QString keyFor(const infDataSourceAddress& address)
{
    return QStringLiteral("%1\t%2\t%3").arg(address.getDBType()).arg(address.getConnectionSettings(), address.getUserID());
}

bool isKeyringAvailable()
{
    static const bool available = [] {
        QKeychain::ReadPasswordJob job(QString::fromLatin1(kKeyringService));
        job.setKey(QStringLiteral("availability probe"));
        runJob(job);
        // A missing entry still proves the keyring answers.
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }();
    return available;
}

bool keepPassword(const infDataSourceAddress& address, const QString& password, bool toKeyring)
{
    if (password.isEmpty())
        return false;
    const QString key = keyFor(address);
    sessionPasswords().insert(key, password);
    if (!toKeyring || !isKeyringAvailable())
        return false;
    QKeychain::WritePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(key);
    job.setTextData(password);
    return runJob(job);
}

QString findPassword(const infDataSourceAddress& address)
{
    const QString key = keyFor(address);
    const auto held = sessionPasswords().constFind(key);
    if (held != sessionPasswords().constEnd())
        return *held;
    if (!isKeyringAvailable())
        return QString();
    const std::optional<QString> stored = readKeyring(key);
    if (!stored || stored->isEmpty())
        return QString();
    sessionPasswords().insert(key, *stored);
    return *stored;
}

void forgetPassword(const infDataSourceAddress& address)
{
    const QString key = keyFor(address);
    sessionPasswords().remove(key);
    if (!isKeyringAvailable())
        return;
    QKeychain::DeletePasswordJob job(QString::fromLatin1(kKeyringService));
    job.setKey(key);
    runJob(job);
}

bool providePasswordForConnecting(infDataSourceAddress& address)
{
    if (!address.getUserPassword().isEmpty())
        return true;
    const QString kept = findPassword(address);
    if (!kept.isEmpty()) {
        address.setUserPassword(kept);
        return true;
    }
    auto* prompt = modServices::Service<infDatabasePasswordPrompt>::get("modDatabaseSecrets.providePasswordForConnecting");
    if (!prompt)
        return false;
    QString password;
    bool remember = false;
    if (!prompt->askPassword(address, password, remember))
        return false;
    keepPassword(address, password, remember);
    address.setUserPassword(password);
    return true;
}

void clearSessionPasswords()
{
    sessionPasswords().clear();
}

} // namespace modDatabaseSecrets
