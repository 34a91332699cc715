#pragma once
// The wildcard patterns of the cardholder-group rules: "*" any run of
// characters, "?" any one character, "#" one digit 0-9, "[list]" one
// character of the list and "[!list]" one not in it, with ranges low-high;
// every other character matches itself by code. Case counts: callers
// lower-case both sides when case should not.
#include <QString>
#include <optional>

namespace modLikePattern {

// False for a "[" without its "]" and for a range whose low end lies above
// its high end.
bool isValidPattern(const QString& pattern);
// Whether the whole text matches; nullopt when the pattern is not valid.
std::optional<bool> matches(const QString& text, const QString& pattern);

} // namespace modLikePattern
