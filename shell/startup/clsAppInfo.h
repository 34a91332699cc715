#pragma once
// The application information: the logged-in account and the start-up
// record. Getters share the held objects (they stay the same objects for
// the whole run); setters copy into them.
#include "shell/databases/clsAdminAccUser.h"
#include "shell/startup/clsAppStartup.h"

#include <functional>
#include <memory>

class clsAppInfo : public infKvqObject {
public:
    clsAppInfo();
    ~clsAppInfo() override;
    clsAppInfo(const clsAppInfo&) = delete;
    clsAppInfo& operator=(const clsAppInfo&) = delete;

    QString className() const override { return QStringLiteral("clsAppInfo"); }

    // The owner query (eveGetActiveApp), answered by the application object.
    void setOwnerQuery(std::function<infKvqObject*()> query) { m_ownerQuery = std::move(query); }
    infKvqObject* getActiveApp() const { return m_ownerQuery ? m_ownerQuery() : nullptr; }

    void assignObject(const clsAppInfo* other);
    // nullptr first becomes a fresh blank object in the argument.
    void setAdminAccUser(AdminAccUserPtr& user);
    AdminAccUserPtr getAdminAccUser() const { return m_user; }
    void setAppStartup(std::shared_ptr<clsAppStartup>& startup);
    std::shared_ptr<clsAppStartup> getAppStartup() const { return m_startup; }

private:
    AdminAccUserPtr m_user;
    std::shared_ptr<clsAppStartup> m_startup;
    std::function<infKvqObject*()> m_ownerQuery;
};
