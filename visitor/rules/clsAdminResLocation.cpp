/*
 * Writes a location as a tagged block, reads it back under the same keys and copies one location
 * onto another, with the type-checked copy handing over to the one that takes a pointer.
 */
#include "visitor/rules/clsAdminResLocation.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString clsAdminResLocation::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"ID", m_id) + kCrLf;
    inner += modBufferIO::writeText(u"Name", m_name) + kCrLf;
    inner += modBufferIO::writeText(u"Description", m_description) + kCrLf;
    inner += modBufferIO::writeValue(u"FunctionalGroupOption", m_functionalGroupOption) + kCrLf;
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminResLocation::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    // Without an HVLocation element the whole text is read as the items themselves, which is why
    // the result is true in either case.
    const QString inner = found ? found->toString() : buffer;
    m_id = modStoredBlock::readInt(inner, u"ID", 0);
    m_name = modBufferIO::readText(inner, u"Name");
    m_description = modBufferIO::readText(inner, u"Description");
    m_functionalGroupOption = modStoredBlock::readInt(inner, u"FunctionalGroupOption", kAllUserGroups);
    return true;
}

bool clsAdminResLocation::assignObject(const infPersistent& other)
{
    const auto* location = dynamic_cast<const clsAdminResLocation*>(&other);
    if (!location)
        return false;
    // Passing the pointer selects the overload below; passing the reference would call this method
    // again.
    assignObject(location);
    return true;
}

// Fields are copied one by one, so a new one has to be added here too.
void clsAdminResLocation::assignObject(const clsAdminResLocation* other)
{
    if (!other)
        return;
    m_id = other->m_id;
    m_name = other->m_name;
    m_description = other->m_description;
    m_functionalGroupOption = other->m_functionalGroupOption;
}
