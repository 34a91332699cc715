#include "shell/databases/modSeedDatabase.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/runtime/rtError.h"
#include "core/files/modRegularFile.h"
#include "shell/databases/modDatabaseErrors.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliability.h"
#include "texts/modMSGReliabilityKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <mutex>

namespace modSeedDatabase {

std::shared_ptr<ado::Connection> openInTransaction(const QString& path, bool create, QString& error)
{
    ado::ConnectionString cs;
    cs.set(QStringLiteral("Provider"), QStringLiteral("SQLite"));
    cs.set(QStringLiteral("Data Source"), path);
    if (create)
        cs.set(QStringLiteral("Create"), QStringLiteral("True"));
    auto connection = std::make_shared<ado::Connection>();
    if (!connection->open(cs.toString())) {
        error = modDatabaseErrors::openFailure(*connection).text;
        return nullptr;
    }
    // The file is one being made under a name nothing else opens, and it
    // takes its real name only once it is whole: its commit need not wait
    // for the disk (a file cut short by a crash is never taken for the
    // database), nor its journal be a file of its own. Neither changes
    // what the file holds.
    QSqlQuery pragma(connection->database());
    pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    pragma.finish();
    if (!connection->beginTransaction()) {
        error = connection->lastError();
        return nullptr;
    }
    return connection;
}

namespace {

constexpr qint64 kMaxSeedSize = 4 * 1024 * 1024;
// The database a seed makes: its rows, a few times the seed's size.
constexpr qint64 kMaxMadeSize = 64 * 1024 * 1024;

namespace key = modMSGReliability::key;

// Told in the user's language, naming the database and why.
bool reportFailure(const QString& targetPath, const QString& reason)
{
    rt::clearError();
    modMSGReliability::showDatabaseNotCreatedMessage(QDir::toNativeSeparators(targetPath), reason);
    return false;
}

QString reason(QStringView key, const QString& path = QString())
{
    return modCatalogue::text(key, {QDir::toNativeSeparators(path)});
}

// The script's statements run in one transaction, each prepared and run
// once by the engine itself (the catalogue's seed holds thousands of rows).
// *statements counts them.
bool runScript(const QString& path, const QByteArray& script, int& statements, QString& error)
{
    const auto connection = openInTransaction(path, true, error);
    if (!connection)
        return false;
    QString failed;
    if (!ado::sqliteRunScript(*connection, script, &statements, &error, &failed)) {
        if (error.isEmpty())
            error = QStringLiteral("Unknown database error.");
        error += QStringLiteral("\n") + failed.left(200);
        connection->rollbackTransaction();
        return false;
    }
    if (!connection->commitTransaction()) {
        error = connection->lastError();
        return false;
    }
    connection->close();
    return true;
}

// A seed file's size and last change (nanoseconds), as "<size> <change>";
// empty when it cannot be read.
QByteArray stampOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    return QByteArray::number(qint64(st.st_size)) + ' '
           + QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
}

// The database the build made from the seed: beside it, named after it, or
// in the build's folder of made seeds under the seed's file name. Beside
// it the build wrote the digest of the seed's bytes and, on a second line,
// the seed file's stamp: a seed whose stamp (taken before its bytes were
// read) and length are those is the file it was made from, and its bytes
// need no digest; any other is taken by its digest alone.
QString madeDatabaseOf(const QString& seedPath, const QByteArray& seedStamp, const QByteArray& script)
{
    QStringList candidates{seedPath + QStringLiteral(".db")};
#ifdef QUILLORY_MADE_SEED_FOLDER
    candidates << QStringLiteral(QUILLORY_MADE_SEED_FOLDER "/") + QFileInfo(seedPath).fileName()
            + QStringLiteral(".db");
#endif
    QByteArray digest;
    for (const QString& made : candidates) {
        QByteArray madeFrom;
        if (modRegularFile::read(made + QStringLiteral(".md5"), 1024, madeFrom) != modRegularFile::Status::Opened)
            continue;
        const QList<QByteArray> lines = madeFrom.split('\n');
        const QByteArray madeDigest = lines.value(0).trimmed();
        const QByteArray madeStamp = lines.value(1).trimmed();
        if (!seedStamp.isEmpty() && madeStamp == seedStamp
            && madeStamp.startsWith(QByteArray::number(script.size()) + ' '))
            return made;
        if (digest.isEmpty())
            digest = QCryptographicHash::hash(script, QCryptographicHash::Md5).toHex();
        if (madeDigest == digest)
            return made;
    }
    return QString();
}

// A database the build made from the seed, with the digest of the seed's
// bytes it was made from beside it: copied into the file being made when
// the seed is that one, instead of running the seed.
bool copyMadeDatabase(const QString& seedPath, const QByteArray& seedStamp, const QByteArray& script,
                      const QString& tempPath)
{
    const QString made = madeDatabaseOf(seedPath, seedStamp, script);
    if (made.isEmpty())
        return false;
    // A copy cut short leaves the file empty for the seed to be run.
    if (modRegularFile::copy(made, kMaxMadeSize, tempPath) && QFileInfo(tempPath).size() > 0)
        return true;
    QFile::resize(tempPath, 0);
    return false;
}

// The files made in this run (madeInThisRun).
std::mutex& madeMutex()
{
    static std::mutex m;
    return m;
}

// Each file made, with the seed file it was made from, that seed's stamp
// when its bytes were read, and the made file's size and database header
// (which holds the count of the file's changes, raised by every write
// transaction that is not kept in a write-ahead log) once it was made.
struct MadeFrom {
    QString seed;
    QByteArray seedStamp;
    QByteArray file;
};

// The file's size and the first 100 bytes of an SQLite database (its
// header); empty when that cannot be read or a write-ahead log stands
// beside it (its writes leave the header as it was).
QByteArray databaseStateOf(const QString& path)
{
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray header = file.read(100);
    if (header.size() != 100 || !header.startsWith("SQLite format 3"))
        return QByteArray();
    return QByteArray::number(file.size()) + ' ' + header;
}

QHash<QString, MadeFrom>& made()
{
    static QHash<QString, MadeFrom> files;
    return files;
}

} // namespace

QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString current;
    const qsizetype n = script.size();
    const QChar* const text = script.constData();
    // The text from `from` on is the statement's as it stands: it is taken
    // in runs, up to the next comment or the statement's end.
    qsizetype from = 0;
    const auto take = [&](qsizetype to) {
        if (to > from)
            current.append(text + from, to - from);
    };
    const auto finish = [&] {
        const QString statement = current.trimmed();
        if (!statement.isEmpty())
            out << statement;
        current.clear();
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        if (c == u'-' && next == u'-') {
            take(i);
            while (i < n && text[i] != u'\n')
                ++i;
            current += u'\n';
            from = i + 1;
            continue;
        }
        if (c == u'/' && next == u'*') {
            take(i);
            i += 2;
            while (i < n && !(text[i] == u'*' && i + 1 < n && text[i + 1] == u'/'))
                ++i;
            ++i;
            current += u' ';
            from = i + 1;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            for (++i; i < n; ++i) {
                if (text[i] != close)
                    continue;
                // A doubled quote stands for itself inside the text.
                if (close != u']' && i + 1 < n && text[i + 1] == close)
                    ++i;
                else
                    break;
            }
            continue;
        }
        if (c == u';') {
            take(i);
            finish();
            from = i + 1;
        }
    }
    take(n);
    finish();
    return out;
}

bool madeInThisRun(const QString& path)
{
    const std::lock_guard<std::mutex> lock(madeMutex());
    return !path.isEmpty() && made().contains(QFileInfo(path).absoluteFilePath());
}

bool claimMadeFromSeed(const QString& path, const QString& seedPath)
{
    if (path.isEmpty() || seedPath.isEmpty())
        return false;
    MadeFrom from;
    {
        const std::lock_guard<std::mutex> lock(madeMutex());
        const auto found = made().find(QFileInfo(path).absoluteFilePath());
        if (found == made().end() || found->seed.isEmpty())
            return false;
        from = *found;
        // Told once: a later write to the file (in exclusive locking mode
        // its header need not change) leaves nothing to go by.
        *found = MadeFrom();
    }
    return !from.seedStamp.isEmpty() && !from.file.isEmpty() && from.seed == QFileInfo(seedPath).absoluteFilePath()
        && stampOf(seedPath) == from.seedStamp && databaseStateOf(path) == from.file;
}

bool createDatabaseFromSeed(const QString& targetPath, const QString& seedPath)
{
    return createDatabaseFromSeed(targetPath, seedPath, SeedCompletion());
}

bool createDatabaseFromSeed(const QString& targetPath, const QString& seedPath, const SeedCompletion& complete)
{
    try {
        if (QFileInfo::exists(targetPath))
            return reportFailure(targetPath, reason(key::reasonFileExists));
        // Taken before the bytes: a seed changed meanwhile has another stamp.
        const QByteArray seedStamp = stampOf(seedPath);
        QByteArray script;
        if (modRegularFile::read(seedPath, kMaxSeedSize, script) != modRegularFile::Status::Opened)
            return reportFailure(targetPath, reason(key::reasonSeedUnreadable, seedPath));
        const QString folder = QFileInfo(targetPath).absolutePath();
        if (!QDir().mkpath(folder))
            return reportFailure(targetPath, reason(key::reasonFolderNotMade, folder));
        QTemporaryFile temp(folder + QStringLiteral("/.seed-XXXXXX.tmp"));
        if (!temp.open())
            return reportFailure(targetPath, reason(key::reasonFolderNotWritable, folder));
        const QString tempPath = temp.fileName();
        temp.close();

        QString error;
        int statements = 0;
        const bool copied = copyMadeDatabase(seedPath, seedStamp, script, tempPath);
        if ((!copied && !runScript(tempPath, script, statements, error))
            || ((copied || statements > 0) && complete && !complete(tempPath, error))) {
            rt::clearError();
            // The engine's failure (a full disk, a size limit) said of the
            // file being made.
            modCaptionsCommon::showDataErrorText(modDatabaseErrors::describe(error, targetPath));
            return false;
        }
        // A seed of comments alone makes no database.
        if (!copied && statements == 0)
            return reportFailure(targetPath, reason(key::reasonSeedUnreadable, seedPath));
        // rename refuses an existing target, so a file made meanwhile by
        // another program survives.
        if (!QFile::rename(tempPath, targetPath))
            return reportFailure(targetPath, reason(key::reasonFileExists));
        temp.setAutoRemove(false);
        {
            const std::lock_guard<std::mutex> lock(madeMutex());
            // A file completed by a step of the caller's holds more than
            // the seed: it is made in this run, but not as the seed makes it.
            made().insert(QFileInfo(targetPath).absoluteFilePath(),
                          complete ? MadeFrom()
                                   : MadeFrom{QFileInfo(seedPath).absoluteFilePath(), seedStamp,
                                              databaseStateOf(targetPath)});
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modSeedDatabase.createDatabaseFromSeed"), &e);
        return false;
    }
}

} // namespace modSeedDatabase
