#include "texts/modLanguageDatabase.h"

#include "platform/runtime/rtAppData.h"

#include "texts/languageSeedRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

namespace modLanguageDatabase {
namespace {

const QStringList& columns()
{
    static const QStringList c = {QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("Spanish"),
                                  QStringLiteral("Dutch"), QStringLiteral("Hindi")};
    return c;
}

QString quoted(const QString& identifier)
{
    QString q = identifier;
    return QLatin1Char('"') + q.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

bool writeRows(QSqlDatabase& db)
{
    QStringList defs;
    for (const QString& c : columns())
        defs << quoted(c) + QStringLiteral(" TEXT");
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(kTable), defs.join(QStringLiteral(", ")))))
        return false;
    if (!db.transaction())
        return false;
    if (!q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(quoted(kTable))))
        return false;
    for (const languageSeed::Row& row : languageSeed::kRows) {
        for (int i = 0; i < 5; ++i)
            q.bindValue(i, QString::fromUtf16(row.texts[i]));
        if (!q.exec()) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

} // namespace

QString getLanguageDatabasePath() { return rt::applicationDataFolder() + QLatin1Char('/') + kFileName; }

bool createLanguageDatabase(const QString& path)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // Built beside the target under a temporary name and renamed at the end,
    // so a half-written file is never taken for the database.
    const QString temp = path + QStringLiteral(".part");
    QFile::remove(temp);
    const QString name = QStringLiteral("l10create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temp);
        ok = db.open() && writeRows(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (ok) {
        QFile::remove(path);
        ok = QFile::rename(temp, path);
    }
    if (!ok)
        QFile::remove(temp);
    return ok;
}

bool ensureLanguageDatabase()
{
    // Nothing is made in a refused application data folder (a link, or
    // another user's); the settings store reports it.
    if (rt::isApplicationDataFolderRefused())
        return false;
    const QString path = getLanguageDatabasePath();
    return QFileInfo::exists(path) || createLanguageDatabase(path);
}

bool openReadOnly(const QString& path, const QString& connectionName)
{
    if (!QFileInfo(path).isFile())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open())
        return true;
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    return false;
}

bool checkReadable(const QString& connectionName, QString* why)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery q(db);
    QString reason;
    if (!db.isOpen())
        reason = db.lastError().text();
    else if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        reason = q.lastError().text();
    else if (q.value(0).toString() != QLatin1String("ok"))
        reason = q.value(0).toString();
    else if (!q.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(columns().first(), kTable)))
        reason = q.lastError().text();
    if (why)
        *why = reason.trimmed();
    return reason.isEmpty();
}

void close(const QString& connectionName)
{
    if (!QSqlDatabase::contains(connectionName))
        return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

bool storeTranslation(const QString& path, const QString& column, const QString& english,
                      const QString& translation, QString* error)
{
    if (!columns().contains(column) || column == columns().first() || !QFileInfo(path).isFile())
        return false;
    const QString name = QStringLiteral("quillory-language-store");
    bool stored = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            const QString english0 = quoted(columns().first());
            stored = q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(quoted(kTable), quoted(column), english0));
            q.addBindValue(translation);
            q.addBindValue(english);
            stored = stored && q.exec();
            if (stored && q.numRowsAffected() == 0) {
                stored = q.prepare(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                       .arg(quoted(kTable), english0, quoted(column)));
                q.addBindValue(english);
                q.addBindValue(translation);
                stored = stored && q.exec();
            }
            if (!stored && error)
                *error = q.lastError().text();
            db.close();
        } else if (error) {
            *error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return stored;
}

QString languageStringsQuery()
{
    // rowid settles the order of keys that compare equal, so every column
    // read with this statement comes back in the same row order.
    return QStringLiteral("SELECT * FROM %1 ORDER BY %2 ASC, rowid ASC").arg(quoted(kTable), quoted(columns().first()));
}

QStringList readColumn(const QString& connectionName, const QString& column, bool* ok)
{
    QStringList out;
    if (ok)
        *ok = false;
    if (!QSqlDatabase::contains(connectionName))
        return out;
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(languageStringsQuery()))
        return out;
    const int field = q.record().indexOf(column);
    if (field < 0)
        return out;
    while (q.next())
        out << q.value(field).toString();
    if (ok)
        *ok = true;
    return out;
}

} // namespace modLanguageDatabase
