#pragma once
// The settings text of a versioned file kind: the version index in
// decimal, a TAB and the path; and the questions every versioned kind
// (dBASE, Excel) answers from its table of versions.
#include "data/sources/modZDODBTypesTable.h"

#include "core/collections/clsBoxList.h"

#include <QString>
#include <cstdint>
#include <span>


namespace modZDOVersionedSettings {

int32_t fileType(const QString& settings);
QString filePath(const QString& settings);
QString settings(int32_t fileType, const QString& path);
// The file name of a path (after its last "\" or "/"), without extension.
QString baseName(const QString& path);

using Versions = std::span<const modZDODBTypesTable::VersionRow>;
// The driver id, the driver's file-type name and the list entry of a
// version index; 0 or empty for an index outside the table.
int32_t driverId(Versions versions, int32_t fileType);
QString driverFileTypeName(Versions versions, int32_t fileType);
QString fileTypeName(Versions versions, int32_t fileType);
// The versions' list entries with the entry at `selected` selected.
clsBoxList listVersions(Versions versions, int32_t selected);

} // namespace modZDOVersionedSettings
