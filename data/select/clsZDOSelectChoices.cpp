/*
 * Turns the stored choices for tables, columns, filter and sort into the SQL text of their
 * clauses, and the first two also into catalog lists. A numeric code picks the branch, while
 * values kept for other codes stay stored but unused. Column lookups start from the statement's
 * table choice, which answers from the catalog or, for a table named by text, from a probe query
 * on the open connection. Filter and sort share one class, told apart by a kind fixed at
 * construction. An empty string or nullptr means that a clause or list is absent or could not be
 * worked out.
 */
#include "data/select/clsZDOSelectChoices.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/infZDOConnection.h"
#include "data/command/clsZDOCommand.h"
#include "data/command/modZDOEngine.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/select/modZDOSQL.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/ado/adoConnection.h"
#include "platform/runtime/rtVariant.h"

namespace {

// The first plain table of the catalog, or empty.
QString firstTableName(clsZDOSchema* schema)
{
    const ZDOXTableListPtr all = schema ? schema->getCatalog()->getZDOXTableList() : nullptr;
    if (!all)
        return QString();
    // Positions in the catalog's lists run from 1 to the count inclusive, here and in the loops
    // below.
    for (int32_t i = 1; i <= all->getNumberOfTables(); ++i)
        if (all->getTableAtIndex(i)->getTableType() == 0)
            return all->getTableAtIndex(i)->getTableName();
    return QString();
}

// The cast yields nullptr when the schema's join source is of another class, and callers then
// treat the custom join as not found.
clsZDOSchemaJoinList* joinsOf(clsZDOSchema* schema)
{
    return schema ? dynamic_cast<clsZDOSchemaJoinList*>(schema->getJoinSources()) : nullptr;
}

} // namespace

// A null source changes nothing; to reset a choice, a freshly built one has to be passed in, as
// the statement's setters do.
void clsZDOSelectTableChoice::assignObject(const clsZDOSelectTableChoice* other)
{
    if (!other || other == this)
        return;
    m_code = other->m_code;
    m_tables = other->m_tables;
    m_text = other->m_text;
}

void clsZDOSelectTableChoice::setTableList(const QStringList* names)
{
    m_tables = names ? *names : QStringList();
}

void clsZDOSelectTableChoice::renameTable(const QString& oldName, const QString& newName)
{
    for (QString& t : m_tables)
        if (t == oldName)
            t = newName;
}

// An empty buffer returns false and leaves the fields as they were. The keys must match those in
// writeObject, or a stored choice comes back as its defaults.
bool clsZDOSelectTableChoice::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // The code is not checked against a range. An unknown one, say 7, later acts like 0, because
    // only 1 and 2 are tested for.
    m_code = rt::roundToInt32(modBufferIO::readValue(buffer, u"TableChoice", 0));
    m_tables = modZDOSQL::splitNameList(modBufferIO::readText(buffer, u"TableList"));
    m_text = modBufferIO::readText(buffer, u"TableString");
    return true;
}

QString clsZDOSelectTableChoice::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"TableChoice", m_code);
    c += modBufferIO::writeText(u"TableList", modZDOSQL::joinNameList(m_tables));
    c += modBufferIO::writeText(u"TableString", m_text);
    return modBufferIO::writeElement(getSaveTag(), c);
}

// The lists are compared as joined text, so case is ignored but order counts: "A, B" and "B, A"
// are different choices.
bool clsZDOSelectTableChoice::isSameAs(const clsZDOSelectTableChoice* other) const
{
    return other && other->m_code == m_code
        && modZDOSQL::joinNameList(other->m_tables).compare(modZDOSQL::joinNameList(m_tables), Qt::CaseInsensitive) == 0
        && other->m_text.compare(m_text, Qt::CaseInsensitive) == 0;
}

// Builds the text after FROM with the schema's own quotes, so without an active schema there is
// none.
QString clsZDOSelectTableChoice::getSQLString(const clsZDOSelectStatement& statement) const
{
    clsZDOSchema* schema = statement.getActiveSchema();
    if (!schema)
        return QString();
    const QString p = schema->getIdentifierPrefix();
    const QString s = schema->getIdentifierSuffix();
    // Only the table names of the join go into FROM. The condition that links them is added to
    // WHERE by the statement's joinCondition, and without it the tables would be read unlinked.
    if (m_code == 1) {
        const ZDOXTableListPtr tables = getZDOXTableList(statement);
        QStringList names;
        // A join that is not found gives a null list, which the loop condition turns into an empty
        // set of names.
        for (int32_t i = 1; tables && i <= tables->getNumberOfTables(); ++i)
            names << tables->getTableAtIndex(i)->getTableName();
        return modZDOSQL::getQuotedNameList(names, p, s);
    }
    if (m_code == 2) {
        // Quoted whole on every kind of source: a text file's name keeps its
        // dot, and a stored text can never add SQL of its own.
        return m_text.isEmpty() ? QString() : modZDOSQL::getQuotedNamePart(m_text, p, s);
    }
    if (!m_tables.isEmpty())
        return modZDOSQL::getQuotedNameList(m_tables, p, s);
    // With no table listed, the statement reads the catalog's first table of type 0.
    return modZDOSQL::getQuotedName(firstTableName(schema), p, s);
}

// Returns nullptr when the schema, the join or the catalog list is missing, but an empty list when
// no stored name is in the catalog. For a plain list the result follows catalog order and drops
// unknown names, whereas getSQLString writes the stored names in stored order.
ZDOXTableListPtr clsZDOSelectTableChoice::getZDOXTableList(const clsZDOSelectStatement& statement) const
{
    clsZDOSchema* schema = statement.getActiveSchema();
    if (!schema)
        return nullptr;
    if (m_code == 1) {
        const clsZDOSchemaJoinList* joins = joinsOf(schema);
        const clsZDOSchemaJoin* join = joins ? joins->getJoinByName(m_text) : nullptr;
        return join ? join->getZDOXTableList(schema) : nullptr;
    }
    const ZDOXTableListPtr all = schema->getCatalog()->getZDOXTableList();
    if (!all)
        return nullptr;
    auto out = std::make_shared<clsZDOXTableList>();
    for (int32_t i = 1; i <= all->getNumberOfTables(); ++i) {
        const clsZDOXTable* t = all->getTableAtIndex(i);
        if (m_tables.contains(t->getTableName(), Qt::CaseInsensitive))
            out->addTable(t);
    }
    return out;
}

// A table given by text need not be in the catalog, so its columns are asked of the data source
// itself. An empty table list becomes nullptr here, so callers have one case to test for "no
// columns known".
ZDOXColumnListPtr clsZDOSelectTableChoice::getZDOXColumnList(const clsZDOSelectStatement& statement) const
{
    if (m_code == 2)
        return getProbedColumnList(statement);
    const ZDOXTableListPtr tables = getZDOXTableList(statement);
    if (!tables || tables->getNumberOfTables() == 0)
        return nullptr;
    bool prefix = false;
    return tables->getZDOXColumnList(statement.getActiveSchema(), prefix);
}

// Runs a query on the live connection at each call and keeps no result, so it costs a round trip.
// It relies on getSQLString of this class alone and not on the statement's query builder, which
// itself calls this method; using that builder here could recurse.
ZDOXColumnListPtr clsZDOSelectTableChoice::getProbedColumnList(const clsZDOSelectStatement& statement) const
{
    clsZDOCommand* command = statement.getActiveCommand();
    clsZDOConnection* connection = command ? command->getActiveConnection() : nullptr;
    if (!connection || !connection->isConnectionOpen())
        return nullptr;
    const QString from = getSQLString(statement);
    if (from.isEmpty())
        return nullptr;
    // The translation quotes with the engine's own quotes: the schema's
    // prefix and suffix are the engine's, so the FROM text passes through.
    ado::QueryResult rows;
    QString error;
    // The condition is never true, so no rows come back, yet the result still describes its
    // fields. With "[" and "]" as quotes, the text data.csv gives: Select * from [data.csv] where
    // 1 = 0.
    const QString sql = QStringLiteral("Select * from ") + from + QStringLiteral(" where 1 = 0");
    // A failed query is reported only as nullptr; the error text is dropped here.
    if (!modZDOEngine::query(*connection->getAdoConnection(), sql, {}, rows, &error, true))
        return nullptr;
    auto out = std::make_shared<clsZDOXColumnList>();
    for (const ado::FieldInfo& f : rows.fields) {
        clsZDOXColumn c;
        c.setFromADOField(f);
        out->addColumn(&c);
    }
    return out;
}

void clsZDOSelectColumnChoice::assignObject(const clsZDOSelectColumnChoice* other)
{
    if (!other || other == this)
        return;
    m_code = other->m_code;
    m_columns = other->m_columns;
}

void clsZDOSelectColumnChoice::setColumnList(const QStringList* names)
{
    m_columns = names ? *names : QStringList();
}

// Stored column names can carry their table's name in front, so a table rename has to reach this
// list as well.
void clsZDOSelectColumnChoice::renameTable(const QString& oldName, const QString& newName)
{
    for (QString& c : m_columns) {
        const QString r = modZDOSQL::renameTableInName(c, oldName, newName);
        if (r.compare(c, Qt::CaseInsensitive) != 0)
            c = r;
    }
}

void clsZDOSelectColumnChoice::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    for (QString& c : m_columns) {
        const QString r = modZDOSQL::renameColumnInName(c, table, oldName, newName);
        if (r.compare(c, Qt::CaseInsensitive) != 0)
            c = r;
    }
}

// An empty buffer returns false and keeps the current choice. splitNameList here undoes the
// joinNameList of writeObject, so the two must change together.
bool clsZDOSelectColumnChoice::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_code = rt::roundToInt32(modBufferIO::readValue(buffer, u"ColumnChoice", 0));
    m_columns = modZDOSQL::splitNameList(modBufferIO::readText(buffer, u"ColumnList"));
    return true;
}

QString clsZDOSelectColumnChoice::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"ColumnChoice", m_code);
    c += modBufferIO::writeText(u"ColumnList", modZDOSQL::joinNameList(m_columns));
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOSelectColumnChoice::isSameAs(const clsZDOSelectColumnChoice* other) const
{
    return other && other->m_code == m_code
        && modZDOSQL::joinNameList(other->m_columns).compare(modZDOSQL::joinNameList(m_columns), Qt::CaseInsensitive) == 0;
}

// Code 0 returns before any lookup, so "*" needs neither a schema nor a connection. The other
// codes write out names and give an empty text when the table choice knows no columns.
QString clsZDOSelectColumnChoice::getSQLString(const clsZDOSelectStatement& statement) const
{
    if (m_code == 0)
        return QStringLiteral("*");
    const ZDOXColumnListPtr columns = getZDOXColumnList(statement);
    if (!columns)
        return QString();
    return modZDOSQL::getQuotedNameList(columns->getColumnNames(), statement.identifierPrefix(),
                                        statement.identifierSuffix());
}

// The columns depend on the statement's current table choice and are worked out anew at each call.
// With table choice 2 this runs the probe query, even for column code 0.
ZDOXColumnListPtr clsZDOSelectColumnChoice::getZDOXColumnList(const clsZDOSelectStatement& statement) const
{
    const ZDOXColumnListPtr all = statement.getSelectTableChoice()->getZDOXColumnList(statement);
    if (!all)
        return nullptr;
    switch (m_code) {
    case 0: return all;
    case 1: return all->getTextColumnList();
    case 2: return all->getBinaryColumnList();
    // Every code other than 0, 1 and 2 lands here, so an unknown stored code means the named
    // columns.
    default: return all->getColumnListForColumnNames(m_columns);
    }
}

// newObject reads m_kind, so m_kind has to stay declared before m_object: members are initialised
// in declaration order, whatever order is written here.
clsZDOSelectConditionChoice::clsZDOSelectConditionChoice(Kind kind) : m_kind(kind), m_object(newObject()) {}

ZDOConditionPtr clsZDOSelectConditionChoice::newObject() const
{
    return m_kind == Kind::Filter ? modZDOConditions::newFilter() : modZDOConditions::newSort();
}

// Picks the stored name for this kind, which lets one read and one write routine serve both twins.
// Changing a literal passed in here breaks the reading of blocks already saved.
QString clsZDOSelectConditionChoice::key(const char* filterKey, const char* sortKey) const
{
    return QString::fromLatin1(m_kind == Kind::Filter ? filterKey : sortKey);
}

QString clsZDOSelectConditionChoice::getSaveTag() const
{
    return key("SelectFilterChoice", "SelectSortChoice");
}

// A choice of the other kind is ignored just like a null one, since a sort object cannot take a
// filter's content.
void clsZDOSelectConditionChoice::assignObject(const clsZDOSelectConditionChoice* other)
{
    if (!other || other == this || other->m_kind != m_kind)
        return;
    m_code = other->m_code;
    setObject(other->m_object.get());
    m_stored = other->m_stored;
    setList(other->m_list.get());
}

// Copies into the held object and does not replace it, so a pointer from getObject stays valid
// afterwards. Null resets the content to that of a new object.
void clsZDOSelectConditionChoice::setObject(const infZDOCondition* object)
{
    // The own object is always of the kind's class, so it takes a copy of
    // an object of that class whole; anything else leaves it as new.
    if (object == m_object.get())
        return;
    if (object && m_object->assignObject(*object))
        return;
    m_object->assignObject(*newObject());
}

// The list object itself stays the same and only its content changes; null empties it.
void clsZDOSelectConditionChoice::setList(const clsItemDescList* list)
{
    if (list)
        m_list->assignObject(*list);
    else
        m_list->clearList();
}

// Renames in the own object and in every condition of the saved list, whichever code is active, so
// that a later switch of the code does not bring back old names.
void clsZDOSelectConditionChoice::renameTable(const QString& oldName, const QString& newName)
{
    m_object->renameTable(oldName, newName);
    for (int32_t i = 1; i <= m_list->getNumberOfItemDescs(); ++i)
        if (auto* c = dynamic_cast<infZDOCondition*>(m_list->getItemDescAtPosition(i)->getItem().get()))
            c->renameTable(oldName, newName);
}

void clsZDOSelectConditionChoice::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    m_object->renameColumn(table, oldName, newName);
    for (int32_t i = 1; i <= m_list->getNumberOfItemDescs(); ++i)
        if (auto* c = dynamic_cast<infZDOCondition*>(m_list->getItemDescAtPosition(i)->getItem().get()))
            c->renameColumn(table, oldName, newName);
}

// Reads what writeObject wrote, with the own object found by its own tag and the saved conditions
// inside a list element. An empty buffer returns false before anything is touched.
bool clsZDOSelectConditionChoice::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_code = rt::roundToInt32(modBufferIO::readValue(buffer, key("FilterChoice", "SortChoice"), 0));
    m_object->readObject(modBufferIO::readElement(buffer, m_object->getSaveTag()).toString());
    m_stored = modBufferIO::readText(buffer, key("StoredFilter", "StoredSort"));
    // Cleared first, so that no item of an earlier list remains, whatever the element read next
    // contains.
    m_list->clearList();
    m_list->readObject(modBufferIO::readElement(buffer, key("FilterList", "SortList")).toString());
    return true;
}

QString clsZDOSelectConditionChoice::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(key("FilterChoice", "SortChoice"), m_code);
    c += m_object->writeObject();
    c += modBufferIO::writeText(key("StoredFilter", "StoredSort"), m_stored);
    c += modBufferIO::writeElement(key("FilterList", "SortList"), m_list->writeObject());
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOSelectConditionChoice::isSameAs(const clsZDOSelectConditionChoice* other) const
{
    if (!other || other->m_kind != m_kind || other->m_code != m_code
        || other->m_stored.compare(m_stored, Qt::CaseInsensitive) != 0)
        return false;
    if (m_kind == Kind::Sort)
        return true;
    if (!m_object->isSameAs(other->m_object.get()))
        return false;
    if (other->m_list->getNumberOfItemDescs() != m_list->getNumberOfItemDescs())
        return false;
    // Saved filters are compared by position, so the same filters in another order count as
    // different.
    for (int32_t i = 1; i <= m_list->getNumberOfItemDescs(); ++i) {
        const ItemDescPtr a = m_list->getItemDescAtPosition(i);
        const ItemDescPtr b = other->m_list->getItemDescAtPosition(i);
        if (a->getName() != b->getName())
            return false;
        const auto* fa = dynamic_cast<const infZDOCondition*>(a->getItem().get());
        const auto* fb = dynamic_cast<const infZDOCondition*>(b->getItem().get());
        // Two items that are both no conditions pass as equal once their names match; if only the
        // second one is a condition, the lists differ.
        if (fa ? !fa->isSameAs(fb) : fb != nullptr)
            return false;
    }
    return true;
}

// Gives the bare condition or sort text, without its keyword, which the statement adds. Empty
// means that no clause is wanted: code 0, an unknown code, a stored name not in the list, or no
// active schema.
QString clsZDOSelectConditionChoice::getSQLString(const clsZDOSelectStatement& statement) const
{
    const infZDOCondition* chosen = nullptr;
    switch (m_code) {
    case 1: chosen = m_object.get(); break;
    case 2:
        if (const ItemDescPtr d = m_list->getItemDescByName(m_stored))
            chosen = dynamic_cast<const infZDOCondition*>(d->getItem().get());
        break;
    // Returned ahead of the schema check, so "match no row" holds even without a schema. For a
    // sort, code 3 leaves nothing chosen and gives an empty text.
    case 3:
        if (m_kind == Kind::Filter)
            return QStringLiteral("(1 = 0)");
        break;
    default: break;
    }
    if (!chosen || !statement.getActiveSchema())
        return QString();
    return chosen->getCondition(statement.identifierPrefix(), statement.identifierSuffix());
}
