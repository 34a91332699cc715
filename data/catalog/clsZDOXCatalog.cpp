/*
 * Reads tables, views, columns and keys through the schema's ADO connection and turns structural
 * edits into SQL run on the structure connection. Lookups fill two caches, the table list and the
 * columns of the last table asked for. A successful edit clears both before it raises its event,
 * so a handler that asks again gets fresh data. Tables announced without columns are kept per
 * connection string and merged into the table list until a statement creates them. Each edit has
 * to pass beginEdit before it changes anything.
 */
#include "data/catalog/clsZDOXCatalog.h"

#include "core/helpers/clsMousePointer.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/infZDOConnection.h"
#include "data/catalog/infZDOXCatalogEvents.h"
#include "data/catalog/modZDOQuotedName.h"
#include "data/sources/clsZDOAddress.h"
#include "core/collections/clsBoxList.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGFile.h"
#include "texts/modZDOTextsKeys.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace {

// Types 1 and 2 are their own category; any other value falls back to 0, so type 3 gives 0.
int32_t categoryOf(int32_t tableType)
{
    return tableType == 1 || tableType == 2 ? tableType : 0;
}

// Cuts after the last separator of either kind, so "C:\data/people.csv" gives "people.csv".
// Without a separator lastIndexOf yields -1, and mid(0) returns the whole text.
QString fileNameOf(const QString& path)
{
    const qsizetype at = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(at + 1);
}

// Only the last dot counts: "a.b.dbf" becomes "a.b", and a name without a dot is returned as it
// is.
QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace

// Null while no sink is set, so callers check the result before they use it.
clsZDOSchema* clsZDOXCatalog::getActiveSchema() const { return m_sink ? m_sink->eveGetActiveSchema() : nullptr; }

infZDOConnection* clsZDOXCatalog::activeConnection() const
{
    clsZDOSchema* s = getActiveSchema();
    return s ? s->getActiveConnection() : nullptr;
}

std::shared_ptr<ado::Connection> clsZDOXCatalog::adoConnection() const
{
    clsZDOSchema* s = getActiveSchema();
    return s ? s->getAdoCatalog() : nullptr;
}

// Two connections have to be open: the session's own and the ADO connection the schema holds for
// the catalog. The second can be missing while the first is open, because the schema can drop it
// through resetCatalog.
bool clsZDOXCatalog::isCatalogReady() const
{
    clsZDOSchema* s = getActiveSchema();
    if (!s)
        return false;
    infZDOConnection* c = s->getActiveConnection();
    if (!c || !c->isConnectionOpen())
        return false;
    const auto ado = s->getAdoCatalog();
    return ado && ado->isOpen();
}

void clsZDOXCatalog::assignObject(const clsZDOXCatalog* other)
{
    // Equal announcements return early, which leaves the caches of this catalog in place.
    if (!other || other == this || other->m_pendingTables == m_pendingTables)
        return;
    m_pendingTables = other->m_pendingTables;
    resetCache();
}

// Returns a reference into the hash, and looking up an unknown database creates an empty list for
// it. Hold the reference only briefly: a lookup that adds another key can move the stored lists.
QStringList& clsZDOXCatalog::pendingTables()
{
    // The database the connection reads now, named by its connection
    // string (which holds no password) whatever connection reads it.
    infZDOConnection* c = activeConnection();
    const auto ado = c && c->isConnectionOpen() ? c->getAdoConnection() : nullptr;
    return m_pendingTables[ado ? ado->connectionString() : QString()];
}

// Clears the announcements of every database, not just those of the one being read now.
void clsZDOXCatalog::forgetPendingTables()
{
    m_pendingTables.clear();
    resetCache();
}

// Readiness is tested before pendingTables is asked, because the open connection decides which
// database's list is searched.
bool clsZDOXCatalog::isTableAwaitingItsFirstColumn(const QString& tableName)
{
    const QString name = tableName.trimmed();
    return !name.isEmpty() && isCatalogReady() && pendingTables().contains(name, Qt::CaseInsensitive);
}

void clsZDOXCatalog::resetCache()
{
    m_tables.reset();
    m_columnTable.clear();
    m_columnTableType = 4;
    m_columns.reset();
    // This flag, not the pointer, tells whether columns are cached, since a null list is a valid
    // cached answer for types 3 and 4.
    m_columnsCached = false;
}

// The message is stored before the sink is called, so a handler can already fetch it from the
// catalog.
void clsZDOXCatalog::raiseError(const QString& message)
{
    m_error = message;
    if (m_sink)
        m_sink->eveError(message);
}

// Reading clears the message, so a second call returns an empty text; peekErrorMessage leaves it
// in place.
QString clsZDOXCatalog::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOXCatalog::synchronize()
{
    resetCache();
    return true;
}

bool clsZDOXCatalog::containsTables()
{
    const auto list = getZDOXTableList();
    return list && list->containsTables();
}

bool clsZDOXCatalog::containsTablesOfTableType(int32_t tableType)
{
    const auto list = getZDOXTableList();
    return list && list->containsTablesOfTableType(tableType);
}

// A null result is not remembered: while the catalog is not ready, each call tries again. An empty
// list is cached like a full one, and callers share the same object until resetCache.
ZDOXTableListPtr clsZDOXCatalog::getZDOXTableList()
{
    if (!m_tables)
        m_tables = getZDOXTableListFromADO();
    return m_tables;
}

// Covers views as well as tables. A blank name or a missing connection answers false without
// asking the engine.
bool clsZDOXCatalog::doesADOXTableExist(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return false;
    const auto c = adoConnection();
    if (!c)
        return false;
    return ado::hasTableOrView(*c, name);
}

// Type 0 lists the tables and any other value lists the views; each entry is stamped with the type
// asked for. Without a connection the result is an empty list, not null.
ZDOXTableListPtr clsZDOXCatalog::walk(int32_t tableType) const
{
    auto out = std::make_shared<clsZDOXTableList>();
    const auto c = adoConnection();
    if (!c)
        return out;
    const QStringList names = tableType == 0 ? ado::tables(*c) : ado::views(*c);
    for (const QString& n : names) {
        clsZDOXTable t;
        t.setTableType(tableType);
        t.setTableName(n);
        out->addTable(&t);
    }
    return out;
}

// File sources are narrowed by the address: types 3 and 4, and type 5 with file type 1, offer just
// the one table named after the file, whatever else the engine reports. Other sources list all
// their tables. A file that is missing or has no matching table raises a message and gives an
// empty list, so the caller gets a list in each case.
ZDOXTableListPtr clsZDOXCatalog::tablesOfSource()
{
    infZDOConnection* c = activeConnection();
    const auto address = c ? c->getActiveAddress() : nullptr;
    const int32_t type = address ? address->getDBType() : 0;
    const QString path = address ? address->getFilePath() : QString();
    auto single = [&](const QString& name) {
        auto out = std::make_shared<clsZDOXTableList>();
        clsZDOXTable t;
        t.setTableName(name);
        out->addTable(&t);
        return out;
    };
    switch (type) {
    case 3: {
        if (!QFileInfo(path).isFile()) {
            raiseError(modMSGFile::getMessageTextFileHint(path));
            return std::make_shared<clsZDOXTableList>();
        }
        // The extension stays part of the table name here: "C:\data\people.csv" is looked up as
        // "people.csv". Types 4 and 5 drop it.
        const QString name = fileNameOf(path);
        if (doesADOXTableExist(name))
            return single(name);
        raiseError(modMSGFile::getMessageTextFilePathInvalidCharacters());
        return std::make_shared<clsZDOXTableList>();
    }
    case 4: {
        const QString name = withoutExtension(fileNameOf(path));
        // The name may have at most 8 characters without its extension: "customer.dbf" passes with
        // 8, while "customers.dbf" has 9 and raises the hint even if the file exists.
        if (QFileInfo(path).isFile() && name.size() <= 8 && doesADOXTableExist(name))
            return single(name);
        raiseError(modMSGFile::getMessageDBaseFileHint(path));
        return std::make_shared<clsZDOXTableList>();
    }
    case 5: {
        if (!QFileInfo(path).isFile()) {
            raiseError(modMSGFile::getMessageFoxProFileHint(path));
            return std::make_shared<clsZDOXTableList>();
        }
        // Any file type but 1 lists all the tables, though the path must still name an existing
        // file.
        if (address->getFileType() != 1)
            return walk(0);
        const QString name = withoutExtension(fileNameOf(path));
        if (doesADOXTableExist(name))
            return single(name);
        raiseError(modMSGFile::getMessageFoxProFileHint(path));
        return std::make_shared<clsZDOXTableList>();
    }
    default: break;
    }
    return walk(0);
}

// Null stands for source types that offer no views here, while an empty list stands for a type 5
// source whose file is missing or whose file type is not 0. The caller hands the pointer straight
// to appendTables, null included.
ZDOXTableListPtr clsZDOXCatalog::viewsOfSource()
{
    infZDOConnection* c = activeConnection();
    const auto address = c ? c->getActiveAddress() : nullptr;
    const int32_t type = address ? address->getDBType() : 0;
    if (type == 3 || type == 4)
        return nullptr;
    if (type == 5) {
        // The address needs no null check: type 5 can only have come from an existing address.
        if (!QFileInfo(address->getFilePath()).isFile()) {
            raiseError(modMSGFile::getMessageFoxProFileHint(address->getFilePath()));
            return std::make_shared<clsZDOXTableList>();
        }
        return address->getFileType() == 0 ? walk(1) : std::make_shared<clsZDOXTableList>();
    }
    return walk(1);
}

// Null means the catalog is not ready. Otherwise tables come first, then views, then the announced
// names, which keep the default table type of a new entry.
ZDOXTableListPtr clsZDOXCatalog::getZDOXTableListFromADO()
{
    if (!isCatalogReady())
        return nullptr;
    auto out = std::make_shared<clsZDOXTableList>();
    // A server gives its tables and views in one read.
    const auto connection = adoConnection();
    // The scope must stay alive until both reads below are finished, so that they can share one
    // schema read.
    const ado::SchemaReadScope schema(connection.get());
    try {
        out->appendTables(tablesOfSource().get());
        out->appendTables(viewsOfSource().get());
        // Tables announced by addTable that the engine makes with their
        // first column.
        for (const QString& n : pendingTables()) {
            clsZDOXTable t;
            t.setTableName(n);
            out->addTable(&t);
        }
    } catch (const std::exception& e) {
        // The exception ends here: what was gathered before it is still returned, so the list can
        // be partial.
        modCLShare::reportCaught(QStringLiteral("clsZDOXCatalog.getZDOXTableListFromADO"), &e);
    }
    return out;
}

// Remembers only the last request, so asking for A, then B, then A again reads three times. The
// name matches in any letter case, but the type must be equal. Null and empty results are cached
// too.
ZDOXColumnListPtr clsZDOXCatalog::getZDOXColumnList(const QString& tableName, int32_t tableType)
{
    if (m_columnsCached && tableName.compare(m_columnTable, Qt::CaseInsensitive) == 0
        && tableType == m_columnTableType)
        return m_columns;
    m_columnTable = tableName;
    m_columnTableType = tableType;
    m_columns = getZDOXColumnListFromADO(tableName, tableType);
    m_columnsCached = true;
    return m_columns;
}

// Learns the columns from a query that returns no rows, since 1 = 0 is never true. For a name the
// engine holds, dots are swapped for the private-use character U+E000 during quoting and swapped
// back afterwards, so getQuotedName sees nothing to split: "people.csv" stays one identifier. A
// name not found keeps its dots and is quoted as a qualified one. Failures give an empty list, not
// null.
ZDOXColumnListPtr clsZDOXCatalog::columnsFromResultSet(const QString& name, int32_t tableType)
{
    auto out = std::make_shared<clsZDOXColumnList>();
    const auto c = adoConnection();
    clsZDOSchema* s = getActiveSchema();
    if (!c || !s || !isCatalogReady())
        return out;
    // A table whose own name holds a dot (a text file's "people.csv") is
    // one identifier; other dotted names are qualified.
    const QString quoted = doesADOXTableExist(name)
        ? modZDOQuotedName::getQuotedName(QString(name).replace(u'.', QChar(0xE000)), s->getIdentifierPrefix(),
                                          s->getIdentifierSuffix())
              .replace(QChar(0xE000), u'.')
        : modZDOQuotedName::getQuotedName(name, s->getIdentifierPrefix(), s->getIdentifierSuffix());
    // The records just opened on the table may have read these columns
    // (a query of all its columns), in the same open: read once.
    const QString probe = QStringLiteral("SELECT * FROM ") + quoted + QStringLiteral(" WHERE 1 = 0");
    // Fields are looked up and kept by the exact probe text, so a change to how the text is built
    // must apply to both calls.
    std::optional<QList<ado::FieldInfo>> fields = ado::probedFields(*c, probe);
    if (!fields) {
        ado::Command cmd(c, probe);
        ado::QueryResult r;
        if (!cmd.executeQuery(r)) {
            raiseError(cmd.lastError());
            return out;
        }
        ado::keepProbedFields(*c, probe, r.fields);
        fields = std::move(r.fields);
    }
    for (const ado::FieldInfo& f : std::as_const(*fields)) {
        clsZDOXColumn col;
        col.setFromADOField(f);
        out->addColumn(&col);
    }
    // Type 2 skips the key lookups; its columns keep whatever setFromADOField gave them.
    if (tableType != 2) {
        out->setKeyTypeToColumns(1, ado::primaryKey(*c, name));
        out->setKeyTypeToColumns(2, ado::foreignKeyColumns(*c, name));
    }
    return out;
}

// Reads the columns twice: from an empty result set, which gives the names and their order, and
// from the engine's schema. The schema's descriptions are returned only when both sides agree on
// the number of columns and on each name; otherwise the result set's list stands. Types 3 and 4
// have no columns to read here and give null.
ZDOXColumnListPtr clsZDOXCatalog::getZDOXColumnListFromADO(const QString& name, int32_t tableType)
{
    if (tableType == 3 || tableType == 4)
        return nullptr;
    // A table announced for its first column has none yet, and the engine
    // does not hold it to be asked.
    if (isTableAwaitingItsFirstColumn(name))
        return std::make_shared<clsZDOXColumnList>();
    clsMousePointer pointer;
    pointer.showWaitingState();
    ZDOXColumnListPtr r = columnsFromResultSet(name, tableType);
    if (tableType == 2 || !doesADOXTableExist(name))
        return r;
    const auto c = adoConnection();
    QList<ado::ColumnInfo> infos;
    if (!ado::columns(*c, name, infos))
        return r;
    clsZDOXColumnList a;
    for (const ado::ColumnInfo& info : infos) {
        clsZDOXColumn col;
        col.setFromColumnInfo(info);
        // Key types start at 0 so that they come only from the two key lookups at the end.
        col.setKeyType(0);
        a.addColumn(&col);
    }
    if (a.getNumberOfColumns() != r->getNumberOfColumns())
        return r;
    auto ordered = a.getColumnListForColumnNames(r->getColumnNames());
    // Equal counts do not prove equal names. With (id, name) from the result set and (id, title)
    // from the schema both have 2 columns, but only id is matched, so 1 differs from 2 and the
    // result set's list is returned.
    if (ordered->getNumberOfColumns() != r->getNumberOfColumns())
        return r;
    QStringList keyNames;
    for (const ado::ColumnInfo& info : infos)
        if (info.primaryKey)
            keyNames << info.name;
    // Columns flagged as primary in the schema data are used first; the separate key query runs
    // only when none is flagged.
    ordered->setKeyTypeToColumns(1, keyNames.isEmpty() ? ado::primaryKey(*c, name) : keyNames);
    ordered->setKeyTypeToColumns(2, ado::foreignKeyColumns(*c, name));
    return ordered;
}

// The selection compares the bare table name, not the shown text, so callers pass the selected
// name without the kind label even when the label is displayed.
void clsZDOXCatalog::appendItem(clsBoxList& box, const clsZDOXTable& table, int32_t category, const QString& selected,
                                bool includeCategory)
{
    const QString text = includeCategory
        ? modCaptionsCommon::getTableSourceKindLabel(category) + table.getTableName()
        : table.getTableName();
    const int32_t at = box.addItem(text, category);
    if (table.getTableName().compare(selected, Qt::CaseInsensitive) == 0)
        box.selectIndex(at);
}

clsBoxList clsZDOXCatalog::listTableNames(const QString& selected, bool includeCategory)
{
    clsBoxList box;
    appendBoxWithTableNames(box, selected, includeCategory);
    return box;
}

// Adds to what the box already holds, without clearing it. When the catalog is not ready the box
// is left untouched, including its selection.
void clsZDOXCatalog::appendBoxWithTableNames(clsBoxList& box, const QString& selected, bool includeCategory)
{
    const auto list = getZDOXTableList();
    if (!list)
        return;
    for (int32_t i = 1; i <= list->getNumberOfTables(); ++i) {
        const clsZDOXTable* t = list->getTableAtIndex(i);
        // Only types 0 and 1 are offered here; entries of type 2 have to be asked for through the
        // list for one table type.
        if (!t || (t->getTableType() != 0 && t->getTableType() != 1))
            continue;
        appendItem(box, *t, categoryOf(t->getTableType()), selected, includeCategory);
    }
    box.selectFirstWhenNone();
}

clsBoxList clsZDOXCatalog::listTableNamesForTableType(int32_t tableType, const QString& selected,
                                                      bool includeCategory)
{
    clsBoxList box;
    appendBoxWithTableNamesForTableType(box, tableType, selected, includeCategory);
    return box;
}

// Leaves the entries already in the box in place. All entries added share one category, taken from
// the requested type.
void clsZDOXCatalog::appendBoxWithTableNamesForTableType(clsBoxList& box, int32_t tableType, const QString& selected,
                                                         bool includeCategory)
{
    const auto list = getZDOXTableList();
    if (!list)
        return;
    const auto ofType = list->getZDOXTableListForTableType(tableType);
    for (int32_t i = 1; i <= ofType->getNumberOfTables(); ++i)
        if (const clsZDOXTable* t = ofType->getTableAtIndex(i))
            appendItem(box, *t, categoryOf(tableType), selected, includeCategory);
    box.selectFirstWhenNone();
}

// Gate for each structural edit. A catalog that is not ready returns false silently, while a
// read-only structure or a missing structure connection raises a message.
bool clsZDOXCatalog::beginEdit()
{
    if (!isCatalogReady())
        return false;
    infZDOConnection* c = activeConnection();
    if (!c || c->isStructureReadOnly()) {
        raiseError(modCatalogue::text(modZDOTexts::key::structureReadOnly));
        return false;
    }
    QString error;
    if (!c->getStructureConnection(&error)) {
        raiseError(error.isEmpty() ? modCatalogue::text(modZDOTexts::key::structureReadOnly) : error);
        return false;
    }
    // Raised last, so the sink hears eveFree only once the checks have passed, and still before
    // the caller runs its statement.
    if (m_sink)
        m_sink->eveFree();
    return true;
}

// Raises the engine's message itself, so callers simply return false and must not raise a second
// one.
bool clsZDOXCatalog::runStatement(const QString& sql)
{
    // Structure changes go through the connection the source takes them
    // on, which is not always the one the catalog reads (a design's own
    // session reads through a read-only one).
    infZDOConnection* c = activeConnection();
    ado::Command cmd(c ? c->getStructureConnection(nullptr) : nullptr, sql);
    if (cmd.execute())
        return true;
    raiseError(cmd.lastError());
    return false;
}

bool clsZDOXCatalog::addTable(const QString& tableName)
{
    const QString name = tableName.trimmed();
    if (name.isEmpty() || !beginEdit())
        return false;
    const auto c = adoConnection();
    // A name is taken if the engine holds it or if it is only announced: with "Orders" announced,
    // "orders" is refused too.
    if (doesADOXTableExist(name) || pendingTables().contains(name, Qt::CaseInsensitive)) {
        raiseError(modCatalogue::text(modZDOTexts::key::tableExists, {name}));
        return false;
    }
    // PostgreSQL keeps a table without columns; SQLite and most ODBC
    // engines do not, so there the table is made with its first column.
    if (c->driver() == ado::Driver::PostgreSQL) {
        if (!runStatement(QStringLiteral("CREATE TABLE ") + c->dialect().quote(name) + QStringLiteral(" ()")))
            return false;
    } else {
        // Nothing is sent to the engine here. The name shows up in the table list at once, and the
        // first addColumn creates the table, yet eveTableAdded is raised now all the same.
        pendingTables() << name;
    }
    resetCache();
    if (m_sink)
        m_sink->eveTableAdded(name);
    return true;
}

bool clsZDOXCatalog::addTable(const QString& tableName, const clsZDOXColumnList& columns)
{
    const QString name = tableName.trimmed();
    if (name.isEmpty() || columns.getNumberOfColumns() == 0 || !beginEdit())
        return false;
    const auto c = adoConnection();
    const ado::Dialect& d = c->dialect();
    QStringList keys;
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i)
        if (columns.getColumnAtIndex(i)->getKeyType() == 1)
            keys << columns.getColumnAtIndex(i)->getColumnName();
    // SQLite accepts AUTOINCREMENT only within the column's own PRIMARY KEY clause, so a single
    // auto-number key is declared on its column and the separate clause below is left out.
    const bool keyOnColumn = keys.size() == 1 && d.driver() == ado::Driver::SQLite
        && columns.getColumn(keys.first())->getIsAutoNumber();
    QStringList parts;
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i) {
        const clsZDOXColumn* col = columns.getColumnAtIndex(i);
        const QString def = col->getColumnDefinitionSQL(d, col->getKeyType() == 1 && (keyOnColumn || keys.size() == 1));
        // A column without a definition stops the edit before any statement is run, so no table
        // with missing columns is left behind.
        if (def.isEmpty()) {
            raiseError(modCatalogue::text(modZDOTexts::key::columnTypeNotSupported, {col->getColumnName()}));
            return false;
        }
        parts << def;
    }
    // With key columns a and b, the statement ends in one PRIMARY KEY clause naming both, in
    // column order.
    if (!keys.isEmpty() && !keyOnColumn) {
        QStringList quoted;
        for (const QString& k : keys)
            quoted << d.quote(k);
        parts << QStringLiteral("PRIMARY KEY (") + quoted.join(QStringLiteral(", ")) + u')';
    }
    if (!runStatement(QStringLiteral("CREATE TABLE ") + d.quote(name) + QStringLiteral(" (")
                      + parts.join(QStringLiteral(", ")) + u')'))
        return false;
    // The engine holds the table now; an announcement left under this name would list it a second
    // time.
    pendingTables().removeAll(name);
    resetCache();
    if (m_sink)
        m_sink->eveTableAdded(name);
    return true;
}

bool clsZDOXCatalog::editTable(const QString& oldTableName, const QString& newTableName)
{
    if (!beginEdit())
        return false;
    // Another table, made or announced, keeps its name; the same table in
    // another letter case is no other table.
    QStringList& pending = pendingTables();
    const bool sameTable = oldTableName.compare(newTableName, Qt::CaseInsensitive) == 0;
    if (!sameTable && (doesADOXTableExist(newTableName) || pending.contains(newTableName, Qt::CaseInsensitive))) {
        raiseError(modCatalogue::text(modZDOTexts::key::tableExists, {newTableName}));
        return false;
    }
    // A table announced and not yet made is renamed in the announcement:
    // the engine has no table of that name to rename.
    const auto announced = std::find_if(pending.begin(), pending.end(), [&](const QString& n) {
        return n.compare(oldTableName, Qt::CaseInsensitive) == 0;
    });
    // The iterator points into the stored list, so this assignment renames the announcement
    // itself. No statement runs, but the cache reset and the event follow as for a table the
    // engine holds.
    if (announced != pending.end()) {
        *announced = newTableName;
    } else {
        const auto c = adoConnection();
        if (!runStatement(QStringLiteral("ALTER TABLE ") + c->dialect().quote(oldTableName)
                          + QStringLiteral(" RENAME TO ") + c->dialect().quote(newTableName)))
            return false;
    }
    resetCache();
    if (m_sink)
        m_sink->eveTableRenamed(oldTableName, newTableName);
    return true;
}

bool clsZDOXCatalog::deleteTable(const QString& tableName)
{
    if (!beginEdit())
        return false;
    // Removing the announcement doubles as the test: a count above 0 means the table was only
    // announced, so there is nothing to drop in the engine.
    if (pendingTables().removeAll(tableName) == 0) {
        const auto c = adoConnection();
        if (!runStatement(QStringLiteral("DROP TABLE ") + c->dialect().quote(tableName)))
            return false;
    }
    resetCache();
    if (m_sink)
        m_sink->eveTableDeleted(tableName);
    return true;
}

// Creates the table when it was only announced, with this column as its first; otherwise alters
// the existing table. The column is also an output, as its type can change on success.
bool clsZDOXCatalog::addColumn(const QString& tableName, clsZDOXColumn& column)
{
    if (!isCatalogReady())
        return false;
    const auto c = adoConnection();
    const bool pending = pendingTables().contains(tableName, Qt::CaseInsensitive);
    // The definition is built before beginEdit, so a column that has none returns false without
    // eveFree being raised. The key is made part of the definition only when it goes into a CREATE
    // TABLE.
    const QString def = column.getColumnDefinitionSQL(c->dialect(), pending && column.getKeyType() == 1);
    if (def.isEmpty() || !beginEdit())
        return false;
    QString sql;
    if (pending) {
        sql = QStringLiteral("CREATE TABLE ") + c->dialect().quote(tableName) + QStringLiteral(" (") + def + u')';
    } else {
        sql = QStringLiteral("ALTER TABLE ") + c->dialect().quote(tableName) + QStringLiteral(" ADD COLUMN ") + def;
        // PostgreSQL lets ADD COLUMN declare the primary key, whereas SQLite refuses that, so on
        // other drivers the key is left out of the statement.
        if (column.getKeyType() == 1 && c->driver() == ado::Driver::PostgreSQL)
            sql += QStringLiteral(" PRIMARY KEY");
    }
    if (!runStatement(sql))
        return false;
    // Done only after the statement has succeeded: if it fails, the announcement stays and the
    // column can be added again.
    if (pending)
        pendingTables().removeAll(tableName);
    // The engine may store another type than the one asked for, so the column is read back before
    // the event is raised. If that read fails, the type stays as passed and the edit still counts
    // as made.
    QList<ado::ColumnInfo> infos;
    if (ado::columns(*c, tableName, infos))
        for (const ado::ColumnInfo& info : infos)
            if (info.name.compare(column.getColumnName(), Qt::CaseInsensitive) == 0) {
                clsZDOXColumn stored;
                stored.setFromColumnInfo(info);
                column.setColumnType(stored.getColumnType());
            }
    resetCache();
    if (m_sink)
        m_sink->eveColumnAdded(tableName, column.getColumnName());
    return true;
}

bool clsZDOXCatalog::editColumn(const QString& oldColumnName, const QString& newColumnName, const QString& tableName)
{
    if (tableName.isEmpty() || !beginEdit())
        return false;
    // No null check is needed, because beginEdit has confirmed through isCatalogReady that the
    // connection exists and is open.
    const ado::Dialect& d = adoConnection()->dialect();
    if (!runStatement(QStringLiteral("ALTER TABLE ") + d.quote(tableName) + QStringLiteral(" RENAME COLUMN ")
                      + d.quote(oldColumnName) + QStringLiteral(" TO ") + d.quote(newColumnName)))
        return false;
    resetCache();
    if (m_sink)
        m_sink->eveColumnRenamed(tableName, oldColumnName, newColumnName);
    return true;
}

// An empty table name is refused before beginEdit, so it raises neither a message nor eveFree. The
// engine decides whether the column can go; its refusal arrives as the message from runStatement,
// and the cached columns then stay as they were.
bool clsZDOXCatalog::deleteColumn(const QString& columnName, const QString& tableName)
{
    if (tableName.isEmpty() || !beginEdit())
        return false;
    const ado::Dialect& d = adoConnection()->dialect();
    if (!runStatement(QStringLiteral("ALTER TABLE ") + d.quote(tableName) + QStringLiteral(" DROP COLUMN ")
                      + d.quote(columnName)))
        return false;
    resetCache();
    if (m_sink)
        m_sink->eveColumnDeleted(tableName, columnName);
    return true;
}
