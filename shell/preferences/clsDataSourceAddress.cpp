/*
 * Turns a data-source address into a tagged block and back, and copies one address into another.
 * Reading and copying both fill the user password first and end in setConnectionSettings, because
 * that step fills in a password found in the settings only while the user password is still empty.
 */
#include "shell/preferences/clsDataSourceAddress.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOSecret.h"
#include "shell/preferences/modDataSourceAddress.h"
#include "shell/preferences/modOptionsCommon.h"

QString clsDataSourceAddress::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"DBType", m_dbType);
    c += modBufferIO::writeText(u"ConnectionSettings", m_connectionSettings);
    c += modBufferIO::writeEncryptedText(u"UserId", m_userId);
    c += modBufferIO::writeEncryptedText(u"UserPassword", m_userPassword);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsDataSourceAddress::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const QStringView typeKey = modBufferIO::isElementPresent(buffer, u"DBType") ? QStringView(u"DBType")
                                                                                 : QStringView(u"DataSourceType");
    // When readLong gives no number the type stays as it was, while the texts below are
    // overwritten in any case.
    if (const auto type = modOptionsCommon::readLong(buffer, typeKey))
        m_dbType = *type;
    m_userId = modBufferIO::readEncryptedText(buffer, u"UserId");
    m_userPassword = modBufferIO::readEncryptedText(buffer, u"UserPassword");
    setConnectionSettings(modBufferIO::readText(buffer, u"ConnectionSettings"));
    return true;
}

bool clsDataSourceAddress::assignObject(const infPersistent& other)
{
    // The cast goes to the interface, so an address of another implementing class can be the
    // source too.
    const auto* source = dynamic_cast<const infDataSourceAddress*>(&other);
    if (!source)
        return false;
    m_dbType = source->getDBType();
    m_userId = source->getUserID();
    m_userPassword = source->getUserPassword();
    setConnectionSettings(source->getConnectionSettings());
    return true;
}

void clsDataSourceAddress::setConnectionSettings(const QString& settings)
{
    m_connectionSettings = settings;
    QString password;
    // takePassword stands left of the &&, so it works on the settings even when a user password is
    // already held; only the copying depends on that.
    if (modDataSourceAddress::takePassword(m_connectionSettings, &password) && m_userPassword.isEmpty())
        m_userPassword = password;
}
