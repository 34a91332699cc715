#include "shell/startup/clsApp.h"

#include "shell/preferences/clsAppPrds.h"
#include "texts/modCLShare.h"

namespace {

struct Factories {
    clsApp::PrdsFactory prds;
};

Factories& factories()
{
    static Factories f;
    return f;
}

} // namespace

void clsApp::setPrdsFactory(PrdsFactory factory) { factories().prds = std::move(factory); }

AppPrdsPtr clsApp::makePrds()
{
    AppPrdsPtr prds = factories().prds ? factories().prds() : nullptr;
    return prds ? prds : std::make_shared<clsAppPrds>();
}

clsApp::clsApp()
{
    try {
        const auto owner = [this]() -> infKvqObject* { return this; };
        m_databases = std::make_shared<clsAppDatabases>();
        m_databases->setOwnerQuery(owner);
        m_info = std::make_shared<clsAppInfo>();
        m_info->setOwnerQuery(owner);
        m_prds = makePrds();
        m_prds->setOwnerQuery(owner);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsApp.initializeObject"), &e);
    }
}

clsApp::~clsApp()
{
    // Parts may outlive this object through shared references; they then
    // find no owner.
    if (m_databases)
        m_databases->setOwnerQuery(nullptr);
    if (m_info)
        m_info->setOwnerQuery(nullptr);
    if (m_prds)
        m_prds->setOwnerQuery(nullptr);
    m_databases.reset();
    m_info.reset();
    m_prds.reset();
    m_clipboard.reset();
}

void clsApp::assignObject(const clsApp* other)
{
    if (!other || other == this)
        return;
    auto info = other->m_info;
    auto databases = other->m_databases;
    auto prds = other->m_prds;
    setAppInfo(info);
    setAppDatabases(databases);
    setAppPrds(prds);
    setClipboard(other->m_clipboard);
}

void clsApp::setAppInfo(std::shared_ptr<clsAppInfo>& info)
{
    if (!info)
        info = std::make_shared<clsAppInfo>();
    if (m_info)
        m_info->assignObject(info.get());
}

void clsApp::setAppDatabases(std::shared_ptr<clsAppDatabases>& databases)
{
    if (!databases)
        databases = std::make_shared<clsAppDatabases>();
    if (m_databases)
        m_databases->assignObject(databases.get());
}

void clsApp::setAppPrds(AppPrdsPtr& prds)
{
    if (!prds)
        prds = makePrds();
    if (m_prds)
        m_prds->assignObject(prds.get());
}

void clsApp::setClipboard(const std::shared_ptr<infAppClipboard>& clipboard)
{
    if (clipboard && m_clipboard)
        m_clipboard->assignObject(clipboard.get());
}

bool clsApp::loadApp()
{
    try {
        if (!m_databases || !m_databases->loadDBs())
            return false;
        return m_prds && m_prds->loadPrds();
    } catch (...) {
        return false;
    }
}
