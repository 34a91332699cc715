#include "data/catalog/clsZDOXColumn.h"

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
    return sql;
}
