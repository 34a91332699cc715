#pragma once
// The Visual FoxPro data-source kind: a database container (.dbc, kind 0)
// or a free table (.dbf, kind 1), told apart by the path's extension.
#include "core/collections/clsBoxList.h"

#include <QString>
#include <cstdint>


namespace modZDODBTypeFoxpro {

QString getDescription();
QString getFileFilter();
// The file kinds a user picks from, the usual one selected.
clsBoxList listFileTypes();
QString getConnectionString(const QString& path);
// "DBC" for 0, "DBF" for 1, else empty.
QString getSourceTypeName(int32_t kind);
// 1 for a ".dbf" path, 0 for every other.
int32_t getFileType(const QString& path);
QString getFilePath(const QString& settings);
QString getTableName(const QString& settings);
bool isDataTypeSupported(int32_t adoType);

} // namespace modZDODBTypeFoxpro
