#pragma once
// Reading a picture file whose path came from outside the design: a
// record's column or an answer given at print time. Such a path is read
// only when it lies inside one of the picture folders of the settings
// ("PictureFolders", folders separated by ";"), compared as canonical paths
// so neither ".." nor a link leads out; a web address only when the
// setting "AllowPictureWebAddresses" is true, through the HTTP helper with
// its time-out and size limit. A refused path is reported once per print
// job (or per document outside a job), not once per record.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class clsDrawContext;

namespace modPicturePaths {

inline constexpr const char* kFoldersSetting = "PictureFolders";
inline constexpr const char* kWebSetting = "AllowPictureWebAddresses";

// The file's bytes; empty for a missing file or a refused path.
QByteArray readOutsidePicture(const QString& path, const clsDrawContext* context);
// The canonical path when the file exists inside one of the folders.
QString resolveInside(const QString& path, const QStringList& folders);

// Whether a record's value may stand in a picture path built from a
// design's text: one file-name part, never a separator, "..", a drive or a
// URL scheme, so the record cannot point the path elsewhere.
bool isSafePathValue(const QString& value);
// The picture of a database text whose field tags are filled from the
// record (value: a column's value as text, none for a missing column). A
// value that is not safe refuses the path, reported as refused paths are;
// the path is then read as readOutsidePicture reads it.
QByteArray readRecordPicture(const QString& dbText,
                             const std::function<std::optional<QString>(const QString&)>& value,
                             const clsDrawContext* context);

} // namespace modPicturePaths
