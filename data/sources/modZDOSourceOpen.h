#pragma once
// Opens what an address names, on the engine that serves it: an SQLite
// file (our databases and Access-era files migrated to SQLite), PostgreSQL
// or an ODBC data source through a connection string, a DSN or a file DSN,
// and the file sources (text with schema.ini, dBASE/FoxPro free tables,
// Excel workbooks, Access files through mdbtools) read into an in-memory
// database. A failure gives nullptr and the reason.
//
// Windows paths stored in documents ("C:\Cards\people.csv") are mapped to
// local ones by the rules set here (longest matching prefix first);
// backslashes become slashes.
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

namespace ado {
class Connection;
}
class clsZDOAddress;

namespace modZDOSourceOpen {

struct OpenedSource {
    std::shared_ptr<ado::Connection> connection;
    bool inMemory = false;   // a file source read into memory
    // Without a connection: the SQLSTATE with which the server refused it,
    // where known ("28P01" a wrong password).
    QString refusedState;
    // With a connection: what the user is to be told of the source's read
    // (a text file's date the file's pattern cannot read), or empty.
    QString notice;
};


// Rules "Windows prefix" -> "local folder", compared without regard to case.
void setPathMappings(const QList<QPair<QString, QString>>& rules);
QString mapPath(const QString& storedPath);

// How a source is opened: read-only (files and servers refuse writes), and
// the login name given to a server.
struct OpenMode {
    bool readOnly = false;
    QString userId;
};

// companyFilePath and sampleDatabasePath serve the kinds -1 and 0.
OpenedSource open(const clsZDOAddress& address, const QString& password, QString* error,
                  const QString& companyFilePath = QString(), const QString& sampleDatabasePath = QString(),
                  const OpenMode& mode = OpenMode());

// The first bytes tell an SQLite file from a Jet (Access) file.
bool isSQLiteFile(const QString& path);
bool isJetFile(const QString& path);

} // namespace modZDOSourceOpen
