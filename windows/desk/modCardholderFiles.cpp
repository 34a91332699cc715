/*
 * Builds the stored text of a data session on an SQLite table, and answers which file or database
 * a session names and which columns it reads. The file lookup feeds the display name, and an empty
 * display name stops the column read before a connection is tried. Columns are read through a
 * local copy of the session that must be synchronized before its link, schema and command are
 * asked.
 */
#include "windows/desk/modCardholderFiles.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/types/modADODataTypes.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/ado/adoConnectionString.h"

#include "core/taggedtext/modBufferIO.h"

#include <QFileInfo>
#include <QSqlField>
#include <QSqlIndex>

namespace modCardholderFiles {

QString sessionBlock(const QString& file, const QString& table)
{
    using namespace modBufferIO;
    // The provider and "Data Source" names written here are the ones sessionFile looks for, so the
    // path can be found again from the connection settings.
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
    // An SQLite connection string decides alone: its "Data Source" is returned even when empty,
    // without falling back to the address's path.
    ado::ConnectionString settings;
    if (ado::ConnectionString::parse(address->getConnectionSettings(), settings)
        && settings.value(QStringLiteral("Provider")).compare(QStringLiteral("SQLite"), Qt::CaseInsensitive) == 0)
        return settings.value(QStringLiteral("Data Source"));
    return address->getFilePath();
}

SessionColumns readSessionColumns(const clsZDOSession* stored)
{
    SessionColumns out;
    if (!stored || sessionDisplayName(stored).isEmpty())
        return out;
    clsZDOSession session;
    session.assignObject(stored);
    // The command's own answer is not needed: its columns come from the
    // connection's catalog.
    session.synchronize(false);
    if (!session.isLinked())
        return out;
    // Set before the columns are looked up, so a connected result can still have empty names and
    // null lists.
    out.connected = true;
    // A table the session is linked to names its columns; a query's come
    // from its select statement.
    const clsZDOCommand* command = session.getCommand();
    const QString linked = command ? command->getLinkedTable() : QString();
    const auto all = !command                                     ? nullptr
        : command->getCommandType() != 2 && !linked.isEmpty() && session.getSchema()
        ? session.getSchema()->getZDOXColumnList(linked, false)
        : command->getZDOXColumnList();
    const auto text = all ? all->getTextColumnList() : nullptr;
    // Column positions count from 1 to the number of columns inclusive; a null list skips the
    // loop.
    for (int32_t i = 1; text && i <= text->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* column = text->getColumnAtIndex(i);
        out.names << column->getColumnName();
        if (modADODataTypes::isBooleanDataType(column->getColumnType()))
            out.booleans << column->getColumnName();
        // The key is sought among the non-binary columns only, and with keys on columns 2 and 3
        // the name of column 2 stays.
        if (out.primaryKey.isEmpty() && column->isPrimaryKey())
            out.primaryKey = column->getColumnName();
    }
    const auto ascii = all ? all->getAsciiColumnList() : nullptr;
    for (int32_t i = 1; ascii && i <= ascii->getNumberOfColumns(); ++i)
        out.asciiNames << ascii->getColumnAtIndex(i)->getColumnName();
    out.textColumns = text;
    out.asciiColumns = ascii;
    return out;
}

QString sessionDisplayName(const clsZDOSession* session)
{
    const QString file = sessionFile(session);
    if (!file.isEmpty())
        return QFileInfo(file).fileName();
    const clsZDOAddress* address = session ? session->getAddress() : nullptr;
    const QString settings = address ? address->getConnectionSettings().trimmed() : QString();
    // Without a backslash lastIndexOf gives -1, so the text is taken from 0, whole;
    // "DBQ=C:\data\list.mdb;Mode=Read" gives "list.mdb;Mode=Read".
    return settings.mid(settings.lastIndexOf(QLatin1Char('\\')) + 1);
}

} // namespace modCardholderFiles
