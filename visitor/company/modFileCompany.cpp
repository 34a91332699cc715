#include "visitor/company/modFileCompany.h"

#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "core/helpers/clsMousePointer.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGFile.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/store/modCompanySchema.h"
#include "visitor/store/modCompanyServerFile.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "shell/databases/clsAdminDB.h"
#include "visitor/company/infCompanyDialogs.h"
#include "texts/modServices.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QElapsedTimer>
#include <QTemporaryFile>

#include <sqlite3.h>
#include <cstdio>
#include <unistd.h>

namespace modFileCompany {
namespace {

Browser& browser()
{
    static Browser b;
    return b;
}

QString companyFilter()
{
    return modProductLabelCommon::getCompanyFileFilterDescription() + QStringLiteral(" (*.kvn)|*.kvn");
}

// A server file: a company database on a PostgreSQL server.
QString serverFilter()
{
    return modMessages::getCaptionCompanyOnServer() + QStringLiteral(" (*.kvc)|*.kvc");
}

// The user declined to make a company in the empty database of the server
// file being opened: nothing more is said.
bool& openDeclined()
{
    static bool declined = false;
    return declined;
}

// Opening also takes the server files that name a shared company database.
QString openFilter()
{
    return modProductLabelCommon::getCompanyFileFilterDescription() + QStringLiteral(" (*.kvn;*.kvc)|*.kvn;*.kvc");
}

bool isServerFileName(const QString& path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("kvc"), Qt::CaseInsensitive) == 0;
}

bool samePath(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// The company file the holder has open: the SQLite file of its session,
// or the server file that named its database.
QString loadedCompanyPath()
{
    const AdminDBPtr db = modApp::getAdminDB();
    if (!db || !db->isLoaded() || !db->getZDOSession())
        return QString();
    const QString file = db->getZDOSession()->filePath();
    return file.isEmpty() ? modFilePathsCommon::getAdminDBPath() : file;
}

bool isLockText(const QString& text)
{
    // A damaged file's schema message quotes the file's own text, which may
    // hold any word: such a file is damaged, not held by another desk.
    if (text.contains(QLatin1String("malformed database schema"), Qt::CaseInsensitive))
        return false;
    return text.contains(QLatin1String("locked"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}

// The file and its folder (where the engine keeps its journal) may be
// written by this user.
bool canBeWritten(const QString& path)
{
    const QFileInfo file(path);
    const QByteArray name = QFile::encodeName(file.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    return ::access(name.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}

bool hasCompanyTables(const clsDBSession& session)
{
    const QStringList present = ado::tables(*session.connection());
    for (const QString& table : clsAdminDB::requiredTables())
        if (!present.contains(table, Qt::CaseInsensitive))
            return false;
    return true;
}

// Puts the company that was open before a failed switch back.
void restoreCompany(const QString& previousPath, bool wasLoaded)
{
    modFilePathsCommon::setAdminDBPath(previousPath);
    const AdminDBPtr db = modApp::getAdminDB();
    if (!db)
        return;
    if (wasLoaded)
        db->loadDB(false);
    else
        db->unloadDB();
}

void savePreferences()
{
    if (const AppPrdsPtr prds = modApp::getAppPrds())
        prds->savePrds();
}

} // namespace

void setBrowser(Browser b) { browser() = std::move(b); }

bool openCompanyFile(const QString& path)
{
    const QString previousPath = modFilePathsCommon::getAdminDBPath();
    const AdminDBPtr db = modApp::getAdminDB();
    const bool wasLoaded = db && db->isLoaded();
    try {
        if (!db)
            return false;
        if (wasLoaded && samePath(path, loadedCompanyPath()) && db->getZDOSession()->isLinked())
            return true;
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            savePreferences();
            openDeclined() = false;
            if (modFilePathsCommon::setAdminDBPath(QFileInfo(path).absoluteFilePath()) && db->loadDB(false)) {
                if (const AppPrdsPtr prds = modApp::getAppPrds())
                    prds->loadPrds();
                return true;
            }
            if (openDeclined())
                openDeclined() = false;
            else if (db->wasBusy())
                modMessages::showCompanyFileInUseMessage(path);
            else if (!db->lastLoadError().isEmpty())
                modCaptionsCommon::showDataErrorText(db->lastLoadError());
            else
                modMessages::showInvalidCompanyFileMessage(path);
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modFileCompany.openCompanyFile"), &e);
    }
    restoreCompany(previousPath, wasLoaded);
    return false;
}

bool browseAndOpenCompanyFile()
{
    const QString path = browseForCompany();
    return !path.isEmpty() && openCompanyFile(path);
}

bool openSampleCompanyFile()
{
    const QString path = browseForSampleCompany();
    return !path.isEmpty() && openCompanyFile(path);
}

bool openLastCompanyFile() { return openCompanyFile(modFilePathsCommon::getAdminDBPath()); }

bool createCompanyFile()
{
    QString target;
    return copyCompanyFile(modFilePathsCommon::getMasterCompanyFilePath(), target) && openCompanyFile(target);
}

bool saveCompanyFileAs()
{
    QString target;
    return isCompanyLoaded() && copyCompanyFile(modFilePathsCommon::getAdminDBPath(), target)
        && openCompanyFile(target);
}

bool closeCompanyFile()
{
    try {
        savePreferences();
        if (const AdminDBPtr db = modApp::getAdminDB())
            db->unloadDB();
        return true;
    } catch (...) {
        return false;
    }
}

bool copyCompanyFile(const QString& source, QString& target)
{
    for (;;) {
        target = browseForCompanySaveAs();
        if (target.isEmpty())
            return false;
        const QFileInfo info(target);
        if (isCompanyLoaded() && samePath(target, modFilePathsCommon::getAdminDBPath())) {
            modMessages::showCompanyFileAlreadyOpenMessage(target);
            return false;
        }
        if (info.exists() && !info.isWritable()) {
            modMSGFile::showReadOnlyFileMessage(target);
            continue;
        }
        if (!info.absoluteDir().exists()) {
            modMSGFile::showErrorSavingFileMessage(target);
            continue;
        }
        if (info.exists() && !isCompanyServerFile(target) && !checkCompanyFileNotInUse(target))
            continue;
        QString error;
        // An SQLite company (or the master) into a server file: the
        // company is made on the server.
        if (isServerFileName(target) && !isCompanyServerFile(source))
            return createCompanyOnServer(source, target);
        if (isCompanyServerFile(source) ? copyServerCompany(source, target, error)
                                        : backupDatabase(source, target, error))
            return true;
        modMSGFile::showErrorSavingFileMessage(target);
        return false;
    }
}

bool isCompanyServerFile(const QString& path)
{
    QFile file;
    if (modRegularFile::open(file, path) != modRegularFile::Status::Opened)
        return false;
    // An SQLite file starts with its format text; a server file is a short
    // text with its [Company] section.
    const QByteArray head = file.read(4096);
    return !head.startsWith("SQLite format 3") && head.contains("[Company]");
}

QString upgradeBackupPath(const QString& path, const QDateTime& at)
{
    const QFileInfo info(path);
    QString name = info.completeBaseName() + QStringLiteral(" (before upgrade ")
        + at.toString(QStringLiteral("yyyy-MM-dd HHmmss")) + u')';
    if (!info.suffix().isEmpty())
        name += u'.' + info.suffix();
    return info.absoluteDir().filePath(name);
}

DBSessionPtr openCompanySession(const QString& path, bool exclusive, QString* error, bool* busy)
{
    QString why;
    bool locked = false;
    const auto finish = [&](DBSessionPtr session) {
        if (error)
            *error = why;
        if (busy)
            *busy = locked;
        return session;
    };
    // A folder, a device or a pipe would hang the database engine's reads.
    const modRegularFile::Status status = modRegularFile::check(path);
    if (status == modRegularFile::Status::NotRegular) {
        why = modRegularFile::message(status, path);
        return finish(nullptr);
    }
    // A file that is not there (moved away or deleted since it was last
    // used) is no company file; it is not one that cannot be written, so no
    // reason is given and the caller names it as not a valid company file.
    if (status == modRegularFile::Status::Missing)
        return finish(nullptr);
    const bool server = isCompanyServerFile(path);
    // A company file is written from the first log-on on (accounts, logs,
    // preferences): one that cannot be written (write-protected, or on a
    // share mounted read-only) is not opened, and the user is told why
    // rather than refused at the log-on as if the password were wrong.
    if (!server && !canBeWritten(path)) {
        why = modL10::getLocalizedString(
            QStringLiteral("The company file {%s} cannot be written, so it is not opened. Check that you may write the "
                           "file and its folder."),
            {QDir::toNativeSeparators(path)});
        return finish(nullptr);
    }
    DBSessionPtr session;
    if (server) {
        session = modCompanyServerFile::openSession(path, &why);
        if (!session)
            return finish(nullptr);
    } else {
        session = std::make_shared<clsDBSession>();
        session->setFilePath(path);
        session->setExclusiveLock(exclusive);
        if (!session->synchronize()) {
            locked = isLockText(session->peekErrorMessage());
            session->readErrorMessage();
            return finish(nullptr);
        }
        // The table list reads as empty while another desk holds the file
        // locked; the schema is read once first so a lock held beyond the
        // busy time-out shows as such instead of as an invalid file.
        ado::QueryResult schema;
        if (!session->executeQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, schema)) {
            locked = isLockText(session->peekErrorMessage());
            session->readErrorMessage();
            if (locked)
                return finish(nullptr);
        }
    }
    // An empty database on the server is offered for a new company.
    if (server && !hasCompanyTables(*session) && ado::tables(*session->connection()).isEmpty()) {
        modCompanyServerFile::CompanyServer named;
        modCompanyServerFile::read(path, named, nullptr);
        if (!modMessages::confirmCreateCompanyOnServer(named.database, session->serverName())) {
            openDeclined() = true;
            return finish(nullptr);
        }
        if (!modCompanySchema::createCompanyTables(*session, &why))
            return finish(nullptr);
    }
    // A file found complete before and unchanged since is the company it
    // was, as it was: neither its tables nor the seed need a look.
    if (!server && modCompanySchema::isKnownComplete(*session))
        return finish(session);
    // Not a company at all: no upgrade makes it one.
    if (!hasCompanyTables(*session))
        return finish(nullptr);
    const auto backUp = [&](QString* backupError) {
        if (server)
            return true;
        QString copyError;
        if (backupDatabase(path, upgradeBackupPath(path, QDateTime::currentDateTime()), copyError, session))
            return true;
        *backupError = modL10::getLocalizedString(
            QStringLiteral("The company file cannot be brought up to date: its backup copy failed ({%s})."), {copyError});
        return false;
    };
    if (!modCompanySchema::upgradeCompanyTables(*session, backUp, nullptr, &why)) {
        locked = !server && isLockText(why);
        return finish(nullptr);
    }
    return finish(session);
}

bool copyServerCompany(const QString& source, const QString& target, QString& error)
{
    // Another server file names the same shared database.
    if (isServerFileName(target)) {
        modCompanyServerFile::CompanyServer server;
        return modCompanyServerFile::read(source, server, &error)
            && modCompanyServerFile::write(target, server, &error);
    }
    const AdminDBPtr db = modApp::getAdminDB();
    const DBSessionPtr session = db && db->isLoaded() ? db->getZDOSession() : nullptr;
    if (!session || !session->isLinked() || !samePath(source, modFilePathsCommon::getAdminDBPath())) {
        error = modL10::getLocalizedString(QStringLiteral("The company database is not open."));
        return false;
    }
    return modCompanySchema::copyCompanyToFile(*session, target, &error);
}

bool createCompanyOnServer(const QString& source, const QString& target)
{
    modCompanyServerFile::CompanyServer server;
    // What the user typed last time this run, else this computer's own
    // server and a database named after the file.
    static modCompanyServerFile::CompanyServer last;
    server = last;
    if (server.host.isEmpty())
        server.host = QStringLiteral("localhost");
    if (server.user.isEmpty())
        server.user = qEnvironmentVariable("USER");
    server.database = QFileInfo(target).completeBaseName().toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9_]+")),
                                                                             QStringLiteral("_"));
    for (;;) {
        auto* dialogs = modServices::Service<infCompanyDialogs>::get("modFileCompany.createCompanyOnServer");
        const bool chosen = browser().askCompanyServer ? browser().askCompanyServer(server)
                                                       : dialogs && dialogs->askCompanyServer(server);
        if (!chosen)
            return false;
        last = server;
        QString why;
        const DBSessionPtr session = modCompanyServerFile::openSession(server, &why);
        if (!session) {
            // Cancelled at the password: nothing more to say. A server that
            // refused (or does not answer) is said, and asked for again.
            if (why.isEmpty()
                || why == modL10::getLocalizedString(QStringLiteral("No password was given for the company database.")))
                return false;
            modCaptionsCommon::showDataErrorText(why);
            continue;
        }
        if (!ado::tables(*session->connection()).isEmpty()) {
            modMessages::showServerDatabaseNotEmptyMessage(server.database, session->serverName());
            continue;
        }
        clsDBSession from;
        from.setFilePath(source);
        from.setReadOnly(true);
        if (!modCompanySchema::copyCompanyInto(from, *session, &why)) {
            modMessages::showCompanyNotMadeOnServerMessage(server.database, why);
            return false;
        }
        from.close();
        if (!modCompanyServerFile::write(target, server, &why)) {
            modCaptionsCommon::showDataErrorText(why);
            return false;
        }
        return true;
    }
}

bool checkCompanyFileNotInUse(const QString& path)
{
    // Only a database can be held open by another desk or program: a file
    // that holds none (plain text, say) fails the exclusive open below as
    // "not a database", which would be told as in use, and the same name
    // asked for again and again. Such a file is free to be replaced.
    // A folder, a device or a pipe is no file a company can be written
    // over: it is refused with what it is, not as in use (and a pipe is not
    // handed to the engine, whose reads of it could wait).
    {
        QFile file;
        const modRegularFile::Status status = modRegularFile::open(file, path);
        if (status == modRegularFile::Status::NotRegular) {
            modRegularFile::report(status, path);
            return false;
        }
        if (status == modRegularFile::Status::Opened && file.size() > 0
            && !file.read(16).startsWith("SQLite format 3"))
            return true;
    }
    bool free = false;
    {
        clsDBSession probe;
        probe.setFilePath(path);
        probe.setExclusiveLock(true);
        free = probe.synchronize();
        probe.readErrorMessage();
        probe.close();
    }
    if (!free)
        modMessages::showCompanyFileInUseMessage(path);
    return free;
}

bool isCompanyLoaded()
{
    const AdminDBPtr db = modApp::getAdminDB();
    return db && db->isLoaded();
}

bool canConfigureCompany()
{
    return isCompanyLoaded()
        && (modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup)
            || modCompanyRights::isAllowed(modCompanyRights::Right::LocalSettings));
}

bool getCompanyReadiness(QString& text, int32_t& actionCode)
{
    text.clear();
    actionCode = 0;
    const bool admin = modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup);
    const auto fail = [&](const QString& message, int32_t code) {
        text = message;
        actionCode = code;
        return false;
    };
    const auto locations = modCompanyQueries::getAllLocations();
    if (!locations || locations->isEmpty())
        return fail(modMessages::getMessageLocationsNotConfigured(admin), 1);
    int32_t locationID = 0;
    if (const auto registry = modApp::getRegistryDB())
        if (const auto app = registry->getDBIApp())
            locationID = app->readLocationID();
    if (locationID <= 0)
        return fail(modMessages::getMessageNoTerminalLocation(admin), 2);
    const auto has = [locationID](const QList<modCompanyQueries::NamedRow>& rows) {
        for (const auto& row : rows)
            if (row.id == locationID)
                return true;
        return false;
    };
    if (!has(*locations))
        return fail(modMessages::getMessageInvalidTerminalLocation(admin), 2);
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    const int32_t userID = user ? user->getUserID() : 0;
    const auto mine = modCompanyQueries::getLocationsForUser(userID);
    if (!mine || !has(*mine))
        return fail(modMessages::getMessageNoLocationAccess(admin), 2);
    if (modProductBuildCommon::isVisitorBuild() || modProductBuildCommon::isOperatorInterface()) {
        const auto groups = modCompanyQueries::getCardSourcesForUser(userID);
        if (!groups || groups->isEmpty()) {
            const auto all = modCompanyQueries::getAllCardSources();
            if (all && !all->isEmpty())
                return fail(modMessages::getMessageNoCardholderGroupsAssigned(admin), 1);
            return fail(modMessages::getMessageCardholderGroupsNotConfigured(admin), 1);
        }
    }
    return true;
}

QString browseForCompany()
{
    if (browser().browseForCompany)
        return browser().browseForCompany();
    return modCommonDialog::browseForFile(modCaptionsCommon::getCaptionOpenCompany(), QString(), openFilter());
}

QString browseForSampleCompany()
{
    if (browser().browseForSampleCompany)
        return browser().browseForSampleCompany();
    return modCommonDialog::browseForFile(modCaptionsCommon::getCaptionOpenSampleCompany(),
                                          modFilePathsCommon::getSampleCompaniesFolder(), companyFilter());
}

QString browseForCompanySaveAs()
{
    if (browser().browseForCompanySaveAs)
        return browser().browseForCompanySaveAs();
    // A company file, or a server file: a new company on a server (or, for
    // a company already on one, another name for its database).
    return modCommonDialog::browseForSaveAs(modCaptionsCommon::getCaptionSaveCompanyAs(), QString(),
                                            companyFilter() + u'|' + serverFilter(),
                                            modL10::getLocalizedString(QStringLiteral("My Company")),
                                            QStringLiteral("kvn"));
}

namespace {

// The engine's own handle of a session's SQLite connection, or nullptr.
sqlite3* sqliteHandle(const DBSessionPtr& session)
{
    if (!session || !session->connection() || !session->connection()->isOpen())
        return nullptr;
    const QVariant handle = session->connection()->database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

} // namespace

bool backupDatabase(const QString& source, const QString& target, QString& error, const DBSessionPtr& openSource)
{
    const QFileInfo targetInfo(target);
    QTemporaryFile temp(targetInfo.absoluteDir().filePath(QStringLiteral(".company-XXXXXX")));
    if (!temp.open()) {
        error = temp.errorString();
        return false;
    }
    temp.close();
    sqlite3* own = sqliteHandle(openSource);
    sqlite3* from = own;
    sqlite3* to = nullptr;
    bool ok = false;
    if ((own || sqlite3_open_v2(QFile::encodeName(source).constData(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        && sqlite3_open_v2(QFile::encodeName(temp.fileName()).constData(), &to, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK) {
        if (!own)
            sqlite3_busy_timeout(from, 5000);
        if (sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main")) {
            int rc;
            // Pages are copied in steps so writers of the source are held up
            // only briefly; a step that meets their lock waits and goes on,
            // but not for ever: a lock held throughout ends the copy.
            QElapsedTimer blocked;
            do {
                rc = sqlite3_backup_step(backup, 64);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
                    if (!blocked.isValid())
                        blocked.start();
                    else if (blocked.elapsed() > 10000)
                        break;
                    sqlite3_sleep(20);
                } else {
                    blocked.invalidate();
                }
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            sqlite3_backup_finish(backup);
            ok = rc == SQLITE_DONE;
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                error = QStringLiteral("database is locked");
        }
        if (!ok && error.isEmpty())
            error = QString::fromUtf8(sqlite3_errmsg(to));
    } else {
        error = QString::fromUtf8(from ? sqlite3_errmsg(from) : "cannot open");
    }
    if (!own)
        sqlite3_close(from);
    sqlite3_close(to);
    if (!ok)
        return false;
    QFile::setPermissions(temp.fileName(), QFile::permissions(temp.fileName()) | QFile::WriteOwner | QFile::ReadOwner);
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(targetInfo.absoluteFilePath()).constData())
        != 0) {
        error = QStringLiteral("rename failed");
        return false;
    }
    temp.setAutoRemove(false);
    return true;
}

} // namespace modFileCompany
