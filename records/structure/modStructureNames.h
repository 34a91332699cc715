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

// True when the session's table already has a column of that name, its
// letters' case compared as the engine compares it; the column `except`
// (the one being renamed) does not count.
bool tableHoldsColumn(const clsZDOSession* session, const QString& table, const QString& name,
                      const QString& except = QString());

} // namespace modStructureNames
