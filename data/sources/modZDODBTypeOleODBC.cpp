/*
 * Lists the data sources and drivers known to unixODBC and compares connection strings. Both
 * listings take the function table from modOdbcLibrary, allocate an environment, declare the ODBC
 * version, fetch entry by entry and free the environment. When the library or the environment is
 * not available they return an empty list without a message; getODBCUnavailableReason() gives the
 * reason for a library that does not load.
 */
#include "data/sources/modZDODBTypeOleODBC.h"

#include "data/sources/modOdbcLibrary.h"
#include "platform/ado/adoConnectionString.h"
#include "texts/modCLShare.h"

#include <exception>

namespace modZDODBTypeOleODBC {

namespace {

bool isPasswordKey(const QString& key)
{
    const QString k = key.trimmed().toLower();
    return k == QLatin1String("password") || k == QLatin1String("pwd")
        || k == QLatin1String("jet oledb:database password");
}

} // namespace

QStringList getODBCDataSources(int32_t kind)
{
    QStringList out;
    const modOdbcLibrary::DriverManager* odbc = modOdbcLibrary::driverManager();
    if (!odbc)
        return out;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(odbc->SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return out;
    // The driver manager refuses to list anything until the version is declared on the
    // environment. The attribute is an integer passed in the pointer argument, so no address is
    // involved.
    odbc->SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direction = kind == 1 ? SQL_FETCH_FIRST_USER : kind == 2 ? SQL_FETCH_FIRST_SYSTEM : SQL_FETCH_FIRST;
    // unixODBC keeps names longer than the standard's 32 characters (our
    // own dialog or odbc.ini may hold one): the buffer takes them whole, and
    // a name cut even so is left out while the list goes on.
    SQLCHAR name[256];
    SQLCHAR description[256];
    SQLSMALLINT nameLength = 0, descriptionLength = 0;
    for (;;) {
        const SQLRETURN r = odbc->SQLDataSources(env, direction, name, sizeof name, &nameLength, description,
                                                 sizeof description, &descriptionLength);
        // The end of the list, SQL_NO_DATA, is not a success code, so it ends the loop just as an
        // error does.
        if (!SQL_SUCCEEDED(r))
            break;
        // Set before the name is checked, so that a name left out still moves the listing on
        // instead of starting it again.
        direction = SQL_FETCH_NEXT;
        // A cut name comes back as SQL_SUCCESS_WITH_INFO with its full length, which may exceed
        // the buffer, so the length is used only when it fits.
        if (r == SQL_SUCCESS && nameLength >= 0 && size_t(nameLength) < sizeof name)
            out << QString::fromLocal8Bit(reinterpret_cast<const char*>(name), nameLength);
    }
    odbc->SQLFreeHandle(SQL_HANDLE_ENV, env);
    return out;
}

QStringList getODBCDrivers()
{
    QStringList out;
    const modOdbcLibrary::DriverManager* odbc = modOdbcLibrary::driverManager();
    if (!odbc)
        return out;
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(odbc->SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        return out;
    odbc->SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLUSMALLINT direction = SQL_FETCH_FIRST;
    SQLCHAR name[256];
    SQLCHAR attributes[1024];
    SQLSMALLINT nameLength = 0, attributesLength = 0;
    while (SQL_SUCCEEDED(odbc->SQLDrivers(env, direction, name, sizeof name, &nameLength, attributes,
                                          sizeof attributes, &attributesLength))) {
        out << QString::fromLocal8Bit(reinterpret_cast<const char*>(name), nameLength);
        direction = SQL_FETCH_NEXT;
    }
    odbc->SQLFreeHandle(SQL_HANDLE_ENV, env);
    return out;
}

QString getODBCUnavailableReason()
{
    QString reason;
    // The driver manager is tried first, so when both libraries are missing the user sees its
    // reason alone.
    if (!modOdbcLibrary::driverManager(&reason))
        return reason;
    if (!modOdbcLibrary::installer(&reason))
        return reason;
    return QString();
}

clsBoxList listODBCDataSources(int32_t kind, const QString& nameToSelect)
{
    clsBoxList box;
    int32_t selected = -1;
    for (const QString& n : getODBCDataSources(kind)) {
        const int32_t at = box.addItem(n);
        if (!nameToSelect.isEmpty() && n.compare(nameToSelect, Qt::CaseInsensitive) == 0)
            selected = at;
    }
    // When no name matches, for instance because the data source was removed, the first entry is
    // selected.
    box.selectIndex(selected >= 0 ? selected : 0);
    return box;
}

bool isSameConnectionString(const QString& a, const QString& b)
{
    ado::ConnectionString ca, cb;
    // A string that cannot be parsed has no keys to compare, so the plain texts decide, case
    // included.
    if (!ado::ConnectionString::parse(a, ca) || !ado::ConnectionString::parse(b, cb))
        return a == b;
    QStringList ka = ca.keys(), kb = cb.keys();
    // With equal counts, finding each key of a in b is enough to show that the key sets match,
    // whatever their order.
    if (ka.size() != kb.size())
        return false;
    for (const QString& k : ka) {
        if (!cb.contains(k))
            return false;
        const QString va = ca.value(k), vb = cb.value(k);
        // DSN=Sales;PWD=x and PWD=x;DSN=SALES are therefore the same, while PWD=X makes them
        // differ.
        if (isPasswordKey(k) ? va != vb : va.compare(vb, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace modZDODBTypeOleODBC
