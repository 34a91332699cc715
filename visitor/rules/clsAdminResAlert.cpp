#include "visitor/rules/clsAdminResAlert.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"
#include "shell/databases/modPasswordHash.h"

QString clsAdminResAlert::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"ID", id);
    inner += modBufferIO::writeText(u"Name", name);
    inner += modBufferIO::writeText(u"Header", header);
    inner += modBufferIO::writeText(u"Message", message);
    inner += modBufferIO::writeValue(u"ShowOnAction", showOnAction);
    inner += modBufferIO::writeBoolean(u"ClearanceRequired", clearanceRequired);
    inner += modBufferIO::writeText(u"ClearanceCode", m_clearanceHash);
    inner += modBufferIO::writeBoolean(u"NotifyByEmail", notifyByEmail);
    inner += modBufferIO::writeText(u"EmailAddress", emailAddress);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsAdminResAlert::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QString inner = found->toString();
    id = modStoredBlock::readInt(inner, u"ID", 0);
    name = modBufferIO::readText(inner, u"Name");
    header = modBufferIO::readText(inner, u"Header");
    message = modBufferIO::readText(inner, u"Message");
    showOnAction = modStoredBlock::readInt(inner, u"ShowOnAction", 4);
    clearanceRequired = modBufferIO::readBoolean(inner, u"ClearanceRequired", false);
    const QString code = modBufferIO::readText(inner, u"ClearanceCode");
    if (modPasswordHash::isHashForm(code))
        m_clearanceHash = code;
    else
        setClearanceCode(code);
    notifyByEmail = modBufferIO::readBoolean(inner, u"NotifyByEmail", false);
    emailAddress = modBufferIO::readText(inner, u"EmailAddress");
    return true;
}

bool clsAdminResAlert::assignObject(const infPersistent& other)
{
    const auto* alert = dynamic_cast<const clsAdminResAlert*>(&other);
    if (!alert)
        return false;
    *this = *alert;
    return true;
}

void clsAdminResAlert::setClearanceCode(const QString& code)
{
    m_clearanceHash = code.isEmpty() ? QString() : modPasswordHash::hashPassword(code);
}

bool clsAdminResAlert::doesClearanceCodeMatch(const QString& entered) const
{
    return hasClearanceCode() && modPasswordHash::verifyPassword(entered, m_clearanceHash);
}
