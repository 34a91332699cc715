#pragma once
// The kinds of data source (-1 the company file, 0 the sample database, 1
// Access, 2 Excel, 3 text, 4 dBASE, 5 Visual FoxPro, 7 file DSN, 8 DSN, 9
// data-link file, 10 connection string): their names and file filters, what
// each can do, the column types a new column may take, and the connection
// string of each kind.
//
// The strings keep the text the original programs stored, so documents
// that carry them open unchanged. A value pasted into a string (a path, a
// data-source name) that holds a character the string's syntax uses ("
// ";" "{" "}" "'" or blanks at its ends) is quoted by that syntax's rules
// so it stays one value and cannot add keys of its own.
#include <QString>
#include <cstdint>

namespace ado {
class Connection;
}

namespace modZDODBTypes {

QString getDBTypeName(int32_t type);
QString getFileFilter(int32_t type);

bool isFileBased(int32_t type);
bool isJetDatabase(int32_t type);
bool isFlatFileDatabase(int32_t type, int32_t fileType);
bool isAuthenticationRequired(int32_t type, int32_t fileType);
bool hasTableTypeCategories(int32_t type, int32_t fileType);
bool isImageStorageSupported(int32_t type);
bool isOLEImageFormatSupported(int32_t type);
bool isJetDataTypeSupported(int32_t adoType);

QString getJetConnectionString(const QString& path);
QString getTextConnectionString(const QString& path);
QString getFileDSNConnectionString(const QString& path);
QString getDSNConnectionString(const QString& name);
QString getDataLinkConnectionString(const QString& path);

// A value for the inside of an ODBC string: unchanged when plain, else in
// braces with "}" doubled.
QString odbcValue(const QString& value);
// A value of an OLE DB string (key=value;): unchanged when plain, else in
// double quotes with '"' doubled.
QString oleDbValue(const QString& value);
// The ODBC pairs as the value of "Extended Properties": in double quotes,
// with every '"' inside doubled.
QString extendedProperties(const QString& odbcPairs);

// The folder of a path (up to its last "\" or "/", without it).
QString folderOf(const QString& path);

// True and begun when the connection is open and its engine has
// transactions; false otherwise.
bool beginTransaction(ado::Connection* connection);
// Empty on success and when there is nothing to commit; else the
// engine's message.
QString commitTransaction(ado::Connection* connection);

} // namespace modZDODBTypes
