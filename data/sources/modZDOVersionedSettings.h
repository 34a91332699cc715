#pragma once
// The settings text of a versioned file kind: the version index in
// decimal, a TAB and the path.
#include <QString>
#include <cstdint>

namespace modZDOVersionedSettings {

int32_t fileType(const QString& settings);
QString filePath(const QString& settings);
QString settings(int32_t fileType, const QString& path);
// The file name of a path (after its last "\" or "/"), without extension.
QString baseName(const QString& path);

} // namespace modZDOVersionedSettings
