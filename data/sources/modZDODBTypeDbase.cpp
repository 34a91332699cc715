/*
 * Turns the settings of a dBASE address, a version index and a path, into a connection string, a
 * table name and the texts of its version. modZDOVersionedSettings does the splitting and joining,
 * and kDbaseVersions supplies what belongs to each index. The connection names only the folder, so
 * a caller also needs getTableName() to reach the file itself.
 */
#include "data/sources/modZDODBTypeDbase.h"

#include "data/sources/modZDODBTypes.h"
#include "data/sources/modZDODBTypesTable.h"
#include "data/sources/modZDOVersionedSettings.h"

#include <algorithm>
#include <iterator>

namespace modZDODBTypeDbase {

QString getDescription() { return QStringLiteral("dBASE File (*.dbf)"); }
QString getFileFilter() { return modZDODBTypes::getFileFilter(4); }

QString getConnectionString(const QString& settings)
{
    const int32_t index = getFileType(settings);
    // The driver treats a folder as the database and each .dbf in it as a table, so the file name
    // is dropped here. For C:\data\orders.dbf the folder is C:\data and the table is orders.
    const QString folder = modZDODBTypes::odbcValue(modZDODBTypes::folderOf(getFilePath(settings)));
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;")
        + modZDODBTypes::extendedProperties(
            QStringLiteral("DBQ=") + folder + QStringLiteral(";DefaultDir=") + folder
            + QStringLiteral(";Driver={Microsoft dBase Driver (*.dbf)};DriverId=") + QString::number(getDriverId(index))
            + QStringLiteral(";FIL=") + getDriverFileTypeName(index)
            + QStringLiteral(";MaxBufferSize=2048;MaxScanRows=8;PageTimeout=600;ReadOnly=0;Deleted=1;"
                             "CollatingSequence=ASCII;SafeTransactions=0;Statistics=1;Threads=3;UID=admin;"
                             "UserCommitSync=Yes;"));
}

QString getTableName(const QString& settings) { return modZDOVersionedSettings::baseName(getFilePath(settings)); }

int32_t getFileType(const QString& settings) { return modZDOVersionedSettings::fileType(settings); }
QString getFilePath(const QString& settings) { return modZDOVersionedSettings::filePath(settings); }
QString getConnectionSettings(int32_t fileType, const QString& path)
{
    return modZDOVersionedSettings::settings(fileType, path);
}

// The index is a position in kDbaseVersions and is stored in saved settings, so reordering that
// table would change what existing addresses mean.
int32_t getDriverId(int32_t fileType) { return modZDOVersionedSettings::driverId(modZDODBTypesTable::kDbaseVersions, fileType); }

QString getDriverFileTypeName(int32_t fileType)
{
    return modZDOVersionedSettings::driverFileTypeName(modZDODBTypesTable::kDbaseVersions, fileType);
}

QString getFileTypeName(int32_t fileType)
{
    return modZDOVersionedSettings::fileTypeName(modZDODBTypesTable::kDbaseVersions, fileType);
}

clsBoxList listFileTypes()
{
    return modZDOVersionedSettings::listVersions(modZDODBTypesTable::kDbaseVersions, 2);
}

bool isDataTypeSupported(int32_t adoType)
{
    using modZDODBTypesTable::kDbaseTypes;
    // The table is a list of what is allowed: a type that is not in it is refused.
    return std::find(std::begin(kDbaseTypes), std::end(kDbaseTypes), adoType) != std::end(kDbaseTypes);
}

} // namespace modZDODBTypeDbase
