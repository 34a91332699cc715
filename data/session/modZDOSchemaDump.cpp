#include "data/session/modZDOSchemaDump.h"

#include "data/catalog/clsZDOXColumn.h"
#include "data/types/modZDODataTypeFormatting.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "texts/modCaptionsCommon.h"

#include <QLoggingCategory>

namespace modZDOSchemaDump {

namespace {

Q_LOGGING_CATEGORY(lcSchema, "quillory.data.schema")

QString row(const QStringList& cells)
{
    return cells.join(u'\t');
}

} // namespace

QStringList getSchemaLines(const ado::Connection* c, int32_t kind)
{
    switch (kind) {
    case adSchemaTables:
    case adSchemaViews:
    case adSchemaColumns:
    case adSchemaPrimaryKeys:
    case adSchemaForeignKeys: break;
    default: modCaptionsCommon::showSchemaNotSupportedMessage(); return {};
    }
    if (!c || !c->isOpen())
        return {};
    QStringList out;
    const QStringList tables = ado::tables(*c);
    const QStringList views = ado::views(*c);
    switch (kind) {
    case adSchemaTables:
        out << row({QStringLiteral("TABLE_NAME"), QStringLiteral("TABLE_TYPE")});
        for (const QString& t : tables)
            out << row({t, QStringLiteral("TABLE")});
        for (const QString& v : views)
            out << row({v, QStringLiteral("VIEW")});
        break;
    case adSchemaViews:
        out << row({QStringLiteral("TABLE_NAME")});
        for (const QString& v : views)
            out << v;
        break;
    case adSchemaColumns:
        out << row({QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"), QStringLiteral("ORDINAL_POSITION"),
                    QStringLiteral("IS_NULLABLE"), QStringLiteral("DATA_TYPE"),
                    QStringLiteral("CHARACTER_MAXIMUM_LENGTH")});
        for (const QString& t : tables + views) {
            QList<ado::ColumnInfo> cols;
            ado::columns(*c, t, cols);
            for (int i = 0; i < cols.size(); ++i) {
                clsZDOXColumn column;
                column.setFromColumnInfo(cols[i]);
                out << row({t, cols[i].name, QString::number(i + 1),
                            cols[i].nullable ? QStringLiteral("True") : QStringLiteral("False"),
                            modZDODataTypeFormatting::getDataTypeName(column.getColumnType()),
                            column.getColumnSize() > 0 ? QString::number(column.getColumnSize()) : QString()});
            }
        }
        break;
    case adSchemaPrimaryKeys:
    case adSchemaForeignKeys:
        out << row({QStringLiteral("TABLE_NAME"), QStringLiteral("COLUMN_NAME"), QStringLiteral("ORDINAL")});
        for (const QString& t : tables) {
            const QStringList keys = kind == adSchemaPrimaryKeys ? ado::primaryKey(*c, t) : ado::foreignKeyColumns(*c, t);
            for (int i = 0; i < keys.size(); ++i)
                out << row({t, keys[i], QString::number(i + 1)});
        }
        break;
    }
    return out;
}

QStringList writeSchemaToDebugOutput(const ado::Connection* c, int32_t kind)
{
    const QStringList lines = getSchemaLines(c, kind);
    for (const QString& line : lines)
        qCInfo(lcSchema).noquote() << line;
    return lines;
}

} // namespace modZDOSchemaDump
