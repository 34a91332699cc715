#include "data/command/clsZDOCommand.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/command/modZDOEngine.h"
#include "data/select/modDBConstants.h"
#include "data/select/modZDOSQL.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoReadOnlyScope.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"

#include <optional>

clsZDOCommand::clsZDOCommand()
{
    m_statement->setOwner(this);
}

clsZDOCommand::~clsZDOCommand()
{
    setActiveConnection(nullptr);
}

template <class F>
void clsZDOCommand::raise(F f)
{
    const QList<infZDOCommandEvents*> listeners = m_listeners;
    for (infZDOCommandEvents* l : listeners)
        if (m_listeners.contains(l))
            f(*l);
}

void clsZDOCommand::addListener(infZDOCommandEvents* listener)
{
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void clsZDOCommand::removeListener(infZDOCommandEvents* listener) { m_listeners.removeAll(listener); }

clsZDOCommand::TextsStand::TextsStand(clsZDOCommand& command) : m_command(command)
{
    if (m_command.m_textsStand++ == 0)
        m_command.m_standing = {};
}

clsZDOCommand::TextsStand::~TextsStand()
{
    if (--m_command.m_textsStand == 0)
        m_command.m_standing = {};
}

bool clsZDOCommand::isFilterApplied() const
{
    if (m_type != 2)
        return false;
    if (m_textsStand == 0)
        return m_statement->isFilterOn();
    if (!m_standing.filterOn)
        m_standing.filterOn = m_statement->isFilterOn();
    return *m_standing.filterOn;
}

QString clsZDOCommand::comparisonText() const
{
    const auto build = [this] {
        return m_statement->getSQLQueryForComparison(QStringLiteral("["), QStringLiteral("]"));
    };
    if (m_textsStand == 0)
        return build();
    if (!m_standing.comparison)
        m_standing.comparison = build();
    return *m_standing.comparison;
}

void clsZDOCommand::setActiveConnection(clsZDOConnection* connection)
{
    if (m_connection)
        m_connection->removeListener(this);
    m_connection = connection;
    if (m_connection)
        m_connection->addListener(this);
    m_standing = {};
}

QString clsZDOCommand::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"CommandType", m_type);
    c += modBufferIO::writeText(u"CommandString", m_string);
    c += m_statement->writeObject();
    c += m_options.writeObject();
    c += m_parameters->writeObject();
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOCommand::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_standing = {};
    m_type = rt::roundToInt32(modBufferIO::readValue(buffer, u"CommandType", 2));
    m_string = modBufferIO::readText(buffer, u"CommandString");
    m_statement->readObject(modBufferIO::readElement(buffer, m_statement->getSaveTag()).toString());
    m_options.readObject(modBufferIO::readElement(buffer, m_options.getSaveTag()).toString());
    const QString params = modBufferIO::readElement(buffer, m_parameters->getSaveTag()).toString();
    if (!params.isEmpty())
        m_parameters->readObject(modBufferIO::writeElement(m_parameters->getSaveTag(), params));
    return true;
}

void clsZDOCommand::assignObject(const clsZDOCommand* other)
{
    if (!other || other == this)
        return;
    m_standing = {};
    m_type = other->m_type;
    m_string = other->m_string;
    m_statement->assignObject(other->m_statement.get());
    m_autoUpdate = other->m_autoUpdate;
    m_options.assignObject(&other->m_options);
    m_parameters->assignObject(other->m_parameters.get());
}

bool clsZDOCommand::isSameAs(const clsZDOCommand* other) const
{
    if (!other)
        return false;
    const QString p = QStringLiteral("[");
    const QString s = QStringLiteral("]");
    return m_type == other->m_type && m_string == other->m_string
        && m_statement->getSQLQueryForComparison(p, s).compare(other->m_statement->getSQLQueryForComparison(p, s),
                                                                Qt::CaseInsensitive) == 0
        && m_parameters->isSameAs(other->m_parameters.get()) && m_options.isSameAs(&other->m_options);
}

void clsZDOCommand::setSelectStatement(const clsZDOSelectStatement* statement)
{
    const clsZDOSelectStatement fresh;
    m_statement->assignObject(statement ? statement : &fresh);
    m_standing = {};
}

void clsZDOCommand::setCommandOptions(const clsZDOCommandOptions* options)
{
    const clsZDOCommandOptions fresh;
    m_options.assignObject(options ? options : &fresh);
    m_standing = {};
}

void clsZDOCommand::setParameterList(const clsZDOParameterList* list)
{
    const clsZDOParameterList fresh;
    m_parameters->assignObject(list ? list : &fresh);
    m_standing = {};
}

ZDOXTableListPtr clsZDOCommand::getZDOXTableList() const
{
    clsZDOSchema* schema = getActiveSchema();
    if ((m_type == 0 || m_type == 1) && schema)
        return schema->getZDOXTableList(m_string);
    if (m_type == 2)
        return m_statement->getSelectTableChoice()->getZDOXTableList(*m_statement);
    return nullptr;
}

ZDOXColumnListPtr clsZDOCommand::getZDOXColumnList() const
{
    clsZDOSchema* schema = getActiveSchema();
    if ((m_type == 0 || m_type == 1) && schema)
        return schema->getZDOXColumnList(m_string, false);
    if (m_type == 2)
        return m_statement->getSelectColumnChoice()->getZDOXColumnList(*m_statement);
    return nullptr;
}

void clsZDOCommand::renameTable(const QString& oldName, const QString& newName)
{
    if ((m_type == 0 || m_type == 1) && m_string.compare(oldName, Qt::CaseInsensitive) == 0)
        m_string = newName;
    m_statement->renameTable(oldName, newName);
    m_standing = {};
}

void clsZDOCommand::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    m_statement->renameColumn(table, oldName, newName);
    m_standing = {};
}

bool clsZDOCommand::setLinkedTable(const QString& tableName)
{
    m_standing = {};
    QString name = tableName;
    enum class Form { List, Join, Text } form = Form::List;
    // The name is looked for in the source the session names now: a
    // connection still open on the source named before (the address just
    // changed) is opened again first, or a table of the new source would be
    // taken for one it lacks and another table read in its place.
    const auto active = m_connection ? m_connection->getActiveAddress() : nullptr;
    if (m_connection
        && (!m_connection->isConnectionOpen() || (active && !active->isSameAs(m_connection->getOpenedOnAddress())))) {
        const bool auto_ = m_autoUpdate;
        m_autoUpdate = false;
        m_connection->synchronize();
        m_autoUpdate = auto_;
    }
    if (m_connection && m_connection->isConnectionOpen()) {
        clsZDOSchema* schema = getActiveSchema();
        const auto address = m_connection->getActiveAddress();
        const bool flat = address && address->isFlatFileDatabase();
        if (!schema->doesTableExist(name) || flat) {
            name.clear();
            if (const ZDOXTableListPtr all = schema->getCatalog()->getZDOXTableList())
                for (int32_t i = 1; i <= all->getNumberOfTables() && name.isEmpty(); ++i)
                    if (all->getTableAtIndex(i)->getTableType() == 0)
                        name = all->getTableAtIndex(i)->getTableName();
            // With no other table to read, the name stays: a table gone from
            // the database is then named by the engine's refusal, not read
            // as a statement without a table.
            if (name.isEmpty())
                name = tableName;
        }
        if (schema->isTableAJoin(name))
            form = Form::Join;
        else if (address && address->getDBType() == 3)
            form = Form::Text;
    }
    clsZDOSelectTableChoice* choice = m_statement->getSelectTableChoice();
    switch (form) {
    case Form::Join:
        choice->setTableChoice(1);
        choice->setTableString(name);
        break;
    case Form::Text:
        choice->setTableChoice(2);
        choice->setTableString(name);
        break;
    case Form::List: {
        const QStringList list = name.isEmpty() ? QStringList() : QStringList{name};
        choice->setTableChoice(0);
        choice->setTableList(&list);
        break;
    }
    }
    return false;
}

QString clsZDOCommand::getLinkedTable() const
{
    const clsZDOSelectTableChoice* choice = m_statement->getSelectTableChoice();
    if (choice->getTableChoice() == 0)
        return choice->getTableList().isEmpty() ? QString() : choice->getTableList().first();
    return choice->getTableString();
}

QString clsZDOCommand::getLinkedTableNameWithCategory() const
{
    const QString name = getLinkedTable();
    clsZDOSchema* schema = getActiveSchema();
    return modCaptionsCommon::getTableSourceKindLabel(schema ? schema->getTableTypeCategory(name) : 0) + name;
}

void clsZDOCommand::clearHistory()
{
    setSelectStatement(nullptr);
    setCommandOptions(nullptr);
    setParameterList(nullptr);
    m_synchronized = false;
    m_built.reset();
    m_error.clear();
}

QString clsZDOCommand::getADOCommandText(const QString& prefix, const QString& suffix) const
{
    return m_type == 2 ? m_statement->getSQLQuery(prefix, suffix) : m_string;
}

QString clsZDOCommand::getADOCommandTextForComparison(const QString& prefix, const QString& suffix) const
{
    return m_type == 2 ? m_statement->getSQLQueryForComparison(prefix, suffix) : m_string;
}

namespace {

// The same values of the same types: a value of another type may bind and
// compare otherwise.
bool sameValues(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a.at(i).metaType() != b.at(i).metaType() || a.at(i) != b.at(i))
            return false;
    return true;
}

} // namespace

bool clsZDOCommand::getEngineStatement(ado::EngineStatement& out)
{
    if (!m_connection || !m_connection->isConnectionOpen())
        return raiseError(QStringLiteral("Operation is not allowed when the object is closed."));
    clsZDOSchema* schema = getActiveSchema();
    const QString p = schema ? schema->getIdentifierPrefix() : QStringLiteral("[");
    const QString s = schema ? schema->getIdentifierSuffix() : QStringLiteral("]");
    if (m_type < 0 || m_type > 3)
        return raiseError(QStringLiteral("Commands of type %1 cannot be run here.").arg(m_type));
    QVariantList values;
    if (m_type == 2 || m_type == 3)
        for (int32_t i = 1; i <= m_parameters->getNumberOfParameters(); ++i)
            values << m_parameters->getParameterAtIndex(i)->getParameterValue();
    // While the texts stand the SELECT model's comparison text is at hand:
    // the statement built last from the same text is the one it builds.
    const ado::Connection* connection = m_connection->getAdoConnection().get();
    const bool storedOrigin = m_connection->isStoredOrigin();
    const bool reusable = m_type == 2 && m_textsStand > 0;
    const QString comparison = reusable ? comparisonText() : QString();
    if (reusable && m_built && m_built->comparison == comparison && m_built->prefix == p && m_built->suffix == s
        && m_built->connection == connection && sameValues(m_built->values, values)
        && m_built->storedOrigin == storedOrigin) {
        out = m_built->statement;
        return true;
    }
    if (m_type == 2)
        if (const QString missing = getMissingLinkedTable(); !missing.isEmpty())
            return raiseError(modCatalogue::text(modZDOTexts::key::linkedTableNotInSource, {missing}));
    // A table or a stored query (a view on our engines) by name.
    const QString text = m_type == 0 || m_type == 1
        ? QStringLiteral("select * from ") + modZDOSQL::getQuotedNamePart(m_string, p, s)
        : getADOCommandText(p, s);
    if (m_type == 2 && !conditionsAllowed(nullptr, nullptr))
        return false;
    QString error;
    if (!modZDOEngine::translate(*m_connection->getAdoConnection(), text, values, out, &error))
        return raiseError(error);
    if (storedOrigin && !out.isReadOnlySelect())
        return raiseError(modZDOEngine::notASelectMessage());
    if (reusable && !comparison.contains(modDBConstants::getDBConstantPrefix()))
        m_built = BuiltStatement{comparison, p, s, connection, values, storedOrigin, out};
    return true;
}

bool clsZDOCommand::synchronizeADOCommand()
{
    ado::EngineStatement st;
    return getEngineStatement(st);
}

bool clsZDOCommand::synchronizeCommandText()
{
    clsZDOSchema* schema = getActiveSchema();
    switch (m_type) {
    case 0:
    case 1: {
        const ZDOXTableListPtr all = schema ? schema->getCatalog()->getZDOXTableList() : nullptr;
        return all && all->doesTableExist(m_string);
    }
    case 2:
        // A table gone from the source (renamed or dropped elsewhere) is
        // told, and no other table is read in its place.
        if (const QString missing = getMissingLinkedTable(); !missing.isEmpty())
            return raiseError(modCatalogue::text(modZDOTexts::key::linkedTableNotInSource, {missing}));
        setLinkedTable(getLinkedTable());
        return m_statement->synchronize(getActiveSchema());
    case 3:
    case 4: return true;
    default: return false;
    }
}

bool clsZDOCommand::synchronizeParameterList()
{
    if (m_type != 1) {
        m_parameters->clearParameters();
        return true;
    }
    clsZDOSchema* schema = getActiveSchema();
    const ZDOXTableListPtr all = schema ? schema->getCatalog()->getZDOXTableList() : nullptr;
    const clsZDOXTable* t = all ? all->getTable(m_string) : nullptr;
    return t && m_parameters->synchronize(t->getParameterList());
}

bool clsZDOCommand::hasChangedSinceHistory() const
{
    // The copy has no connection, so its SELECT model would build its text
    // without the schema (no table, no join): the text is compared with the
    // one built when the copy was taken instead.
    if (!m_history || !m_synchronized)
        return true;
    return m_type != m_history->m_type || m_string != m_history->m_string
        || comparisonText().compare(m_historyText, Qt::CaseInsensitive) != 0
        || !m_parameters->isSameAs(m_history->m_parameters.get()) || !m_options.isSameAs(&m_history->m_options);
}

void clsZDOCommand::updateHistory()
{
    if (!m_history)
        m_history = std::make_unique<clsZDOCommand>();
    m_history->assignObject(this);
    m_historyText = comparisonText();
    m_synchronized = true;
}

bool clsZDOCommand::synchronize()
{
    if (m_events->areEventsLocked())
        return false;
    clsEventLock lock(m_events);
    const TextsStand stand(*this);
    if (!m_connection || !m_connection->isConnectionOpen())
        return false;
    if (!synchronizeCommandText() || !synchronizeParameterList())
        return false;
    if (!hasChangedSinceHistory())
        return true;
    if (!synchronizeADOCommand())
        return false;
    updateHistory();
    raise([](infZDOCommandEvents& l) { l.commandModified(); });
    return true;
}

QString clsZDOCommand::getMissingLinkedTable()
{
    const clsZDOSelectTableChoice* choice = m_statement->getSelectTableChoice();
    if (m_type != 2 || choice->getTableChoice() != 0 || choice->getTableList().isEmpty())
        return QString();
    if (!m_connection || !m_connection->isConnectionOpen())
        return QString();
    clsZDOSchema* schema = getActiveSchema();
    const auto address = m_connection->getActiveAddress();
    // A flat file is its own one table, whatever the design named it; a
    // text file is read by its name.
    if (!schema || !address || address->isFlatFileDatabase() || address->getDBType() == 3)
        return QString();
    const QString name = choice->getTableList().first();
    if (name.trimmed().isEmpty() || !schema->getCatalog()->containsTables() || schema->doesTableExist(name))
        return QString();
    return name;
}

bool clsZDOCommand::raiseError(const QString& message)
{
    m_error = message;
    raise([&](infZDOCommandEvents& l) { l.commandError(message); });
    return false;
}

QString clsZDOCommand::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOCommand::executeNonQuery()
{
    ado::EngineStatement st;
    if (!getEngineStatement(st))
        return false;
    ado::Command cmd(m_connection->getAdoConnection(), st.sql);
    cmd.setParameters(st.values);
    if (st.firstKeyword == QLatin1String("SELECT")) {
        ado::QueryResult rows;
        return cmd.executeQuery(rows) || raiseError(cmd.lastError());
    }
    return cmd.execute() || raiseError(cmd.lastError());
}

bool clsZDOCommand::setParameterValues(const QStringList& names, const QVariantList& values)
{
    if (m_type != 1)
        return true;
    synchronizeParameterList();
    for (int32_t i = 1; i <= m_parameters->getNumberOfParameters(); ++i) {
        clsZDOParameter* p = m_parameters->getParameterAtIndex(i);
        qsizetype at = -1;
        for (qsizetype k = 0; k < names.size() && at < 0; ++k)
            if (names.at(k).compare(p->getParameterName(), Qt::CaseInsensitive) == 0)
                at = k;
        if (at < 0 || at >= values.size()) {
            modCLShare::handleError(QStringLiteral("clsZDOCommand.setParameterValues"), 3265,
                                    rt::Message::of(u"No value was given for the parameter \"{%s}\".",
                                                    {p->getParameterName()}));
            return false;
        }
        p->setParameterValue(values.at(at));
    }
    return true;
}

bool clsZDOCommand::runProbe(const QString& jetText, bool typedSql)
{
    if (!m_connection || !m_connection->isConnectionOpen())
        return false;
    // A trial of SQL a user typed runs where it cannot change anything; a
    // condition made of criteria is ours, its values bound.
    std::optional<ado::ReadOnlyScope> readOnly;
    if (typedSql) {
        readOnly.emplace(*m_connection->getAdoConnection());
        if (!readOnly->ok())
            return raiseError(ado::ReadOnlyScope::refusedMessage());
    }
    QString error;
    // A trial is always a single read-only SELECT, whoever asks for it; it
    // needs only the engine's answer, not the columns or rows.
    if (!modZDOEngine::probe(*m_connection->getAdoConnection(), jetText, m_parameters->getValuesWithDummies(), &error,
                             true))
        return raiseError(error);
    return true;
}

bool clsZDOCommand::conditionsAllowed(const QString* filter, const QString* sort)
{
    if (!m_connection || !m_connection->getAdoConnection())
        return false;
    const ado::Dialect& dialect = m_connection->getAdoConnection()->dialect();
    const QString p = m_statement->identifierPrefix();
    const QString s = m_statement->identifierSuffix();
    QString error;
    if (modZDOEngine::checkCondition(dialect, m_statement->joinCondition(p, s), ado::ConditionPart::Filter, &error)
        && modZDOEngine::checkCondition(dialect, filter ? *filter : m_statement->getSelectFilterChoice()->getSQLString(*m_statement),
                                        ado::ConditionPart::Filter, &error)
        && modZDOEngine::checkCondition(dialect, sort ? *sort : m_statement->getSelectSortChoice()->getSQLString(*m_statement),
                                        ado::ConditionPart::Sort, &error))
        return true;
    return raiseError(error);
}

bool clsZDOCommand::canBeExecutedSuccessfully()
{
    if (!m_connection || !m_connection->isConnectionOpen())
        return false;
    ado::EngineStatement st;
    if (!getEngineStatement(st))
        return false;
    ado::Command cmd(m_connection->getAdoConnection(), st.sql);
    cmd.setParameters(st.values);
    ado::QueryResult rows;
    if (st.firstKeyword == QLatin1String("SELECT"))
        return cmd.executeQuery(rows) || raiseError(cmd.lastError());
    // Anything else is tried inside a transaction that is rolled back, so a
    // check never changes the data.
    ado::Connection& c = *m_connection->getAdoConnection();
    if (!c.beginTransaction())
        return raiseError(c.lastError());
    const bool ok = cmd.execute();
    c.rollbackTransaction();
    return ok || raiseError(cmd.lastError());
}

bool clsZDOCommand::isFilterValid(const infZDOCondition* filter)
{
    if (!filter)
        return false;
    clsZDOSchema* schema = getActiveSchema();
    const QString p = schema ? schema->getIdentifierPrefix() : QString();
    const QString s = schema ? schema->getIdentifierSuffix() : QString();
    const QString validation = modZDOConditions::getMatchConditionForValidation(*filter, p, s);
    if (validation.isEmpty())
        return true;
    // The command's SELECT with the filter in place of its own, which can
    // return no row.
    if (!conditionsAllowed(&validation, nullptr))
        return false;
    return runProbe(m_statement->getSQLQueryWithFilter(p, s, validation), filter->getOption() == 2);
}

bool clsZDOCommand::isSortValid(const infZDOCondition* sort)
{
    if (!sort)
        return false;
    clsZDOSchema* schema = getActiveSchema();
    const QString p = schema ? schema->getIdentifierPrefix() : QString();
    const QString s = schema ? schema->getIdentifierSuffix() : QString();
    const QString order = sort->getCondition(p, s);
    if (order.isEmpty())
        return true;
    // The command's SELECT, no row chosen, sorted by the sort in place of
    // its own.
    const QString none = QStringLiteral("(1 = 0)");
    if (!conditionsAllowed(&none, &order))
        return false;
    return runProbe(m_statement->getSQLQueryWithSort(p, s, order), sort->getOption() == 2);
}

void clsZDOCommand::connectionModified()
{
    m_built.reset();
    if (!m_events->areEventsLocked() && m_autoUpdate)
        synchronize();
}

void clsZDOCommand::connectionFree()
{
    m_synchronized = false;
    m_built.reset();
    raise([](infZDOCommandEvents& l) { l.commandFree(); });
}

void clsZDOCommand::connectionTableRenamed(const QString& oldName, const QString& newName)
{
    if (!m_events->areEventsLocked())
        renameTable(oldName, newName);
}

void clsZDOCommand::connectionColumnRenamed(const QString& table, const QString& oldName, const QString& newName)
{
    if (!m_events->areEventsLocked())
        renameColumn(table, oldName, newName);
}
