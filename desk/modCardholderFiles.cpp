/*
 * Reads table, column and key names out of SQLite files and converts between a file with its table
 * and the stored session block. The readers each open a short-lived connection of their own and
 * return an empty result on failure, without saying why. fill puts such names into a combo box,
 * while sessionBlock writes the connection text from which sessionFile later recovers the path.
 */
#include "desk/modCardholderFiles.h"

#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/ado/adoConnectionString.h"

#include "core/taggedtext/modBufferIO.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QUuid>

namespace modCardholderFiles {

namespace {

QStringList readColumns(const QString& file, const QString& table, bool booleanOnly)
{
    QStringList names;
    if (!QFileInfo(file).isFile())
        return names;
    // A fresh name per call matters because addDatabase replaces an existing connection of the
    // same name.
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            if (table.isEmpty())
                names = db.tables();
            else {
                const QSqlRecord record = db.record(table);
                for (int i = 0; i < record.count(); ++i)
                    if (!booleanOnly || record.field(i).metaType().id() == QMetaType::Bool)
                        names << record.fieldName(i);
            }
        }
    }
    // The inner block has ended by now, so db and the record are gone; removing a connection that
    // is still referenced makes Qt warn and can break the queries using it.
    QSqlDatabase::removeDatabase(connection);
    return names;
}

} // namespace

QStringList readNames(const QString& file, const QString& table) { return readColumns(file, table, false); }

QStringList readBooleanNames(const QString& file, const QString& table)
{
    return table.isEmpty() ? QStringList() : readColumns(file, table, true);
}

QString readPrimaryKey(const QString& file, const QString& table)
{
    QString key;
    if (table.isEmpty() || !QFileInfo(file).isFile())
        return key;
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            const QSqlIndex index = db.primaryIndex(table);
            // Index fields count from 0, so a key over two columns yields only the first.
            if (!index.isEmpty())
                key = index.fieldName(0);
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return key;
}

void fill(QComboBox* box, const QStringList& items, bool allowNone)
{
    const QString previous = box->currentText();
    box->clear();
    if (allowNone)
        box->addItem(QString());
    box->addItems(items);
    // With "B" chosen, new items "A" and "B" select "B" again. If "B" is gone, the first entry is
    // current, which is the blank one when allowNone is set.
    const int at = box->findText(previous);
    if (at >= 0)
        box->setCurrentIndex(at);
}

QString sessionBlock(const QString& file, const QString& table)
{
    using namespace modBufferIO;
    return writeElement(u"ZDOSession",
                        writeElement(u"Address", writeValue(u"DBType", 10)
                                                     + writeText(u"ConnectionSettings",
                                                                 QStringLiteral("Provider=SQLite;Data Source=") + file))
                            + writeElement(u"Command", writeValue(u"CommandType", 0) + writeText(u"CommandString", table)));
}

QString sessionFile(const clsZDOSession* session)
{
    const clsZDOAddress* address = session ? session->getAddress() : nullptr;
    if (!address)
        return QString();
    ado::ConnectionString settings;
    // The provider is compared without regard to case, so "sqlite" is accepted too; text that does
    // not parse or names another provider falls through to the address's file path.
    if (ado::ConnectionString::parse(address->getConnectionSettings(), settings)
        && settings.value(QStringLiteral("Provider")).compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) == 0)
        return settings.value(QStringLiteral("Data Source"));
    return address->getFilePath();
}

} // namespace modCardholderFiles
