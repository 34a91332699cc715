#include "data/catalog/clsZDOSchema.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "data/catalog/infZDOConnection.h"
#include "data/catalog/infZDOSchemaEvents.h"
#include "core/collections/clsBoxList.h"
#include "platform/ado/adoConnection.h"
#include "texts/modCLShare.h"

#include <exception>

namespace {

std::shared_ptr<infZDOSchemaJoinList> newJoinList()
{
    const QString name = QStringLiteral("clsZDOSchemaJoinList");
    if (modClasses::isClassKnown(name))
        if (auto joins = std::dynamic_pointer_cast<infZDOSchemaJoinList>(modClasses::kvqCreateObject(name)))
            return joins;
    return std::make_shared<clsZDOSchemaJoinBlock>();
}

} // namespace

clsZDOSchema::clsZDOSchema() : m_joins(newJoinList()), m_catalog(std::make_unique<clsZDOXCatalog>())
{
    m_catalog->setEventSink(this);
}

clsZDOSchema::~clsZDOSchema()
{
    m_catalog->setEventSink(nullptr);
}

infZDOConnection* clsZDOSchema::getActiveConnection() const
{
    return m_sink ? m_sink->eveGetActiveConnection() : nullptr;
}

void clsZDOSchema::setJoinSources(const infZDOSchemaJoinList* joins)
{
    auto fresh = newJoinList();
    if (joins)
        fresh->assignObject(*joins);
    m_joins->assignObject(*fresh);
}

QString clsZDOSchema::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_joins->writeObject());
}

bool clsZDOSchema::readObject(const QString& buffer)
{
    if (buffer.trimmed().isEmpty())
        return false;
    if (modBufferIO::isElementPresent(buffer, m_joins->getSaveTag()))
        m_joins->readObject(modBufferIO::getOpenTag(m_joins->getSaveTag())
                            + modBufferIO::readElement(buffer, m_joins->getSaveTag()).toString()
                            + modBufferIO::getCloseTag(m_joins->getSaveTag()));
    return true;
}

bool clsZDOSchema::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSchema*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsZDOSchema::assignObject(const clsZDOSchema* other)
{
    if (!other || other == this)
        return;
    setJoinSources(other->m_joins.get());
    m_autoUpdate = other->m_autoUpdate;
    setCatalog(other->m_catalog.get());
    m_prefix = other->m_prefix;
    m_suffix = other->m_suffix;
}

ZDOXTableListPtr clsZDOSchema::getZDOXTableList(const QString& tableName)
{
    if (isTableAJoin(tableName))
        return m_joins->getZDOXTableList(tableName, this);
    auto out = std::make_shared<clsZDOXTableList>();
    if (const auto all = m_catalog->getZDOXTableList())
        out->addTable(all->getTable(tableName));
    return out;
}

ZDOXColumnListPtr clsZDOSchema::getZDOXColumnList(const QString& tableName, bool prefixTableNames)
{
    bool prefix = prefixTableNames;
    return getZDOXTableList(tableName)->getZDOXColumnList(this, prefix);
}

clsBoxList clsZDOSchema::listTablesForCategory(int32_t category, const QString& selected)
{
    clsBoxList box;
    try {
        const bool join = isTableAJoin(selected);
        const QString table = join ? QString() : selected;
        const QString joinName = join ? selected : QString();
        if (category >= 0 && category <= 2) {
            m_catalog->appendBoxWithTableNamesForTableType(box, category, table, false);
        } else if (category == 3) {
            m_joins->appendBoxWithJoinList(box, joinName, false);
            box.selectFirstWhenNone();
        } else {
            m_catalog->appendBoxWithTableNames(box, table, true);
            m_joins->appendBoxWithJoinList(box, joinName, true);
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsZDOSchema.listTablesForCategory"), &e);
    }
    return box;
}

bool clsZDOSchema::isTableAJoin(const QString& name) const
{
    return name.startsWith(u'$') && name.size() > 1 && m_joins->doesJoinExist(name);
}

bool clsZDOSchema::doesTableExist(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (isTableAJoin(name))
        return true;
    const auto all = m_catalog->getZDOXTableList();
    return all && all->doesTableExist(name);
}

int32_t clsZDOSchema::getTableTypeCategory(const QString& name)
{
    if (name.trimmed().isEmpty())
        return 0;
    if (isTableAJoin(name))
        return 3;
    const auto all = m_catalog->getZDOXTableList();
    const clsZDOXTable* t = all ? all->getTable(name) : nullptr;
    if (!t)
        return 0;
    return t->getTableType() == 1 || t->getTableType() == 2 ? t->getTableType() : 0;
}

bool clsZDOSchema::containsTables()
{
    const bool tables = m_catalog->containsTables();
    const bool joins = m_joins->containsJoins();
    return tables || joins;
}

bool clsZDOSchema::isSameAs(const clsZDOSchema* other) const
{
    return other && m_joins->isSameAs(other->m_joins.get()) && m_prefix == other->m_prefix
        && m_suffix == other->m_suffix;
}

QString clsZDOSchema::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOSchema::synchronize()
{
    if (m_events->areEventsLocked())
        return false;
    clsEventLock lock(m_events);
    if (!synchronizeCatalog() || !synchronizeComponents())
        return false;
    if (m_snapshot && isSimilarAs(m_snapshot.get()))
        return true;
    if (!m_snapshot)
        m_snapshot = std::make_unique<clsZDOSchema>();
    m_snapshot->assignObject(this);
    if (m_sink)
        m_sink->eveModified();
    return true;
}

bool clsZDOSchema::synchronizeCatalog()
{
    infZDOConnection* c = getActiveConnection();
    if (!c || !c->isConnectionOpen())
        return false;
    m_adoCatalog = c->getAdoConnection();
    m_catalog->synchronize();
    return m_adoCatalog != nullptr;
}

bool clsZDOSchema::synchronizeComponents()
{
    loadIdentifierQuotes();
    m_joins->synchronize(this);
    return true;
}

void clsZDOSchema::loadIdentifierQuotes()
{
    infZDOConnection* c = getActiveConnection();
    if (!c || !c->isConnectionOpen() || !m_adoCatalog)
        return;
    const QString open = m_adoCatalog->dialect().openQuote();
    const QString close = m_adoCatalog->dialect().closeQuote();
    m_prefix = open.left(1);
    m_suffix = close.isEmpty() ? (open.size() >= 2 ? open.right(1) : m_prefix) : close.left(1);
}

void clsZDOSchema::eveError(const QString& message)
{
    m_error = message;
    if (m_sink)
        m_sink->eveError(message);
}

void clsZDOSchema::eveFree()
{
    if (m_sink)
        m_sink->eveFree();
}

void clsZDOSchema::eveTableAdded(const QString& table)
{
    if (m_sink)
        m_sink->eveTableAdded(table);
}

void clsZDOSchema::eveTableRenamed(const QString& oldTable, const QString& newTable)
{
    m_joins->renameTable(oldTable, newTable);
    if (m_sink)
        m_sink->eveTableRenamed(oldTable, newTable);
}

void clsZDOSchema::eveTableDeleted(const QString& table)
{
    if (m_sink)
        m_sink->eveTableDeleted(table);
}

void clsZDOSchema::eveColumnAdded(const QString& table, const QString& column)
{
    if (m_sink)
        m_sink->eveColumnAdded(table, column);
}

void clsZDOSchema::eveColumnRenamed(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_joins->renameColumn(table, oldColumn, newColumn);
    if (m_sink)
        m_sink->eveColumnRenamed(table, oldColumn, newColumn);
}

void clsZDOSchema::eveColumnDeleted(const QString& table, const QString& column)
{
    if (m_sink)
        m_sink->eveColumnDeleted(table, column);
}
