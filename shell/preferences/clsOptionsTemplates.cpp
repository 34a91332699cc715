#include "shell/preferences/clsOptionsTemplates.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

QString clsOptionsTemplates::writeObject() const
{
    using modBufferIO::writeText;
    QString c;
    c += modBufferIO::writeValue(u"MeasuringUnit", m_measuringUnit);
    c += writeText(u"DocumentGroup", m_documentGroup);
    c += writeText(u"CategoryName", m_categoryName);
    c += writeText(u"ProductName", m_productName);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsTemplates::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readText;
    if (const auto v = modOptionsCommon::readLong(buffer, u"MeasuringUnit", 1))
        setMeasuringUnit(*v);
    setDocumentGroup(readText(buffer, u"DocumentGroup"));
    setCategoryName(readText(buffer, u"CategoryName"));
    setProductName(readText(buffer, u"ProductName"));
    return true;
}

void clsOptionsTemplates::assignObject(const clsOptionsTemplates* other)
{
    *this = other ? *other : clsOptionsTemplates();
}

bool clsOptionsTemplates::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsTemplates*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
