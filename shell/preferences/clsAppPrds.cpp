#include "shell/preferences/clsAppPrds.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/container/modCompressedString.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/clsApp.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/preferences/modPrdMerge.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliability.h"
#include "texts/modMSGReliabilityKeys.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <utility>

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
    return db ? db->getDBIPrd() : nullptr;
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

bool clsAppPrds::isAccountBlank() const
{
    const auto* app = dynamic_cast<const clsApp*>(getActiveApp());
    const auto info = app ? app->getAppInfo() : nullptr;
    const auto account = info ? info->getAdminAccUser() : nullptr;
    return account && account->isBlank();
}

int32_t clsAppPrds::locationID() const
{
    const clsRegistryDBIApp* store = registry();
    return store ? store->readLocationID() : 0;
}

const QString& clsAppPrds::baseOf(Row row, State& state)
{
    if (state.baseSource) {
        // Copied through the setters, as the load copied it into the held
        // record.
        const PersistentPtr copy = clsAdminDBIPrd::newRecord(row);
        copy->assignObject(*state.baseSource);
        state.base = copy->writeObject();
        state.baseSource.reset();
    }
    return state.base;
}

void clsAppPrds::load(Row row, int32_t id, infPersistent& held, State& state)
{
    if (row == Row::Local && id < 1) {
        loadUnassignedLocal(held, state);
        return;
    }
    const auto dbi = dbiPrd();
    PersistentPtr stored;
    clsAdminDBIPrd::ReadInfo info;
    info.quiet = true;
    // A workstation without a location has no row: nothing to read.
    const bool hasRow = row == Row::Global || id >= 1;
    const AdminPrdBlockPtr block = dbi && hasRow ? dbi->getPrdBlockFor(row, id) : nullptr;
    // The row still holds the Blob the held record was read from, and the
    // record has not changed since: reading it again gives what is held
    // (the log-in reads the user's row the start-up has just read).
    if (block && state.id == id && !state.unread && !state.rewrite && state.blob.isValid()
        && block->getBlob() == state.blob && held.writeObject() == baseOf(row, state))
        return;
    if (block)
        stored = dbi->getPrdRecordOfBlock(row, *block, &info);
    held.assignObject(stored ? *stored : *clsAdminDBIPrd::newRecord(row));
    state.id = id;
    state.blob = stored && !info.damaged ? block->getBlob() : QVariant();
    // A damaged row is read: it holds nothing to keep, and the next save
    // replaces it with what the held record has.
    state.unread = hasRow && !stored && !info.damaged;
    state.damaged = info.damaged;
    // A password an older release stored there goes at the next save.
    state.rewrite = info.damaged || info.holdsPassword;
    // The text as read is written when a save first needs it, from what
    // the held record was given (a damaged row counts as a new record).
    state.base.clear();
    state.baseSource = stored && !info.damaged ? stored : clsAdminDBIPrd::newRecord(row);
    if (info.holdsPassword && row == Row::User) {
        // An older release stored the database password in the company
        // file: it is read this once, kept for the run (and in the desktop
        // keyring where one runs), and the next save writes the record
        // without it.
        const auto address = m_user->getOptionsDatabase()->getZDOAddress();
        modDatabaseSecrets::keepPassword(*address, address->getUserPassword(), true);
    }
    // A damaged container, or a Blob that holds no record, is said here,
    // naming the preferences, once a run for each row (a log-in reads the
    // user's row again before anything is saved).
    const QPair<int, int32_t> key(static_cast<int>(row), id);
    if (info.damaged && !m_reportedDamage.contains(key)) {
        m_reportedDamage.insert(key);
        modMSGReliability::showPreferencesDamagedMessage(static_cast<int>(row));
    }
}

// A workstation not yet assigned to a location has no row in the company
// file; its local record is kept in this workstation's own settings store,
// so a language or undo setting chosen there survives the next start.
namespace {

// A stored text that is no local record (cut off, or something else) is
// unreadable, as a company file's row is.
bool holdsLocalRecord(const QString& text)
{
    return modBufferIO::isElementPresent(text, clsAdminDBIPrd::newRecord(clsAdminDBIPrd::Row::Local)->getSaveTag());
}

} // namespace

void clsAppPrds::loadUnassignedLocal(infPersistent& held, State& state)
{
    const PersistentPtr record = clsAdminDBIPrd::newRecord(Row::Local);
    clsRegistryDB* store = settingsStore();
    const QString text = store ? store->getValue(QString::fromLatin1(kUnassignedLocalKey)) : QString();
    const bool damaged = !text.isEmpty() && !holdsLocalRecord(text);
    if (!text.isEmpty() && !damaged)
        record->readObject(text);
    rt::clearError();
    held.assignObject(*record);
    state = {held.writeObject(), 0, false, damaged, damaged, QVariant()};
}

// Several programs on this workstation may save at once: the stored record
// is read and merged with this program's changes in one write transaction
// of the settings store, as the company file's rows are.
bool clsAppPrds::saveUnassignedLocal(infPersistent& held, State& state)
{
    const QString mine = held.writeObject();
    if (state.id == 0 && !state.unread && !state.rewrite && mine == state.base)
        return true;
    clsRegistryDB* store = settingsStore();
    const QString key = QString::fromLatin1(kUnassignedLocalKey);
    QString merged = mine;
    const bool written = store && store->changeValue(key, [&](const QString& theirs) {
        const bool readable = !theirs.isEmpty() && holdsLocalRecord(theirs);
        if (!theirs.isEmpty() && !readable) {
            // An unreadable record is kept aside, beside it, before it is
            // replaced.
            store->setValue(key + QStringLiteral(".unreadable-")
                                + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")),
                            theirs);
        }
        merged = !readable || theirs == state.base ? mine : modPrdMerge::mergeRecord(state.base, mine, theirs);
        return merged;
    });
    if (!written) {
        m_saveError = modCatalogue::text(modMSGReliability::key::reasonSettingsFileNotWritten);
        return false;
    }
    if (merged != mine) {
        const PersistentPtr record = clsAdminDBIPrd::newRecord(Row::Local);
        record->readObject(merged);
        held.assignObject(*record);
    }
    state = {held.writeObject(), 0, false, false, false, QVariant()};
    return true;
}

void clsAppPrds::keepDamagedRowAside(Row row, int32_t id, const QVariant& blob) const
{
    const clsAdminDB* db = adminDB();
    const DBSessionPtr session = db ? db->getZDOSession() : nullptr;
    const QString company = session ? session->filePath() : QString();
    const QFileInfo info(company);
    const QString folder = info.isFile() ? info.absolutePath() : modFilePathsCommon::getAppDataFolder();
    const QString name = QStringLiteral("%1 preferences %2-%3 %4.unreadable")
                             .arg(info.isFile() ? info.completeBaseName() : QStringLiteral("Company"))
                             .arg(static_cast<int>(row))
                             .arg(id)
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")));
    QSaveFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(blob.toByteArray());
        file.commit();
    }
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
    if (sameRow && !state.unread && !state.rewrite && mine == baseOf(row, state))
        return true;
    // Read from no row, or from another one: what differs from a new
    // record counts as this session's change.
    const QString base = sameRow ? baseOf(row, state) : initialText(row);
    // The row is read and written under the company file's write lock, so
    // a desk waits its turn (up to the busy time-out) instead of losing a
    // race with another desk saving at the same moment.
    if (!dbi->beginWrite()) {
        // Without an open company file there is nothing to save to, and
        // nothing is shown.
        m_saveError = dbi->isCompanyFileOpen() ? dbi->writeError() : QString();
        return false;
    }
    bool written = false;
    bool keptAside = false;
    QString merged;
    for (int attempt = 0; attempt < kSaveAttempts && !written; ++attempt) {
        AdminPrdBlockPtr block;
        clsAdminDBIPrd::ReadInfo info;
        PersistentPtr stored;
        if (state.damaged && sameRow && attempt == 0) {
            // Reported at the load; not decoded (and reported) again.
            block = dbi->getPrdBlockFor(row, id);
            info.damaged = true;
        } else {
            stored = dbi->getPrdRecord(row, id, &block, &info);
        }
        // An unreachable row is left as it is; a damaged one holds nothing
        // to merge with and is replaced, once a copy of it is kept aside.
        if (!block || (!stored && !info.damaged))
            break;
        if (info.damaged && !keptAside) {
            keepDamagedRowAside(row, id, block->getBlob());
            keptAside = true;
        }
        const QString theirs = stored && !info.damaged ? stored->writeObject() : QString();
        merged = theirs.isEmpty() || theirs == base ? mine : modPrdMerge::mergeRecord(base, mine, theirs);
        written = merged == theirs && !info.holdsPassword;
        if (!written) {
            const QByteArray packed = modCompressedString::writeStringToBytes(merged);
            if (packed.isEmpty())
                break;
            clsAdminPrdBlock update;
            update.assignObject(block.get());
            update.setBlob(packed);
            const auto result = dbi->modifyPrdBlockIfUnchanged(&update, *block);
            if (result == clsAdminDBIPrd::WriteResult::Failed)
                break;
            written = result == clsAdminDBIPrd::WriteResult::Written;
        }
    }
    if (!dbi->endWrite(written) || !written) {
        m_saveError = dbi->writeError().isEmpty()
            ? modCatalogue::text(modMSGReliability::key::reasonPreferenceRowNotWritten)
            : dbi->writeError();
        return false;
    }
    // The held record shows what the row now holds.
    if (merged != mine) {
        const PersistentPtr record = clsAdminDBIPrd::newRecord(row);
        record->readObject(merged);
        held.assignObject(*record);
    }
    state = {held.writeObject(), id, false, false, false, QVariant()};
    return true;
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
    const bool ok = [&] {
        try {
            return adminDB() && save(Row::Global, 0, *m_global, m_globalState);
        } catch (...) {
            rt::clearError();
            return false;
        }
    }();
    reportSaveFailure();
    return ok;
}

bool clsAppPrds::savePrdLocal()
{
    const bool ok = [&] {
        try {
            return adminDB() && save(Row::Local, locationID(), *m_local, m_localState);
        } catch (...) {
            rt::clearError();
            return false;
        }
    }();
    reportSaveFailure();
    return ok;
}

bool clsAppPrds::savePrdUser()
{
    const bool ok = [&] {
        try {
            const int32_t id = userID();
            // Nobody is logged in (a log-out whose login was cancelled, a
            // company the user may not enter): the record held is still the
            // last user's, read from that user's row, and is not written
            // into the row the blank account reads, the administrator's.
            if (isAccountBlank() && m_userState.id >= 1 && m_userState.id != id)
                return false;
            return adminDB() && id >= 0 && save(Row::User, id, *m_user, m_userState);
        } catch (...) {
            rt::clearError();
            return false;
        }
    }();
    reportSaveFailure();
    return ok;
}

void clsAppPrds::reportSaveFailure()
{
    // Within savePrds the three saves are reported once, together.
    if (m_batchSaving || m_saveError.isEmpty())
        return;
    const QString why = std::exchange(m_saveError, QString());
    modMSGReliability::showPreferencesNotSavedMessage(why);
}

bool clsAppPrds::loadPrds()
{
    try {
        // A first start adds the rows it reads here in one transaction.
        struct AddedTogether {
            std::shared_ptr<clsAdminDBIPrd> dbi;
            explicit AddedTogether(std::shared_ptr<clsAdminDBIPrd> d) : dbi(std::move(d))
            {
                if (dbi)
                    dbi->beginAddingTogether();
            }
            ~AddedTogether()
            {
                if (dbi)
                    dbi->endAddingTogether();
            }
        };
        bool ok = false;
        {
            const AddedTogether together(adminDB() ? dbiPrd() : nullptr);
            loadPrdGlobal();
            loadPrdLocal();
            ok = loadPrdUser();
        }
        // A save killed between writing and renaming leaves a temporary
        // file beside the document; the documents this user worked on last
        // are cleared of them at start-up.
        for (const QString& file : m_user->getRecentFiles())
            modBasicFileOperations::removeSaveLeftovers(file);
        return ok;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsAppPrds.loadPrds"), &e);
        return false;
    }
}

bool clsAppPrds::savePrds()
{
    try {
        m_batchSaving = true;
        m_saveError.clear();
        savePrdGlobal();
        savePrdLocal();
        const bool ok = savePrdUser();
        m_batchSaving = false;
        reportSaveFailure();
        return ok;
    } catch (const std::exception& e) {
        m_batchSaving = false;
        modCLShare::reportCaught(QStringLiteral("clsAppPrds.savePrds"), &e);
        return false;
    }
}
