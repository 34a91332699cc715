#include "shell/clsAppDatabases.h"

#include "core/modClasses.h"

#include "shell/modAppDataFiles.h"
#include "shell/modFilePathsProgram.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGReliability.h"
#include "texts/modTextsHost.h"

namespace {

// The program databases owned by other subsystems, made by the classes
// those subsystems register with the object factory.
constexpr char kBarcodeDBClass[] = "clsUccAIDB";
constexpr char kLabelsDBClass[] = "clsTemplateDB";

ProgramDatabasePtr makeProgramDatabase(const char* className)
{
    const QString name = QString::fromLatin1(className);
    if (!modClasses::isClassKnown(name))
        return nullptr;
    return modClasses::kvqCreateObjectAs<infProgramDatabase>(name);
}

struct Registered {
    clsAppDatabases::CompanyHook rectify;
    clsAppDatabases::CompanyHook browse;
};

Registered& registered()
{
    static Registered r;
    return r;
}

void showCorruptInstallationMessage()
{
    const QString name = modTextsHost::programName();
    modCLShare::showMessage(
        QStringLiteral("The {%s} installation appears to be corrupt. Please run the installer to repair the installation."),
        mb::Critical | mb::OKOnly,
        modL10::getLocalizedString(QStringLiteral("Invalid {%s} Installation"), {name}), true, {name});
}

bool confirmInvalidCompanyFile(const QString& path)
{
    return modCLShare::showMessage(QStringLiteral("{%s} is not a valid Company file."), mb::OKCancel | mb::Exclamation,
                                   QStringLiteral("Invalid Company File"), true, {path})
        == mb::OK;
}

} // namespace

void clsAppDatabases::setRectifySampleCompaniesPathHook(CompanyHook hook) { registered().rectify = std::move(hook); }
void clsAppDatabases::setBrowseAndOpenCompanyHook(CompanyHook hook) { registered().browse = std::move(hook); }
bool clsAppDatabases::hasBarcodeDBFactory() { return modClasses::isClassKnown(QString::fromLatin1(kBarcodeDBClass)); }
bool clsAppDatabases::hasLabelsDBFactory() { return modClasses::isClassKnown(QString::fromLatin1(kLabelsDBClass)); }

clsAppDatabases::clsAppDatabases()
{
    try {
        m_registry = std::make_shared<clsRegistryDB>();
        m_admin = std::make_shared<clsAdminDB>();
        m_barcode = makeProgramDatabase(kBarcodeDBClass);
        m_labels = makeProgramDatabase(kLabelsDBClass);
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
    if (!db)
        db = makeProgramDatabase(kBarcodeDBClass);
    if (m_barcode)
        m_barcode->assignObject(db.get());
}

void clsAppDatabases::setLabelsDB(ProgramDatabasePtr& db)
{
    if (!db)
        db = makeProgramDatabase(kLabelsDBClass);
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
            // A refused application data folder has been reported on its own.
            if (!modAppDataFiles::isApplicationDataFolderRefused())
                showCorruptInstallationMessage();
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
        for (;;) {
            if (m_admin->loadDB(false))
                return true;
            // Another desk holding the file locked is waited for, not
            // mistaken for an invalid file.
            if (m_admin->wasBusy()) {
                if (modMSGReliability::confirmRetryCompanyFileBusy(modFilePathsCommon::getAdminDBPath()))
                    continue;
                return false;
            }
            if (!confirmInvalidCompanyFile(modFilePathsCommon::getAdminDBPath()))
                return false;
            // Without a way to pick another file, asking again could never
            // end differently.
            if (!registered().browse)
                return false;
            if (registered().browse())
                return true;
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppDatabases.loadValidAdminDatabaseFile"), &e);
        return false;
    }
}
