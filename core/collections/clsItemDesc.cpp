/*
 * Copies, reads and writes one list entry together with the object attached to it. Copying and
 * reading both build the attached object anew from its class name through the object factory, then
 * let that object fill itself. Since an attached object may be a descriptor too, reading can
 * recurse, and a counter per thread bounds the depth. Exceptions raised by the factory or the
 * attached object end here with the runtime error cleared.
 */
#include "core/collections/clsItemDesc.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "core/taggedtext/modDamageReports.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

#include <limits>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Descriptors holding descriptors nest by recursion; damaged or hostile
// text must not be able to nest them deeper than any real list does.
constexpr int kMaxReadDepth = 64;
thread_local int readDepth = 0;

// Raises the depth for one nested read and lowers it on every way out, an exception included; a
// missed decrement would shorten the limit for later reads on the thread. Copying is barred
// because a copy would lower the count twice.
struct DepthGuard {
    DepthGuard() { ++readDepth; }
    ~DepthGuard() { --readDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

void reportTooDeep()
{
    // Noted before the quiet test, so a quiet read still records the damage and only the message
    // is left out.
    modDamageReports::noteDamage();
    if (modDamageReports::isQuiet())
        return;
    modCLShare::reportDamage(
        modL10::getLocalizedString(QStringLiteral("The item list is damaged: its items are nested too deeply.")));
}

} // namespace

QString clsItemDesc::getTypeName() const
{
    return m_item ? m_item->className() : QString();
}

void clsItemDesc::setItem(const PersistentPtr& item)
{
    if (!item)
        return;
    try {
        PersistentPtr copy = modClasses::kvqCreateObjectAs<infPersistent>(item->className());
        // An object that refuses the assignment is dropped, so no half-filled copy gets attached.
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
    // Going on would replace the item with a copy of itself and detach callers that hold the
    // pointer from getItem.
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
    const modClasses::clsUnknownClassReport unknownClasses;
    try {
        m_id = rt::roundToInt32(modBufferIO::readValue(buffer, u"ID"));
        m_name = modBufferIO::readText(buffer, u"Name");
        m_visible = modBufferIO::readBoolean(buffer, u"Visible", true);
        m_accessible = modBufferIO::readBoolean(buffer, u"Accessible", true);
        m_editable = modBufferIO::readBoolean(buffer, u"Editable", false);
        const QString typeName = modBufferIO::readText(buffer, u"TypeName");
        if (typeName.isEmpty())
            return true;
        m_item = modClasses::kvqCreateObjectAs<infPersistent>(typeName);
        if (!m_item)
            return true;
        // The outermost descriptor tests a depth of 0, so 64 items are read one inside the other;
        // the 65th is created and attached but left unread.
        if (readDepth >= kMaxReadDepth) {
            reportTooDeep();
            return true;
        }
        // The item's block follows its class name; searching from there keeps
        // an item whose tag is this descriptor's own from finding the
        // descriptor again.
        int32_t open = 0;
        int32_t close = 0;
        modBufferIO::findElementBounds(buffer, 1, u"<TypeName>", u"</TypeName>", open, close);
        // The bounds count from 1 and the view from 0: a close of 41 starts the view at index 40.
        // With no bounds found the whole buffer is searched.
        const QStringView rest = QStringView(buffer).mid(close > 0 ? close - 1 : 0);
        const DepthGuard guard;
        m_item->readObject(modBufferIO::getElementWithTags(rest, m_item->getSaveTag()).toString());
    } catch (...) {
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
            content += modBufferIO::writeText(u"TypeName", m_item->className());
            content += m_item->writeObject() + kCrLf;
        } catch (...) {
            rt::clearError();
        }
    }
    return modBufferIO::writeElement(getSaveTag(), content);
}
