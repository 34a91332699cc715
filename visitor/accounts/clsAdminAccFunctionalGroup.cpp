/*
 * Turns a functional group into a tagged block and back, and packs that block into the bytes of
 * the Content column. contentBytes wraps writeObject, and readContentBytes unpacks into
 * readObject, so both forms share one layout. The ID and name must be set from the row before
 * readContentBytes runs, because it restores them afterwards.
 */
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"

#include "core/container/modCompressedString.h"
#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

QString clsAdminAccFunctionalGroup::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"GroupID", m_id);
    inner += modBufferIO::writeText(u"GroupName", m_name);
    inner += modBufferIO::writeText(u"Description", m_description);
    inner += modBufferIO::writeBoolean(u"IsBuiltIn", m_isBuiltIn);
    inner += m_roles.writeObject();
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminAccFunctionalGroup::readObject(const QString& buffer)
{
    // Nothing is assigned before the tag is found, so a false return leaves the group as it was.
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QString inner = found->toString();
    m_id = modStoredBlock::readInt(inner, u"GroupID", 0);
    m_name = modBufferIO::readText(inner, u"GroupName");
    m_description = modBufferIO::readText(inner, u"Description");
    m_isBuiltIn = modBufferIO::readBoolean(inner, u"IsBuiltIn", false);
    // A block without roles grants nothing.
    m_roles.readObject(inner);
    return true;
}

bool clsAdminAccFunctionalGroup::assignObject(const infPersistent& other)
{
    const auto* group = dynamic_cast<const clsAdminAccFunctionalGroup*>(&other);
    if (!group)
        return false;
    if (group == this)
        return true;
    m_id = group->m_id;
    m_name = group->m_name;
    m_description = group->m_description;
    m_isBuiltIn = group->m_isBuiltIn;
    m_roles.assignObject(group->m_roles);
    return true;
}

QByteArray clsAdminAccFunctionalGroup::contentBytes() const
{
    return modCompressedString::writeStringToBytes(writeObject());
}

bool clsAdminAccFunctionalGroup::readContentBytes(const QByteArray& bytes)
{
    // An empty column counts as a successful read: the roles are cleared, while the description
    // and built-in mark keep their values.
    if (bytes.isEmpty()) {
        m_roles.denyAll();
        return true;
    }
    bool ok = false;
    const QString text = modCompressedString::readStringFromBytes(bytes, &ok);
    if (!ok) {
        m_roles.denyAll();
        return false;
    }
    // readObject overwrites both fields, so the row's values are saved first: with ID 5 from the
    // row and 4 in the block, the group ends with 5.
    const int32_t id = m_id;
    const QString name = m_name;
    if (!readObject(text)) {
        m_roles.denyAll();
        return false;
    }
    // The row's columns win over the copies in the block.
    m_id = id;
    m_name = name;
    return true;
}
