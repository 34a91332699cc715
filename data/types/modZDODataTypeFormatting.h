#pragma once
// What a new column's type is chosen from: nine data formats ("Text",
// "Number", "AutoNumber", "Boolean", "Date/Time", "Image Data", "Image
// Path", "Binary Data", "Barcode") and, for each, the data types that
// realise it on the session's kind of data source; the names and
// descriptions of the data types. Names are compared exactly.
#include "core/collections/clsBoxList.h"

#include <QString>
#include <QStringList>
#include <cstdint>


namespace modZDODataTypeFormatting {

// The data formats a database of the type can hold, by their own names.
QStringList getDataFormatsForDBType(int32_t dbType);
QStringList getDataTypesForDataFormat(int32_t dbType, const QString& dataFormat);
clsBoxList listDataTypesForDataFormat(const QString& dataFormat, int32_t dbType);
bool isDataTypeSupportedByDBType(int32_t adoType, int32_t dbType);
bool isAutoNumberDataFormat(const QString& dataFormat);
bool isImagePathDataFormat(const QString& dataFormat);
// 0 for "Empty" and for any unknown name.
int32_t getDataTypeFromName(const QString& name);
// "Unknown Format" for an unknown code.
QString getDataTypeName(int32_t type);
QString getDataFormatDescription(const QString& dataFormat);
// Today's date fills "Date"'s description as mm-dd-yyyy.
QString getDataTypeDescription(const QString& typeName);

} // namespace modZDODataTypeFormatting
