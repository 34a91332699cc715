/*
 * Turns account passwords into their stored form and checks entries against it, leaving the
 * hashing to modPasswordDigest. The form of the stored value decides the check: empty, hash or
 * plain text.
 */
#include "shell/databases/modPasswordHash.h"

#include "core/container/modPasswordDigest.h"

namespace modPasswordHash {

QString hashPassword(const QString& password, int32_t iterations)
{
    if (password.isEmpty())
        return QString();
    return modPasswordDigest::makeDigest(password, iterations);
}

bool isHashForm(const QString& stored)
{
    return modPasswordDigest::isValidDigest(stored, kMaxIterations);
}

bool verifyPassword(const QString& entered, const QString& stored)
{
    if (stored.isEmpty())
        return entered.isEmpty();
    if (isHashForm(stored))
        return modPasswordDigest::verifyDigest(stored, entered, kMaxIterations);
    // Without this test, typing the damaged text itself would pass the plain comparison below.
    if (stored.startsWith(QLatin1String(kPrefix)))
        return false; // a damaged hash never matches its own text
    return entered == stored;
}

bool verifyWithEqualWork(const QString& entered, const QString* stored)
{
    if (stored && isHashForm(*stored))
        return modPasswordDigest::verifyDigest(*stored, entered, kMaxIterations);
    static const QString placeholder = modPasswordDigest::placeholderDigest(kDefaultIterations);
    // Run only for its work; the result is dropped. The check below then derives no second key,
    // since a stored hash has already returned above.
    modPasswordDigest::verifyDigest(placeholder, entered, kMaxIterations);
    return stored && verifyPassword(entered, *stored);
}

} // namespace modPasswordHash
