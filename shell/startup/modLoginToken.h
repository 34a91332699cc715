#pragma once
// One-time login tokens for a program started by another on behalf of its
// logged-in user. The starting program issues a token for the user and
// hands it to the child in the private start-up file; it keeps only the
// token's digest, the user name and an expiry in a private file of the
// user's temporary folder. The child logs the user in only when it can
// redeem the token: the digest is known, the name is the same and the
// time has not run out. Redeeming deletes the entry, so a token logs in
// once; no password ever travels to the child.
#include <QString>
#include <cstdint>

namespace modLoginToken {

// How long an issued token may be redeemed.
inline constexpr int64_t kLifetimeSeconds = 120;

// A new token for the user; empty on failure, which is reported.
QString issue(const QString& userName);
// True when the token was issued for this user and has not expired or been
// redeemed already; the entry is gone afterwards in every case.
bool redeem(const QString& userName, const QString& token);

} // namespace modLoginToken
