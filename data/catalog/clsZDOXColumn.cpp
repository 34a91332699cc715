#include "data/catalog/clsZDOXColumn.h"

#include "data/filter/modZDOMatch.h"
#include "data/select/modZDOSQL.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoDialect.h"
#include "platform/ado/adoField.h"
#include "platform/ado/adoSchema.h"
#include "platform/ado/adoTypes.h"

void clsZDOXColumn::setFromColumnInfo(const ado::ColumnInfo& info)
{
    m_name = info.name;
    ado::TypeAndSize t = info.typeName.isEmpty() && info.type.isValid()
        ? ado::typeFromMetaType(info.type, info.length)
        : ado::typeFromDeclared(info.typeName, info.length);
    // ODBC drivers report the value type's name, not the declaration.
    if (t.type == ado::adUnsupported && info.type.isValid()
        && info.typeName == QString::fromLatin1(info.type.name()))
        t = ado::typeFromMetaType(info.type, info.length);
    m_type = modADODataTypes::isSupportedDataType(t.type) ? t.type : -1;
    m_size = t.size;
    m_autoNumber = info.autoIncrement;
    m_nullable = info.nullable;
    m_keyType = info.primaryKey ? 1 : 0;
}

void clsZDOXColumn::setFromADOField(const ado::FieldInfo& field)
{
    m_name = field.name;
    const ado::TypeAndSize t = ado::typeFromMetaType(field.type, field.length);
    m_type = modADODataTypes::isSupportedDataType(t.type) ? t.type : -1;
    m_size = t.size;
    m_autoNumber = field.autoIncrement;
    m_nullable = !field.required;
}

QString clsZDOXColumn::getColumnDefinitionSQL(const ado::Dialect& dialect, bool inPrimaryKey) const
{
    const QString type = ado::sqlTypeFor(dialect.driver(), m_type, m_size, m_autoNumber);
    if (type.isEmpty())
        return QString();
    QString sql = dialect.quote(m_name) + u' ' + type;
    // SQLite numbers a lone INTEGER PRIMARY KEY itself; the key is then
    // declared on the column rather than as a table constraint.
    if (m_autoNumber && dialect.driver() == ado::Driver::SQLite && inPrimaryKey)
        sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    else if (!m_nullable || inPrimaryKey || modADODataTypes::isBooleanDataType(m_type))
        sql += QStringLiteral(" NOT NULL");
    // A Yes/No column holds No until it is set, as a new record leaves it:
    // added to a table that holds records it has a value for each of them,
    // which the engines ask of a column that takes no empty value.
    if (modADODataTypes::isBooleanDataType(m_type) && !inPrimaryKey) {
        if (dialect.driver() == ado::Driver::PostgreSQL)
            sql += QStringLiteral(" DEFAULT FALSE");
        else if (dialect.driver() == ado::Driver::SQLite)
            sql += QStringLiteral(" DEFAULT 0");
    }
    return sql;
}

bool clsZDOXColumn::copyFrom(const infKvqObject& other)
{
    const auto* column = dynamic_cast<const clsZDOXColumn*>(&other);
    if (!column)
        return false;
    assignObject(*column);
    return true;
}

void clsZDOXColumn::assignObject(const clsZDOXColumn& other)
{
    m_name = other.m_name;
    m_type = other.m_type;
    m_size = other.m_size;
    m_autoNumber = other.m_autoNumber;
    m_keyType = other.m_keyType;
    m_nullable = other.m_nullable;
}

bool clsZDOXColumn::isBinary() const
{
    return modZDO::isDataTypeInColumnCategory(m_type, m_size, 1);
}

void clsZDOXColumn::renameTable(const QString& oldTable, const QString& newTable)
{
    m_name = modZDOSQL::renameTableInName(m_name, oldTable, newTable);
}

void clsZDOXColumn::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    m_name = modZDOSQL::renameColumnInName(m_name, table, oldName, newName);
}

std::shared_ptr<clsZDOXColumn> clsZDOXColumn::getColumnWithTableNamePrefixed(const QString& tableName) const
{
    auto copy = std::make_shared<clsZDOXColumn>();
    copy->assignObject(*this);
    copy->m_name = tableName + u'.' + m_name;
    return copy;
}

bool clsZDOXColumn::isSameAs(const clsZDOXColumn* other) const
{
    return other && m_name.compare(other->m_name, Qt::CaseInsensitive) == 0 && m_type == other->m_type
        && m_size == other->m_size && m_autoNumber == other->m_autoNumber;
}

QString clsZDOXColumn::getSQLString(const QString& prefix, const QString& suffix) const
{
    return modZDOSQL::getQuotedName(m_name, prefix, suffix);
}
