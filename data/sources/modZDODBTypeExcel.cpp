/*
 * Builds the connection string for an Excel workbook from the version index and path held in its
 * settings, and answers for the texts and driver values of each version. getConnectionString()
 * splits the settings first, then looks up the driver's values by index in kExcelVersions. The
 * index also decides how the workbook is addressed, as a single table or as a file within a
 * folder.
 */
#include "data/sources/modZDODBTypeExcel.h"

#include "data/sources/modZDODBTypes.h"
#include "data/sources/modZDODBTypesTable.h"
#include "data/sources/modZDOVersionedSettings.h"

#include <algorithm>
#include <iterator>

namespace modZDODBTypeExcel {

QString getDescription() { return QStringLiteral("Microsoft Excel (*.xls)"); }
QString getFileFilter() { return modZDODBTypes::getFileFilter(2); }

QString getConnectionString(const QString& settings)
{
    const int32_t index = getFileType(settings);
    const QString path = getFilePath(settings);
    // Versions 0 and 1 give the workbook itself as the default directory, later ones the folder
    // around it. With index 5 and C:\data\sales.xls, DBQ is the full path and DefaultDir the
    // folder C:\data; with index 1 both are the full path.
    const QString folder = index == 0 || index == 1 ? path : modZDODBTypes::folderOf(path);
    return QStringLiteral("Provider=MSDASQL.1;Persist Security Info=False;")
        + modZDODBTypes::extendedProperties(
            QStringLiteral("DBQ=") + modZDODBTypes::odbcValue(path) + QStringLiteral(";DefaultDir=")
            + modZDODBTypes::odbcValue(folder) + QStringLiteral(";Driver={Microsoft Excel Driver (*.xls)};DriverId=")
            + QString::number(getDriverId(index)) + QStringLiteral(";FIL=") + getDriverFileTypeName(index)
            + QStringLiteral(";MaxBufferSize=2048;MaxScanRows=0;PageTimeout=5;ReadOnly=0;SafeTransactions=0;"
                             "Threads=3;UID=admin;UserCommitSync=Yes;"));
}

// Settings that are a bare path without a TAB give 0, and so are handled as an early workbook.
int32_t getFileType(const QString& settings) { return modZDOVersionedSettings::fileType(settings); }
QString getFilePath(const QString& settings) { return modZDOVersionedSettings::filePath(settings); }
QString getConnectionSettings(int32_t fileType, const QString& path)
{
    return modZDOVersionedSettings::settings(fileType, path);
}

int32_t getDriverId(int32_t fileType) { return modZDOVersionedSettings::driverId(modZDODBTypesTable::kExcelVersions, fileType); }

QString getDriverFileTypeName(int32_t fileType)
{
    return modZDOVersionedSettings::driverFileTypeName(modZDODBTypesTable::kExcelVersions, fileType);
}

QString getFileTypeName(int32_t fileType)
{
    return modZDOVersionedSettings::fileTypeName(modZDODBTypesTable::kExcelVersions, fileType);
}

clsBoxList listFileTypes()
{
    return modZDOVersionedSettings::listVersions(modZDODBTypesTable::kExcelVersions, 5);
}

bool isDataTypeSupported(int32_t adoType)
{
    using modZDODBTypesTable::kExcelTypes;
    return std::find(std::begin(kExcelTypes), std::end(kExcelTypes), adoType) != std::end(kExcelTypes);
}

} // namespace modZDODBTypeExcel
