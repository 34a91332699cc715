/*
 * Builds, updates and reads a SQLite file of interface texts, one row per English text with a
 * column for each translation. A new database is completed in a temporary file, from a ready-made
 * copy or the compiled-in rows, then renamed into place. An update runs in one transaction and
 * relies on two side tables: the texts as last shipped, which show whether a stored translation
 * was edited, and a stamp, which shows whether anything needs merging. Readers open a named
 * connection first and pass that name to the checking, reading and closing functions; creating,
 * updating and storing use connections of their own.
 */
#include "texts/modLanguageDatabase.h"

#include "platform/ado/adoSQLiteQuery.h"
#include "platform/ado/adoSqlDrivers.h"
#include "platform/runtime/rtAppData.h"
#include "platform/runtime/rtFileCopy.h"

#include "texts/languageSeedRows.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

#include <iterator>

namespace modLanguageDatabase {
namespace {

// This order is shared with the texts of a seed row and with the positional INSERT statements:
// index 0 is the key, 1 to 4 are the translations. A change here also needs the placeholders and
// the literal bounds 4 and 5 below changed.
const QStringList& columns()
{
    static const QStringList c = {QStringLiteral("English"), QStringLiteral("French"), QStringLiteral("Spanish"),
                                  QStringLiteral("Dutch"), QStringLiteral("Hindi")};
    return c;
}

// Identifiers cannot be bound as parameters, so they go into the statement text in double quotes,
// with inner quotes doubled: a"b becomes "a""b".
QString quoted(const QString& identifier)
{
    QString q = identifier;
    return QLatin1Char('"') + q.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A digest of every shipped row, made when the rows were generated: an
// unchanged database is not walked again.
QString shippedStamp() { return QString::fromLatin1(languageSeed::kStamp); }

bool exec(QSqlQuery& q, const QString& sql)
{
    return q.exec(sql);
}

bool createSideTables(QSqlDatabase& db)
{
    QStringList defs;
    for (const QString& c : columns())
        defs << quoted(c) + QStringLiteral(" TEXT");
    QSqlQuery q(db);
    return exec(q, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(quoted(kShippedTable), defs.join(QStringLiteral(", ")))) &&
        exec(q, QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 TEXT)").arg(quoted(kStampTable), quoted(QStringLiteral("Stamp"))));
}

// Emptying the table first keeps it at one row, which the readers depend on because they look at
// the first row only.
bool writeStamp(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("DELETE FROM %1").arg(quoted(kStampTable))))
        return false;
    q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?)").arg(quoted(kStampTable)));
    q.addBindValue(shippedStamp());
    return q.exec();
}

// Every shipped row into the table, through one statement prepared once.
bool insertShippedRows(QSqlDatabase& db, const QString& table)
{
    return ado::sqliteInsertTexts(db, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(quoted(table)),
                                  qsizetype(std::size(languageSeed::kRows)), 5, [](qsizetype row, int column) {
                                      return QString::fromUtf16(languageSeed::kRows[row].texts[column]);
                                  });
}

// Replaces the whole record, so a text no longer shipped leaves it, while its row in the main
// table stays.
bool writeShipped(QSqlDatabase& db)
{
    QSqlQuery q(db);
    if (!exec(q, QStringLiteral("DELETE FROM %1").arg(quoted(kShippedTable))))
        return false;
    return insertShippedRows(db, kShippedTable);
}

// Needs a transaction opened by the caller: a false return can leave some rows already changed,
// and the caller's rollback undoes them.
bool mergeShippedRows(QSqlDatabase& db)
{
    QSqlQuery q(db);
    bool hadShipped = false;
    if (!exec(q, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '%1'").arg(kShippedTable)))
        return false;
    // Must be read before createSideTables, which makes the table when it is absent and so would
    // hide that there was no earlier record.
    hadShipped = q.next();
    if (!createSideTables(db))
        return false;
    if (hadShipped) {
        if (!exec(q, QStringLiteral("SELECT * FROM %1").arg(quoted(kStampTable))))
            return false;
        // An equal stamp means these rows were already merged, so the function succeeds without
        // writing a row.
        if (q.next() && q.value(0).toString() == shippedStamp())
            return true;
    }
    // Stays empty when the table was only just created. With no earlier text to compare against,
    // the loop below then fills empty translations and leaves the others alone.
    QHash<QString, QStringList> shipped;
    if (!exec(q, QStringLiteral("SELECT * FROM %1").arg(quoted(kShippedTable))))
        return false;
    while (q.next())
        shipped.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                              q.value(4).toString()});

    // The table's rows by their English text, read once (the first row of a
    // text in the table's order stands for it): a look-up of each shipped
    // text in the table, which has no index, read the whole table for every
    // one of them, some thousand times over at the first start after an
    // update of the program.
    struct Stored {
        qlonglong rowid;
        QStringList texts; // French, Spanish, Dutch, Hindi
    };
    QHash<QString, Stored> stored;
    if (!exec(q, QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoted(kTable))))
        return false;
    while (q.next()) {
        // A null key would read as an empty string and be taken for a row whose English text is
        // empty.
        if (q.value(1).isNull())
            continue;
        const QString key = q.value(1).toString();
        if (!stored.contains(key))
            stored.insert(key, {q.value(0).toLongLong(), {q.value(2).toString(), q.value(3).toString(),
                                                          q.value(4).toString(), q.value(5).toString()}});
    }
    q.finish();

    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(quoted(kTable))))
        return false;
    for (const languageSeed::Row& row : languageSeed::kRows) {
        const QString key = QString::fromUtf16(row.texts[0]);
        const auto found = stored.find(key);
        if (found == stored.end()) {
            for (int i = 0; i < 5; ++i)
                insert.bindValue(i, QString::fromUtf16(row.texts[i]));
            if (!insert.exec())
                return false;
            // Remembering the new row means a later seed row with the same English text is
            // compared with it instead of being inserted a second time.
            stored.insert(key, {insert.lastInsertId().toLongLong(),
                                {QString::fromUtf16(row.texts[1]), QString::fromUtf16(row.texts[2]),
                                 QString::fromUtf16(row.texts[3]), QString::fromUtf16(row.texts[4])}});
            continue;
        }
        const auto before = shipped.constFind(key);
        for (int i = 1; i < 5; ++i) {
            // A reference into the hash, so the assignment after the UPDATE keeps the copy in
            // memory equal to the table.
            QString& now = found->texts[i - 1];
            const QString ships = QString::fromUtf16(row.texts[i]);
            // A translation may be replaced when it is empty or still equals the text shipped
            // before. If "Ouvrir" was shipped and is still stored, a newly shipped "Ouvre"
            // replaces it; if the user had stored "Afficher", that stays. A translation the user
            // emptied counts as untouched and is filled again. The index is i - 1 because these
            // lists leave out the English text.
            const bool untouched = now.isEmpty() || (before != shipped.constEnd() && now == (*before)[i - 1]);
            if (!untouched || now == ships)
                continue;
            // Prepared for each cell because the column name is part of the statement. Addressing
            // by rowid changes the one row that was compared, not other rows with the same English
            // text.
            QSqlQuery update(db);
            update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(quoted(kTable), quoted(columns()[i])));
            update.addBindValue(ships);
            update.addBindValue(found->rowid);
            if (!update.exec())
                return false;
            now = ships;
        }
    }
    // The next update compares with the texts recorded here, and the stamp lets later starts
    // return early.
    return writeShipped(db) && writeStamp(db);
}

// Expects a file without the table, since this CREATE TABLE fails when it exists. The table is
// made before the transaction begins, so a rollback leaves it behind; the caller deletes the file
// on failure.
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
    if (!insertShippedRows(db, kTable)) {
        db.rollback();
        return false;
    }
    // The shipped rows are the rows just written: copied by the engine.
    QSqlQuery copy(db);
    // Because the record equals the main table, the next update sees each translation as untouched
    // until somebody edits it. The commit comes last in the chain and runs only when the steps
    // before it succeeded.
    return createSideTables(db) &&
        exec(copy, QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(quoted(kShippedTable), quoted(kTable))) &&
        writeStamp(db) && db.commit();
}

} // namespace

QString getLanguageDatabasePath() { return rt::applicationDataFolder() + QLatin1Char('/') + kFileName; }

namespace {

// The database this build made from the same rows (with the rows as
// shipped and their stamp), copied to temp: its stamp and its number of
// rows tell that it holds this program's rows.
bool copyMadeDatabase(const QString& temp)
{
#ifdef QUILLORY_MADE_LANGUAGE_DATABASE
    // Its bytes are written into a new file, which gets the mode any new
    // file of the program gets (a copy would take the made file's); they go
    // from file to file within the system.
    constexpr int64_t kMaxMadeSize = 256 * 1024 * 1024;
    QFile source(QStringLiteral(QUILLORY_MADE_LANGUAGE_DATABASE));
    if (!QFileInfo(source.fileName()).isFile() || !source.open(QIODevice::ReadOnly))
        return false;
    if (rt::copyInto(source.handle(), temp, kMaxMadeSize) <= 0) {
        QFile::remove(temp);
        return false;
    }
    bool holds = false;
    // Connection names are global to the program, so a random part keeps this one from replacing
    // another open connection.
    const QString name = QStringLiteral("l10made-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        // The inner block destroys the database handle and its query before removeDatabase, which
        // requires that nothing still uses the connection. The other functions with a temporary
        // connection follow the same pattern.
        QSqlDatabase db = ado::addSqlDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(temp);
        if (db.open()) {
            QSqlQuery q(db);
            // Both values come back in one row. If either table is missing, the statement fails
            // and the copy is rejected.
            holds = exec(q, QStringLiteral("SELECT (SELECT Stamp FROM %1), (SELECT COUNT(*) FROM %2)")
                                .arg(quoted(kStampTable), quoted(kTable)))
                && q.next() && q.value(0).toString() == shippedStamp()
                && q.value(1).toLongLong() == qlonglong(std::size(languageSeed::kRows));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // A rejected copy must go, because the caller then builds the tables under the same file name
    // and CREATE TABLE would meet the existing one.
    if (!holds)
        QFile::remove(temp);
    return holds;
#else
    (void)temp;
    return false;
#endif
}

// With copyMade set, the ready-made database is tried first and the compiled-in rows serve as the
// fallback; without it, the rows are used directly.
bool makeLanguageDatabase(const QString& path, bool copyMade)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    // Built beside the target under a temporary name and renamed at the end,
    // so a half-written file is never taken for the database.
    const QString temp = path + QStringLiteral(".part");
    // A file left by an interrupted run would already hold the table and make writeRows fail.
    QFile::remove(temp);
    bool ok = copyMade && copyMadeDatabase(temp);
    if (!ok) {
        const QString name = QStringLiteral("l10create-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            QSqlDatabase db = ado::addSqlDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(temp);
            ok = db.open() && writeRows(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    if (ok) {
        // QFile::rename does not overwrite, so the old file has to go first. This point is reached
        // only once the new file is complete and its connection closed.
        QFile::remove(path);
        ok = QFile::rename(temp, path);
    }
    if (!ok)
        QFile::remove(temp);
    return ok;
}

} // namespace

bool createLanguageDatabase(const QString& path) { return makeLanguageDatabase(path, true); }

// Uses the compiled-in rows even where a ready-made database is configured, so the result does not
// depend on that file.
bool writeLanguageDatabase(const QString& path) { return makeLanguageDatabase(path, false); }

bool ensureLanguageDatabase()
{
    // Nothing is made in a refused application data folder (a link, or
    // another user's); the settings store reports it.
    if (rt::isApplicationDataFolderRefused())
        return false;
    const QString path = getLanguageDatabasePath();
    return QFileInfo::exists(path) ? updateLanguageDatabase(path) : createLanguageDatabase(path);
}

bool updateLanguageDatabase(const QString& path)
{
    // SQLite creates a missing file when opening it for writing, so the check keeps an update from
    // leaving an empty database behind.
    if (!QFileInfo(path).isFile())
        return false;
    const QString name = QStringLiteral("l10update-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = ado::addSqlDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open() && db.transaction()) {
            ok = mergeShippedRows(db);
            // The comma expression rolls back and yields false. A failed merge thus leaves the
            // file with its earlier contents.
            ok = ok ? db.commit() : (db.rollback(), false);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// On success the connection stays registered under the given name for the functions below, until
// close is called with that name.
bool openReadOnly(const QString& path, const QString& connectionName)
{
    if (!QFileInfo(path).isFile())
        return false;
    QSqlDatabase db = ado::addSqlDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (db.open())
        return true;
    // No inner block ends the handle's life here, so it is reset by hand before the connection is
    // removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName);
    return false;
}

// The connection must already be open, as the false argument keeps Qt from opening it. A missing
// stamp table makes the statement fail, which gives false; the shipped table is only counted, not
// read.
bool holdsShippedRows(const QString& connectionName)
{
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    return q.exec(QStringLiteral("SELECT (SELECT * FROM %1), (SELECT count(*) FROM sqlite_master "
                                 "WHERE type = 'table' AND name = '%2')")
                      .arg(quoted(kStampTable), kShippedTable))
        && q.next() && q.value(0).toString() == shippedStamp() && q.value(1).toInt() == 1;
}

// The first failing test supplies the reason, and later ones are skipped. The integrity check,
// which reads much more of the file, runs only when whole is set; otherwise one read of the key
// column suffices. An empty table passes, since only the statement has to succeed. On success why
// receives an empty string.
bool checkReadable(const QString& connectionName, QString* why, bool whole)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery q(db);
    QString reason;
    if (!db.isOpen())
        reason = db.lastError().text();
    else if (whole && (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()))
        reason = q.lastError().text();
    else if (whole && q.value(0).toString() != QLatin1String("ok"))
        reason = q.value(0).toString();
    else if (!q.exec(QStringLiteral("SELECT %1 FROM %2 LIMIT 1").arg(columns().first(), kTable)))
        reason = q.lastError().text();
    if (why)
        *why = reason.trimmed();
    return reason.isEmpty();
}

// An unknown name is ignored, so closing twice does no harm. The handle is a temporary that is
// gone before the removal; queries the caller still holds on this connection must be gone too.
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
    // The column name goes into the statement text, so only known translation columns are
    // accepted, and the key column is refused. These early refusals leave error unset.
    if (!columns().contains(column) || column == columns().first() || !QFileInfo(path).isFile())
        return false;
    const QString name = QStringLiteral("quillory-language-store");
    bool stored = false;
    {
        QSqlDatabase db = ado::addSqlDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            const QString english0 = quoted(columns().first());
            stored = q.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                   .arg(quoted(kTable), quoted(column), english0));
            q.addBindValue(translation);
            q.addBindValue(english);
            stored = stored && q.exec();
            // SQLite counts matched rows even when the value stays the same, so zero means that no
            // row has this English text. The row added then has null in the other languages, which
            // a later merge treats as empty and fills if the text is shipped.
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

// An empty table and a failure both return an empty list; ok tells them apart.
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
    // The position is looked up by name in the result, and an unknown column gives -1.
    const int field = q.record().indexOf(column);
    if (field < 0)
        return out;
    // A null translation is added as an empty string rather than skipped, so entry n of each
    // column belongs to the same row.
    while (q.next())
        out << q.value(field).toString();
    if (ok)
        *ok = true;
    return out;
}

} // namespace modLanguageDatabase
