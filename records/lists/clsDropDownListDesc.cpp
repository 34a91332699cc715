/*
 * Holds a list's number and name with the properties object that carries its entries, and copies,
 * compares and stores them as one. The properties may be absent, which writing and comparing allow
 * for. assignObject hands the source's properties to setDropDownListProperties, which builds a
 * separate object for the target.
 */
#include "records/lists/clsDropDownListDesc.h"

#include "core/taggedtext/modBufferIO.h"

void clsDropDownListDesc::setDropDownListProperties(const clsDropDownListProperties* properties)
{
    if (!properties) {
        m_properties.reset();
        return;
    }
    m_properties = std::make_shared<clsDropDownListProperties>();
    m_properties->assignObject(*properties);
}

bool clsDropDownListDesc::isSameAs(const clsDropDownListDesc* other) const
{
    if (!other || other->m_id != m_id || other->m_name != m_name)
        return false;
    // Two lists without properties match; one with and one without differ. Past this test both
    // pointers can be followed.
    if (!m_properties || !other->m_properties)
        return !m_properties && !other->m_properties;
    return m_properties->isSameAs(other->m_properties.get());
}

QString clsDropDownListDesc::writeObject() const
{
    QString inner = modBufferIO::writeValue(u"DropDownListID", m_id) + modBufferIO::writeText(u"DropDownListName", m_name);
    if (m_properties)
        inner += m_properties->writeObject();
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsDropDownListDesc::readObject(const QString& buffer)
{
    m_id = int32_t(modBufferIO::readValue(buffer, u"DropDownListID", 0));
    m_name = modBufferIO::readText(buffer, u"DropDownListName");
    // Starts from no entries, since reading appends to those present.
    m_properties = std::make_shared<clsDropDownListProperties>();
    m_properties->readObject(buffer);
    return true;
}

bool clsDropDownListDesc::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDropDownListDesc*>(&other);
    if (!o)
        return false;
    m_id = o->m_id;
    m_name = o->m_name;
    setDropDownListProperties(o->m_properties.get());
    return true;
}
