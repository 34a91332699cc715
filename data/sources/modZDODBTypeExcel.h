#pragma once
// The Excel data-source kind: its versions, the settings text that stores
// the chosen version with the path ("index", TAB, "path"), and its
// connection string.
#include "core/collections/clsBoxList.h"

#include <QString>
#include <cstdint>


namespace modZDODBTypeExcel {

QString getDescription();
QString getFileFilter();
QString getConnectionString(const QString& settings);
// The version index before the last TAB (0 when none or not a number).
int32_t getFileType(const QString& settings);
// The path after the last TAB, or the whole settings.
QString getFilePath(const QString& settings);
QString getConnectionSettings(int32_t fileType, const QString& path);
int32_t getDriverId(int32_t fileType);
QString getDriverFileTypeName(int32_t fileType);
QString getFileTypeName(int32_t fileType);
// The file kinds a user picks from, the usual one selected.
clsBoxList listFileTypes();
bool isDataTypeSupported(int32_t adoType);

} // namespace modZDODBTypeExcel
