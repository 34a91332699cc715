#pragma once
// Reading a picture file whose path came from outside the design: a
// record's column or an answer given at print time. The file the path names
// is read when it is a regular file no larger than a picture may be; a pipe,
// a device or a huge file is refused, and a web address is read only when
// the setting "AllowPictureWebAddresses" is true, through the HTTP helper
// with its time-out and size limit. A picture refused or missing is told
// once per print job (or per document outside a job), not once per record.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class clsDrawContext;

namespace modPicturePaths {

// The folders pictures captured for a record are saved in.
inline constexpr const char* kFoldersSetting = "PictureFolders";
inline constexpr const char* kWebSetting = "AllowPictureWebAddresses";

// The file's bytes; empty for a missing file or a refused path.
QByteArray readOutsidePicture(const QString& path, const clsDrawContext* context);
// The picture of a database text whose field tags are filled from the
// record (value: a column's value as text, none for a missing column), the
// path then read as readOutsidePicture reads it; empty, and nothing told,
// when a tag names a column the record lacks.
QByteArray readRecordPicture(const QString& dbText,
                             const std::function<std::optional<QString>(const QString&)>& value,
                             const clsDrawContext* context);

} // namespace modPicturePaths
