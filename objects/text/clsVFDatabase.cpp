#include "objects/text/clsVFDatabase.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/format/modZDOValueFormat.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"

QString clsVFDatabase::getFieldValue(clsDrawContext& context)
{
    if (m_fieldName.isEmpty())
        return QString();
    const auto records = context.getDataSet().getRecords();
    const auto column = records ? records->getCurrentColumn(m_fieldName) : std::nullopt;
    return column ? formattedColumnValue(context, m_fieldName, column->value) : QString();
}

QString clsVFDatabase::formattedColumnValue(const clsDrawContext& context, const QString& column, const QVariant& value)
{
    const auto document = context.getDocument();
    const auto session = document ? document->getZDOSession() : nullptr;
    const auto* view = session ? dynamic_cast<const clsZDORecordView*>(session->getRecordView()) : nullptr;
    return view ? view->getFormattedData(column, value) : modZDOValueFormat::displayText(value);
}

bool clsVFDatabase::isLinkedWithDB(const clsZDOSession* session) const
{
    if (!session)
        return false;
    const auto* records = dynamic_cast<const clsZDORecordset*>(session->getRecordset());
    return records && records->hasFetchedColumn(m_fieldName);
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
