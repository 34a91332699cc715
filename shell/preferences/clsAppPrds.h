#pragma once
// The application's three preference records: the company's, the
// workstation's location's and the logged-in account's, read from and
// saved into the company file. The held records are the same objects for
// the holder's whole life (loads copy into them), except that a reset puts
// a new record in place.
//
// Saving writes a record only when this session changed it, and never
// undoes what another workstation stored since this one read the record:
// each record remembers its text as read; when the row's version has moved
// on, the stored record is read again and merged (what this session changed
// wins, everything else takes the stored values) before it is written, and
// the write only succeeds while the row still holds what was merged with.
// A record whose row could not be reached is marked so, and is never
// written back as initial values over what the row holds; a row that holds
// no record of its kind (damaged) is reported once and replaced at the next
// save. Saves take the company file's write lock before they read the row.
#include "shell/preferences/infPreferenceEditing.h"
#include "shell/databases/clsAdminDBIPrd.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/infAppPrds.h"

#include <QPair>
#include <QSet>

#include <cstdint>
#include <memory>

class clsAdminDB;
class clsAdminAccUser;
class clsRegistryDB;
class clsRegistryDBIApp;

class clsAppPrds : public infAppPrds, public infPreferenceResets {
public:
    clsAppPrds();

    QString className() const override { return QStringLiteral("clsAppPrds"); }

    KvqObjectPtr getPrdGlobal() const override { return m_global; }
    KvqObjectPtr getPrdLocal() const override { return m_local; }
    KvqObjectPtr getPrdUser() const override { return m_user; }
    AdminPrdGlobalPtr getAdminPrdGlobal() const { return m_global; }
    AdminPrdLocalPtr getAdminPrdLocal() const { return m_local; }
    AdminPrdUserPtr getAdminPrdUser() const { return m_user; }
    std::shared_ptr<infGlobalPreferenceEditing> getPrdGlobalEditing() const override { return m_global; }
    std::shared_ptr<infLocalPreferenceEditing> getPrdLocalEditing() const override { return m_local; }
    std::shared_ptr<infUserPreferenceEditing> getPrdUserEditing() const override { return m_user; }
    infPreferenceResets* getPrdResets() override { return this; }
    int32_t getL10Language() const override;

    // Copy into the held record; nullptr copies a new record's values.
    void setPrdGlobal(const clsAdminPrdGlobal* record);
    void setPrdLocal(const clsAdminPrdLocal* record);
    void setPrdUser(const clsAdminPrdUser* record);
    // The other holder's three records, copied in.
    void assignObject(const infAppPrds* other) override;

    // A new record in place of the held one; nothing is written. The
    // company's record is never reset.
    void resetPrdLocal() override;
    void resetPrdUser() override;
    void resetPrds();

    // False only when the company database holder (or, for the user, the
    // account) is missing; a record that cannot be read leaves initial
    // values and is marked unread.
    bool loadPrdGlobal();
    bool loadPrdLocal();
    bool loadPrdUser() override;
    // True when written, or when there was nothing to write. Each save
    // waits for the company file's write lock (up to its busy time-out);
    // one that still fails is reported to the user, once per call (once
    // for all three in savePrds). Without an open company file nothing is
    // shown. A record that could not be read is replaced at the next save,
    // after a copy of it was kept aside.
    bool savePrdGlobal();
    bool savePrdLocal();
    bool savePrdUser();
    // All three in the order company, location, user; the user's result.
    bool loadPrds() override;
    bool savePrds() override;

    // Whether the record's last load could not read its row.
    bool isPrdGlobalUnread() const { return m_globalState.unread; }
    bool isPrdLocalUnread() const { return m_localState.unread; }
    bool isPrdUserUnread() const { return m_userState.unread; }

private:
    // What a held record was when last read from or written to its row.
    struct State {
        QString base;
        int32_t id = -1;
        bool unread = false;
        // The row held no record of its kind (reported at the load).
        bool damaged = false;
        // The row must be written at the next save even without a change
        // (damaged, or holding a password an older release stored).
        bool rewrite = false;
        // The row's Blob the record was read from (invalid after a save).
        QVariant blob;
        // The record as read, while base has not been written out yet: the
        // text is only needed by a save (or a second read of the row), so
        // a load keeps the record it read and leaves the writing to then.
        PersistentPtr baseSource;
    };
    // The record's text as read from or written to its row.
    static const QString& baseOf(clsAdminDBIPrd::Row row, State& state);

    clsAdminDB* adminDB() const;
    std::shared_ptr<clsAdminDBIPrd> dbiPrd() const;
    clsRegistryDBIApp* registry() const;
    clsRegistryDB* settingsStore() const;
    void loadUnassignedLocal(infPersistent& held, State& state);
    bool saveUnassignedLocal(infPersistent& held, State& state);
    // A copy of a row that could not be read, in a file beside the company
    // file (in the application data folder for a company on a server).
    void keepDamagedRowAside(clsAdminDBIPrd::Row row, int32_t id, const QVariant& blob) const;
    // The settings-store key of the local record of a workstation without
    // a location.
    static constexpr const char* kUnassignedLocalKey = "UnassignedLocationPreferences";
    // The account's UserID; a blank account (nobody logged in yet) is the
    // built-in administrator, 1. -1 without an account.
    int32_t userID() const;
    // No account is logged in: the blank one is held.
    bool isAccountBlank() const;
    int32_t locationID() const;

    void load(clsAdminDBIPrd::Row row, int32_t id, infPersistent& held, State& state);
    bool save(clsAdminDBIPrd::Row row, int32_t id, infPersistent& held, State& state);

    AdminPrdGlobalPtr m_global;
    AdminPrdLocalPtr m_local;
    AdminPrdUserPtr m_user;
    State m_globalState;
    State m_localState;
    State m_userState;
    // Why the last save failed (empty when it did not, or when there was
    // nothing to save to); shown once by reportSaveFailure.
    QString m_saveError;
    bool m_batchSaving = false;
    // Rows (kind, id) whose damage has been reported this run.
    QSet<QPair<int, int32_t>> m_reportedDamage;
    void reportSaveFailure();
};

using AppPrdsImplPtr = std::shared_ptr<clsAppPrds>;
