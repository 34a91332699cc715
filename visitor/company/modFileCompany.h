#pragma once
// Company file operations: open, create, save as, close, and the checks
// that tell whether the open company is ready for this terminal and user.
// The company database holder of the application object holds the open
// company; its path is remembered in the settings store (AdminDBPath).
#include "shell/databases/clsDBSession.h"
#include "visitor/store/modCompanyServerFile.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

namespace modFileCompany {

// The three file choices. Tests install their own answers; the default
// shows the program's Open and Save As dialogs.
struct Browser {
    std::function<QString()> browseForCompany;
    std::function<QString()> browseForSampleCompany;
    std::function<QString()> browseForCompanySaveAs;
    // The server and database of a new company on a server (the "Company
    // on a Server" dialog); false when cancelled.
    std::function<bool(modCompanyServerFile::CompanyServer&)> askCompanyServer;
};
// Members left empty keep the dialogs.
void setBrowser(Browser browser);

// True when the company at that path is open (also when it already was).
// On every failure the previous company is open again and remembered.
bool openCompanyFile(const QString& path);
bool browseAndOpenCompanyFile();
bool openSampleCompanyFile();
bool openLastCompanyFile();
// A copy of the master company file, under a name the user chooses, opened.
bool createCompanyFile();
// A copy of the open company under a name the user chooses, opened.
bool saveCompanyFileAs();
// Saves the preferences and unloads the company; the path stays remembered.
bool closeCompanyFile();
// Asks for a target until one can be written, then copies the source to it
// through SQLite's online backup (consistent while other desks write) into
// a temporary file that replaces the target in one rename.
bool copyCompanyFile(const QString& source, QString& target);
// No other program or desk holds the file (an exclusive open succeeds); a
// file that holds no database is free to be replaced. A folder, a device or
// a pipe is refused with a box saying what it is. The company this desk has
// open is left open.
bool checkCompanyFileNotInUse(const QString& path);
bool isCompanyLoaded();
bool canConfigureCompany();
// Empty text and code 0 when ready; else the problem and where it is fixed
// (1 Company Setup, 2 Local Settings).
bool getCompanyReadiness(QString& text, int32_t& actionCode);

QString browseForCompany();
QString browseForSampleCompany();
QString browseForCompanySaveAs();

// A company server file: a small text file naming a company database on a
// PostgreSQL server (modCompanyServerFile), not an SQLite company file.
bool isCompanyServerFile(const QString& path);
// The company database holder's way to open a company: an SQLite file
// (shared, or exclusive) or the database a server file names. A company of
// an older release is brought up to date (an SQLite file is backed up
// beside itself first, see upgradeBackupPath). nullptr with the reason in
// *error (empty when the file is simply not a company), *busy when another
// program kept the file locked.
DBSessionPtr openCompanySession(const QString& path, bool exclusive, QString* error, bool* busy);
// Where the copy of an SQLite company file goes before its upgrade.
QString upgradeBackupPath(const QString& path, const QDateTime& at);

// Save As of a company on a server: to a server file (another name for the
// same shared database) or to an SQLite company file holding a copy of
// every row of the open company, made beside the target and renamed over it.
bool copyServerCompany(const QString& source, const QString& target, QString& error);

// New Company or Save As of an SQLite company into a server file: asks for
// the server and an empty database on it (again while the one named is not
// empty or cannot be reached), makes the company's tables there with every
// row of the SQLite company source, and then writes the server file
// target (host, port, database and user; never the password). False when
// cancelled or failed (the message shown); nothing is written then.
bool createCompanyOnServer(const QString& source, const QString& target);

// Copies an SQLite database with the online backup into target, replacing
// it atomically; the copy is writable. False leaves target as it was. A
// source that stays locked by another program for longer than a few
// seconds fails with a text naming the lock. Given the session that has the
// source open, the copy is read through its connection (which may hold the
// file exclusively).
bool backupDatabase(const QString& source, const QString& target, QString& error,
                    const DBSessionPtr& openSource = nullptr);

} // namespace modFileCompany
