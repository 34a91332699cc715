#include "shell/startup/clsAppStartup.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

namespace {

int32_t readWholeNumber(const QString& buffer, QStringView key)
{
    const double value = rt::roundHalfEven(modBufferIO::readValue(buffer, key, 0));
    if (value < -2147483648.0 || value > 2147483647.0)
        return 0;
    return static_cast<int32_t>(value);
}

} // namespace

QString clsAppStartup::writeObject() const
{
    try {
        QString inner;
        inner += modBufferIO::writeBoolean(u"AutoLogin", m_autoLogin);
        inner += modBufferIO::writeText(u"UserName", m_userName);
        inner += modBufferIO::writeText(u"Password", m_password);
        if (!m_loginToken.isEmpty())
            inner += modBufferIO::writeText(u"LoginToken", m_loginToken);
        inner += modBufferIO::writeBoolean(u"AutoSelectInterface", m_autoSelectInterface);
        inner += modBufferIO::writeValue(u"AppInterface", m_appInterface);
        inner += modBufferIO::writeValue(u"AppDesignMode", m_appDesignMode);
        return modBufferIO::writeElement(getSaveTag(), inner);
    } catch (const std::exception&) {
        rt::clearError();
        return QString();
    }
}

bool clsAppStartup::readObject(const QString& buffer)
{
    try {
        m_autoLogin = modBufferIO::readBoolean(buffer, u"AutoLogin", false);
        m_userName = modBufferIO::readText(buffer, u"UserName");
        m_password = modBufferIO::readText(buffer, u"Password");
        m_loginToken = modBufferIO::readText(buffer, u"LoginToken");
        m_autoSelectInterface = modBufferIO::readBoolean(buffer, u"AutoSelectInterface", false);
        m_appInterface = readWholeNumber(buffer, u"AppInterface");
        m_appDesignMode = readWholeNumber(buffer, u"AppDesignMode");
        rt::clearError();
        return true;
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

void clsAppStartup::assignObject(const clsAppStartup* other)
{
    if (!other || other == this)
        return;
    m_autoLogin = other->m_autoLogin;
    m_userName = other->m_userName;
    m_password = other->m_password;
    m_loginToken = other->m_loginToken;
    m_autoSelectInterface = other->m_autoSelectInterface;
    m_appInterface = other->m_appInterface;
    m_appDesignMode = other->m_appDesignMode;
}

bool clsAppStartup::assignObject(const infPersistent& other)
{
    const auto* record = dynamic_cast<const clsAppStartup*>(&other);
    if (!record)
        return false;
    assignObject(record);
    return true;
}

bool clsAppStartup::operator==(const clsAppStartup& other) const
{
    return m_autoLogin == other.m_autoLogin && m_userName == other.m_userName && m_password == other.m_password
        && m_loginToken == other.m_loginToken
        && m_autoSelectInterface == other.m_autoSelectInterface && m_appInterface == other.m_appInterface
        && m_appDesignMode == other.m_appDesignMode;
}
