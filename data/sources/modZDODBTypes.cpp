/*
 * Answers what each kind of data source can do and builds its connection string. Plain facts come
 * from the row rowOf finds in the constant table, while answers that also depend on fileType are
 * decided in switches. The string builders escape a path or name before joining it to fixed keys;
 * the text builder nests ODBC pairs inside an OLE DB string and so escapes at both levels. No
 * state is kept here; the transaction functions rely on the connection's own.
 */
#include "data/sources/modZDODBTypes.h"

#include "data/sources/modZDODBTypeFoxpro.h"
#include "data/sources/modZDODBTypeText.h"
#include "data/sources/modZDODBTypesTable.h"
#include "data/types/modADO.h"
#include "platform/ado/adoConnection.h"
#include "texts/modL10.h"

#include <algorithm>

namespace modZDODBTypes {

namespace {

using namespace modZDODBTypesTable;

// A code without a row, such as 6, gives null, so each caller picks its own answer for it.
const TypeRow* rowOf(int32_t type)
{
    for (const TypeRow& r : kTypes)
        if (r.code == type)
            return &r;
    return nullptr;
}

bool needsQuoting(const QString& v, QStringView specials)
{
    if (v.isEmpty())
        return false;
    // front() and back() need a non-empty string, hence the test above. Blanks count only at the
    // ends: "my file" stays plain, "my file " does not.
    if (v.front().isSpace() || v.back().isSpace())
        return true;
    for (QChar c : v)
        if (specials.contains(c))
            return true;
    return false;
}

} // namespace

QString getDBTypeName(int32_t type)
{
    if (type == 3)
        return modZDODBTypeText::getDescription();
    const TypeRow* r = rowOf(type);
    return r ? QString::fromLatin1(r->name) : QString();
}

namespace {

// The file dialog shows the descriptions of a filter as it is given them:
// each is given in the user's language, the patterns as they are.
QString inLanguage(const QString& filter)
{
    QStringList parts = filter.split(QLatin1Char('|'));
    // Descriptions sit at even positions and patterns at odd ones: "dBASE File (*.dbf)|*.dbf" has
    // only part 0 translated.
    for (qsizetype i = 0; i < parts.size(); i += 2)
        parts[i] = modL10::getLocalizedString(parts[i]);
    return parts.join(QLatin1Char('|'));
}

QString englishFileFilter(int32_t type)
{
    switch (type) {
    case 1: return getDBTypeName(1) + QStringLiteral("|*.mdb");
    // Both the older workbooks and the Office Open XML ones (.xlsx).
    case 2: return QStringLiteral("Microsoft Excel Workbook (*.xls, *.xlsx)|*.xls;*.xlsx");
    case 3: return modZDODBTypeText::getFileFilter();
    case 4: return QStringLiteral("dBASE File (*.dbf)|*.dbf");
    case 5: return modZDODBTypeFoxpro::getFileFilter();
    case 7: return getDBTypeName(7) + QStringLiteral("|*.dsn");
    case 9: return getDBTypeName(9) + QStringLiteral("|*.udl");
    default: break;
    }
    return QString();
}

} // namespace

QString getFileFilter(int32_t type) { return inLanguage(englishFileFilter(type)); }

bool isFileBased(int32_t type)
{
    const TypeRow* r = rowOf(type);
    // An unknown code counts as file based, whereas the other table predicates answer false for
    // it.
    return r ? r->fileBased : true;
}

bool isJetDatabase(int32_t type)
{
    const TypeRow* r = rowOf(type);
    return r && r->jet;
}

bool isFlatFileDatabase(int32_t type, int32_t fileType)
{
    switch (type) {
    case 2: return fileType == 0 || fileType == 1;
    case 3:
    case 4: return true;
    // fileType 1 is the flat FoxPro kind; fileType 0 is the one that needs authentication and has
    // table categories.
    case 5: return fileType == 1;
    default: break;
    }
    return false;
}

bool isAuthenticationRequired(int32_t type, int32_t fileType)
{
    switch (type) {
    case -1:
    case 1:
    case 7:
    case 8:
    case 9:
    case 10: return true;
    case 5: return fileType == 0;
    default: break;
    }
    return false;
}

bool hasTableTypeCategories(int32_t type, int32_t fileType)
{
    switch (type) {
    case 2:
    case 3:
    case 4: return false;
    case 5: return fileType == 0;
    default: break;
    }
    return true;
}

bool isImageStorageSupported(int32_t type)
{
    const TypeRow* r = rowOf(type);
    return r && r->imageStorage;
}

bool isOLEImageFormatSupported(int32_t type)
{
    const TypeRow* r = rowOf(type);
    return r && r->oleImage;
}

bool isJetDataTypeSupported(int32_t adoType)
{
    return std::find(std::begin(kJetTypes), std::end(kJetTypes), adoType) != std::end(kJetTypes);
}

// Only a closing brace ends a braced value, so it alone is doubled: a;b}c becomes {a;b}}c}.
QString odbcValue(const QString& value)
{
    if (!needsQuoting(value, u";{}=\""))
        return value;
    QString v = value;
    v.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + v + u'}';
}

// An apostrophe causes quoting but is not doubled, being an ordinary character between double
// quotes: it's becomes "it's".
QString oleDbValue(const QString& value)
{
    if (!needsQuoting(value, u";\"'="))
        return value;
    QString v = value;
    v.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + v + u'"';
}

QString extendedProperties(const QString& odbcPairs)
{
    QString v = odbcPairs;
    v.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QStringLiteral("Extended Properties=\"") + v + u'"';
}

QString folderOf(const QString& path)
{
    // An absent separator gives -1, so max picks the later one present; a bare a.csv leaves -1 and
    // an empty folder.
    const qsizetype at = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return at < 0 ? QString() : path.left(at);
}

QString getJetConnectionString(const QString& path)
{
    QString p = path;
    // The path is put in single quotes even when plain, so an apostrophe must be doubled: it's.mdb
    // becomes 'it''s.mdb'.
    p.replace(QStringLiteral("'"), QStringLiteral("''"));
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source='") + p
        + QStringLiteral("';Mode=ReadWrite;Persist Security Info=False");
}

QString getTextConnectionString(const QString& path)
{
    // The driver is given the folder, not the file. Braces go on first, for the ODBC pairs;
    // extendedProperties then doubles the double quotes across all pairs for the outer string.
    const QString folder = odbcValue(folderOf(path));
    return QStringLiteral("Provider=MSDASQL.1;")
        + extendedProperties(QStringLiteral("DBQ=") + folder + QStringLiteral(";DefaultDir=") + folder
                             + QStringLiteral(";Driver={Microsoft Text Driver (*.txt; *.csv)};DriverId=27;"
                                              "Extensions=*;FIL=text;MaxBufferSize=2048;MaxScanRows=25;"
                                              "PageTimeout=5;SafeTransactions=0;Threads=3;UID=admin;"
                                              "UserCommitSync=Yes;"));
}

QString getFileDSNConnectionString(const QString& path)
{
    return QStringLiteral("Provider=MSDASQL.1;FILEDSN=") + oleDbValue(path);
}

QString getDSNConnectionString(const QString& name)
{
    return QStringLiteral("Provider=MSDASQL.1;Data Source=") + oleDbValue(name);
}

QString getDataLinkConnectionString(const QString& path)
{
    return QStringLiteral("File Name=") + oleDbValue(path);
}

// False covers both a connection without transaction support and a begin that failed.
// commitTransaction then returns an empty string if no transaction is open.
bool beginTransaction(ado::Connection* connection)
{
    if (!modADO::supportsTransactions(connection))
        return false;
    return connection->beginTransaction();
}

QString commitTransaction(ado::Connection* connection)
{
    if (!modADO::supportsTransactions(connection) || !connection->inTransaction())
        return QString();
    if (connection->commitTransaction())
        return QString();
    return connection->lastError();
}

} // namespace modZDODBTypes
