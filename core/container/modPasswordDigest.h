#pragma once
// Salted slow hashes of secrets (account passwords, the document password
// and server key), so nothing stored holds a secret in a form that gives it
// back.
// A digest reads "pbkdf2-sha256$<iterations>$<salt>$<key>" with the salt and
// the derived key in Base64; the iteration count travels with it, so it can
// be raised later without making older digests unreadable.
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace modPasswordDigest {

inline constexpr char kPrefix[] = "pbkdf2-sha256$";
inline constexpr int32_t kIterations = 100000;
// Digests read from files are refused above this count, so a hostile file
// cannot make opening it take arbitrarily long.
inline constexpr int32_t kMaxIterations = 2000000;

// A digest of the secret under a new random salt.
QString makeDigest(const QString& secret, int32_t iterations = kIterations);
// Whether the text is a digest this module can check (at most maxIterations).
bool isValidDigest(const QString& digest, int32_t maxIterations = kMaxIterations);
// True when the secret matches the digest (compared in constant time);
// false for a malformed digest or one asking for more than maxIterations.
bool verifyDigest(const QString& digest, const QString& secret, int32_t maxIterations = kMaxIterations);

// PBKDF2 rounds derived by this process so far: a count of the work done,
// for checks that two paths do the same.
quint64 roundsDerived();
// A well-formed digest of no secret (no derivation is needed to make it): a
// check against it costs what a check against a stored digest costs.
QString placeholderDigest(int32_t iterations = kIterations);

} // namespace modPasswordDigest
