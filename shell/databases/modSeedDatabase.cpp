#include "shell/databases/modSeedDatabase.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace modSeedDatabase {
namespace {

constexpr qint64 kMaxSeedSize = 4 * 1024 * 1024;

bool reportFailure(int32_t number, const QString& description)
{
    rt::raise(number, description);
    modCLShare::reportError(QStringLiteral("modSeedDatabase.createDatabaseFromSeed"), number);
    return false;
}

bool runScript(const QString& path, const QStringList& statements, QString& error)
{
    ado::ConnectionString cs;
    cs.set(QStringLiteral("Provider"), QStringLiteral("SQLite"));
    cs.set(QStringLiteral("Data Source"), path);
    cs.set(QStringLiteral("Create"), QStringLiteral("True"));
    auto connection = std::make_shared<ado::Connection>();
    if (!connection->open(cs.toString())) {
        error = connection->lastError();
        return false;
    }
    if (!connection->beginTransaction()) {
        error = connection->lastError();
        return false;
    }
    ado::Command command(connection);
    for (const QString& sql : statements) {
        command.setText(sql);
        if (!command.execute()) {
            error = command.lastError() + QStringLiteral("\n") + sql.left(200);
            connection->rollbackTransaction();
            return false;
        }
    }
    if (!connection->commitTransaction()) {
        error = connection->lastError();
        return false;
    }
    connection->close();
    return true;
}

} // namespace

QStringList splitStatements(const QString& script)
{
    QStringList out;
    QString current;
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script.at(i);
        const QChar next = i + 1 < n ? script.at(i + 1) : QChar();
        if (c == u'-' && next == u'-') {
            while (i < n && script.at(i) != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'/' && next == u'*') {
            i += 2;
            while (i < n && !(script.at(i) == u'*' && i + 1 < n && script.at(i + 1) == u'/'))
                ++i;
            ++i;
            current += u' ';
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            current += c;
            ++i;
            while (i < n) {
                current += script.at(i);
                if (script.at(i) == close) {
                    // A doubled quote stands for itself inside the text.
                    if (close != u']' && i + 1 < n && script.at(i + 1) == close) {
                        current += script.at(++i);
                    } else {
                        break;
                    }
                }
                ++i;
            }
            continue;
        }
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

bool createDatabaseFromSeed(const QString& targetPath, const QString& seedPath)
{
    try {
        if (QFileInfo::exists(targetPath))
            return reportFailure(rt::errFileExists, QStringLiteral("File already exists: %1").arg(targetPath));
        QFile seed(seedPath);
        if (!seed.open(QIODevice::ReadOnly))
            return reportFailure(rt::errFileNotFound, QStringLiteral("File not found: %1").arg(seedPath));
        if (seed.size() > kMaxSeedSize)
            return reportFailure(rt::errBadFileName, QStringLiteral("The seed file is too large: %1").arg(seedPath));
        const QStringList statements = splitStatements(QString::fromUtf8(seed.readAll()));
        if (statements.isEmpty())
            return reportFailure(rt::errBadFileName, QStringLiteral("The seed file holds no SQL: %1").arg(seedPath));

        const QString folder = QFileInfo(targetPath).absolutePath();
        if (!QDir().mkpath(folder))
            return reportFailure(rt::errPathNotFound, QStringLiteral("Path not found: %1").arg(folder));
        QTemporaryFile temp(folder + QStringLiteral("/.seed-XXXXXX.tmp"));
        if (!temp.open())
            return reportFailure(rt::errPermissionDenied, QStringLiteral("Permission denied: %1").arg(folder));
        const QString tempPath = temp.fileName();
        temp.close();

        QString error;
        if (!runScript(tempPath, statements, error)) {
            rt::clearError();
            return reportFailure(rt::errPathFileAccess,
                                 QStringLiteral("Could not create %1: %2").arg(targetPath, error));
        }
        // rename refuses an existing target, so a file made meanwhile by
        // another program survives.
        if (!QFile::rename(tempPath, targetPath))
            return reportFailure(rt::errFileExists, QStringLiteral("Could not create %1.").arg(targetPath));
        temp.setAutoRemove(false);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modSeedDatabase.createDatabaseFromSeed"), &e);
        return false;
    }
}

} // namespace modSeedDatabase
