#pragma once
// The stored form of an account password: a salted PBKDF2 hash that carries
// its own salt and work factor,
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>",
// so it is told apart from a password an earlier version stored as typed.
// An empty stored form means the account has no password.
#include "core/container/modPasswordDigest.h"

#include <QString>
#include <cstdint>

namespace modPasswordHash {

inline constexpr const char* kPrefix = modPasswordDigest::kPrefix;
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORY_SANITIZED_BUILD
#endif
#endif
#ifdef QUILLORY_SANITIZED_BUILD
// The fuzz build (address sanitizer, never shipped) hashes with a token
// work factor: the readers that turn a stored clear password into its hash
// are what is fuzzed, and PBKDF2's 120,000 rounds took nearly all of each
// run.
inline constexpr int32_t kDefaultIterations = 2;
#else
inline constexpr int32_t kDefaultIterations = 120000;
#endif
// A stored form asking for more work than this is refused (a damaged or
// hostile company file must not stall the login).
inline constexpr int32_t kMaxIterations = 10000000;

// A fresh random salt per call. The empty password stays empty.
QString hashPassword(const QString& password, int32_t iterations = kDefaultIterations);
bool isHashForm(const QString& stored);
// True when the entered password matches the stored form: an empty stored
// form only matches the empty entry; a hash is recomputed with its salt and
// compared in constant time; any other stored value (typed text of an
// earlier version) must match exactly, letter case included.
bool verifyPassword(const QString& entered, const QString& stored);
// The same check with the work of a stored hash whatever is stored: a name
// without an account, an account without a password and one with a hash
// all cost one key derivation, so timing tells none of them apart.
// stored == nullptr stands for no account (never verifies).
bool verifyWithEqualWork(const QString& entered, const QString* stored);

} // namespace modPasswordHash
