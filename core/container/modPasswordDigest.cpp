/*
 * Makes and checks password digests with PBKDF2 over SHA-256. A check parses the text, derives a
 * key from the offered secret with the salt and count found there, and compares it with the stored
 * key. Every derivation goes through derive, which adds its iterations to one process-wide
 * counter.
 */
#include "core/container/modPasswordDigest.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <atomic>

namespace modPasswordDigest {
namespace {

// Must equal kPrefix in the header without its '$', since parse compares the first field with it.
constexpr char kScheme[] = "pbkdf2-sha256";
// Kept a multiple of 4, because makeDigest fills the salt in whole quint32 words: 16 / 4 = 4.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;

struct Parsed {
    int32_t iterations = 0;
    QByteArray salt;
    QByteArray key;
};

// Writes out only after every check has passed. Base64 has no '$', so a well-formed digest splits
// into exactly four parts.
bool parse(const QString& digest, Parsed& out, int32_t maxIterations)
{
    const QStringList parts = digest.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String(kScheme))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // Refused here, before any derivation, so an excessive count costs no rounds.
    if (!ok || iterations < 1 || iterations > maxIterations)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts[3].toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    // The salt may have any length above zero, but the key must be 32 bytes, the length derive
    // produces.
    if (!salt || !key || (*salt).isEmpty() || (*key).size() != kKeyBytes)
        return false;
    out.iterations = iterations;
    out.salt = *salt;
    out.key = *key;
    return true;
}

std::atomic<quint64>& derivedRounds()
{
    static std::atomic<quint64> rounds{0};
    return rounds;
}

QByteArray derive(const QString& secret, const QByteArray& salt, int32_t iterations)
{
    derivedRounds() += static_cast<quint64>(iterations);
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Collects the differing bits of all bytes without leaving early, so the time taken does not
    // tell where the first mismatch is.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

QString makeDigest(const QString& secret, int32_t iterations)
{
    // A count out of range becomes the default and is not clamped: 0 and 3000000 both give 100000.
    if (iterations < 1 || iterations > kMaxIterations)
        iterations = kIterations;
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / static_cast<int>(sizeof(quint32)));
    const QByteArray key = derive(secret, salt, iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(key.toBase64()));
}

bool isValidDigest(const QString& digest, int32_t maxIterations)
{
    Parsed p;
    return parse(digest, p, maxIterations);
}

bool verifyDigest(const QString& digest, const QString& secret, int32_t maxIterations)
{
    Parsed p;
    if (!parse(digest, p, maxIterations))
        return false;
    return equalInConstantTime(derive(secret, p.salt, p.iterations), p.key);
}

quint64 roundsDerived()
{
    return derivedRounds().load();
}

QString placeholderDigest(int32_t iterations)
{
    if (iterations < 1 || iterations > kMaxIterations)
        iterations = kIterations;
    // Both fields have lengths parse accepts, so verifyDigest runs the full derivation on this
    // digest too.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(iterations)
        .arg(QString::fromLatin1(QByteArray(kSaltBytes, '\x5a').toBase64()),
             QString::fromLatin1(QByteArray(kKeyBytes, '\0').toBase64()));
}

} // namespace modPasswordDigest
