/*
 * Stores the watch list's settings and checks a person's name against the table they point to.
 * Both checks run through findPersonOnWatchList, which goes from the settings to the table name,
 * then to a connection of its own, and then to one query with escaped patterns. The outcome keeps
 * "not listed" apart from "could not be checked", and the failure text goes to the caller's error
 * string.
 */
#include "visitor/company/clsWatchListSettings.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDOSession.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/modDatabaseErrors.h"
#include "texts/modL10.h"

clsWatchListSettings::clsWatchListSettings()
    : m_session(std::make_unique<clsZDOSession>())
{
}

clsWatchListSettings::~clsWatchListSettings() = default;

QString clsWatchListSettings::writeObject() const
{
    return modBufferIO::writeElement(u"WatchListSettings",
                                     modBufferIO::writeBoolean(u"EnableWatchList", m_enabled) + m_session->writeObject()
                                         + QStringLiteral("\r\n") + m_keys.writeObject());
}

bool clsWatchListSettings::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const QVariant inner = modBufferIO::readElement(buffer, u"WatchListSettings");
    const QString text = inner.isValid() ? inner.toString() : buffer;
    m_enabled = modBufferIO::readBoolean(text, u"EnableWatchList", false);
    // The session's own text, without the line breaks a copy with its tags
    // would add around it: the session writes back what it read, and a
    // save would otherwise grow the company's record by two lines.
    const QString session = modBufferIO::readElement(text, u"ZDOSession").toString();
    // A missing session block leaves the held session as it was, whereas the flag above falls back
    // to off.
    if (!session.isEmpty())
        m_session->readObject(session);
    const QString keys = modBufferIO::getElementWithTags(text, u"PGKeyFields").toString();
    if (!keys.isEmpty())
        m_keys.readObject(keys);
    return true;
}

bool clsWatchListSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsWatchListSettings*>(&other);
    if (!o)
        return false;
    m_enabled = o->m_enabled;
    // Copies into the session already held, so a pointer from getZDOSession stays valid.
    m_session->assignObject(o->m_session.get());
    m_keys.assignObject(o->m_keys);
    return true;
}

QString clsWatchListSettings::containsPattern(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += QLatin1Char('%');
    for (const QChar c : text) {
        // The escape sign itself is escaped too, or a backslash in a name would act on the letter
        // after it. For example a_b\c becomes %a\_b\\c%.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    escaped += QLatin1Char('%');
    return escaped;
}

clsWatchListSettings::Match clsWatchListSettings::isPersonOnWatchList(const QString& firstName, const QString& lastName,
                                                                      QString* error) const
{
    // Without places for columns and rows the query is the same, but nothing is copied out.
    return findPersonOnWatchList(firstName, lastName, nullptr, nullptr, error);
}

clsWatchListSettings::Match clsWatchListSettings::findPersonOnWatchList(const QString& firstName, const QString& lastName,
                                                                        QStringList* columns, QList<QVariantList>* rows,
                                                                        QString* error) const
{
    // Gives each failure below one exit that sets the reason, if wanted, and returns CheckFailed.
    const auto failed = [error](const QString& why) {
        if (error)
            *error = why;
        return Match::CheckFailed;
    };
    const QString firstColumn = m_keys.getKeyField(clsPGKeyFields::FirstName);
    const QString lastColumn = m_keys.getKeyField(clsPGKeyFields::LastName);
    // Tested before anything is opened, so a list that is off costs no connection. An empty name
    // must stop here: its pattern would be "%%", which matches any text and would list everybody.
    if (!m_enabled || firstName.isEmpty() || lastName.isEmpty() || firstColumn.isEmpty() || lastColumn.isEmpty())
        return Match::NotListed;
    // A table named as the command, or the one table a Database Source
    // links the command to.
    const clsZDOCommand* command = m_session->getCommand();
    // Command type 0 takes the command string itself as the table name; the other types use the
    // linked table. An empty name fails the check instead of passing the person.
    const QString table = !command                         ? QString()
                          : command->getCommandType() == 0 ? command->getCommandString()
                                                           : command->getLinkedTable();
    if (table.isEmpty())
        return failed(modL10::getLocalizedString(QStringLiteral("The watch list names no table.")));
    auto connection = std::make_shared<ado::Connection>();
    if (!connection->open(m_session->getAddress()->getConnectionString()))
        return failed(modDatabaseErrors::openFailure(*connection).text);
    const ado::Dialect& sql = connection->dialect();
    // Table and column names cannot be bound as values, so the connection's dialect quotes them.
    // The two question marks are filled in order, first name and then last name.
    ado::Command query(connection, QStringLiteral("SELECT * FROM ") + sql.quote(table)
                                       + QStringLiteral(" WHERE ") + sql.quote(firstColumn)
                                       + QStringLiteral(" LIKE ? ESCAPE '\\' AND ") + sql.quote(lastColumn)
                                       + QStringLiteral(" LIKE ? ESCAPE '\\'"));
    query.addParameter(containsPattern(firstName));
    query.addParameter(containsPattern(lastName));
    ado::QueryResult result;
    if (!query.executeQuery(result))
        return failed(query.lastError());
    // The column names are filled even when no row matches, so a caller can show an empty table
    // with its headings. After a failed check both lists are left as they were.
    if (columns) {
        columns->clear();
        for (const auto& field : result.fields)
            columns->append(field.name);
    }
    if (rows) {
        rows->clear();
        for (const auto& row : result.rows)
            rows->append(QVariantList(row.begin(), row.end()));
    }
    return result.rows.isEmpty() ? Match::NotListed : Match::Listed;
}
