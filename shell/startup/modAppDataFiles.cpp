#include "shell/startup/modAppDataFiles.h"

#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/runtime/rtAppData.h"
#include "platform/runtime/rtError.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/modSeedDatabase.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliability.h"
#include "texts/modMSGReliabilityKeys.h"

#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <future>
#include <mutex>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace modAppDataFiles {
namespace {

bool ensureFromSeed(const QString& target, const QString& seedName)
{
    // Something else of that name (a folder, a pipe) is left for its
    // opener to name; it is never made over.
    if (QFileInfo(target).isFile() || QFileInfo(target).exists())
        return true;
    return modSeedDatabase::createDatabaseFromSeed(target, modFilePathsCommon::getSeedSqlPath(seedName));
}

// Each cardholder group of the sample company with the sample design it
// prints, which reads that group's table of the user's sample database.
struct SampleBadge {
    const char16_t* group;
    const char16_t* design;
};
constexpr SampleBadge kSampleBadges[] = {{u"Visitors", u"Visitor Badge.kvq"},
                                         {u"Employees", u"Employee ID Card.kvq"}};
constexpr qint64 kMaxSampleFileSize = 4 * 1024 * 1024;

// Adds the sample content to a company file just made from the company
// seed, in one transaction: the sample script's rows, then each group's
// badge design. A design that cannot be read leaves its group without one
// (the group then says so where it is used); anything the engine refuses
// fails the whole step.
bool fillSampleCompany(const QString& path, QString& error)
{
    QByteArray script;
    const QString seed = modFilePathsCommon::getSeedSqlPath(QString::fromUtf16(kSampleCompanySeed));
    if (modRegularFile::read(seed, kMaxSampleFileSize, script) != modRegularFile::Status::Opened) {
        error = modCatalogue::text(modMSGReliability::key::reasonSeedUnreadable, {QDir::toNativeSeparators(seed)});
        return false;
    }
    const auto connection = modSeedDatabase::openInTransaction(path, false, error);
    if (!connection)
        return false;
    int statements = 0;
    QString failed;
    bool ok = ado::sqliteRunScript(*connection, script, &statements, &error, &failed);
    if (!ok && error.isEmpty())
        error = failed.left(200);
    const QDir designs(modFilePathsCommon::getSampleDesignsFolder(0));
    for (const SampleBadge& badge : kSampleBadges) {
        QByteArray document;
        if (!ok || modRegularFile::read(designs.filePath(QString::fromUtf16(badge.design)), kMaxSampleFileSize, document)
                       != modRegularFile::Status::Opened
            || document.isEmpty())
            continue;
        ado::Command update(connection, QStringLiteral("UPDATE resCardSource SET Document = ? WHERE Name = ?"));
        update.addParameter(document);
        update.addParameter(QString::fromUtf16(badge.group));
        ok = update.execute();
        if (!ok)
            error = update.lastError();
    }
    if (ok && !connection->commitTransaction()) {
        error = connection->lastError();
        ok = false;
    }
    if (!ok)
        connection->rollbackTransaction();
    connection->close();
    return ok;
}

bool isBusyText(const QString& text)
{
    return text.contains(QLatin1String("locked"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("busy"), Qt::CaseInsensitive);
}

} // namespace

bool isApplicationDataFolderRefused()
{
    return rt::isApplicationDataFolderRefused();
}

namespace {

// Whether a new file can be made in the folder (one made and gone at once).
bool takesANewFile(const QString& path)
{
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

// A look begun ahead at whether the folder takes a new file.
struct FolderLook {
    std::mutex mutex;
    QString path;
    std::future<bool> takesANewFile;
};

FolderLook& folderLook()
{
    static FolderLook look;
    return look;
}

// The answer of the look begun ahead at this folder, waited for; nothing
// when none was begun at it. A look begun at another folder is dropped.
std::optional<bool> takeFolderLook(const QString& path)
{
    FolderLook& look = folderLook();
    std::future<bool> answer;
    QString lookedAt;
    {
        const std::lock_guard<std::mutex> lock(look.mutex);
        answer = std::move(look.takesANewFile);
        lookedAt = std::exchange(look.path, QString());
    }
    if (!answer.valid())
        return std::nullopt;
    const bool takes = answer.get();
    if (lookedAt != path)
        return std::nullopt;
    return takes;
}

} // namespace

void beginFolderLook()
{
    const QString path = modFilePathsCommon::getAppDataFolder();
    // Only a folder that is there already as ensurePrivateFolder keeps it
    // (this user's own, private): one to be made, or one it would change
    // or refuse, is looked at in turn.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (native.isEmpty() || ::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 077) != 0)
        return;
    FolderLook& look = folderLook();
    const std::lock_guard<std::mutex> lock(look.mutex);
    if (look.takesANewFile.valid())
        return;
    look.path = path;
    look.takesANewFile = std::async(std::launch::async, takesANewFile, path);
}

bool isApplicationDataFolderUsable(QString* folder)
{
    const QString path = modFilePathsCommon::getAppDataFolder();
    if (folder)
        *folder = path;
    const bool isPrivateFolder = modFilePathsCommon::ensurePrivateFolder(path);
    // Waited for either way, so no look outlives the answer.
    const std::optional<bool> lookedAhead = takeFolderLook(path);
    if (!isPrivateFolder)
        return false;
    return lookedAhead ? *lookedAhead : takesANewFile(path);
}

bool ensureSettingsDatabase()
{
    const QString folder = modFilePathsCommon::getAppDataFolder();
    if (isApplicationDataFolderRefused()) {
        // Reported once per run: every later step finds the store unlinked.
        static bool reported = false;
        if (!reported)
            modMSGReliability::showAppDataFolderRefusedMessage(folder);
        reported = true;
        return false;
    }
    if (!modFilePathsCommon::ensurePrivateFolder(folder)) {
        modMSGReliability::showAppDataFolderNotWritableMessage(folder);
        return false;
    }
    return ensureFromSeed(modFilePathsCommon::getLocalApplicationDataDBPath(), QString::fromUtf16(kSettingsSeed));
}

StoreState checkSettingsDatabase(clsDBSession& session)
{
    if (!session.isOpen())
        return StoreState::Unreachable;
    // An empty file opens as an empty database; random bytes or a cut-off
    // file open too, and fail only at the first statement.
    ado::QueryResult rows;
    QString why;
    if (!session.executeQuery(QStringLiteral("PRAGMA quick_check"), {}, rows))
        why = session.peekErrorMessage();
    else if (rows.rows.isEmpty() || rows.rows.first().value(0).toString() != QLatin1String("ok"))
        why = QStringLiteral("quick_check");
    else if (!session.executeQuery(QStringLiteral(R"(SELECT "Key", "Value" FROM registry LIMIT 1)"), {}, rows))
        why = session.peekErrorMessage();
    if (why.isEmpty())
        return StoreState::Usable;
    return isBusyText(why) ? StoreState::Unreachable : StoreState::Damaged;
}

bool replaceDamagedSettingsDatabase(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside)) {
        modMSGReliability::showSettingsStoreNotReplacedMessage(path, QFile(path).errorString());
        return false;
    }
    // A journal left beside the damaged file belongs to it, not to the new one.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString extra = path + QLatin1String(suffix);
        if (QFileInfo::exists(extra))
            QFile::rename(extra, aside + QLatin1String(suffix));
    }
    if (!ensureFromSeed(path, QString::fromUtf16(kSettingsSeed))) {
        modMSGReliability::showSettingsStoreNotReplacedMessage(path, QString());
        return false;
    }
    modMSGReliability::showSettingsStoreDamagedMessage(path, aside);
    return true;
}

bool createCompanyFile(const QString& path)
{
    if (!modSeedDatabase::createDatabaseFromSeed(path,
            modFilePathsCommon::getSeedSqlPath(QString::fromUtf16(kCompanySeed))))
        return false;
    // A company file is shared by the desks of a company: made in a folder
    // its group may write, it belongs to that group and the group may read
    // and write it (SQLite gives its journal the same mode). Elsewhere it
    // stays private to its owner.
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat st {};
    if (::stat(folder.constData(), &st) == 0 && (st.st_mode & S_IWGRP) && (st.st_mode & S_IXGRP)) {
        // Only a file that does belong to the folder's group is opened to
        // it (chown fails for a group the user is not a member of).
        ::chown(file.constData(), static_cast<uid_t>(-1), st.st_gid);
        struct stat made {};
        if (::stat(file.constData(), &made) == 0 && made.st_gid == st.st_gid)
            ::chmod(file.constData(), 0660);
    }
    return true;
}

bool ensureSampleDatabase()
{
    const QString target = modFilePathsCommon::getSampleDatabasePath();
    if (QFileInfo(target).isFile())
        return true;
    const QString shipped = modFilePathsCommon::getShippedSampleDatabasePath();
    const QString folder = modFilePathsCommon::getSampleDatabasesFolder();
    if (isApplicationDataFolderRefused() || !QFileInfo(shipped).isFile() || !QDir().mkpath(folder))
        return false;
    // Copied under a temporary name and renamed, so a copy cut short is
    // never taken for the sample; the shipped file may be read-only, the
    // user's copy is theirs to write.
    QTemporaryFile part(QDir(folder).filePath(QStringLiteral("SampleDatabase-XXXXXX.part")));
    QFile source(shipped);
    if (!part.open() || !source.open(QIODevice::ReadOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        if (chunk.isEmpty() || part.write(chunk) != chunk.size())
            return false;
    }
    if (!part.flush() || !part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (!part.rename(target))
        return QFileInfo(target).isFile();
    part.setAutoRemove(false);
    return true;
}

bool prepareApplicationDataFolder()
{
    bool ok = ensureSettingsDatabase();
    const QString company = QString::fromUtf16(kCompanySeed);
    if (ok)
        ok = ensureFromSeed(modFilePathsCommon::getMasterCompanyFilePath(), company);
    // The sample company is the company file with the sample content; one
    // that exists (the user's, as the user left it) is never changed.
    const QString sample = modFilePathsCommon::getSampleCompanyFilePath();
    if (ok && !QFileInfo::exists(sample))
        ok = modSeedDatabase::createDatabaseFromSeed(sample, modFilePathsCommon::getSeedSqlPath(company),
                                                     fillSampleCompany);
    // The sample database is a convenience: without it the program still
    // starts, and the wizard says it is missing when it is chosen.
    if (ok)
        ensureSampleDatabase();
    return ok;
}

} // namespace modAppDataFiles
