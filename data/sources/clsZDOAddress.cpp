/*
 * Gives a stored address its meaning by kind number: each question is switched on getDBType() and
 * passed, with the settings text, to the module of that kind or to modZDODBTypes. What the
 * settings hold depends on the kind: a version index with a path for 2 and 4, a bare path for 5, a
 * complete connection string for 10. Kinds that a switch does not list give 0 or an empty string,
 * so callers must be ready for an empty answer.
 */
#include "data/sources/clsZDOAddress.h"

#include "core/files/modFilePathsCommon.h"
#include "data/sources/modZDODBTypeDbase.h"
#include "data/sources/modZDODBTypeExcel.h"
#include "data/sources/modZDODBTypeFoxpro.h"
#include "data/sources/modZDODBTypes.h"
#include "data/sources/modZDOVersionedSettings.h"

#include <algorithm>

int32_t clsZDOAddress::getFileType() const
{
    // Kinds 2 and 4 read the index stored in the settings, while kind 5 works it out from the
    // path's extension, so a new path can change the type of a FoxPro address.
    switch (getDBType()) {
    case 2: return modZDODBTypeExcel::getFileType(getConnectionSettings());
    case 4: return modZDODBTypeDbase::getFileType(getConnectionSettings());
    case 5: return modZDODBTypeFoxpro::getFileType(getConnectionSettings());
    default: break;
    }
    return 0;
}

QString clsZDOAddress::getFilePath() const
{
    switch (getDBType()) {
    case 2: return modZDODBTypeExcel::getFilePath(getConnectionSettings());
    case 4: return modZDODBTypeDbase::getFilePath(getConnectionSettings());
    case 5: return modZDODBTypeFoxpro::getFilePath(getConnectionSettings());
    // The sample database is the user's own copy, wherever the design
    // naming it was made.
    case 0:
        // Blank settings are returned as they are, so an address that names no file does not turn
        // into the sample database.
        return getConnectionSettings().trimmed().isEmpty() ? getConnectionSettings()
                                                           : modFilePathsCommon::getSampleDatabasePath();
    case -1:
    case 1:
    case 3: return getConnectionSettings();
    default: break;
    }
    return QString();
}

void clsZDOAddress::setFilePath(const QString& path)
{
    switch (getDBType()) {
    // getFileType() reads the old settings before they are replaced, which is how the index
    // survives: index 3 with a.xls becomes index 3 with b.xls.
    case 2: setConnectionSettings(modZDODBTypeExcel::getConnectionSettings(getFileType(), path)); break;
    case 4: setConnectionSettings(modZDODBTypeDbase::getConnectionSettings(getFileType(), path)); break;
    case -1:
    case 0:
    case 1:
    case 3:
    case 5: setConnectionSettings(path); break;
    // A data-source name, a data-link file or a connection string is no
    // file path: it is kept.
    default: break;
    }
}

bool clsZDOAddress::isFileBased() const { return modZDODBTypes::isFileBased(getDBType()); }
bool clsZDOAddress::isFlatFileDatabase() const { return modZDODBTypes::isFlatFileDatabase(getDBType(), getFileType()); }
bool clsZDOAddress::isJetDatabase() const { return modZDODBTypes::isJetDatabase(getDBType()); }
bool clsZDOAddress::isAuthenticationRequired() const
{
    return modZDODBTypes::isAuthenticationRequired(getDBType(), getFileType());
}

bool clsZDOAddress::hasSameDataSource(const clsZDOAddress* other) const
{
    // The settings are compared as exact text, so two spellings of one path that differ in case
    // count as different sources. A null other is never the same.
    return other && other->getDBType() == getDBType() && other->getConnectionSettings() == getConnectionSettings()
        && other->getUserID() == getUserID();
}

bool clsZDOAddress::isSameAs(const clsZDOAddress* other) const
{
    return hasSameDataSource(other) && other->getUserPassword() == getUserPassword();
}

QString clsZDOAddress::writeObject() const
{
    // The copy is of the base class on purpose: its writeObject() is the base one, whereas a
    // clsZDOAddress here would call this override again without end. This object keeps its
    // password.
    clsDataSourceAddress withoutPassword;
    withoutPassword.assignObject(*this);
    withoutPassword.setUserPassword(QString());
    return withoutPassword.writeObject();
}

QString clsZDOAddress::getConnectionString(const QString& companyFilePath, const QString& sampleDatabasePath) const
{
    const QString s = getConnectionSettings();
    switch (getDBType()) {
    case -1: return modZDODBTypes::getJetConnectionString(companyFilePath);
    // A sample path from the caller wins over the stored one, which serves only when none is
    // given.
    case 0: return modZDODBTypes::getJetConnectionString(sampleDatabasePath.isEmpty() ? s : sampleDatabasePath);
    case 1: return modZDODBTypes::getJetConnectionString(s);
    case 2: return modZDODBTypeExcel::getConnectionString(s);
    case 3: return modZDODBTypes::getTextConnectionString(s);
    case 4: return modZDODBTypeDbase::getConnectionString(s);
    case 5: return modZDODBTypeFoxpro::getConnectionString(s);
    case 7: return modZDODBTypes::getFileDSNConnectionString(s);
    case 8: return modZDODBTypes::getDSNConnectionString(s);
    case 9: return modZDODBTypes::getDataLinkConnectionString(s);
    case 10: return s;
    default: break;
    }
    return QString();
}

QString clsZDOAddress::getTableNameFromFileName() const
{
    // An early workbook is one table named after its file.
    if (getDBType() == 2 && (getFileType() == 0 || getFileType() == 1))
        return modZDOVersionedSettings::baseName(getFilePath());
    // The text driver names its table by the file name, extension included.
    if (getDBType() == 3) {
        const QString path = getFilePath();
        // Without a separator both searches give -1, so mid(0) returns the whole text. In
        // C:\data\orders.csv the last separator is at 7, and mid(8) gives orders.csv.
        return path.mid(std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1);
    }
    if (getDBType() == 4)
        return modZDODBTypeDbase::getTableName(getConnectionSettings());
    if (getDBType() == 5 && getFileType() == 1)
        return modZDODBTypeFoxpro::getTableName(getConnectionSettings());
    return QString();
}
