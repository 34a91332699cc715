#pragma once
// Checks a table or column name typed by the user before it reaches a
// CREATE, ALTER or DROP statement (where the driver's quoting wraps it):
// not empty after trimming, at most 255 characters, no control characters.
#include <QString>

namespace modStructureNames {

inline constexpr int kMaxNameLength = 255;

// The name trimmed when it is acceptable, else an empty text and the
// reason in `error` (already localised).
QString validate(const QString& typed, QString* error);

} // namespace modStructureNames
