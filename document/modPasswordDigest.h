#pragma once
// Salted slow hashes of document secrets (the document password, the server
// key), so a document never holds a secret in a form that gives it back.
// A digest reads "pbkdf2-sha256$<iterations>$<salt>$<key>" with the salt and
// the derived key in Base64; the iteration count travels with it, so it can
// be raised later without making older digests unreadable.
#include <QString>
#include <cstdint>

namespace modPasswordDigest {

inline constexpr int32_t kIterations = 100000;
// Digests read from files are refused above this count, so a hostile file
// cannot make opening it take arbitrarily long.
inline constexpr int32_t kMaxIterations = 2000000;

// A digest of the secret under a new random salt.
QString makeDigest(const QString& secret, int32_t iterations = kIterations);
// Whether the text is a digest this module can check.
bool isValidDigest(const QString& digest);
// True when the secret matches the digest (compared in constant time);
// false for a malformed digest.
bool verifyDigest(const QString& digest, const QString& secret);

} // namespace modPasswordDigest
