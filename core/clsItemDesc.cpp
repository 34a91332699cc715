/*
 * Describes an item by ID, name and three flags, and holds its own copy of the item itself.
 * Copying and loading both create the item from its class name through modClasses, then fill it.
 * The saved form therefore carries the class name beside the item's own element. Errors raised by
 * the item are cleared here and don't reach the caller.
 */
#include "core/clsItemDesc.h"

#include "core/modBufferIO.h"
#include "core/modClasses.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Rounds halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int32_t wholeNumber(double d)
{
    const double r = rt::roundHalfEven(d);
    // Negating the range test also catches NaN, which fails every comparison; it gives 0, as an
    // overflow does.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(r);
}

} // namespace

QString clsItemDesc::getTypeName() const
{
    return m_item ? m_item->className() : QString();
}

// A null item leaves the held one in place; a copy that fails leaves none.
void clsItemDesc::setItem(const PersistentPtr& item)
{
    if (!item)
        return;
    try {
        PersistentPtr copy = modClasses::kvqCreateObjectAs<infPersistent>(item->className());
        if (copy && !copy->assignObject(*item))
            copy.reset();
        m_item = std::move(copy);
    } catch (...) {
        m_item.reset();
        rt::clearError();
    }
}

bool clsItemDesc::assignObject(const infPersistent& other)
{
    const auto* desc = dynamic_cast<const clsItemDesc*>(&other);
    if (!desc)
        return false;
    // Assigning to itself would only replace the item with a copy of itself.
    if (desc == this)
        return true;
    m_id = desc->m_id;
    m_name = desc->m_name;
    setItem(desc->m_item);
    m_visible = desc->m_visible;
    m_accessible = desc->m_accessible;
    m_editable = desc->m_editable;
    return true;
}

bool clsItemDesc::readObject(const QString& buffer)
{
    try {
        m_id = wholeNumber(modBufferIO::readValue(buffer, u"ID"));
        m_name = modBufferIO::readText(buffer, u"Name");
        m_visible = modBufferIO::readBoolean(buffer, u"Visible", true);
        m_accessible = modBufferIO::readBoolean(buffer, u"Accessible", true);
        m_editable = modBufferIO::readBoolean(buffer, u"Editable", false);
        const QString typeName = modBufferIO::readText(buffer, u"TypeName");
        if (typeName.isEmpty())
            return true;
        // The item must exist before its data is read, because its own save tag locates its
        // element in the buffer.
        m_item = modClasses::kvqCreateObjectAs<infPersistent>(typeName);
        if (m_item)
            m_item->readObject(modBufferIO::getElementWithTags(buffer, m_item->getSaveTag()).toString());
    } catch (...) {
        // Fields read before the error keep their new values, and the result is still true.
        rt::clearError();
    }
    return true;
}

QString clsItemDesc::writeObject() const
{
    QString content = modBufferIO::writeValue(u"ID", m_id);
    content += modBufferIO::writeText(u"Name", m_name);
    content += modBufferIO::writeBoolean(u"Visible", m_visible);
    content += modBufferIO::writeBoolean(u"Accessible", m_accessible);
    content += modBufferIO::writeBoolean(u"Editable", m_editable);
    if (m_item) {
        try {
            // readObject needs this name to create the right class.
            content += modBufferIO::writeText(u"TypeName", m_item->className());
            content += m_item->writeObject() + kCrLf;
        } catch (...) {
            rt::clearError();
        }
    }
    return modBufferIO::writeElement(getSaveTag(), content);
}
