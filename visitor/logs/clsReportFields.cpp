#include "visitor/logs/clsReportFields.h"

void clsReportFields::clearReportFields()
{
    m_fields.lowerBound = 1;
    m_fields.values = QStringList(8, QString());
}

void clsReportFields::setDefaultReportFields()
{
    clearReportFields();
    const QStringList names{QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Company"),
                            QStringLiteral("Department")};
    for (int i = 0; i < names.size(); ++i)
        m_fields.values[i] = names[i];
}

void clsReportFields::setField(int32_t position, const QString& text)
{
    const int32_t i = position - m_fields.lowerBound;
    if (i >= 0 && i < getNumOfFields())
        m_fields.values[i] = text;
}

QString clsReportFields::getField(int32_t position) const
{
    const int32_t i = position - m_fields.lowerBound;
    return i >= 0 && i < getNumOfFields() ? m_fields.values[i] : QString();
}

QStringList clsReportFields::extractCollection() const
{
    QStringList out;
    for (const QString& v : m_fields.values)
        if (!v.isEmpty())
            out.append(v);
    return out;
}

void clsReportFields::loadFromCollection(const QStringList& items)
{
    for (int i = 0; i < m_fields.values.size(); ++i)
        m_fields.values[i] = items.value(i);
}

void clsReportFields::setFields(const modBufferIO::TextArray& fields)
{
    if (!fields.isEmpty())
        m_fields = fields;
}

QString clsReportFields::writeObject() const
{
    modBufferIO::TextArray out = m_fields;
    if (out.isEmpty())
        out.lowerBound = 0;
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeArray(u"Fields", out));
}

bool clsReportFields::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    if (!modBufferIO::isElementPresent(buffer, u"Fields"))
        return true;
    setFields(modBufferIO::readArray(buffer, u"Fields"));
    return true;
}

bool clsReportFields::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsReportFields*>(&other);
    if (!o)
        return false;
    setFields(o->getFields());
    return true;
}
