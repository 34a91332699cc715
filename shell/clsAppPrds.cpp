#include "shell/clsAppPrds.h"

#include "core/modCompressedString.h"
#include "platform/runtime/rtError.h"
#include "shell/clsApp.h"
#include "shell/clsRegistryDB.h"
#include "shell/modPrdMerge.h"
#include "texts/modCLShare.h"

using Row = clsAdminDBIPrd::Row;

namespace {

// A save that keeps losing the race to other workstations gives up.
constexpr int kSaveAttempts = 5;

// A new record as the holder holds one: copied through the setters, as
// every load copies.
QString initialText(Row row)
{
    const PersistentPtr held = clsAdminDBIPrd::newRecord(row);
    held->assignObject(*clsAdminDBIPrd::newRecord(row));
    return held->writeObject();
}

} // namespace

clsAppPrds::clsAppPrds()
{
    try {
        m_global = std::make_shared<clsAdminPrdGlobal>();
        m_local = std::make_shared<clsAdminPrdLocal>();
        m_user = std::make_shared<clsAdminPrdUser>();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppPrds.initializeObject"), &e);
    }
}

int32_t clsAppPrds::getL10Language() const
{
    return m_local ? m_local->getL10Language() : 0;
}

void clsAppPrds::setPrdGlobal(const clsAdminPrdGlobal* record)
{
    const clsAdminPrdGlobal fresh;
    m_global->assignObject(record ? record : &fresh);
}

void clsAppPrds::setPrdLocal(const clsAdminPrdLocal* record)
{
    const clsAdminPrdLocal fresh;
    m_local->assignObject(record ? record : &fresh);
}

void clsAppPrds::setPrdUser(const clsAdminPrdUser* record)
{
    const clsAdminPrdUser fresh;
    m_user->assignObject(record ? record : &fresh);
}

void clsAppPrds::assignObject(const infAppPrds* other)
{
    const auto* holder = dynamic_cast<const clsAppPrds*>(other);
    if (!holder || holder == this)
        return;
    setPrdGlobal(holder->m_global.get());
    setPrdLocal(holder->m_local.get());
    setPrdUser(holder->m_user.get());
}

void clsAppPrds::resetPrdLocal() { m_local = std::make_shared<clsAdminPrdLocal>(); }
void clsAppPrds::resetPrdUser() { m_user = std::make_shared<clsAdminPrdUser>(); }

void clsAppPrds::resetPrds()
{
    resetPrdLocal();
    resetPrdUser();
}

clsAdminDB* clsAppPrds::adminDB() const
{
    const auto* app = dynamic_cast<const clsApp*>(getActiveApp());
    const auto databases = app ? app->getAppDatabases() : nullptr;
    return databases && databases->getAdminDB() ? databases->getAdminDB().get() : nullptr;
}

std::shared_ptr<clsAdminDBIPrd> clsAppPrds::dbiPrd() const
{
    const clsAdminDB* db = adminDB();
    return db ? std::dynamic_pointer_cast<clsAdminDBIPrd>(db->getDBIPrd()) : nullptr;
}

clsRegistryDBIApp* clsAppPrds::registry() const
{
    const auto* app = dynamic_cast<const clsApp*>(getActiveApp());
    const auto databases = app ? app->getAppDatabases() : nullptr;
    const auto store = databases ? databases->getRegistryDB() : nullptr;
    return store && store->getDBIApp() ? store->getDBIApp().get() : nullptr;
}

clsRegistryDB* clsAppPrds::settingsStore() const
{
    const auto* app = dynamic_cast<const clsApp*>(getActiveApp());
    const auto databases = app ? app->getAppDatabases() : nullptr;
    return databases && databases->getRegistryDB() ? databases->getRegistryDB().get() : nullptr;
}

int32_t clsAppPrds::userID() const
{
    const auto* app = dynamic_cast<const clsApp*>(getActiveApp());
    const auto info = app ? app->getAppInfo() : nullptr;
    const auto account = info ? info->getAdminAccUser() : nullptr;
    if (!account)
        return -1;
    return account->isBlank() ? 1 : account->getUserID();
}

int32_t clsAppPrds::locationID() const
{
    const clsRegistryDBIApp* store = registry();
    return store ? store->readLocationID() : 0;
}

void clsAppPrds::load(Row row, int32_t id, infPersistent& held, State& state)
{
    if (row == Row::Local && id < 1) {
        loadUnassignedLocal(held, state);
        return;
    }
    const auto dbi = dbiPrd();
    const PersistentPtr fresh = clsAdminDBIPrd::newRecord(row);
    PersistentPtr stored;
    // A workstation without a location has no row: nothing to read.
    const bool hasRow = row == Row::Global || id >= 1;
    if (dbi && hasRow)
        stored = dbi->getPrdRecord(row, id);
    held.assignObject(stored ? *stored : *fresh);
    state.id = id;
    state.unread = hasRow && !stored;
    state.base = held.writeObject();
}

// A workstation not yet assigned to a location has no row in the company
// file; its local record is kept in this workstation's own settings store,
// so a language or undo setting chosen there survives the next start.
void clsAppPrds::loadUnassignedLocal(infPersistent& held, State& state)
{
    const PersistentPtr record = clsAdminDBIPrd::newRecord(Row::Local);
    clsRegistryDB* store = settingsStore();
    const QString text = store ? store->getValue(QString::fromLatin1(kUnassignedLocalKey)) : QString();
    if (!text.isEmpty())
        record->readObject(text);
    rt::clearError();
    held.assignObject(*record);
    state = {held.writeObject(), 0, false};
}

bool clsAppPrds::saveUnassignedLocal(infPersistent& held, State& state)
{
    const QString mine = held.writeObject();
    if (state.id == 0 && !state.unread && mine == state.base)
        return true;
    clsRegistryDB* store = settingsStore();
    if (!store || !store->setValue(QString::fromLatin1(kUnassignedLocalKey), mine))
        return false;
    state = {mine, 0, false};
    return true;
}

bool clsAppPrds::save(Row row, int32_t id, infPersistent& held, State& state)
{
    if (row == Row::Local && id < 1)
        return saveUnassignedLocal(held, state);
    const auto dbi = dbiPrd();
    if (!dbi || (row != Row::Global && id < 1))
        return false;
    const QString mine = held.writeObject();
    const bool sameRow = state.id == id;
    if (sameRow && !state.unread && mine == state.base)
        return true;
    // Read from no row, or from another one: what differs from a new
    // record counts as this session's change.
    const QString base = sameRow ? state.base : initialText(row);
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        AdminPrdBlockPtr block;
        const PersistentPtr stored = dbi->getPrdRecord(row, id, &block);
        // An unreachable row, or one whose block is damaged, is left as it is.
        if (!block || !stored)
            return false;
        const QString theirs = stored->writeObject();
        const QString merged = theirs == base ? mine : modPrdMerge::mergeRecord(base, mine, theirs);
        bool written = merged == theirs;
        if (!written) {
            const QByteArray packed = modCompressedString::writeStringToBytes(merged);
            if (packed.isEmpty())
                return false;
            clsAdminPrdBlock update;
            update.assignObject(block.get());
            update.setBlob(packed);
            const auto result = dbi->modifyPrdBlockIfUnchanged(&update, *block);
            if (result == clsAdminDBIPrd::WriteResult::Failed)
                return false;
            written = result == clsAdminDBIPrd::WriteResult::Written;
        }
        if (written) {
            // The held record shows what the row now holds.
            if (merged != mine) {
                const PersistentPtr record = clsAdminDBIPrd::newRecord(row);
                record->readObject(merged);
                held.assignObject(*record);
            }
            state = {held.writeObject(), id, false};
            return true;
        }
    }
    return false;
}

bool clsAppPrds::loadPrdGlobal()
{
    try {
        if (!adminDB())
            return false;
        load(Row::Global, 0, *m_global, m_globalState);
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsAppPrds::loadPrdLocal()
{
    try {
        if (!adminDB())
            return false;
        load(Row::Local, locationID(), *m_local, m_localState);
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsAppPrds::loadPrdUser()
{
    try {
        const int32_t id = userID();
        if (!adminDB() || id < 0)
            return false;
        load(Row::User, id, *m_user, m_userState);
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsAppPrds::savePrdGlobal()
{
    try {
        return adminDB() && save(Row::Global, 0, *m_global, m_globalState);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsAppPrds::savePrdLocal()
{
    try {
        return adminDB() && save(Row::Local, locationID(), *m_local, m_localState);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsAppPrds::savePrdUser()
{
    try {
        const int32_t id = userID();
        return adminDB() && id >= 0 && save(Row::User, id, *m_user, m_userState);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsAppPrds::loadPrds()
{
    try {
        loadPrdGlobal();
        loadPrdLocal();
        return loadPrdUser();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppPrds.loadPrds"), &e);
        return false;
    }
}

bool clsAppPrds::savePrds()
{
    try {
        savePrdGlobal();
        savePrdLocal();
        return savePrdUser();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppPrds.savePrds"), &e);
        return false;
    }
}
