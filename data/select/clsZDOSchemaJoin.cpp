/*
 * Keeps joins of two named tables, each with its condition in a filter, and checks them against
 * the schema's catalog and the database. The list holds the joins in named descriptors, counted
 * from 1, and passes renames and synchronisation on to them. Synchronising looks at table names
 * and the filter and records failures by name without removing the join. The trial query in
 * isJoinValid is a separate check that needs an open connection.
 */
#include "data/select/clsZDOSchemaJoin.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/infZDOConnection.h"
#include "data/command/modZDOEngine.h"
#include "data/select/modZDOSQL.h"
#include "core/collections/clsBoxList.h"
#include "platform/ado/adoConnection.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"

#include <exception>

clsZDOSchemaJoin::clsZDOSchemaJoin() : m_filter(modZDOConditions::newFilter())
{
    m_filter->setOption(1);
}

QString clsZDOSchemaJoin::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"JoinType", m_type);
    // Escaped like every text item, so a name holding "<" or ">" cannot
    // end the element early and reads back as it was.
    c += modBufferIO::writeText(u"LHSTableName", m_left);
    c += modBufferIO::writeText(u"RHSTableName", m_right);
    c += m_filter->writeObject();
    return modBufferIO::writeElement(getSaveTag(), c);
}

// The filter is created before its element is read because the filter itself supplies the tag to
// look for. Its own read result is not passed on, so this returns true even when the buffer holds
// no filter.
bool clsZDOSchemaJoin::readObject(const QString& buffer)
{
    m_type = rt::roundToInt32(modBufferIO::readValue(buffer, u"JoinType", 0));
    m_left = modBufferIO::readText(buffer, u"LHSTableName");
    m_right = modBufferIO::readText(buffer, u"RHSTableName");
    m_filter = modZDOConditions::newFilter();
    m_filter->readObject(modBufferIO::readElement(buffer, m_filter->getSaveTag()).toString());
    return true;
}

bool clsZDOSchemaJoin::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSchemaJoin*>(&other);
    if (!o)
        return false;
    m_type = o->m_type;
    m_left = o->m_left;
    m_right = o->m_right;
    // Copied through setFilter so that the two joins never share one filter object; editing one
    // would otherwise change the other.
    setFilter(o->m_filter.get());
    return true;
}

// Fills a new filter first and swaps it in last, so passing this join's own filter works too. Null
// gives a newly created filter. The old object is released here, so a pointer taken earlier from
// getFilter must not be used afterwards.
void clsZDOSchemaJoin::setFilter(const infZDOCondition* filter)
{
    auto fresh = modZDOConditions::newFilter();
    if (filter)
        fresh->assignObject(*filter);
    m_filter = fresh;
}

bool clsZDOSchemaJoin::isSameAs(const clsZDOSchemaJoin* other) const
{
    return other && other->m_type == m_type && other->m_left.compare(m_left, Qt::CaseInsensitive) == 0
        && other->m_right.compare(m_right, Qt::CaseInsensitive) == 0 && m_filter->isSameAs(other->m_filter.get());
}

// Both sides are tested independently, since a join may name the same table twice. The filter is
// told as well, because its condition can refer to the table.
void clsZDOSchemaJoin::renameTable(const QString& oldName, const QString& newName)
{
    if (m_left.compare(oldName, Qt::CaseInsensitive) == 0)
        m_left = newName;
    if (m_right.compare(oldName, Qt::CaseInsensitive) == 0)
        m_right = newName;
    m_filter->renameTable(oldName, newName);
}

void clsZDOSchemaJoin::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    m_filter->renameColumn(table, oldName, newName);
}

// Null means there is no schema or the catalog has no table list. The left table is added before
// the right one, and the trial query's FROM list follows that order.
ZDOXTableListPtr clsZDOSchemaJoin::getZDOXTableList(clsZDOSchema* schema) const
{
    if (!schema)
        return nullptr;
    const ZDOXTableListPtr all = schema->getCatalog()->getZDOXTableList();
    if (!all)
        return nullptr;
    auto out = std::make_shared<clsZDOXTableList>();
    out->addTable(all->getTable(m_left));
    out->addTable(all->getTable(m_right));
    return out;
}

ZDOXColumnListPtr clsZDOSchemaJoin::getZDOXColumnList(clsZDOSchema* schema) const
{
    const ZDOXTableListPtr tables = getZDOXTableList(schema);
    bool prefix = true;
    return tables ? tables->getZDOXColumnList(schema, prefix) : nullptr;
}

// Fails early when a name is blank or the catalog lacks either table, leaving the filter
// unchanged. Otherwise the filter is matched against the columns of both tables and its answer is
// returned, unless it ends up at option 0.
bool clsZDOSchemaJoin::synchronize(clsZDOSchema* schema)
{
    try {
        if (!isValid() || !schema)
            return false;
        const ZDOXTableListPtr all = schema->getCatalog()->getZDOXTableList();
        if (!all || !all->doesTableExist(m_left) || !all->doesTableExist(m_right))
            return false;
        const ZDOXColumnListPtr columns = getZDOXColumnList(schema);
        bool result = m_filter->synchronize(columns.get());
        // Option 0 counts as a failure even if the filter reported success. It is set back to 1,
        // so this call returns false while the join keeps a filter that can be used again.
        if (m_filter->getOption() == 0) {
            result = false;
            m_filter->setOption(1);
        }
        return result;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsZDOSchemaJoin.synchronize"), &e);
        return false;
    }
}

// Checks the condition text first and then runs it in a query over both tables. Without a schema
// or an open connection it returns false with an empty error text and shows no message, so a
// caller can tell that case from a rejected condition.
bool clsZDOSchemaJoin::isJoinValid(clsZDOSchema* schema, bool suppressMessages)
{
    m_error.clear();
    if (!schema)
        return false;
    infZDOConnection* connection = schema->getActiveConnection();
    if (!connection || !connection->isConnectionOpen() || !connection->getAdoConnection())
        return false;
    const QString p = schema->getIdentifierPrefix();
    const QString s = schema->getIdentifierSuffix();
    const QString condition = modZDOConditions::getMatchConditionForValidation(*m_filter, p, s);
    // The join's columns, each with its table, read only for a condition
    // that may name a column whose own name holds a dot: such a name is
    // one identifier in the condition.
    const bool dotted = modZDOSQL::mayHoldDottedColumnNames(condition, p, s);
    // Table names are always collected for the FROM clause; column lists are loaded only when a
    // dotted name is possible, which spares that work for ordinary conditions.
    QStringList names;
    QList<modZDOSQL::SourceColumn> columns;
    if (const ZDOXTableListPtr tables = getZDOXTableList(schema))
        for (int32_t i = 1; i <= tables->getNumberOfTables(); ++i) {
            const clsZDOXTable* t = tables->getTableAtIndex(i);
            names << t->getTableName();
            if (!dotted)
                continue;
            if (const ZDOXColumnListPtr list = t->getZDOXColumnList(schema, false))
                for (int32_t c = 1; c <= list->getNumberOfColumns(); ++c)
                    columns.append({t->getTableName(), list->getColumnAtIndex(c)->getColumnName()});
        }
    // Tests the filter's own condition rather than the wrapped one, and returns before the query
    // is built, so a refused text is never run.
    if (!modZDOEngine::checkCondition(connection->getAdoConnection()->dialect(), m_filter->getCondition(p, s),
                                      ado::ConditionPart::Filter, &m_error)) {
        if (!suppressMessages)
            modCLShare::showMessage(m_error, 0, QString(), false);
        return false;
    }
    const QString sql = QStringLiteral("Select * FROM ") + modZDOSQL::getQuotedNameList(names, p, s)
        + QStringLiteral(" WHERE ") + modZDOSQL::joinDottedColumnNames(condition, columns, p, s);
    // The rows are not looked at: the added "1 = 0" keeps them out, and only whether the query
    // succeeds matters.
    ado::QueryResult rows;
    if (modZDOEngine::query(*connection->getAdoConnection(), sql, {}, rows, &m_error, true))
        return true;
    if (!suppressMessages)
        modCLShare::showMessage(m_error, 0, QString(), false);
    return false;
}

QString clsZDOSchemaJoinList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_list->writeObject());
}

// Old joins and invalid marks go first, so a buffer without the list element leaves an empty list
// and still returns true. No join is marked invalid until synchronize runs.
bool clsZDOSchemaJoinList::readObject(const QString& buffer)
{
    m_list->clearList();
    m_invalid.clear();
    const QString tag = m_list->getSaveTag();
    if (modBufferIO::isElementPresent(buffer, tag))
        m_list->readObject(modBufferIO::readElement(buffer, tag).toString());
    return true;
}

// The list is emptied before the type is checked, so an object of another type leaves it empty and
// returns false. The invalid names are copied along, which keeps the marks without a new
// synchronisation.
bool clsZDOSchemaJoinList::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSchemaJoinList*>(&other);
    clearList();
    m_invalid.clear();
    if (!o)
        return false;
    appendList(o);
    m_invalid = o->m_invalid;
    return true;
}

// Stores a copy, so later changes to the caller's join do not reach the list. The name is passed
// separately because a join holds none itself.
bool clsZDOSchemaJoinList::addJoin(const QString& name, const clsZDOSchemaJoin* join)
{
    if (!join)
        return false;
    auto copy = std::make_shared<clsZDOSchemaJoin>();
    copy->assignObject(*join);
    return m_list->addItem(name, copy, 0);
}

bool clsZDOSchemaJoinList::addJoinItemDesc(const clsItemDesc* desc)
{
    return desc && m_list->addItemDesc(desc);
}

// The pointer still belongs to the list's descriptor and must not be deleted or kept once that
// join is removed. Null covers both an unknown name and an item that is not a join.
clsZDOSchemaJoin* clsZDOSchemaJoinList::getJoinByName(const QString& name) const
{
    const ItemDescPtr d = m_list->getItemDescByName(name);
    return d ? dynamic_cast<clsZDOSchemaJoin*>(d->getItem().get()) : nullptr;
}

clsZDOSchemaJoin* clsZDOSchemaJoinList::getJoinAtIndex(int32_t position) const
{
    const ItemDescPtr d = m_list->getItemDescAtPosition(position);
    return d ? dynamic_cast<clsZDOSchemaJoin*>(d->getItem().get()) : nullptr;
}

bool clsZDOSchemaJoinList::appendList(const clsZDOSchemaJoinList* other)
{
    if (!other)
        return false;
    for (int32_t i = 1; i <= other->getNumberOfJoins(); ++i)
        addJoinItemDesc(other->getJoinItemDescAtIndex(i).get());
    return true;
}

// Joins without a condition are skipped, so no empty brackets appear. With conditions A, empty and
// B the text goes from A to (A) and (B); a single condition stays unbracketed. The brackets keep
// an "or" inside one condition from reaching into the next.
QString clsZDOSchemaJoinList::getSQLString(const QString& prefix, const QString& suffix) const
{
    QString text;
    for (int32_t i = 1; i <= getNumberOfJoins(); ++i) {
        const clsZDOSchemaJoin* j = getJoinAtIndex(i);
        const QString c = j ? j->getFilter()->getCondition(prefix, suffix) : QString();
        if (c.isEmpty())
            continue;
        text = text.isEmpty() ? c : QStringLiteral("(") + text + QStringLiteral(") and (") + c + QStringLiteral(")");
    }
    return text;
}

// Turns a missing join or catalog list into an empty table list, so callers can loop over the
// result without a null check.
ZDOXTableListPtr clsZDOSchemaJoinList::getZDOXTableList(const QString& joinName, clsZDOSchema* schema) const
{
    const clsZDOSchemaJoin* j = getJoinByName(joinName);
    ZDOXTableListPtr tables = j ? j->getZDOXTableList(schema) : nullptr;
    return tables ? tables : std::make_shared<clsZDOXTableList>();
}

void clsZDOSchemaJoinList::renameTable(const QString& oldName, const QString& newName)
{
    for (int32_t i = 1; i <= getNumberOfJoins(); ++i)
        if (clsZDOSchemaJoin* j = getJoinAtIndex(i))
            j->renameTable(oldName, newName);
}

void clsZDOSchemaJoinList::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    for (int32_t i = 1; i <= getNumberOfJoins(); ++i)
        if (clsZDOSchemaJoin* j = getJoinAtIndex(i))
            j->renameColumn(table, oldName, newName);
}

// Rebuilds the invalid names from scratch, so a join that fits again loses its mark. True means
// the pass ran, not that every join is usable; getInvalidJoinNames tells that.
bool clsZDOSchemaJoinList::synchronize(clsZDOSchema* schema)
{
    if (!schema)
        return false;
    m_invalid.clear();
    for (int32_t i = 1; i <= getNumberOfJoins(); ++i) {
        clsZDOSchemaJoin* j = getJoinAtIndex(i);
        if (!j || !j->synchronize(schema))
            m_invalid << getJoinItemDescAtIndex(i)->getName();
    }
    return true;
}

// Joins are paired by name rather than position, so two lists holding the same joins in a
// different order are equal. The counts are compared first because the loop only walks this list
// and would miss extra joins in the other.
bool clsZDOSchemaJoinList::isSameAs(const infZDOSchemaJoinList* other) const
{
    const auto* o = dynamic_cast<const clsZDOSchemaJoinList*>(other);
    if (!o || o->getNumberOfJoins() != getNumberOfJoins())
        return false;
    for (int32_t i = 1; i <= getNumberOfJoins(); ++i) {
        const clsZDOSchemaJoin* j = getJoinAtIndex(i);
        const clsZDOSchemaJoin* k = j ? o->getJoinByName(getJoinItemDescAtIndex(i)->getName()) : nullptr;
        if (!k || !j->isSameAs(k))
            return false;
    }
    return true;
}

void clsZDOSchemaJoinList::appendBoxWithJoinList(clsBoxList& box, const QString& selected, bool withCaptions) const
{
    try {
        for (int32_t i = 1; i <= getNumberOfJoins(); ++i) {
            const QString name = getJoinItemDescAtIndex(i)->getName();
            const QString text = withCaptions ? modCaptionsCommon::getTableSourceKindLabel(3) + name : name;
            const int32_t at = box.addItem(text, 3);
            // Compares the bare name, not the captioned text, so the selection works with or
            // without captions.
            if (name.compare(selected, Qt::CaseInsensitive) == 0)
                box.selectIndex(at);
        }
        // Runs after the loop so that the first entry is chosen only when no name matched.
        box.selectFirstWhenNone();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsZDOSchemaJoinList.appendBoxWithJoinList"), &e);
    }
}

