#pragma once
// Checks a table or column name typed by the user before it reaches a
// CREATE, ALTER or DROP statement (where the driver's quoting wraps it):
// not empty after trimming, at most 255 characters, no control characters,
// and no longer than the session's database keeps a name whole.
#include <QString>

class clsZDOSession;

namespace modStructureNames {

inline constexpr int kMaxNameLength = 255;

// The name trimmed when it is acceptable for the session's database, else
// an empty text and the reason in `error` (already localised).
QString validate(const QString& typed, const clsZDOSession* session, QString* error);

} // namespace modStructureNames
