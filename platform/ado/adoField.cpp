#include "platform/ado/adoField.h"

#include <QSqlField>

namespace ado {

FieldInfo fieldInfoOf(const QSqlField& field)
{
    FieldInfo f;
    f.name = field.name();
    f.type = field.metaType();
    f.length = field.length();
    f.precision = field.precision();
    f.autoIncrement = field.isAutoValue();
    f.required = field.requiredStatus() == QSqlField::Required;
    f.table = field.tableName();
    return f;
}

} // namespace ado
