#include "shell/preferences/clsReportFields.h"

namespace {
constexpr const char* kDefaultNames[] = {"First Name", "Last Name", "Company", "Department"};
}

QString clsReportFields::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeArray(u"Fields", m_fields));
}

bool clsReportFields::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    setFields(modBufferIO::readArray(found ? *found : QStringView(buffer), u"Fields"));
    return true;
}

bool clsReportFields::assignObject(const infPersistent& other)
{
    const auto* fields = dynamic_cast<const clsReportFields*>(&other);
    if (!fields)
        return false;
    setFields(fields->m_fields);
    return true;
}

void clsReportFields::clearReportFields()
{
    m_fields.lowerBound = 1;
    m_fields.values = QStringList(kFieldCount, QString());
}

void clsReportFields::setDefaultReportFields()
{
    clearReportFields();
    for (int32_t i = 0; i < 4; ++i)
        setField(i + 1, QString::fromLatin1(kDefaultNames[i]));
}

void clsReportFields::setField(int32_t position, const QString& text)
{
    const qsizetype at = qsizetype(position) - m_fields.lowerBound;
    if (at >= 0 && at < m_fields.values.size())
        m_fields.values[at] = text;
}

QString clsReportFields::getField(int32_t position) const
{
    const qsizetype at = qsizetype(position) - m_fields.lowerBound;
    return at >= 0 && at < m_fields.values.size() ? m_fields.values[at] : QString();
}

QStringList clsReportFields::extractCollection() const
{
    QStringList texts;
    for (const QString& text : m_fields.values)
        if (!text.isEmpty())
            texts.append(text);
    return texts;
}

void clsReportFields::loadFromCollection(const QStringList& texts)
{
    for (qsizetype k = 0; k < m_fields.values.size(); ++k)
        m_fields.values[k] = k < texts.size() ? texts[k] : QString();
}

void clsReportFields::setFields(const modBufferIO::TextArray& fields)
{
    if (!fields.isEmpty())
        m_fields = fields;
}
