/*
 * Finds a record's field by its full name first, then by the part behind the last dot.
 */
#include "document/clsCurrentRecord.h"

// The pointer leads into m_fields, so a later addField may invalidate it.
const QVariant* clsCurrentRecord::findField(const QString& name) const
{
    for (const Field& field : m_fields)
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field.value;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return nullptr;
    const QString column = name.mid(dot + 1);
    for (const Field& field : m_fields)
        if (field.name.compare(column, Qt::CaseInsensitive) == 0)
            return &field.value;
    return nullptr;
}
