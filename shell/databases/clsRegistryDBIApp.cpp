/*
 * Turns typed settings into text under fixed keys and back, passing each call to the store that
 * the owner query returns. Reads fall back to empty text, or 0 for the number, when no store
 * answers or its database cannot be opened. Writes return false in those cases.
 */
#include "shell/databases/clsRegistryDBIApp.h"

#include "platform/runtime/rtVariant.h"
#include "shell/databases/clsRegistryDB.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

namespace {

// These texts are the stored keys themselves; after a change here, values saved under the old text
// are no longer found.
const QString kAdminDBPath = QStringLiteral("AdminDBPath");
const QString kLocationID = QStringLiteral("LocationID");
const QString kSharedFolderLocation = QStringLiteral("SharedFolderLocation");

} // namespace

clsRegistryDB* clsRegistryDBIApp::getActiveRegistryDB() const
{
    return m_ownerQuery ? m_ownerQuery() : nullptr;
}

// More than a look at a flag: the session may try to open the database here, so a read can be what
// connects it.
bool clsRegistryDBIApp::isStoreConnected() const
{
    clsRegistryDB* store = getActiveRegistryDB();
    return store && store->getZDOSession()->isLinked();
}

QString clsRegistryDBIApp::readKeyValue(const QString& key) const
{
    clsRegistryDB* store = getActiveRegistryDB();
    if (!store || !isStoreConnected())
        return QString();
    return store->getValue(key);
}

bool clsRegistryDBIApp::writeKeyValue(const QString& key, const QString& value)
{
    clsRegistryDB* store = getActiveRegistryDB();
    if (!store)
        return false;
    if (!isStoreConnected()) {
        // A setting that silently does not stick would be rediscovered only
        // at the next start, so say so now.
        modCLShare::showMessage(QStringLiteral("The setting could not be saved: the settings database cannot be opened."),
                                mb::Critical | mb::OKOnly, QString(), true);
        return false;
    }
    // A refused write has shown the database's text already.
    return store->setValue(key, value);
}

QString clsRegistryDBIApp::readSharedFolderLocation() const
{
    return readKeyValue(kSharedFolderLocation);
}

bool clsRegistryDBIApp::writeSharedFolderLocation(const QString& path)
{
    return writeKeyValue(kSharedFolderLocation, path);
}

// The key stays in the database with an empty value, which reads back the same as a missing key.
bool clsRegistryDBIApp::clearSharedFolderLocation()
{
    return writeKeyValue(kSharedFolderLocation, QString());
}

QString clsRegistryDBIApp::readAdminDBPath() const
{
    return readKeyValue(kAdminDBPath);
}

bool clsRegistryDBIApp::writeAdminDBPath(const QString& path)
{
    return writeKeyValue(kAdminDBPath, path);
}

int32_t clsRegistryDBIApp::readLocationID() const
{
    bool ok = false;
    const double number = rt::textToDouble(rt::trimBlanks(readKeyValue(kLocationID)), &ok);
    if (!ok)
        return 0;
    // Halves go to the even neighbour, so "2.5" gives 2 and "3.5" gives 4.
    const double rounded = rt::roundHalfEven(number);
    // The range is tested after rounding and before the cast, which is undefined for a value
    // outside 32 bits. 2147483647.4 rounds down and is kept; 2147483647.5 rounds to 2147483648 and
    // gives 0.
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return 0;
    return static_cast<int32_t>(rounded);
}

bool clsRegistryDBIApp::writeLocationID(int32_t locationID)
{
    return writeKeyValue(kLocationID, QString::number(locationID));
}

// An unreachable store also counts as not shared, because its read comes back empty.
bool clsRegistryDBIApp::isProgramDataFolderShared() const
{
    return !readSharedFolderLocation().isEmpty();
}
