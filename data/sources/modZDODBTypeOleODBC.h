#pragma once
// The aids of the ODBC and connection-string kinds: the data-source names
// unixODBC knows, our dialog for the ODBC data sources of this user, and
// our dialog that builds a connection string key by key.
#include "core/collections/clsBoxList.h"

#include <QString>
#include <QStringList>
#include <cstdint>


namespace modZDODBTypeOleODBC {

// 1 user data sources, 2 system ones, any other value both; none when
// unixODBC cannot be loaded.
QStringList getODBCDataSources(int32_t kind);
// Them as a list with the one named selected (any case), else the first.
clsBoxList listODBCDataSources(int32_t kind, const QString& nameToSelect);
// The ODBC drivers unixODBC knows.
QStringList getODBCDrivers();
// Why unixODBC's libraries cannot be loaded (for the user); empty when
// they can.
QString getODBCUnavailableReason();

// Whether two strings open the same source: keys and values compared
// without regard to case, except passwords, which are compared exactly.
bool isSameConnectionString(const QString& a, const QString& b);

} // namespace modZDODBTypeOleODBC
