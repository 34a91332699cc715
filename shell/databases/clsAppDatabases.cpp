#include "shell/databases/clsAppDatabases.h"

#include "core/taggedtext/modClasses.h"

#include "shell/startup/modAppDataFiles.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "shell/startup/infCompanyFileChooser.h"
#include "texts/modServices.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"
#include "texts/modMessages.h"
#include "texts/modL10.h"
#include "texts/modMSGReliability.h"
#include "texts/modTextsHost.h"

#include <QDir>
#include <QFileInfo>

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
enum class Browse { Opened, NotOpened, NobodyToAsk };

// Lets the user pick another company file and opens it; the stored path
// changes only once the chosen file opened.
Browse browseAndOpenCompany(clsAdminDB& admin)
{
    auto* chooser = modServices::Service<infCompanyFileChooser>::get("clsAppDatabases.loadValidAdminDatabaseFile");
    if (!chooser || !chooser->canAsk())
        return Browse::NobodyToAsk;
    const QString previous = modFilePathsCommon::getAdminDBPath();
    const QString chosen = chooser->chooseCompanyFile(previous);
    if (chosen.isEmpty() || !modFilePathsCommon::setAdminDBPath(chosen))
        return Browse::NotOpened;
    if (admin.loadDB(false))
        return Browse::Opened;
    modFilePathsCommon::setAdminDBPath(previous);
    return Browse::NotOpened;
}

} // namespace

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
            if (!modAppDataFiles::isApplicationDataFolderRefused() && !(m_registry && m_registry->wasReported()))
                modMSGFile::showInvalidInstallationMessage();
            return false;
        }
        if (!loadValidAdminDatabaseFile())
            return false;
        // The two tables wait for their first use; one whose file is
        // missing (a first run) has its file made now, as start-up expects
        // its file, and is opened at its first use as in every later run.
        const std::lock_guard<std::mutex> lock(m_opening);
        m_barcodeOpened = false;
        m_labelsOpened = false;
        if (m_barcode && !QFileInfo::exists(modFilePathsCommon::getBarcodeTablesDBPath()))
            m_barcode->makeFile();
        if (m_labels && !QFileInfo::exists(modFilePathsCommon::getLabelTemplatesDBPath()))
            m_labels->makeFile();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppDatabases.loadDB"), &e);
        return false;
    }
}

const ProgramDatabasePtr& clsAppDatabases::openedOnce(const ProgramDatabasePtr& db, bool& opened) const
{
    const std::lock_guard<std::mutex> lock(m_opening);
    if (!opened) {
        opened = true;
        try {
            if (db)
                db->loadDB();
        } catch (const std::exception& e) {
            modCLShare::reportCaught(QStringLiteral("clsAppDatabases.loadDB"), &e);
        }
    }
    return db;
}

bool clsAppDatabases::loadValidAdminDatabaseFile()
{
    try {
        if (!m_admin)
            return false;
        rectifySampleCompaniesPath();
        // The company holds the workstation's language, and the boxes of its
        // loading come before it is read (the password of a company on a
        // server, a file another desk holds, one that cannot be read): they
        // speak the language used last.
        if (!modL10::isTranslationActive() && m_registry) {
            bool known = false;
            const int32_t code = m_registry->getValue(QString::fromLatin1(kLastLanguageSetting)).toInt(&known);
            if (known && code > 0)
                modL10::openLanguageDatabase(code);
        }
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
            // A folder, a device or a pipe is named for what it is, and so
            // is a company file the load gave a reason for (one that cannot
            // be written).
            const QString path = modFilePathsCommon::getAdminDBPath();
            const modRegularFile::Status status = modRegularFile::check(path);
            const bool another = status == modRegularFile::Status::NotRegular
                ? modMSGReliability::confirmChooseAnotherCompanyFile(modRegularFile::message(status, path))
                : !m_admin->lastLoadError().isEmpty()
                ? modMSGReliability::confirmChooseAnotherCompanyFile(m_admin->lastLoadError())
                : modMessages::confirmInvalidCompanyFile(path);
            if (!another)
                return false;
            switch (browseAndOpenCompany(*m_admin)) {
            case Browse::Opened:
                return true;
            case Browse::NobodyToAsk:
                return false;
            case Browse::NotOpened:
                break; // cancelled, or the chosen file did not open either: ask again
            }
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppDatabases.loadValidAdminDatabaseFile"), &e);
        return false;
    }
}
