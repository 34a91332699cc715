#include "objects/text/clsVFDatabase.h"

#include "core/taggedtext/modBufferIO.h"
#include "objects/text/infRecordValues.h"
#include "texts/modServices.h"

using modServices::Service;

QString clsVFDatabase::getFieldValue(clsDrawContext& context)
{
    if (m_fieldName.isEmpty())
        return QString();
    const infRecordValues* values = Service<infRecordValues>::get("clsVFDatabase.getFieldValue");
    if (!values)
        return QString();
    return values->columnText(context, m_fieldName).value_or(QString());
}

bool clsVFDatabase::isLinkedWithDB(const clsZDOSession* session) const
{
    if (!session)
        return false;
    const infRecordValues* values = Service<infRecordValues>::get("clsVFDatabase.isLinkedWithDB");
    return values && values->hasColumn(session, m_fieldName);
}

bool clsVFDatabase::containsDBField(const QString& fieldName) const
{
    return QString::compare(fieldName, m_fieldName, Qt::CaseInsensitive) == 0;
}

bool clsVFDatabase::containsAnyDBField() const { return !m_fieldName.trimmed().isEmpty(); }

bool clsVFDatabase::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsVFDatabase*>(&other);
    if (!source)
        return false;
    m_fieldName = source->m_fieldName;
    return true;
}

bool clsVFDatabase::readObject(const QString& buffer)
{
    m_fieldName = modBufferIO::readText(buffer, u"FieldName");
    return true;
}

QString clsVFDatabase::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeText(u"FieldName", m_fieldName));
}
