/*
 * Assembles a complete SELECT from four choices, with the command that owns the statement as the
 * only way to the schema. The public query methods all end in buildSQLQuery and differ in the
 * extra condition, in whether database constants are replaced, and in which filter or sort text
 * stands in for the stored one. Join condition and filter are built apart and meet in a single
 * WHERE. Nothing built is cached, so a text reflects the choices and the schema at the time of the
 * call.
 */
#include "data/select/clsZDOSelectStatement.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/clsZDOXTable.h"
#include "data/catalog/clsZDOXTableList.h"
#include "data/select/modDBConstants.h"
#include "data/select/modZDOSQL.h"

// The owner is not copied: the target keeps its own command and resolves names against that
// command's schema.
void clsZDOSelectStatement::assignObject(const clsZDOSelectStatement* other)
{
    if (!other || other == this)
        return;
    m_columns.assignObject(&other->m_columns);
    m_tables.assignObject(&other->m_tables);
    m_filter.assignObject(&other->m_filter);
    m_sort.assignObject(&other->m_sort);
}

// The four setters copy the choice in, and null puts the defaults back. The fresh object is needed
// because assignObject ignores a null source.
void clsZDOSelectStatement::setSelectColumnChoice(const clsZDOSelectColumnChoice* choice)
{
    const clsZDOSelectColumnChoice fresh;
    m_columns.assignObject(choice ? choice : &fresh);
}

void clsZDOSelectStatement::setSelectTableChoice(const clsZDOSelectTableChoice* choice)
{
    const clsZDOSelectTableChoice fresh;
    m_tables.assignObject(choice ? choice : &fresh);
}

void clsZDOSelectStatement::setSelectFilterChoice(const clsZDOSelectFilterChoice* choice)
{
    const clsZDOSelectFilterChoice fresh;
    m_filter.assignObject(choice ? choice : &fresh);
}

void clsZDOSelectStatement::setSelectSortChoice(const clsZDOSelectSortChoice* choice)
{
    const clsZDOSelectSortChoice fresh;
    m_sort.assignObject(choice ? choice : &fresh);
}

// Null when there is no owner or the owner has no schema; the choices then give mostly empty
// texts.
clsZDOSchema* clsZDOSelectStatement::getActiveSchema() const
{
    return m_owner ? m_owner->getActiveSchema() : nullptr;
}

QString clsZDOSelectStatement::identifierPrefix() const
{
    const clsZDOSchema* s = getActiveSchema();
    return s ? s->getIdentifierPrefix() : QString();
}

QString clsZDOSelectStatement::identifierSuffix() const
{
    const clsZDOSchema* s = getActiveSchema();
    return s ? s->getIdentifierSuffix() : QString();
}

void clsZDOSelectStatement::renameTable(const QString& oldName, const QString& newName)
{
    m_columns.renameTable(oldName, newName);
    m_tables.renameTable(oldName, newName);
    m_filter.renameTable(oldName, newName);
    m_sort.renameTable(oldName, newName);
}

// The table choice is left out because it stores no column names.
void clsZDOSelectStatement::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    m_columns.renameColumn(table, oldName, newName);
    m_filter.renameColumn(table, oldName, newName);
    m_sort.renameColumn(table, oldName, newName);
}

// True only says that the buffer was not empty. Results of the four inner reads are not looked at,
// and a choice whose block is empty keeps its present values.
bool clsZDOSelectStatement::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_columns.readObject(modBufferIO::readElement(buffer, m_columns.getSaveTag()).toString());
    m_tables.readObject(modBufferIO::readElement(buffer, m_tables.getSaveTag()).toString());
    m_filter.readObject(modBufferIO::readElement(buffer, m_filter.getSaveTag()).toString());
    m_sort.readObject(modBufferIO::readElement(buffer, m_sort.getSaveTag()).toString());
    return true;
}

QString clsZDOSelectStatement::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_columns.writeObject() + m_tables.writeObject()
                                                       + m_filter.writeObject() + m_sort.writeObject());
}

// Two statements are the same when they give the same query text, not when their stored fields
// match: a saved filter that is stored but not chosen makes no difference. Constants stay
// unreplaced, so one that stands for the current time cannot make equal statements differ.
bool clsZDOSelectStatement::isSameAs(const clsZDOSelectStatement* other) const
{
    if (!other)
        return false;
    const QString p = QStringLiteral("[");
    const QString s = QStringLiteral("]");
    return getSQLQueryForComparison(p, s) == other->getSQLQueryForComparison(p, s);
}

// Code 3 counts as a filter, since its text is "(1 = 0)". The condition of a custom join does not
// count, as it is not part of the filter choice.
bool clsZDOSelectStatement::isFilterOn() const
{
    return m_filter.getChoice() != 0 && !m_filter.getSQLString(*this).trimmed().isEmpty();
}

QString clsZDOSelectStatement::getSQLQuery(const QString& prefix, const QString& suffix) const
{
    return buildSQLQuery(prefix, suffix, QString(), true);
}

// The added condition makes the source check the whole statement without returning rows.
QString clsZDOSelectStatement::getSQLQueryForValidation(const QString& prefix, const QString& suffix) const
{
    return buildSQLQuery(prefix, suffix, QStringLiteral("1 = 0"), true);
}

QString clsZDOSelectStatement::getSQLQueryForComparison(const QString& prefix, const QString& suffix) const
{
    return buildSQLQuery(prefix, suffix, QString(), false);
}

QString clsZDOSelectStatement::getSQLQueryWithFilter(const QString& prefix, const QString& suffix,
                                                     const QString& filter) const
{
    // An own filter's text needs the schema, as the filter choice reads it.
    const QString own = getActiveSchema() ? filter : QString();
    // The pointer is passed even when the text is empty: a non-null pointer replaces the stored
    // filter, so an empty text means no filter and not a return to the stored one.
    return buildSQLQuery(prefix, suffix, QString(), true, &own);
}

QString clsZDOSelectStatement::getSQLQueryWithSort(const QString& prefix, const QString& suffix,
                                                   const QString& order) const
{
    // Takes the place of the stored filter, so the trial checks the sort without reading rows and
    // without depending on that filter.
    const QString none = QStringLiteral("(1 = 0)");
    const QString own = getActiveSchema() ? order : QString();
    return buildSQLQuery(prefix, suffix, QString(), true, &none, &own);
}

// Applies to table choice 1 only. Each step that fails, be it no schema, another class of join
// source or an unknown join name, ends in the empty text.
QString clsZDOSelectStatement::joinCondition(const QString& prefix, const QString& suffix) const
{
    if (m_tables.getTableChoice() == 1)
        if (const auto* joins = dynamic_cast<const clsZDOSchemaJoinList*>(
                getActiveSchema() ? getActiveSchema()->getJoinSources() : nullptr))
            if (const clsZDOSchemaJoin* join = joins->getJoinByName(m_tables.getTableString()))
                return join->getFilter()->getCondition(prefix, suffix);
    return QString();
}

// With "[" and "]" as quotes, a column named Unit.Price that was written as [Unit].[Price] becomes
// [Unit.Price]; otherwise the source would take Unit for a table.
QString clsZDOSelectStatement::withDottedColumnNames(const QString& text, const QString& prefix,
                                                     const QString& suffix) const
{
    // Most texts name no column cut at a dot: the columns are looked up
    // only for a text that holds a quoted name of several parts.
    if (!modZDOSQL::mayHoldDottedColumnNames(text, prefix, suffix))
        return text;
    clsZDOSchema* schema = getActiveSchema();
    if (!schema)
        return text;
    QList<modZDOSQL::SourceColumn> columns;
    const auto add = [&columns](const QString& table, const clsZDOXColumnList* list) {
        for (int32_t i = 1; list && i <= list->getNumberOfColumns(); ++i)
            if (const clsZDOXColumn* c = list->getColumnAtIndex(i))
                columns.append({table, c->getColumnName()});
    };
    // This can send a probe query for each text that passes the check above, because the columns
    // found are not kept between calls.
    if (m_tables.getTableChoice() == 2) {
        const ZDOXColumnListPtr probed = m_tables.getProbedColumnList(*this);
        add(QString(), probed.get());
    } else if (const ZDOXTableListPtr tables = m_tables.getZDOXTableList(*this)) {
        // Table names go along only when several tables are read; for a single table the columns
        // are recorded with an empty table name.
        const bool qualified = tables->getNumberOfTables() > 1;
        for (int32_t i = 1; i <= tables->getNumberOfTables(); ++i) {
            const clsZDOXTable* t = tables->getTableAtIndex(i);
            const ZDOXColumnListPtr list = t ? t->getZDOXColumnList(schema, false) : nullptr;
            add(qualified ? t->getTableName() : QString(), list.get());
        }
    }
    return modZDOSQL::joinDottedColumnNames(text, columns, prefix, suffix);
}

// The given quotes serve the join condition and the dotted names, while the four choices quote
// with the schema's own. A null filter or sort pointer means the stored choice is used.
QString clsZDOSelectStatement::buildSQLQuery(const QString& prefix, const QString& suffix, const QString& extra,
                                             bool replaceConstants, const QString* filter, const QString* sort) const
{
    QString q = QStringLiteral("select ") + withDottedColumnNames(m_columns.getSQLString(*this), prefix, suffix)
        + QStringLiteral(" from ")
        + m_tables.getSQLString(*this);
    QString j = withDottedColumnNames(joinCondition(prefix, suffix), prefix, suffix);
    QString f = withDottedColumnNames(filter ? *filter : m_filter.getSQLString(*this), prefix, suffix);
    // The parentheses keep an "or" in the filter from escaping the extra condition: a = 1 or b = 2
    // becomes ( a = 1 or b = 2 ) and ( 1 = 0 ).
    if (!extra.trimmed().isEmpty())
        f = f.isEmpty() ? extra : QStringLiteral("( ") + f + QStringLiteral(" ) and ( ") + extra + QStringLiteral(" )");
    if (!j.isEmpty() || !f.isEmpty()) {
        // Constants are replaced in the two conditions only, after the dotted names are joined;
        // the select list and the sort keep their text.
        if (replaceConstants) {
            j = modDBConstants::getReplacedDBConstantsText(j);
            f = modDBConstants::getReplacedDBConstantsText(f);
        }
        // Parentheses are needed only when both parts exist, as in (a = b) and (c = 1). If one is
        // empty, joining the two strings below yields the other unchanged.
        if (!j.isEmpty() && !f.isEmpty()) {
            j = QStringLiteral("(") + j + QStringLiteral(") and ");
            f = QStringLiteral("(") + f + QStringLiteral(")");
        }
        q += QStringLiteral(" where ") + j + f;
    }
    // The criteria list's sort starts with its own blank; a typed one
    // ("LOWER([Name]) DESC") may not, and must not run into the keyword.
    const QString s = withDottedColumnNames(sort ? *sort : m_sort.getSQLString(*this), prefix, suffix);
    if (!s.isEmpty())
        q += (s.front().isSpace() ? QStringLiteral(" Order By") : QStringLiteral(" Order By ")) + s;
    return q;
}
