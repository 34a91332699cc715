#pragma once
// The application object: everything that lives from start-up to shut-down.
// Its parts are created with it (databases, information, preferences,
// clipboard) and released with it; each reaches it only through its owner
// query, so releasing this object releases everything below it.
#include "shell/databases/clsAppDatabases.h"
#include "shell/startup/clsAppInfo.h"
#include "shell/preferences/infAppPrds.h"

#include <functional>
#include <memory>

// The internal clipboard belongs to the design surface, which registers it.
class infAppClipboard : public infKvqObject {
public:
    virtual void assignObject(const infAppClipboard* other) = 0;
};

class clsApp : public infKvqObject {
public:
    using PrdsFactory = std::function<AppPrdsPtr()>;

    clsApp();
    ~clsApp() override;
    clsApp(const clsApp&) = delete;
    clsApp& operator=(const clsApp&) = delete;

    QString className() const override { return QStringLiteral("clsApp"); }

    // Objects made afterwards hold the factory's preference holder (tests
    // stand in their own; without one clsAppPrds).
    static void setPrdsFactory(PrdsFactory factory);

    void assignObject(const clsApp* other);
    void setAppInfo(std::shared_ptr<clsAppInfo>& info);
    std::shared_ptr<clsAppInfo> getAppInfo() const { return m_info; }
    void setAppDatabases(std::shared_ptr<clsAppDatabases>& databases);
    std::shared_ptr<clsAppDatabases> getAppDatabases() const { return m_databases; }
    void setAppPrds(AppPrdsPtr& prds);
    AppPrdsPtr getAppPrds() const { return m_prds; }
    // nullptr leaves the clipboard as it is.
    void setClipboard(const std::shared_ptr<infAppClipboard>& clipboard);
    std::shared_ptr<infAppClipboard> getClipboard() const { return m_clipboard; }

    // Opens the databases, then reads the preferences.
    bool loadApp();

private:
    static AppPrdsPtr makePrds();

    std::shared_ptr<clsAppDatabases> m_databases;
    std::shared_ptr<clsAppInfo> m_info;
    AppPrdsPtr m_prds;
    std::shared_ptr<infAppClipboard> m_clipboard;
};
