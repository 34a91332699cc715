#include "shell/startup/clsAppInfo.h"

#include "texts/modCLShare.h"

clsAppInfo::clsAppInfo()
{
    try {
        m_user = std::make_shared<clsAdminAccUser>();
        m_startup = std::make_shared<clsAppStartup>();
        m_startup->setOwnerQuery([this]() -> infKvqObject* { return this; });
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppInfo.initializeObject"), &e);
    }
}

clsAppInfo::~clsAppInfo()
{
    // The record may outlive this object through a shared reference.
    if (m_startup)
        m_startup->setOwnerQuery(nullptr);
}

void clsAppInfo::assignObject(const clsAppInfo* other)
{
    if (!other || other == this)
        return;
    auto user = other->m_user;
    auto startup = other->m_startup;
    setAdminAccUser(user);
    setAppStartup(startup);
}

void clsAppInfo::setAdminAccUser(AdminAccUserPtr& user)
{
    if (!user)
        user = std::make_shared<clsAdminAccUser>();
    if (m_user)
        m_user->assignObject(user.get());
}

void clsAppInfo::setAppStartup(std::shared_ptr<clsAppStartup>& startup)
{
    if (!startup)
        startup = std::make_shared<clsAppStartup>();
    if (m_startup)
        m_startup->assignObject(startup.get());
}
