#include "shell/clsAppDatabases.h"

#include "core/modBasicFileOperations.h"
#include "core/modFilePathsCommon.h"
#include "shell/infCompanyFileChooser.h"
#include "texts/modServices.h"
#include "shell/modFilePathsProgram.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"
#include "texts/modMessages.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct Registered {
    clsAppDatabases::DatabaseFactory barcode;
    clsAppDatabases::DatabaseFactory labels;
    clsAppDatabases::CompanyHook rectify;
    clsAppDatabases::CompanyHook browse;
};

Registered& registered()
{
    static Registered r;
    return r;
}

// A stored company path into a "Sample Companies" folder whose file is gone
// (the installation moved) is pointed at the same file in the installed
// sample folder, when it is there. True when the path was changed.
bool rectifySampleCompaniesPath()
{
    const QString stored = modBasicFileOperations::toFileSystemPath(modFilePathsCommon::getAdminDBPath());
    if (stored.isEmpty() || QFileInfo::exists(stored))
        return false;
    const QFileInfo info(stored);
    if (info.dir().dirName().compare(QStringLiteral("Sample Companies"), Qt::CaseInsensitive) != 0)
        return false;
    const QString installed = QDir(modFilePathsCommon::getSampleCompaniesFolder()).filePath(info.fileName());
    if (!QFileInfo(installed).isFile())
        return false;
    return modFilePathsCommon::setAdminDBPath(installed);
}

// Lets the user pick another company file and opens it; its path is stored
// only once it opened. False when the user cancelled or it did not open.
bool browseAndOpenCompany(clsAdminDB& admin)
{
    auto* chooser = modServices::Service<infCompanyFileChooser>::get("clsAppDatabases.loadValidAdminDatabaseFile");
    if (!chooser)
        return false;
    const QString previous = modFilePathsCommon::getAdminDBPath();
    const QString chosen = chooser->chooseCompanyFile(previous);
    if (chosen.isEmpty() || !modFilePathsCommon::setAdminDBPath(chosen))
        return false;
    if (admin.loadDB(false))
        return true;
    modFilePathsCommon::setAdminDBPath(previous);
    return false;
}

} // namespace

void clsAppDatabases::setBarcodeDBFactory(DatabaseFactory factory) { registered().barcode = std::move(factory); }
void clsAppDatabases::setLabelsDBFactory(DatabaseFactory factory) { registered().labels = std::move(factory); }
void clsAppDatabases::setRectifySampleCompaniesPathHook(CompanyHook hook) { registered().rectify = std::move(hook); }
void clsAppDatabases::setBrowseAndOpenCompanyHook(CompanyHook hook) { registered().browse = std::move(hook); }
bool clsAppDatabases::hasBarcodeDBFactory() { return bool(registered().barcode); }
bool clsAppDatabases::hasLabelsDBFactory() { return bool(registered().labels); }

clsAppDatabases::clsAppDatabases()
{
    try {
        m_registry = std::make_shared<clsRegistryDB>();
        m_admin = std::make_shared<clsAdminDB>();
        if (registered().barcode)
            m_barcode = registered().barcode();
        if (registered().labels)
            m_labels = registered().labels();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppDatabases.initializeObject"), &e);
    }
}

void clsAppDatabases::setRegistryDB(std::shared_ptr<clsRegistryDB>& db)
{
    if (!db)
        db = std::make_shared<clsRegistryDB>();
    if (m_registry)
        m_registry->assignObject(db.get());
}

void clsAppDatabases::setAdminDB(AdminDBPtr& db)
{
    if (!db)
        db = std::make_shared<clsAdminDB>();
    if (m_admin)
        m_admin->assignObject(db.get());
}

void clsAppDatabases::setBarcodeDB(ProgramDatabasePtr& db)
{
    if (!db && registered().barcode)
        db = registered().barcode();
    if (m_barcode)
        m_barcode->assignObject(db.get());
}

void clsAppDatabases::setLabelsDB(ProgramDatabasePtr& db)
{
    if (!db && registered().labels)
        db = registered().labels();
    if (m_labels)
        m_labels->assignObject(db.get());
}

void clsAppDatabases::assignObject(const clsAppDatabases* other)
{
    if (!other || other == this)
        return;
    auto registry = other->m_registry;
    auto admin = other->m_admin;
    auto barcode = other->m_barcode;
    auto labels = other->m_labels;
    setRegistryDB(registry);
    setAdminDB(admin);
    setBarcodeDB(barcode);
    setLabelsDB(labels);
}

bool clsAppDatabases::loadDBs()
{
    try {
        if (!m_registry || !m_registry->loadDB()) {
            modMSGFile::showInvalidInstallationMessage();
            return false;
        }
        if (!loadValidAdminDatabaseFile())
            return false;
        if (m_barcode)
            m_barcode->loadDB();
        if (m_labels)
            m_labels->loadDB();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppDatabases.loadDB"), &e);
        return false;
    }
}

bool clsAppDatabases::loadValidAdminDatabaseFile()
{
    try {
        if (!m_admin)
            return false;
        if (registered().rectify)
            registered().rectify();
        else
            rectifySampleCompaniesPath();
        for (;;) {
            if (m_admin->loadDB(false))
                return true;
            if (!modMessages::confirmInvalidCompanyFile(modFilePathsCommon::getAdminDBPath()))
                return false;
            if (registered().browse ? registered().browse() : browseAndOpenCompany(*m_admin))
                return true;
            // Nobody to ask (no chooser installed): asking again could
            // never end differently.
            if (!registered().browse && !modServices::Service<infCompanyFileChooser>::find())
                return false;
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppDatabases.loadValidAdminDatabaseFile"), &e);
        return false;
    }
}
