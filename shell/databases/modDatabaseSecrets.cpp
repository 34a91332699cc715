/*
 * Finds, keeps and forgets data source passwords in two places: a table in memory that lasts for
 * the run, and the desktop keyring, reached through a module loaded on demand. Both use the same
 * key, built from the address. Connecting tries the address itself, then the table, then the
 * keyring, and asks the user last; an answer goes back into the stores for the next connection.
 */
#include "shell/databases/modDatabaseSecrets.h"

#include "platform/runtime/modLoadableModules.h"
#include "shell/databases/KeyringModule.h"
#include "shell/databases/infDatabasePasswordPrompt.h"
#include "texts/modServices.h"

#include <QHash>
#include <QtDebug>

#include <optional>

namespace modDatabaseSecrets {
namespace {

QHash<QString, QString>& sessionPasswords()
{
    static QHash<QString, QString> passwords;
    return passwords;
}

// The keyring's jobs are asynchronous; the module waits for each, with a
// bound so that a keyring that never answers cannot hang the program.
constexpr int kKeyringTimeoutMs = 10000;

// The keyring module's entry points, loaded on the first keyring job. A
// module that cannot be loaded counts as a keyring that does not answer:
// passwords are then kept for the run only, and the reason is logged once.
struct Keyring {
    KeyringRead read = nullptr;
    KeyringWrite write = nullptr;
    KeyringDelete remove = nullptr;
};

const Keyring* keyring()
{
    // The static keeps a failed load as well as a successful one, so a missing module is not tried
    // again during the run.
    static const std::optional<Keyring> loaded = []() -> std::optional<Keyring> {
        Keyring k;
        QString error;
        if (modLoadableModules::load({QString::fromLatin1(kKeyringModule)}, &error, std::pair{&k.read, kKeyringRead},
                                     std::pair{&k.write, kKeyringWrite}, std::pair{&k.remove, kKeyringDelete}))
            return k;
        qWarning().noquote() << QStringLiteral("The desktop keyring could not be loaded: %1").arg(error);
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

QString service()
{
    return QString::fromLatin1(kKeyringService);
}

std::optional<QString> readKeyring(const QString& key)
{
    const Keyring* k = keyring();
    QString text;
    if (!k || k->read(service(), key, kKeyringTimeoutMs, &text) != KeyringDone)
        return std::nullopt;
    return text;
}

} // namespace

QString keyFor(const infDataSourceAddress& address)
{
    // The last two values go in with one arg() call, so a "%3" inside the connection settings
    // stays as text and is not replaced by the user ID.
    return QStringLiteral("%1\t%2\t%3").arg(address.getDBType()).arg(address.getConnectionSettings(), address.getUserID());
}

bool isKeyringAvailable()
{
    static const bool available = [] {
        const Keyring* k = keyring();
        if (!k)
            return false;
        QString text;
        const int outcome = k->read(service(), QStringLiteral("availability probe"), kKeyringTimeoutMs, &text);
        // A missing entry still proves the keyring answers.
        return outcome == KeyringDone || outcome == KeyringNotFound;
    }();
    return available;
}

bool keepPassword(const infDataSourceAddress& address, const QString& password, bool toKeyring)
{
    if (password.isEmpty())
        return false;
    const QString key = keyFor(address);
    // The run's copy is stored before the keyring is tried, so a false result still leaves the
    // password usable until the program ends.
    sessionPasswords().insert(key, password);
    if (!toKeyring || !isKeyringAvailable())
        return false;
    // keyring() cannot be null here, because isKeyringAvailable() is true only when the module has
    // loaded.
    return keyring()->write(service(), key, password, kKeyringTimeoutMs) == KeyringDone;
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
    // Later look-ups for this source are answered from memory without another keyring job.
    sessionPasswords().insert(key, *stored);
    return *stored;
}

void forgetPassword(const infDataSourceAddress& address)
{
    const QString key = keyFor(address);
    // Both copies have to go: a keyring entry left behind would be found by the next
    // findPassword() and used again without asking the user.
    sessionPasswords().remove(key);
    if (!isKeyringAvailable())
        return;
    keyring()->remove(service(), key, kKeyringTimeoutMs);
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
    // The result is ignored because the connection can go ahead without the keyring. An empty
    // answer is not kept but still counts as given, so the next connection asks again.
    keepPassword(address, password, remember);
    address.setUserPassword(password);
    return true;
}

void clearSessionPasswords()
{
    // Keyring entries stay, so findPassword() can still bring a password back.
    sessionPasswords().clear();
}

} // namespace modDatabaseSecrets
