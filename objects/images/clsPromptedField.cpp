#include "objects/images/clsPromptedField.h"

#include "core/modBufferIO.h"
#include "graphics/geoLong.h"

QString clsPromptedField::writeObject() const
{
    QString content = modBufferIO::writeText(u"FieldName", m_name);
    content += modBufferIO::writeElement(u"FilledInValue", m_storedText);
    content += modBufferIO::writeValue(u"FillEvery", m_fillEvery);
    content += modBufferIO::writeValue(u"SerializeOn", m_serializeOn);
    content += modBufferIO::writeValue(u"DataFormat", m_dataFormat);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsPromptedField::readObject(const QString& buffer)
{
    const auto whole = [&](QStringView key) { return geoLong::round(modBufferIO::readValue(buffer, key)).value_or(0); };
    m_name = modBufferIO::readText(buffer, u"FieldName");
    setFilledInValue(modBufferIO::readElement(buffer, u"FilledInValue").toString());
    setFillEvery(whole(u"FillEvery"));
    m_serializeOn = whole(u"SerializeOn");
    m_dataFormat = whole(u"DataFormat");
    return !buffer.isEmpty();
}

bool clsPromptedField::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsPromptedField*>(&other);
    if (!source)
        return false;
    *this = *source;
    return true;
}

void clsPromptedField::setFilledInValue(const QVariant& value)
{
    m_value = value;
    if (value.typeId() != QMetaType::QByteArray)
        m_storedText = value.toString();
}
